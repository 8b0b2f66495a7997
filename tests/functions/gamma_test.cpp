// Gamma, ln Gamma and the factorial: the exact factorials, the poles, the overflow edge, the
// zeros of ln Gamma, and the accuracy against MPFR at 320 bits per region, on seeded samples
// uniform within each binade or each unit interval.
#include <cmath>

#include "powers_fixture.h"
#include "support/mpfr_real.h"

#include <gmp.h>
#include <utility>

namespace {

int mpfr_ln_abs_gamma(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
    int sign;
    return mpfr_lgamma(r, &sign, x, rnd);
}

int mpfr_factorial(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
    mpfr_t y;
    mpfr_init2(y, 400);
    mpfr_add_ui(y, x, 1, MPFR_RNDN);
    int t = mpfr_gamma(r, y, rnd);
    mpfr_clear(y);
    return t;
}

Worst over(void (*f)(Real*), MpfrUnary g, const std::function<Real(std::mt19937_64&)>& draw,
           int seed, int count = 1500) {
    std::mt19937_64 rng(seed);
    Worst w;
    for (int i = 0; i < count; i++) {
        Real x = draw(rng), want;
        if (!mpfr_reference(g, x, &want)) continue;
        w.note(ulps_between(apply(f, x), want), x, want);
    }
    return w;
}

bool within_four(const Worst& w) {
    return w.samples > 0 && w.ulps <= 4;
}

double uniform(std::mt19937_64& rng, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}

} // namespace

TEST_F(Powers, FactorialsUpTo25AreExact) {
    for (uint32_t k = 0; k <= 25; k++) {
        mpfr_t v;
        mpfr_init2(v, 128);
        mpfr_fac_ui(v, k, MPFR_RNDN);
        Real want;
        ASSERT_TRUE(nearest_real(v, &want));
        mpfr_clear(v);
        EXPECT_EQ(apply(real_factorial, integer(k)), want) << k << "!";
        EXPECT_EQ(apply(real_gamma, integer(k + 1)), want) << "Gamma " << k + 1;
    }
    EXPECT_EQ(g_error, 0);
}

// Half-integer factorials (-1/2)! = sqrt(pi), (1/2)! = sqrt(pi)/2, ... and the
// half-integers of the negative axis, within 4 ulps.
TEST_F(Powers, HalfIntegerFactorials) {
    Worst w;
    for (int k = -40; k <= 200; k++) {
        Real x = from_double(k + 0.5), want;
        ASSERT_TRUE(mpfr_reference(mpfr_factorial, x, &want));
        w.note(ulps_between(apply(real_factorial, x), want), x, want);
        ASSERT_TRUE(mpfr_reference(mpfr_gamma, x, &want));
        w.note(ulps_between(apply(real_gamma, x), want), x, want);
    }
    EXPECT_PRED1(within_four, w);
    EXPECT_EQ(g_error, 0);
}

// Zero and the negative integers are poles of all three: the largest magnitude, sign clear,
// and the range error; as are the negative integers of the factorial. ln Gamma is exactly 0
// at 1 and 2.
TEST_F(Powers, PolesAndZeros) {
    for (int k : {0, -1, -2, -3, -10, -1000, -30000}) {
        Real x = from_double(k);
        for (void (*f)(Real*) : {real_gamma, real_lngamma}) {
            g_error = 0;
            EXPECT_EQ(apply(f, x), largest()) << k;
            EXPECT_EQ(g_error, 1) << k;
        }
        if (k == 0) continue;
        g_error = 0;
        EXPECT_EQ(apply(real_factorial, x), largest()) << k;
        EXPECT_EQ(g_error, 1) << k;
    }
    g_error = 0;
    EXPECT_EQ(apply(real_lngamma, c_one), Real{});
    EXPECT_EQ(apply(real_lngamma, c_two), Real{});
    EXPECT_EQ(g_error, 0);
}

// Gamma overflows between 3211.05 and 3211.06; far down the negative axis it underflows to
// zero, silently; ln Gamma of the largest magnitude overflows.
TEST_F(Powers, OverflowAndUnderflowEdges) {
    Real want;
    Real below = from_double(3211.05), above = from_double(3211.06);
    ASSERT_TRUE(mpfr_reference(mpfr_gamma, below, &want));
    EXPECT_EQ(apply(real_gamma, below), want);
    EXPECT_EQ(g_error, 0);
    EXPECT_EQ(apply(real_gamma, above), largest());
    EXPECT_EQ(g_error, 1);

    g_error = 0;
    EXPECT_EQ(apply(real_gamma, from_double(-3300.5)), Real{});
    EXPECT_EQ(apply(real_gamma, apply(real_exp10, integer(30))), largest());
    EXPECT_EQ(g_error, 1);
    g_error = 0;
    EXPECT_EQ(apply(real_lngamma, largest()), largest());
    EXPECT_EQ(g_error, 1);
}

TEST_F(Powers, GammaWithinFourUlps) {
    const std::function<Real(std::mt19937_64&)> draws[] = {
        [](std::mt19937_64& r) { return from_double(uniform(r, 0, 10)); },
        [](std::mt19937_64& r) { return from_double(uniform(r, 10, 170)); },
        [](std::mt19937_64& r) { return from_double(uniform(r, 170, 3211.05)); },
        [](std::mt19937_64& r) { return in_binade(r, -static_cast<int>(r() % 80) - 1, r() & 1); },
        [](std::mt19937_64& r) { return from_double(uniform(r, -30, 0)); },
        [](std::mt19937_64& r) { return from_double(uniform(r, -3250, -30)); },
    };
    int seed = 300;
    for (const auto& d : draws) {
        EXPECT_PRED1(within_four, over(real_gamma, mpfr_gamma, d, seed)) << "region " << seed;
        EXPECT_PRED1(within_four, over(real_factorial, mpfr_factorial, d, seed + 50))
            << "region " << seed;
        seed++;
    }
}

// ln Gamma: 4 ulps for x > 0 away from the zeros, down to 2^-80 and up to 2^32000.
TEST_F(Powers, LnGammaWithinFourUlps) {
    const std::function<Real(std::mt19937_64&)> draws[] = {
        [](std::mt19937_64& r) { return from_double(uniform(r, 0, 10)); },
        [](std::mt19937_64& r) { return in_binade(r, -static_cast<int>(r() % 80) - 1); },
        [](std::mt19937_64& r) { return in_binade(r, static_cast<int>(r() % 32000)); },
    };
    int seed = 400;
    for (const auto& d : draws) {
        Worst w = over(real_lngamma, mpfr_ln_abs_gamma, d, seed++);
        EXPECT_PRED1(within_four, w) << "region " << seed;
    }
}

// Next to the zeros at 1 and 2 the error is absolute: below 2^-63, measured about 2^-73.
TEST_F(Powers, LnGammaNextToItsZeros) {
    std::mt19937_64 rng(500);
    double worst = 0;
    for (int i = 0; i < 3000; i++) {
        Real d = in_binade(rng, -static_cast<int>(rng() % 60) - 2, rng() & 1), x;
        real_add(i % 2 ? &c_one : &c_two, &d, &x);
        mpfr_t v, r, got;
        mpfr_inits2(320, v, r, got, nullptr);
        to_mpfr(x, v);
        mpfr_ln_abs_gamma(r, v, MPFR_RNDN);
        to_mpfr(apply(real_lngamma, x), got);
        mpfr_sub(got, got, r, MPFR_RNDN);
        worst = std::max(worst, std::fabs(mpfr_get_d(got, MPFR_RNDN)));
        mpfr_clears(v, r, got, nullptr);
    }
    EXPECT_LT(worst, 0x1p-63);
}

namespace {

// n! / (n - r)! or n! / (r! (n - r)!) exactly, as the nearest Real; false when it is not a
// Real exactly (exact set true only for those).
Real exact_count(unsigned long n, unsigned long r, bool choose, bool* exact) {
    mpz_t z;
    mpz_init(z);
    if (choose) {
        mpz_bin_uiui(z, n, r);
    } else {
        mpz_set_ui(z, 1);
        for (unsigned long i = n - r + 1; i <= n; i++) mpz_mul_ui(z, z, i);
    }
    mpfr_t v, w;
    mpfr_init2(v, 100000);
    mpfr_init2(w, 64);
    mpfr_set_z(v, z, MPFR_RNDN);
    *exact = mpfr_set(w, v, MPFR_RNDN) == 0;
    Real out{};
    nearest_real(v, &out);
    mpfr_clears(v, w, nullptr);
    mpz_clear(z);
    return out;
}

} // namespace

// Every nCr and nPr with n <= 70 that a Real holds exactly comes out exact, and the others
// within 1 ulp; so do large cases on both sides of the step and ln Gamma methods.
TEST_F(Powers, CombinationsAndPermutations) {
    int exact_cases = 0;
    for (unsigned long n = 0; n <= 70; n++) {
        for (unsigned long r = 0; r <= n; r++) {
            for (bool choose : {true, false}) {
                bool exact;
                Real want = exact_count(n, r, choose, &exact);
                Real got = apply(choose ? real_ncr : real_npr, integer(static_cast<uint32_t>(n)),
                                 integer(static_cast<uint32_t>(r)));
                if (exact) {
                    exact_cases++;
                    EXPECT_EQ(got, want) << n << (choose ? " C " : " P ") << r;
                } else {
                    EXPECT_LE(ulps_between(got, want), 1u) << n << (choose ? " C " : " P ") << r;
                }
            }
        }
    }
    EXPECT_GT(exact_cases, 2000);
    for (auto [n, r] : {std::pair{1000ul, 500ul}, {3000ul, 256ul}, {3000ul, 1500ul},
                        {40000ul, 300ul}, {2000000ul, 700ul}, {5000ul, 900ul}}) {
        for (bool choose : {true, false}) {
            bool exact;
            Real want = exact_count(n, r, choose, &exact);
            Real got = apply(choose ? real_ncr : real_npr, integer(static_cast<uint32_t>(n)),
                             integer(static_cast<uint32_t>(r)));
            EXPECT_LE(ulps_between(got, want), 2u) << n << (choose ? " C " : " P ") << r;
        }
    }
    EXPECT_EQ(g_error, 0);
}

TEST_F(Powers, CombinationErrorCases) {
    Real half = round_entry(0), minus_one = c_minus_one;
    const struct {
        const char* name;
        void (*f)(const Real*, const Real*, Real*);
        Real n, r, expected;
        uint8_t error;
    } cases[] = {
        {"5 C 7", real_ncr, integer(5), integer(7), Real{}, 0},
        {"5 P 7", real_npr, integer(5), integer(7), Real{}, 0},
        {"0 C 0", real_ncr, Real{}, Real{}, c_one, 0},
        {"0 P 0", real_npr, Real{}, Real{}, c_one, 0},
        {"-1 C 0", real_ncr, minus_one, Real{}, Real{}, 1},
        {"5 C -1", real_ncr, integer(5), minus_one, Real{}, 1},
        {"5.5 C 2", real_ncr, from_double(5.5), integer(2), Real{}, 1},
        {"5 P 0.5", real_npr, integer(5), half, Real{}, 1},
        {"5000 P 5000", real_npr, integer(5000), integer(5000), largest(), 1},
        {"40000 C 20000", real_ncr, integer(40000), integer(20000), largest(), 1},
        {"10^30 P 4000", real_npr, apply(real_exp10, integer(30)), integer(4000), largest(), 1},
    };
    for (const auto& c : cases) {
        g_error = 0;
        EXPECT_EQ(apply(c.f, c.n, c.r), c.expected) << c.name;
        EXPECT_EQ(g_error, c.error) << c.name;
    }
}
