// Accuracy of ln, exp, sqrt and asin against MPFR on random arguments over wide magnitudes.
// Errors are counted in units in the last place: the distance between the library's result
// and the correctly rounded 64-bit value, in steps of the representation.
#include <cmath>
#include <cstdint>
#include <random>

#include "functions_fixture.h"
#include "support/mpfr_real.h"

namespace {

__extension__ typedef __int128 i128;

uint64_t fraction(const Real& x) {
    uint64_t f = 0;
    for (int i = 7; i >= 0; i--) f = f << 8 | x.b[i];
    return f & 0x7FFFFFFFFFFFFFFF;
}

// Position of x on the line of representable values; neighbours differ by one.
i128 ordinal(const Real& x) {
    i128 k = static_cast<i128>(real_exponent(&x)) << 63 | fraction(x);
    return real_sign(&x) ? -k : k;
}

uint64_t ulps(const Real& a, const Real& b) {
    i128 d = ordinal(a) - ordinal(b);
    return static_cast<uint64_t>(d < 0 ? -d : d);
}

using MpfrOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The correctly rounded f(x).
Real reference(MpfrOp f, const Real& x) {
    mpfr_t v, r;
    mpfr_init2(v, 64);
    mpfr_init2(r, 256);
    to_mpfr(x, v);
    f(r, v, MPFR_RNDN);
    Real out = from_mpfr(r);
    mpfr_clears(v, r, nullptr);
    return out;
}

// A random Real with exponent in [lo, hi], random fraction and, if signed, random sign.
Real random_real(std::mt19937_64& rng, uint16_t lo, uint16_t hi, bool sign) {
    Real x{};
    uint64_t f = rng();
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(f >> 8 * i);
    x.b[7] &= 0x7F;
    real_set_exponent(&x, std::uniform_int_distribution<uint16_t>(lo, hi)(rng));
    if (sign && (rng() & 1)) x.b[9] |= 0x80;
    return x;
}

// A random positive Real whose binary exponent is plus or minus a random number of 0 to 15
// bits, so that small and large magnitudes are drawn equally often.
Real random_wide(std::mt19937_64& rng) {
    int bits = static_cast<int>(rng() % 16);
    int e = static_cast<int>(rng() % (1u << bits));
    if (rng() & 1) e = -e;
    uint16_t biased = static_cast<uint16_t>(0x8000 + e);
    return random_real(rng, biased, biased, false);
}

int binary_exponent(const Real& x) {
    return int{real_exponent(&x)} - 0x8000;
}

// The sample whose error exceeds its allowance the most.
struct Worst {
    double excess = -1e300;
    Real x{};
    uint64_t error = 0;
    double allowed = 0;

    void note(const Real& arg, uint64_t ulps_off, double allowance) {
        if (double(ulps_off) - allowance > excess)
            excess = double(ulps_off) - allowance, x = arg, error = ulps_off, allowed = allowance;
    }
};

void PrintTo(const Worst& w, std::ostream* os) {
    *os << w.error << " ulps (allowed " << w.allowed << ") at " << hex(w.x);
}

bool within(const Worst& w) {
    return w.excess <= 0;
}

constexpr int kSamples = 3000;

} // namespace

// At or above 1 the series and the n ln 2 term each round a little. Below 1 the argument
// is first inverted, and the rounding of 1/x (up to 2^-64 absolute after the logarithm) is
// amplified where ln x is near 0: up to 1 / |ln x| ulps more. Worst measured over 240000
// samples: 5 ulps at or above 1 (the rounding of up to 20 series terms); below 1, always
// within 4 + 1 / |ln x|.
TEST_F(Functions, LnAgreesWithMpfr) {
    std::mt19937_64 rng(1);
    Worst wide, below_one;
    for (int i = 0; i < kSamples; i++) {
        Real x = random_wide(rng);
        if (binary_exponent(x) >= 0) wide.note(x, ulps(run_ln(x), reference(mpfr_log, x)), 6);

        Real near = random_real(rng, 0x8000 - 62, 0x8000 - 2, false);
        real_sub(&c_one, &near, &near);
        below_one.note(near, ulps(run_ln(near), reference(mpfr_log, near)),
                       6 + 1 / std::fabs(std::log(to_double(near))));
    }
    EXPECT_PRED1(within, wide);
    EXPECT_PRED1(within, below_one);
}

// The reduction x - k ln 2 carries the error of c_ln2 (about one unit of 2^-64) and the
// rounding of k c_ln2, both times |k|: about 2 |k| ulps at most. Worst measured over
// 400000 samples: 5 ulps at k = 0, 20 for |k| < 16, 1.8 |k| beyond; allowed 8 + 2 |k|.
TEST_F(Functions, ExpAgreesWithMpfr) {
    std::mt19937_64 rng(2);
    Worst w;
    for (int i = 0; i < kSamples; i++) {
        Real x = random_real(rng, 0x8000 - 80, 0x800E, true);
        if (real_cmp(&x, &c_exp_max) > 0 || real_cmp(&x, &c_exp_min) < 0) continue;
        Real K;
        real_mul(&c_inv_ln2, &x, &K);
        int k = real_to_int16(&K);
        w.note(x, ulps(run_exp(x), reference(mpfr_exp, x)), 8 + 2 * std::abs(k));
    }
    EXPECT_PRED1(within, w);
}

// exp(ln(x) / 2): the absolute error of ln x, proportional to its size |e| ln 2 for binary
// exponent e, becomes a relative error of the root, and exp adds its |k| term for k near
// e/2. Worst measured over 240000 samples: 13 ulps for |e| < 16, 0.97 |e| beyond;
// allowed 14 + |e|.
TEST_F(Functions, SqrtAgreesWithMpfr) {
    std::mt19937_64 rng(3);
    Worst w;
    for (int i = 0; i < kSamples; i++) {
        Real x = random_wide(rng);
        w.note(x, ulps(run_sqrt(x), reference(mpfr_sqrt, x)), 14 + std::abs(binary_exponent(x)));
    }
    EXPECT_PRED1(within, w);
}

// Up to 0.75 the series alone. Above, 1 - x^2 loses up to 2^-64 absolutely, which the root
// turns into an absolute error of about 2^-64 / y in the result, y = sqrt(1 - x^2).
// Worst measured over 240000 samples: 7 ulps up to 0.75 (up to 68 rounded terms); above,
// 6 ulps where at least 14 were allowed.
TEST_F(Functions, AsinAgreesWithMpfr) {
    std::mt19937_64 rng(4);
    Worst series, reflected;
    for (int i = 0; i < kSamples; i++) {
        Real x = random_real(rng, 0x7F00, 0x7FFF, true);
        uint64_t u = ulps(run_asin(x), reference(mpfr_asin, x));
        double a = std::fabs(to_double(x));
        if (a <= 0.75)
            series.note(x, u, 8);
        else
            reflected.note(x, u, 8 + 4 / std::sqrt((1 - a) * (1 + a)));
    }
    EXPECT_PRED1(within, series);
    EXPECT_PRED1(within, reflected);
}

TEST_F(Functions, AsinOfNineTenthsAgreesWithMpfr) {
    Real nine, ten, x;
    real_from_uint8(9, &nine);
    real_from_uint8(10, &ten);
    real_div(&nine, &ten, &x);
    EXPECT_LE(ulps(run_asin(x), reference(mpfr_asin, x)), 1u);
    EXPECT_EQ(g_error, 0);
}

// ln then exp: the absolute error of ln x (about |e| ln 2 times its relative error) becomes
// the relative error of the result, and exp adds its |k| term with k near e. Worst measured
// over 400000 samples: 20 ulps for |e| < 16, 1.4 |e| beyond; allowed 20 + 2 |e|.
TEST_F(Functions, ExpOfLnReturnsCloseToTheArgument) {
    std::mt19937_64 rng(5);
    Worst w;
    for (int i = 0; i < kSamples; i++) {
        Real x = random_wide(rng);
        w.note(x, ulps(run_exp(run_ln(x)), x), 20 + 2 * std::abs(binary_exponent(x)));
    }
    EXPECT_PRED1(within, w);
}
