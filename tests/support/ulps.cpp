#include "support/ulps.h"

#include "support/mpfr_real.h"

namespace {

__extension__ typedef __int128 i128;

i128 ordinal(const Real& x) {
    uint64_t f = 0;
    for (int i = 7; i >= 0; i--) f = f << 8 | x.b[i];
    i128 k = static_cast<i128>(real_exponent(&x)) << 63 | (f & 0x7FFFFFFFFFFFFFFF);
    return real_sign(&x) ? -k : k;
}

constexpr mpfr_prec_t kPrecision = 320;

} // namespace

uint64_t ulps_between(const Real& a, const Real& b) {
    i128 d = ordinal(a) - ordinal(b);
    return static_cast<uint64_t>(d < 0 ? -d : d);
}

bool nearest_real(const mpfr_t v, Real* out) {
    if (!mpfr_regular_p(v)) return false;
    mpfr_t r;
    mpfr_init2(r, 64);
    mpfr_set(r, v, MPFR_RNDN);
    // a Real is 1.f * 2^(e - 0x8000) for e in 1..0xFFFF; MPFR's exponent is one above
    long e = mpfr_get_exp(r) - 1;
    bool inside = e >= 1 - 0x8000 && e <= 0xFFFF - 0x8000;
    if (inside) *out = from_mpfr(r);
    mpfr_clear(r);
    return inside;
}

bool mpfr_reference(MpfrUnary f, const Real& x, Real* out) {
    mpfr_t v, r;
    mpfr_init2(v, 64);
    mpfr_init2(r, kPrecision);
    to_mpfr(x, v);
    f(r, v, MPFR_RNDN);
    bool ok = nearest_real(r, out);
    mpfr_clears(v, r, nullptr);
    return ok;
}

bool mpfr_reference(MpfrBinary f, const Real& a, const Real& b, Real* out) {
    mpfr_t va, vb, r;
    mpfr_init2(va, 64);
    mpfr_init2(vb, 64);
    mpfr_init2(r, kPrecision);
    to_mpfr(a, va);
    to_mpfr(b, vb);
    f(r, va, vb, MPFR_RNDN);
    bool ok = nearest_real(r, out);
    mpfr_clears(va, vb, r, nullptr);
    return ok;
}

Real in_binade(std::mt19937_64& rng, int e, bool negative) {
    Real x{};
    uint64_t f = rng();
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(f >> 8 * i);
    x.b[7] &= 0x7F;
    real_set_exponent(&x, static_cast<uint16_t>(0x8000 + e));
    if (negative) x.b[9] |= 0x80;
    return x;
}
