// Fuzz target for the elementary functions and the square root. Input: the argument (10 bytes) and the error state
// before each call (one byte, taken modulo 3); shorter inputs are padded with zeros. Each of
// real_ln, real_exp, real_sqrt, real_asin and real_square_root runs on the argument and must end (libFuzzer's
// -timeout catches a hang), keep g_error at 0, 1 or 2 by the range-error rule, give ten zero
// bytes for any zero it computes, and stay within an error bound derived from its method
// against MPFR:
//   ln:   2^-59 for the series, (|n| + 1) * 2^-62 for n * ln 2 with n the binary exponent
//         (c_ln2 is within one unit of ln 2), and 2^-61 relative for the final sum;
//   exp:  2^-58 relative for the series and the product, plus |x| * 2^-61 for the rounding of
//         the remainder x - k ln 2; saturation and underflow are accepted next to the bounds;
//   sqrt: the ln bound, halved, carried through exp as a relative error, plus exp's bound;
//   asin: 2^-54 relative where the series runs on the argument itself (|x| <= 0.75); the
//         reflected branch and |x| >= 1 are checked only to stay within pi/2.
// real_square_root must give MPFR's square root of |x| rounded to 64 bits, exactly.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "functions/elementary.h"
#include "functions/powers.h"
#include "harness.h"

namespace {

struct Input {
    Real x;
    uint8_t error;
    const uint8_t* data;
    size_t size;

    void require(bool ok, const char* what, const Real& got) const {
        if (ok) return;
        std::fprintf(stderr, "result:");
        for (uint8_t byte : got.b) std::fprintf(stderr, " %02X", byte);
        std::fprintf(stderr, "  g_error %u (before: %u)\n", g_error, error);
        fuzz_fail(what, data, size);
    }

    uint8_t after_range_error() const {
        return error == 2 ? 2 : 1;
    }
};

bool within(const Real& got, const mpfr_t want, double absolute, double relative) {
    Big v, err, bound;
    to_mpfr(got, v);
    mpfr_sub(err, v, want, MPFR_RNDA);
    mpfr_abs(err, err, MPFR_RNDU);
    mpfr_abs(bound, want, MPFR_RNDU);
    mpfr_mul_d(bound, bound, relative, MPFR_RNDU);
    mpfr_add_d(bound, bound, absolute, MPFR_RNDU);
    return mpfr_cmp(err, bound) <= 0;
}

long binary_exponent(const Real& x) {
    return long(real_exponent(&x)) - 0x8000;
}

double ln_bound(const Real& x, const mpfr_t ln_value) {
    long n = binary_exponent(x);
    if (n < 0) n = -n;
    return 0x1p-59 + double(n + 1) * 0x1p-62 + 0x1p-61 * std::fabs(mpfr_get_d(ln_value, MPFR_RNDN));
}

double exp_bound(double argument) {
    return 0x1p-58 + std::fabs(argument) * 0x1p-61;
}

void check_ln(const Input& in) {
    Real got = in.x;
    g_error = in.error;
    real_ln(&got);
    bool zero = real_exponent(&in.x) == 0;
    bool negative = real_sign(&in.x) == 1;
    in.require(g_error == (zero || negative ? in.after_range_error() : in.error),
               "real_ln: wrong g_error", got);
    if (zero) {
        in.require(got == R("FF FF FF FF FF FF FF FF FF FF"), "real_ln(0) is not -largest", got);
        return;
    }
    in.require(real_exponent(&got) != 0 || is_clean_zero(got), "real_ln: unclean zero", got);
    Big want;
    to_mpfr(in.x, want);
    mpfr_abs(want, want, MPFR_RNDN);
    mpfr_log(want, want, MPFR_RNDN);
    in.require(within(got, want, ln_bound(in.x, want), 0), "real_ln: outside the bound", got);
}

void check_exp(const Input& in) {
    Real got = in.x;
    g_error = in.error;
    real_exp(&got);
    in.require(g_error == in.error || g_error == in.after_range_error(), "real_exp: wrong g_error",
               got);
    in.require(real_sign(&got) == 0, "real_exp: negative result", got);
    in.require(real_exponent(&got) != 0 || is_clean_zero(got), "real_exp: unclean zero", got);

    Big want, limit;
    to_mpfr(in.x, want);
    double argument = mpfr_get_d(want, MPFR_RNDN);
    if (argument > 30000) argument = 30000;
    if (argument < -30000) argument = -30000;
    double bound = exp_bound(argument);
    mpfr_exp(want, want, MPFR_RNDN);

    set_largest(limit);
    widen(limit, limit, -bound);
    if (mpfr_cmp(want, limit) > 0) {
        if (got == R("FF FF FF FF FF FF FF FF FF 7F")) return;
    } else {
        in.require(g_error == in.error, "real_exp: range error below the largest magnitude", got);
    }
    set_smallest(limit);
    widen(limit, limit, bound);
    if (mpfr_cmp(want, limit) < 0 && is_clean_zero(got)) return;
    in.require(within(got, want, 0, bound), "real_exp: outside the bound", got);
}

void check_sqrt(const Input& in) {
    g_x = in.x;
    g_error = in.error;
    real_sqrt();
    const Real got = g_x;
    bool zero = real_exponent(&in.x) == 0;
    bool negative = !zero && real_sign(&in.x) == 1;
    in.require(g_error == (negative ? in.after_range_error() : in.error),
               "real_sqrt: wrong g_error", got);
    if (zero) {
        in.require(is_clean_zero(got), "real_sqrt(0) is not ten zero bytes", got);
        return;
    }
    in.require(real_sign(&got) == 0, "real_sqrt: negative result", got);
    Big want, ln_value;
    to_mpfr(in.x, want);
    mpfr_abs(want, want, MPFR_RNDN);
    mpfr_log(ln_value, want, MPFR_RNDN);
    mpfr_sqrt(want, want, MPFR_RNDN);
    double half_ln = mpfr_get_d(ln_value, MPFR_RNDN) / 2;
    double bound = ln_bound(in.x, ln_value) / 2 * 1.01 + exp_bound(half_ln);
    in.require(within(got, want, 0, bound), "real_sqrt: outside the bound", got);
}

void check_asin(const Input& in) {
    g_x = in.x;
    g_error = in.error;
    real_asin();
    const Real got = g_x;
    if (real_exponent(&in.x) == 0) {
        in.require(got == in.x && g_error == in.error, "real_asin(0) changed g_x", got);
        return;
    }
    Big magnitude, want, half_pi;
    to_mpfr(in.x, magnitude);
    mpfr_abs(magnitude, magnitude, MPFR_RNDN);
    bool above_one = mpfr_cmp_ui(magnitude, 1) > 0;
    in.require(g_error == (above_one ? in.after_range_error() : in.error),
               "real_asin: wrong g_error", got);
    in.require(real_exponent(&got) != 0 || is_clean_zero(got), "real_asin: unclean zero", got);

    mpfr_const_pi(half_pi, MPFR_RNDU);
    mpfr_div_2ui(half_pi, half_pi, 1, MPFR_RNDU);
    widen(half_pi, half_pi, 0x1p-58);
    Big v;
    to_mpfr(got, v);
    mpfr_abs(v, v, MPFR_RNDN);
    in.require(mpfr_cmp(v, half_pi) <= 0, "real_asin: result beyond pi/2", got);
    in.require(real_sign(&got) == real_sign(&in.x) || real_exponent(&got) == 0,
               "real_asin: sign differs from the argument's", got);
    if (mpfr_cmp_d(magnitude, 0.75) > 0) return;

    to_mpfr(in.x, want);
    mpfr_asin(want, want, MPFR_RNDN);
    in.require(within(got, want, 0, 0x1p-54), "real_asin: outside the bound", got);
}

void check_square_root(const Input& in) {
    Real got = in.x;
    g_error = in.error;
    real_square_root(&got);
    bool zero = real_exponent(&in.x) == 0;
    bool negative = !zero && real_sign(&in.x) == 1;
    in.require(g_error == (negative ? in.after_range_error() : in.error),
               "real_square_root: wrong g_error", got);
    if (zero) {
        in.require(is_clean_zero(got), "real_square_root(0) is not ten zero bytes", got);
        return;
    }
    mpfr_t want;
    mpfr_init2(want, 64);
    to_mpfr(in.x, want);
    mpfr_abs(want, want, MPFR_RNDN);
    mpfr_sqrt(want, want, MPFR_RNDN);
    const Real rounded = from_mpfr(want);
    mpfr_clear(want);
    in.require(got == rounded, "real_square_root: not the correctly rounded root", got);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_init();
    uint8_t bytes[11] = {};
    if (size > 0) std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const Input in{fuzz_real(bytes), uint8_t(bytes[10] % 3), data, size};
    check_ln(in);
    check_exp(in);
    check_sqrt(in);
    check_asin(in);
    check_square_root(in);
    return 0;
}
