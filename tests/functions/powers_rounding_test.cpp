// Correct rounding of log10, 10^x, y^x and the roots: the ties of y^x and the roots (exactly
// halfway between two Reals, away from zero), the table of hard cases against MPFR's verdict
// recomputed here, and the fallback at the longest length seen to be what decides them.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "check/constants.h"
#include "functions/powers.h"
#include "functions/wide/wide_round.h"
#include "support/bytes.h"
#include "support/power_reference.h"

using namespace real10;

namespace {

class PowersRounding : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        init_constants();
    }
    void SetUp() override {
        g_error = 0;
    }
    void TearDown() override {
        wide_last_bytes = WIDE_MAX_BYTES;
    }
};

Real call(PowerFunction f, const Real& a, const Real& b) {
    Real r = a;
    switch (f) {
    case PowerFunction::log10:
        real_log10(&r);
        break;
    case PowerFunction::exp10:
        real_exp10(&r);
        break;
    case PowerFunction::square_root:
        real_square_root(&r);
        break;
    case PowerFunction::pow:
        real_pow(&a, &b, &r);
        break;
    case PowerFunction::root:
        real_root(&a, &b, &r);
        break;
    }
    return r;
}

// MPFR's verdict and the distance of the exact value from the nearest midpoint (log2 ulps).
bool verdict(PowerFunction f, const Real& a, const Real& b, Real* r, double* distance) {
    mpfr_t v;
    mpfr_init2(v, 320);
    bool ok = power_value(f, a, b, v) && rounded_away(v, r);
    if (ok) *distance = log2_distance_to_midpoint(v);
    mpfr_clear(v);
    return ok;
}

Real real_of(const char* decimal) {
    mpfr_t v;
    mpfr_init2(v, 64);
    mpfr_set_str(v, decimal, 10, MPFR_RNDN);
    Real r = from_mpfr(v);
    mpfr_clear(v);
    return r;
}

// k 2^s as a Real, k below 2^64.
Real scaled(unsigned long long k, int s) {
    mpfr_t v;
    mpfr_init2(v, 64);
    mpfr_set_ui_2exp(v, k, s, MPFR_RNDN);
    Real r = from_mpfr(v);
    mpfr_clear(v);
    return r;
}

const std::vector<HardCase>& table() {
    static const std::vector<HardCase> cases = read_hard_cases(REAL10_POWER_HARD_CASES);
    return cases;
}

} // namespace

// (2^32 + 1)^2 = 2^64 + 2^33 + 1 lies halfway between 2^64 + 2^33 and 2^64 + 2^33 + 2.
TEST_F(PowersRounding, TheSquareOfTwoToThe32PlusOneGoesAwayFromZero) {
    Real y = real_of("4294967297"), two = scaled(2, 0);
    const Real away = R("01 00 00 00 01 00 00 00 20 40"); // 2^64 + 2^33 + 2
    EXPECT_EQ(call(PowerFunction::pow, y, two), away);
    EXPECT_EQ(call(PowerFunction::root, y, scaled(1, -1)), away); // order 1/2
    real_neg(&y);
    EXPECT_EQ(call(PowerFunction::pow, y, two), away);
    EXPECT_EQ(g_error, 0);
}

namespace {

struct Call {
    PowerFunction f;
    Real y, x;
};

// p / q as a Real (q a power of two, or p a power of two over a small odd q: both dyadic).
Real ratio(unsigned p, unsigned q) {
    mpfr_t x;
    mpfr_init2(x, 64);
    mpfr_set_ui(x, p, MPFR_RNDN);
    mpfr_div_ui(x, x, q, MPFR_RNDN);
    Real r = from_mpfr(x);
    mpfr_clear(x);
    return r;
}

__extension__ typedef unsigned __int128 U128;

// w^k, or 0 when it is 2^64 or more.
unsigned long long power_below_2_64(unsigned long long w, unsigned k) {
    U128 v = 1;
    for (unsigned i = 0; i < k && v < (U128)1 << 64; i++) v *= w;
    return v < (U128)1 << 64 ? static_cast<unsigned long long>(v) : 0;
}

// Every tie w^p 2^j of y^x and the roots with the smallest odd w of each p (2^64 <= w^p <
// 2^65): y^x with y = w^q 2^(q k) and x = p / q (q = 1 with either sign of y, q a power of
// two below p for odd p), and the root of order q / p for p a power of two and odd q.
std::vector<Call> ties() {
    std::vector<Call> calls;
    for (unsigned p = 2; p <= 41; p++) {
        mpfr_t root;
        mpfr_init2(root, 64);
        mpfr_set_ui_2exp(root, 1, 64, MPFR_RNDN);
        mpfr_rootn_ui(root, root, p, MPFR_RNDD);
        unsigned long long w = mpfr_get_uj(root, MPFR_RNDD) | 1; // just below 2^(64/p)
        mpfr_clear(root);
        while (power_below_2_64(w, p) != 0) w += 2;
        U128 wp = 1;
        for (unsigned i = 0; i < p; i++) wp *= w;
        if (wp >= (U128)1 << 65) continue;
        for (unsigned q = 1; q <= 40; q++) {
            unsigned long long m = power_below_2_64(w, q);
            if (m == 0) break;
            bool power_of_two = (q & (q - 1)) == 0;
            bool pow_form = power_of_two && q < p && (q == 1 || p % 2 == 1);
            bool root_form = q % 2 == 1 && (p & (p - 1)) == 0;
            for (int k : {0, -3, 5}) {
                Real y = scaled(m, static_cast<int>(q) * k), minus_y = y;
                real_neg(&minus_y);
                if (pow_form) calls.push_back({PowerFunction::pow, y, ratio(p, q)});
                if (pow_form && q == 1) calls.push_back({PowerFunction::pow, minus_y, ratio(p, 1)});
                if (root_form) calls.push_back({PowerFunction::root, y, ratio(q, p)});
            }
        }
    }
    return calls;
}

} // namespace

TEST_F(PowersRounding, EveryTieOfPowersAndRootsGoesAwayFromZero) {
    std::vector<Call> calls = ties();
    ASSERT_GT(calls.size(), 100u);
    for (const Call& c : calls) {
        Real want;
        double distance;
        ASSERT_TRUE(verdict(c.f, c.y, c.x, &want, &distance)) << hex(c.y) << " " << hex(c.x);
        ASSERT_EQ(distance, -1000.0) << "not a tie: " << hex(c.y) << " " << hex(c.x);
        EXPECT_EQ(call(c.f, c.y, c.x), want)
            << power_function_name(c.f) << " " << hex(c.y) << " " << hex(c.x);
    }
    EXPECT_EQ(g_error, 0);
}

// The table: MPFR's verdict is recomputed and must agree with it, and every case comes out
// correctly rounded; the fallback is seen to run on them.
TEST_F(PowersRounding, HardCasesAreCorrectlyRounded) {
    if (WIDE_MAX_BYTES == WIDE_BYTES) GTEST_SKIP() << "no longer length to fall back to";
    ASSERT_GT(table().size(), 100u);
    uint16_t before = wide_fallbacks;
    int misrounded = 0;
    for (const HardCase& c : table()) {
        Real want;
        double distance;
        ASSERT_TRUE(verdict(c.f, c.a, c.b, &want, &distance)) << c.line;
        ASSERT_EQ(want, c.expected) << "the table disagrees with MPFR: " << c.line;
        ASSERT_TRUE(distance < -20.0 || distance == -1.0) << "neither hard nor exact: " << c.line;
        Real got = call(c.f, c.a, c.b);
        if (got != want) misrounded++;
        EXPECT_EQ(got, want) << c.line;
    }
    EXPECT_EQ(misrounded, 0);
    EXPECT_GT(static_cast<uint16_t>(wide_fallbacks - before), 50);
}

// With the fallback switched off the first evaluation alone decides, and on these cases it
// must fail sometimes: what decides them is the fallback. log10 of large x and y^x do (next
// to 1, 10^x and the roots err by little more than their last truncation, toward zero, which
// rounding halfway away from zero forgives: they only make the fallback run).
TEST_F(PowersRounding, WithoutTheFallbackSomeHardCasesMisround) {
    if (WIDE_MAX_BYTES == WIDE_BYTES) GTEST_SKIP() << "no longer length to fall back to";
    wide_last_bytes = WIDE_BYTES;
    int misrounded[5] = {0};
    for (const HardCase& c : table())
        if (call(c.f, c.a, c.b) != c.expected) misrounded[static_cast<int>(c.f)]++;
    for (PowerFunction f : {PowerFunction::log10, PowerFunction::pow})
        EXPECT_GT(misrounded[static_cast<int>(f)], 0) << power_function_name(f);
}
