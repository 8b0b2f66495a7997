// ln x, e^x, ln(1 + x), e^x - 1 and the hyperbolic functions correctly rounded: the table of
// hard cases (tests/data/hard_cases/cr-exp.txt) against MPFR's verdict recomputed here, the
// fallback seen to run on each of them and to be what decides them, random arguments, and
// the special results of real_ln_nearest and real_exp_nearest.
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "check/constants.h"
#include "functions/elementary.h"
#include "functions/powers.h"
#include "functions/wide/wide_round.h"
#include "support/bytes.h"
#include "support/circular_support.h"
#include "support/hard_cases_exp.h"

using namespace real10;

namespace {

class ExpFamily : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        init_constants();
    }
    void SetUp() override {
        g_error = 0;
        wide_last_bytes = WIDE_MAX_BYTES;
    }
    void TearDown() override {
        wide_last_bytes = WIDE_MAX_BYTES;
    }
};

std::vector<HardCase> table() {
    std::ifstream in(REAL10_HARD_CASES_EXP);
    std::vector<HardCase> cases;
    std::string line;
    for (HardCase c; std::getline(in, line);)
        if (read_hard_case(line, &c)) cases.push_back(c);
    return cases;
}

Real apply(void (*f)(Real*), Real x) {
    f(&x);
    return x;
}

} // namespace

// Each case: the table's result is MPFR's verdict, the function gives it, and a case within
// 2^-32 ulp of a midpoint (inside the first evaluation's bound, whatever it is) falls back.
TEST_F(ExpFamily, HardCasesAreCorrectlyRoundedByTheFallback) {
    std::vector<HardCase> cases = table();
    ASSERT_FALSE(cases.empty()) << REAL10_HARD_CASES_EXP;
    for (const HardCase& c : cases) {
        const ExpFamilyFunction* f = exp_family_function(c.name);
        ASSERT_NE(f, nullptr) << c.name;
        Verdict v;
        ASSERT_TRUE(mpfr_verdict(f->mpfr, c.x, &v)) << c.name << " " << hex(c.x);
        EXPECT_EQ(c.want, v.nearest) << "table: " << c.name << " " << hex(c.x);
        uint16_t before = wide_fallbacks;
        EXPECT_EQ(apply(f->f, c.x), v.nearest) << c.name << " " << hex(c.x);
        if (v.distance < 0x1p-32) {
            EXPECT_EQ(static_cast<uint16_t>(wide_fallbacks - before), 1u)
                << c.name << " " << hex(c.x);
        }
    }
    EXPECT_EQ(g_error, 0);
}

// With the first evaluation alone the closest cases come out on the wrong side of their
// midpoint: the fallback is what decides them. (ln next to 1 is exact enough at 12 bytes on
// the table's cases; its fallback runs all the same.)
TEST_F(ExpFamily, WithoutTheFallbackHardCasesMisround) {
    wide_last_bytes = WIDE_BYTES;
    std::map<std::string, int> wrong;
    for (const HardCase& c : table())
        if (apply(exp_family_function(c.name)->f, c.x) != c.want) wrong[c.name]++;
    for (const char* name :
         {"sinh", "cosh", "tanh", "arsinh", "arcosh", "artanh", "ln1p", "expm1", "exp_nearest"})
        EXPECT_GT(wrong[name], 0) << name;
    for (const auto& [name, n] : wrong) std::printf("%s: %d misrounded\n", name.c_str(), n);
}

// Random arguments over each function's range: every one MPFR's verdict; the rate of the
// fallback is printed.
TEST_F(ExpFamily, RandomArgumentsAreCorrectlyRounded) {
    struct Range {
        const char* name;
        int lo, hi;
        bool negative, one_plus;
    };
    const Range ranges[] = {
        {"sinh", -70, 14, true, false},        {"cosh", -70, 14, true, false},
        {"tanh", -70, 6, true, false},         {"arsinh", -70, 16000, true, false},
        {"arcosh", -63, 16000, false, true},   {"artanh", -70, -1, true, false},
        {"ln1p", -70, 16000, false, false},    {"ln1p", -70, -1, true, false},
        {"expm1", -70, 14, true, false},       {"ln_nearest", -16000, 16000, false, false},
        {"exp_nearest", -70, 14, true, false},
    };
    const int n = samples_per_region(3000);
    for (const Range& r : ranges) {
        const ExpFamilyFunction& f = *exp_family_function(r.name);
        std::mt19937_64 rng(std::hash<std::string>{}(r.name) + static_cast<unsigned>(r.negative));
        int wrong = 0, tried = 0;
        uint16_t before = wide_fallbacks;
        for (int i = 0; i < n; i++) {
            Real x = binade_sample(rng, r.lo, r.hi, r.negative);
            if (r.one_plus) real_add(&x, &c_one, &x);
            Verdict v;
            if (!mpfr_verdict(f.mpfr, x, &v)) continue;
            tried++;
            g_error = 0;
            if (apply(f.f, x) != v.nearest) {
                if (wrong++ < 3) ADD_FAILURE() << r.name << " " << hex(x);
            }
        }
        EXPECT_EQ(wrong, 0) << r.name;
        std::printf("%s%s: %d arguments, %u fallbacks\n", r.name, r.negative ? " (+-)" : "",
                    tried, static_cast<unsigned>(static_cast<uint16_t>(wide_fallbacks - before)));
    }
}

// The results that are not a rounding: the domain, the pole, exactly 1 and 0, beyond the range
// both ways, and the edges of that range against MPFR.
TEST_F(ExpFamily, NearestLnAndExpSpecialResults) {
    const Real largest = R("FF FF FF FF FF FF FF FF FF 7F");
    const Real minus_largest = R("FF FF FF FF FF FF FF FF FF FF");
    const Real one = from_u32(1), two = from_u32(2);
    Real minus_two = two, ln2;
    real_neg(&minus_two);
    Verdict v;
    ASSERT_TRUE(mpfr_verdict(mpfr_log, two, &v));
    ln2 = v.nearest;
    const struct {
        void (*f)(Real*);
        Real x, want;
        uint8_t error, reason;
    } cases[] = {
        {real_ln_nearest, Real{}, minus_largest, 1, REAL_REASON_POLE},
        {real_ln_nearest, minus_two, ln2, 1, REAL_REASON_DOMAIN},
        {real_ln_nearest, one, Real{}, 0, 0},
        {real_exp_nearest, Real{}, one, 0, 0},
        {real_exp_nearest, from_u32(30000), largest, 1, REAL_REASON_OVERFLOW},
        {real_exp_nearest, largest, largest, 1, REAL_REASON_OVERFLOW},
        {real_exp_nearest, minus_largest, Real{}, 0, 0},
    };
    for (const auto& c : cases) {
        g_error = 0;
        real_clear_error_reason();
        EXPECT_EQ(apply(c.f, c.x), c.want) << hex(c.x);
        EXPECT_EQ(g_error, c.error) << hex(c.x);
        if (c.error) {
            EXPECT_EQ(real_error_reason(), c.reason) << hex(c.x);
        }
    }

    /* the edges of the range: the neighbours of c_exp_max and c_exp_min, rounded as MPFR
     * says or, beyond, saturated (the range error) and flushed to zero (none) */
    for (const Real* edge : {&c_exp_max, &c_exp_min})
        for (int k = -3; k <= 3; k++) {
            Real x = stepped_real(*edge, k);
            g_error = 0;
            Real got = apply(real_exp_nearest, x);
            if (mpfr_verdict(mpfr_exp, x, &v)) {
                EXPECT_EQ(got, v.nearest) << hex(x);
                EXPECT_EQ(g_error, 0) << hex(x);
            } else {
                EXPECT_EQ(got, edge == &c_exp_max ? largest : Real{}) << hex(x);
                EXPECT_EQ(g_error, edge == &c_exp_max ? 1 : 0) << hex(x);
            }
        }
}

// The calculator's cases that real_ln and real_exp get wrong: ln(1 - 2^-40), ln(1 - 3 2^-64)
// and e^x at -10513.6859727576365957, where real_exp is 16521 ulps off.
TEST_F(ExpFamily, WhereTheClassicLnAndExpLoseDigits) {
    mpfr_t t;
    mpfr_init2(t, 64);
    mpfr_set_str(t, "-10513.6859727576365957", 10, MPFR_RNDN);
    const Real far = from_mpfr(t);
    mpfr_clear(t);
    const struct {
        void (*f)(Real*);
        MpfrUnary mpfr;
        Real x;
    } cases[] = {
        {real_ln_nearest, mpfr_log, R("00 00 00 00 00 FF FF FF FE 3F")}, /* 1 - 2^-40 */
        {real_ln_nearest, mpfr_log, R("FD FF FF FF FF FF FF FF FE 3F")}, /* 1 - 3 2^-64 */
        {real_exp_nearest, mpfr_exp, far},
    };
    for (const auto& c : cases) {
        Verdict v;
        ASSERT_TRUE(mpfr_verdict(c.mpfr, c.x, &v)) << hex(c.x);
        EXPECT_EQ(apply(c.f, c.x), v.nearest) << hex(c.x);
    }
}
