// Correct rounding of the gamma family: the hard cases of tests/data/hard_cases/cr-gamma.txt
// (MPFR's verdict recomputed) all correctly rounded, decided by the fallback (some misround
// without it); each evaluation within its stated bound at every length; Stirling's series of
// the longer lengths within its own.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "check/constants.h"
#include "functions/gamma/wide_gamma.h"
#include "support/ulps.h"
#include "tools/hard_cases/gamma_oracle.h"

namespace {

using namespace gamma_oracle;
using namespace real10;

class GammaRounding : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        init_constants();
    }
    void SetUp() override {
        g_error = 0;
    }
    void TearDown() override {
        wide_bytes = WIDE_BYTES;
        wide_last_bytes = WIDE_MAX_BYTES;
    }
};

struct HardCase {
    std::string name, line;
    Real a{}, b{}, want{};
};

std::vector<HardCase> hard_cases() {
    std::ifstream in(REAL10_HARD_CASES);
    std::vector<HardCase> cases;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        HardCase c;
        std::string a, b, want;
        s >> c.name >> a;
        if (binary(c.name)) s >> b;
        s >> want;
        c.line = line;
        if (!known(c.name) || !from_hex(a, &c.a) || (binary(c.name) && !from_hex(b, &c.b)) ||
            !from_hex(want, &c.want)) {
            ADD_FAILURE() << "unreadable: " << line;
            continue;
        }
        cases.push_back(c);
    }
    return cases;
}

// The hard cases the library misrounds, MPFR's verdict checked against the table on the way.
int misrounded(const std::vector<HardCase>& cases) {
    int wrong = 0;
    for (const HardCase& c : cases) {
        mpfr_t v;
        mpfr_init2(v, kPrecision);
        Real want{};
        EXPECT_TRUE(true_value(c.name, c.a, c.b, v) && nearest_away(v, &want)) << c.line;
        mpfr_clear(v);
        EXPECT_EQ(want, c.want) << "the table disagrees with MPFR: " << c.line;
        if (!(library(c.name, c.a, c.b) == c.want)) wrong++;
    }
    return wrong;
}

// The table read whole, every line MPFR's verdict; the first length alone misrounds some.
TEST_F(GammaRounding, TableAgreesWithMpfr) {
    std::vector<HardCase> cases = hard_cases();
    ASSERT_GT(cases.size(), 100u);
    wide_last_bytes = WIDE_BYTES;
    int wrong = misrounded(cases);
    std::printf("%d of %zu hard cases misrounded by the first length alone\n", wrong, cases.size());
    EXPECT_GT(wrong, 10);
}

TEST_F(GammaRounding, HardCasesAreCorrectlyRoundedByTheFallback) {
    if (WIDE_MAX_BYTES == WIDE_BYTES) GTEST_SKIP() << "no longer length to fall back to";
    std::vector<HardCase> cases = hard_cases();
    ASSERT_GT(cases.size(), 100u);
    uint16_t before = wide_fallbacks;
    EXPECT_EQ(misrounded(cases), 0);
    EXPECT_GE(static_cast<uint16_t>(wide_fallbacks - before), cases.size() / 2);
}

// |v - y| in units of v's last bit at the length wide_bytes, as log2.
double log2_units(const Wide& w, const mpfr_t y) {
    mpfr_t v;
    mpfr_init2(v, 8 * WIDE_MAX_BYTES + 8);
    mpz_t m;
    mpz_init(m);
    mpz_import(m, WIDE_MAX_BYTES, -1, 1, 0, 0, w.m);
    mpfr_set_z(v, m, MPFR_RNDN);
    mpz_clear(m);
    mpfr_mul_2si(v, v, w.e - (8 * WIDE_MAX_BYTES - 1), MPFR_RNDN);
    if (w.sign) mpfr_neg(v, v, MPFR_RNDN);
    mpfr_t d;
    mpfr_init2(d, kPrecision);
    mpfr_sub(d, v, y, MPFR_RNDN);
    mpfr_abs(d, d, MPFR_RNDN);
    mpfr_mul_2si(d, d, -(w.e - 8 * wide_bytes + 1), MPFR_RNDN);
    double units = mpfr_zero_p(d) ? -INFINITY : std::log2(mpfr_get_d(d, MPFR_RNDN));
    mpfr_clears(v, d, nullptr);
    return units;
}

Real draw(SplitMix& rng, int lo, int hi, bool negative) {
    return random_real(rng, static_cast<uint16_t>(0x8000 + rng.range(lo, hi)), negative);
}

// Each evaluation within its bound at both lengths, on random arguments of every region and
// next to the zeros of ln Gamma.
TEST_F(GammaRounding, EvaluationsStayWithinTheirBounds) {
    SplitMix rng{2026};
    for (uint8_t bytes : {static_cast<uint8_t>(WIDE_BYTES), static_cast<uint8_t>(WIDE_MAX_BYTES)}) {
        double worst_gamma = -1000, worst_ln = -1000;
        for (int i = 0; i < 300; i++) {
            bool negative = i % 3 == 0;
            Real x = i % 10 == 1 ? near_one(rng, 0, 60, rng.coin()) : draw(rng, -20, 11, negative);
            if (i % 10 == 2) real_add(&x, &c_one, &x); // next to 2
            mpfr_t y;
            mpfr_init2(y, kPrecision);
            Wide v;
            wide_bytes = bytes;
            if (true_value("gamma", x, Real{}, y) && mpfr_regular_p(y)) {
                wide_gamma_of(&x, &v);
                double u = log2_units(v, y) - gamma_lost(&x);
                worst_gamma = std::max(worst_gamma, u);
                EXPECT_LE(u, 0) << hex_of(x) << " at " << int{bytes} << " bytes";
            }
            wide_bytes = bytes;
            if (true_value("lngamma", x, Real{}, y) && mpfr_regular_p(y)) {
                wide_ln_gamma_of(&x, &v);
                double bound = wide_ln_gamma_bound(&x) - 8.0 * bytes;
                double u = log2_units(v, y) + (v.e - 8 * bytes + 1) - bound;
                worst_ln = std::max(worst_ln, u);
                EXPECT_LE(u, 0) << hex_of(x) << " at " << int{bytes} << " bytes";
            }
            mpfr_clear(y);
        }
        wide_bytes = WIDE_BYTES;
        std::printf("%d bytes: worst margins 2^%.1f (gamma), 2^%.1f (ln gamma)\n", int{bytes},
                    worst_gamma, worst_ln);
    }
}

TEST_F(GammaRounding, CountsStayWithinTheirBounds) {
    SplitMix rng{77};
    for (uint8_t bytes : {static_cast<uint8_t>(WIDE_BYTES), static_cast<uint8_t>(WIDE_MAX_BYTES)}) {
        for (int i = 0; i < 200; i++) {
            // steps of bytes, Wide quotients beyond 255 steps from n = 2^20, and ln Gamma
            int region = i % 3;
            uint64_t n = region == 0   ? rng.range(2, 5000)
                         : region == 1 ? rng.range(1 << 20, 1 << 22)
                                       : rng.range(300, 200000);
            uint64_t r = region == 0
                             ? rng.range(0, static_cast<int64_t>(std::min<uint64_t>(n, 255)))
                             : rng.range(256, 1200);
            r = std::min(r, n);
            WideCount c{integer_real(n), integer_real(r), rng.coin()};
            mpfr_t y;
            mpfr_init2(y, 1 << 16);
            ASSERT_TRUE(true_value(c.choose ? "ncr" : "npr", c.n, c.r, y));
            wide_bytes = bytes;
            uint8_t lost = wide_count_lost(&c);
            Wide v;
            wide_count_of(&c, &v);
            wide_bytes = bytes;
            if (mpfr_get_exp(y) < 0x7FFF) {
                EXPECT_LE(log2_units(v, y), lost) << n << (c.choose ? " C " : " P ") << r;
            }
            mpfr_clear(y);
        }
    }
    wide_bytes = WIDE_BYTES;
}

// Random arguments per region, against MPFR: every one correctly rounded, and the fallback
// rare (its rate printed). REAL10_SAMPLES sets the samples per region for longer runs.
TEST_F(GammaRounding, RandomArgumentsAreCorrectlyRounded) {
    struct Region {
        const char* name;
        int lo, hi; // binades of |x|, or of n for a count
        bool negative;
    };
    const Region regions[] = {
        {"gamma", -20, 3, false},     {"gamma", 4, 11, false},     {"gamma", -20, 5, true},
        {"lngamma", -20, 3, false},   {"lngamma", 4, 40, false},   {"lngamma", -20, 5, true},
        {"factorial", -20, 3, false}, {"factorial", 4, 10, false}, {"factorial", -20, -1, true},
        {"ncr", 1, 12, false},        {"npr", 1, 12, false},       {"ncr", 21, 40, false},
    };
    const char* env = std::getenv("REAL10_SAMPLES");
    const int samples = env && std::atoi(env) > 0 ? std::atoi(env) : 1500;
    SplitMix rng{26};
    for (const Region& g : regions) {
        int wrong = 0, tried = 0;
        uint16_t before = wide_fallbacks;
        for (int i = 0; i < samples; i++) {
            Real a = draw(rng, g.lo, g.hi, g.negative), b{};
            if (binary(g.name)) { // an integer n of that binade and r up to 255 or 2^12
                a = integer_real(static_cast<uint64_t>(rng.range(int64_t{1} << g.lo,
                                                                 (int64_t{1} << (g.lo + 1)) - 1)));
                b = integer_real(static_cast<uint64_t>(rng.range(0, g.lo > 20 ? 4000 : 255)));
                if (!(g.lo > 20) && real_cmp(&b, &a) > 0) std::swap(a, b);
            }
            mpfr_t y;
            mpfr_init2(y, binary(g.name) ? 1 << 17 : kPrecision);
            Real want{};
            bool valid = true_value(g.name, a, b, y) && nearest_away(y, &want);
            mpfr_clear(y);
            if (!valid) continue;
            tried++;
            if (!(library(g.name, a, b) == want) && wrong++ < 3)
                ADD_FAILURE() << g.name << " " << hex_of(a) << " " << hex_of(b);
        }
        EXPECT_EQ(wrong, 0) << g.name;
        unsigned fallbacks = static_cast<uint16_t>(wide_fallbacks - before);
        EXPECT_LE(fallbacks * 50u, static_cast<unsigned>(tried)) << g.name;
        std::printf("%s, binades %d to %d%s: %d arguments, %u fallbacks\n", g.name, g.lo, g.hi,
                    g.negative ? " below zero" : "", tried, fallbacks);
    }
}

// The counts of more than 255 steps below n = 2^20 go through Stirling's formula. For nPr its
// bound leaves the first length nothing to decide from n = 2^14 on: there the longest length
// runs alone; nCr's leaves the first length bits to decide on up to n = 2^20, and it decides
// most.
TEST_F(GammaRounding, CountsThroughLnGammaAreCorrectlyRounded) {
    if (WIDE_MAX_BYTES == WIDE_BYTES) GTEST_SKIP() << "no longer length to fall back to";
    SplitMix rng{14};
    int choose = 0, choose_fallbacks = 0;
    for (int i = 0; i < 80; i++) {
        uint64_t n = rng.range(1 << 12, (1 << 20) - 1);
        uint64_t r = rng.range(256, 1500);
        std::string name = rng.coin() ? "ncr" : "npr";
        Real a = integer_real(n), b = integer_real(r), want{};
        mpfr_t y;
        mpfr_init2(y, 1 << 16);
        ASSERT_TRUE(true_value(name, a, b, y) && nearest_away(y, &want));
        mpfr_clear(y);
        uint16_t before = wide_fallbacks;
        EXPECT_EQ(library(name, a, b), want) << name << " " << n << " " << r;
        uint16_t fallbacks = static_cast<uint16_t>(wide_fallbacks - before);
        if (name == "ncr") {
            WideCount c{a, b, true};
            EXPECT_LT(wide_count_lost(&c), 8 * WIDE_BYTES - 66) << n << " " << r;
            EXPECT_LE(fallbacks, 1) << n << " " << r;
            choose++;
            choose_fallbacks += fallbacks;
        } else if (n >= 1 << 14) {
            EXPECT_EQ(fallbacks, 1) << n << " " << r;
        }
    }
    EXPECT_LE(choose_fallbacks * 2, choose);
    std::printf("ncr through Stirling's formula: %d counts, %d fallbacks\n", choose, choose_fallbacks);
}

// Arguments next to every zero of ln |Gamma| a Real can come close to: 1 and 2, and the two
// in each (-n - 1, -n) down to n = 18 (from -20 on the zeros lie within an ulp of the poles).
std::vector<Real> next_to_zeros() {
    std::vector<Real> near;
    for (int j = 1; j <= 3; j++) {
        for (Real one : {c_one, c_two}) {
            Ordinal k = ordinal(one);
            near.push_back(from_ordinal(k - j));
            near.push_back(from_ordinal(k + j));
        }
    }
    for (int n = 2; n <= 18; n++) {
        for (bool upper : {false, true}) {
            Ordinal k = ordinal(negative_zero(n, upper));
            for (int j = -2; j <= 2; j++) near.push_back(from_ordinal(k + j));
        }
    }
    return near;
}

// Next to its zeros ln Gamma is correctly rounded, and the last length's absolute bound
// decides by itself: the true value lies farther from a midpoint than that bound.
TEST_F(GammaRounding, NextToTheZerosTheLastLengthDecides) {
    if (WIDE_MAX_BYTES == WIDE_BYTES) GTEST_SKIP() << "no longer length to fall back to";
    double closest = 1000; // log2 of the true value's distance from a midpoint over the bound
    for (const Real& x : next_to_zeros()) {
        mpfr_t y;
        mpfr_init2(y, kPrecision);
        Real want{};
        ASSERT_TRUE(true_value("lngamma", x, Real{}, y) && nearest_away(y, &want)) << hex_of(x);
        EXPECT_EQ(library("lngamma", x, Real{}), want) << hex_of(x);
        uint16_t bound = wide_ln_gamma_bound(&x);
        double margin = log2_midpoint_distance(y) -
                        (bound - 8.0 * int{WIDE_MAX_BYTES} - (mpfr_get_exp(y) - 64));
        closest = std::min(closest, margin);
        EXPECT_GT(margin, 2) << hex_of(x);
        wide_bytes = WIDE_MAX_BYTES;
        Wide v;
        wide_ln_gamma_of(&x, &v);
        EXPECT_TRUE(wide_rounding_decided(&v, wide_absolute_lost(&v, bound))) << hex_of(x);
        wide_bytes = WIDE_BYTES;
        mpfr_clear(y);
    }
    std::printf("next to the zeros: the true values 2^%.1f bounds from a midpoint at least\n",
                closest);
}

// The correction of Stirling's series against MPFR's ln Gamma less the main terms, at y >= 40.
TEST_F(GammaRounding, StirlingSeriesWithinItsBound) {
    SplitMix rng{40};
    for (uint8_t bytes : {static_cast<uint8_t>(WIDE_BYTES), static_cast<uint8_t>(WIDE_MAX_BYTES)}) {
        for (int i = 0; i < 100; i++) {
            Real y = draw(rng, 5, 20, false);
            if (real_exponent(&y) == 0x8005 && (y.b[7] & 0x40) == 0) y.b[7] |= 0x40; // >= 48
            mpfr_t x, want, t;
            mpfr_inits2(kPrecision, x, want, t, nullptr);
            to_mpfr(y, x);
            int sign;
            mpfr_lgamma(want, &sign, x, MPFR_RNDN);
            mpfr_log(t, x, MPFR_RNDN);
            mpfr_mul(t, t, x, MPFR_RNDN);
            mpfr_sub(want, want, t, MPFR_RNDN);
            mpfr_log(t, x, MPFR_RNDN);
            mpfr_div_2ui(t, t, 1, MPFR_RNDN);
            mpfr_add(want, want, t, MPFR_RNDN); // + ln(y)/2
            mpfr_add(want, want, x, MPFR_RNDN);
            mpfr_const_pi(t, MPFR_RNDN);
            mpfr_mul_2ui(t, t, 1, MPFR_RNDN);
            mpfr_log(t, t, MPFR_RNDN);
            mpfr_div_2ui(t, t, 1, MPFR_RNDN);
            mpfr_sub(want, want, t, MPFR_RNDN);
            wide_bytes = bytes;
            Wide w, s;
            wide_from_real(&y, &w);
            wide_stirling_series(&w, &s);
            double bound = std::log2(std::exp2(-188.0) + std::exp2(-8.0 * bytes - 2));
            double err = log2_units(s, want) + (s.e - 8 * bytes + 1);
            wide_bytes = WIDE_BYTES;
            EXPECT_LE(err, bound) << hex_of(y) << " at " << int{bytes} << " bytes";
            mpfr_clears(x, want, t, nullptr);
        }
    }
}

} // namespace
