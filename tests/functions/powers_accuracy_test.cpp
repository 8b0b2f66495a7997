// Accuracy of the powers, logarithms and roots against MPFR at 320 bits, in ulps of the
// correctly rounded result, on seeded samples drawn uniformly within every binade of each
// region (so a region's maximum is not only that of its largest binade). Results outside the
// normal range of a Real are left out.
#include <cmath>

#include "powers_fixture.h"
#include "support/mpfr_real.h"

namespace {

constexpr int kPerBinade = 40;

// The worst error of f against g over binades lo..hi (every step-th), both signs as asked.
Worst over_binades(void (*f)(Real*), MpfrUnary g, int lo, int hi, bool negative, int seed,
                   int step = 1) {
    std::mt19937_64 rng(seed);
    Worst w;
    for (int e = lo; e <= hi; e += step) {
        for (int i = 0; i < kPerBinade; i++) {
            Real x = in_binade(rng, e, negative), want;
            if (!mpfr_reference(g, x, &want)) continue;
            w.note(ulps_between(apply(f, x), want), x, want);
        }
    }
    return w;
}

bool within_two(const Worst& w) {
    return w.samples > 0 && w.ulps <= 2;
}

} // namespace

struct UnaryRegion {
    const char* name;
    void (*f)(Real*);
    MpfrUnary g;
    int lo, hi;
    bool negative;
    int step;
};

void PrintTo(const UnaryRegion& r, std::ostream* os) {
    *os << r.name;
}

class PowersRegions : public Powers, public ::testing::WithParamInterface<UnaryRegion> {};

// Every region of log10, exp10, ln1p and expm1 is within 2 ulps; measured: 0 (every sample
// correctly rounded), the extra precision leaving 2^-88 or less before the one rounding.
TEST_P(PowersRegions, WithinTwoUlps) {
    const UnaryRegion& r = GetParam();
    Worst w = over_binades(r.f, r.g, r.lo, r.hi, r.negative, r.lo * 7 + r.hi, r.step);
    EXPECT_PRED1(within_two, w);
    EXPECT_EQ(g_error, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Logarithms, PowersRegions,
    ::testing::Values(UnaryRegion{"log10_small", real_log10, mpfr_log10, -32767, -1, false, 97},
                      UnaryRegion{"log10_near_one", real_log10, mpfr_log10, -1, 0, false, 1},
                      UnaryRegion{"log10_large", real_log10, mpfr_log10, 1, 32767, false, 97},
                      UnaryRegion{"ln1p_tiny", real_ln1p, mpfr_log1p, -80, -6, false, 1},
                      UnaryRegion{"ln1p_tiny_negative", real_ln1p, mpfr_log1p, -80, -6, true, 1},
                      UnaryRegion{"ln1p_below_one", real_ln1p, mpfr_log1p, -5, -1, true, 1},
                      UnaryRegion{"ln1p_moderate", real_ln1p, mpfr_log1p, -5, 64, false, 1},
                      UnaryRegion{"ln1p_large", real_ln1p, mpfr_log1p, 64, 32767, false, 211}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Exponentials, PowersRegions,
    ::testing::Values(UnaryRegion{"expm1_tiny", real_expm1, mpfr_expm1, -80, -2, false, 1},
                      UnaryRegion{"expm1_tiny_negative", real_expm1, mpfr_expm1, -80, -2, true, 1},
                      UnaryRegion{"expm1_large", real_expm1, mpfr_expm1, -1, 14, false, 1},
                      UnaryRegion{"expm1_large_negative", real_expm1, mpfr_expm1, -1, 6, true, 1},
                      UnaryRegion{"exp10_small", real_exp10, mpfr_exp10, -80, -1, false, 1},
                      UnaryRegion{"exp10_positive", real_exp10, mpfr_exp10, 0, 13, false, 1},
                      UnaryRegion{"exp10_negative", real_exp10, mpfr_exp10, -80, 13, true, 1}),
    [](const auto& info) { return info.param.name; });

// ln1p and expm1 of 2^-60 and of its neighbours: the tiny arguments where the plain
// functions lose everything.
TEST_F(Powers, Ln1pAndExpm1OfTinyArgumentsAreCorrectlyRounded) {
    for (const char* bytes : {"00 00 00 00 00 00 00 80 C1 3F", "01 00 00 00 00 00 00 80 C1 BF",
                              "FF FF FF FF FF FF FF FF C1 3F", "00 00 00 00 00 00 00 80 00 3F"}) {
        Real x = R(bytes), want;
        ASSERT_TRUE(mpfr_reference(mpfr_log1p, x, &want));
        EXPECT_EQ(apply(real_ln1p, x), want) << bytes;
        ASSERT_TRUE(mpfr_reference(mpfr_expm1, x, &want));
        EXPECT_EQ(apply(real_expm1, x), want) << bytes;
    }
}

// Just below and above 1, where real_ln loses digits: log10 and ln1p(x - 1) keep them.
TEST_F(Powers, Log10NextToOne) {
    std::mt19937_64 rng(16);
    Worst w;
    for (int bits = 1; bits < 64; bits++) {
        for (int i = 0; i < 20; i++) {
            Real d = in_binade(rng, -bits - 1), x, want;
            real_sub(&c_one, &d, &x);
            if (rng() & 1) real_add(&c_one, &d, &x);
            if (real_cmp(&x, &c_one) == 0 || !mpfr_reference(mpfr_log10, x, &want)) continue;
            w.note(ulps_between(apply(real_log10, x), want), x, want);
        }
    }
    EXPECT_PRED1(within_two, w);
}

namespace {

double ln_of(const Real& y) {
    mpfr_t v;
    mpfr_init2(v, 128);
    to_mpfr(y, v);
    mpfr_log(v, v, MPFR_RNDN);
    double d = mpfr_get_d(v, MPFR_RNDN);
    mpfr_clear(v);
    return d;
}

// y^(1/x), the reference of real_root (of |y| where y is negative).
int mpfr_root_of(mpfr_ptr r, mpfr_srcptr y, mpfr_srcptr x, mpfr_rnd_t rnd) {
    mpfr_t inverse, magnitude;
    mpfr_inits2(400, inverse, magnitude, nullptr);
    mpfr_ui_div(inverse, 1, x, rnd);
    mpfr_abs(magnitude, y, rnd);
    int t = mpfr_pow(r, magnitude, inverse, rnd);
    if (mpfr_signbit(y)) mpfr_neg(r, r, rnd);
    mpfr_clears(inverse, magnitude, nullptr);
    return t;
}

using Draw = std::function<void(std::mt19937_64&, Real*, Real*)>;

Worst over_pairs(void (*f)(const Real*, const Real*, Real*), MpfrBinary g, const Draw& draw,
                 int seed, int count = 4000) {
    std::mt19937_64 rng(seed);
    Worst w;
    for (int i = 0; i < count; i++) {
        Real y, x, want;
        draw(rng, &y, &x);
        if (!mpfr_reference(g, y, x, &want)) continue;
        w.note(ulps_between(apply(f, y, x), want), y, x);
    }
    return w;
}

double uniform(std::mt19937_64& rng, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}

// |x ln y| drawn uniformly up to 22,000, the whole range of normal results.
void huge_exponent(std::mt19937_64& rng, const Real& y, Real* x) {
    *x = from_double(uniform(rng, -22000, 22000) / ln_of(y));
}

} // namespace

// pow over ordinary operands, over |x ln y| up to the ends of the range, next to y = 1 with
// the large x that keeps the result normal, and for integer powers of negative numbers; root
// likewise. Every region within 2 ulps; measured: 0 (every sample correctly rounded).
TEST_F(Powers, PowWithinTwoUlps) {
    const Draw ordinary = [](std::mt19937_64& rng, Real* y, Real* x) {
        *y = in_binade(rng, static_cast<int>(rng() % 21) - 10);
        *x = from_double(uniform(rng, -30, 30));
    };
    const Draw huge = [](std::mt19937_64& rng, Real* y, Real* x) {
        *y = in_binade(rng, static_cast<int>(rng() % 201) - 100);
        huge_exponent(rng, *y, x);
    };
    const Draw near_one = [](std::mt19937_64& rng, Real* y, Real* x) {
        Real d = in_binade(rng, -static_cast<int>(rng() % 62) - 2);
        if (rng() & 1) {
            real_add(&c_one, &d, y);
        } else {
            real_sub(&c_one, &d, y);
        }
        huge_exponent(rng, *y, x);
    };
    const Draw integer_powers = [](std::mt19937_64& rng, Real* y, Real* x) {
        *y = in_binade(rng, static_cast<int>(rng() % 41) - 20, rng() & 1);
        *x = from_double(static_cast<double>(static_cast<int>(rng() % 401) - 200));
    };
    int seed = 100;
    for (const Draw* d : {&ordinary, &huge, &near_one, &integer_powers}) {
        Worst w = over_pairs(real_pow, mpfr_pow, *d, seed++);
        EXPECT_PRED1(within_two, w) << "region " << seed - 100;
    }
    EXPECT_EQ(g_error, 0);
}

TEST_F(Powers, RootWithinTwoUlps) {
    const Draw any = [](std::mt19937_64& rng, Real* y, Real* x) {
        *y = in_binade(rng, static_cast<int>(rng() % 20001) - 10000);
        *x = from_double(uniform(rng, -100, 100));
    };
    const Draw odd_of_negative = [](std::mt19937_64& rng, Real* y, Real* x) {
        *y = in_binade(rng, static_cast<int>(rng() % 20001) - 10000, true);
        *x = from_double(static_cast<double>(2 * static_cast<int>(rng() % 50) + 1));
    };
    int seed = 200;
    for (const Draw* d : {&any, &odd_of_negative}) {
        Worst w = over_pairs(real_root, mpfr_root_of, *d, seed++);
        EXPECT_PRED1(within_two, w) << "region " << seed - 200;
    }
    EXPECT_EQ(g_error, 0);
}
