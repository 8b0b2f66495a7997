// sin, cos and tan in radians, degrees and grads against MPFR, the exact points of the degree
// units, the poles, and the tables of 2/pi and pi/2 that the reduction reads.
#include <cstdio>
#include <random>

#include "check/constants.h"
#include "functions/trigonometry.h"
#include "support/bytes.h"
#include "support/circular_support.h"
#include "support/mpfr_real.h"

#include <gtest/gtest.h>

namespace {

class Circular : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        init_constants();
    }
    void SetUp() override {
        g_error = 0;
        g_angle = 0;
    }
    void TearDown() override {
        g_angle = 0;
    }
};

enum Function { kSin, kCos, kTan };
const char* const kNames[] = {"sin", "cos", "tan"};
void (*const kCalls[])(Real*) = {real_sin, real_cos, real_tan};
const char* const kUnits[] = {"radians", "degrees", "grads"};

Real run(Function f, Real x, uint8_t unit) {
    g_angle = unit;
    kCalls[f](&x);
    g_angle = 0;
    return x;
}

// The correctly rounded value: degrees and grads by the exact remainder modulo one turn, then
// the angle in radians at 600 bits.
Real reference(Function f, const Real& x, uint8_t unit) {
    mpfr_t a, r;
    mpfr_init2(a, 600);
    mpfr_init2(r, 300);
    to_mpfr(x, a);
    if (unit != 0) {
        mpfr_fmod_ui(a, a, unit == 1 ? 360 : 400, MPFR_RNDN);
        mpfr_t pi;
        mpfr_init2(pi, 600);
        mpfr_const_pi(pi, MPFR_RNDN);
        mpfr_mul(a, a, pi, MPFR_RNDN);
        mpfr_div_ui(a, a, unit == 1 ? 180 : 200, MPFR_RNDN);
        mpfr_clear(pi);
    }
    if (f == kSin) mpfr_sin(r, a, MPFR_RNDN);
    if (f == kCos) mpfr_cos(r, a, MPFR_RNDN);
    if (f == kTan) mpfr_tan(r, a, MPFR_RNDN);
    Real out{};
    // A true zero of the degree units comes out near 2^-600: below any sampled result.
    if (!mpfr_zero_p(r) && mpfr_get_exp(r) > -550) out = from_mpfr(r);
    mpfr_clears(a, r, nullptr);
    return out;
}

// True when x in unit is an odd number of quarter turns: a pole of tan.
bool at_pole(const Real& x, uint8_t unit) {
    mpfr_t a;
    mpfr_init2(a, 128);
    to_mpfr(x, a);
    mpfr_abs(a, a, MPFR_RNDN);
    unsigned quarter = unit == 1 ? 90 : 100;
    mpfr_fmod_ui(a, a, 2 * quarter, MPFR_RNDN);
    bool pole = mpfr_cmp_ui(a, quarter) == 0;
    mpfr_clear(a);
    return pole;
}

// The Real nearest to k quarter turns (k * pi/2 in radians).
Real quarter_turns(uint64_t k, uint8_t unit) {
    mpfr_t a;
    mpfr_init2(a, 600);
    mpfr_set_uj(a, k, MPFR_RNDN);
    if (unit == 0) {
        mpfr_t pi;
        mpfr_init2(pi, 600);
        mpfr_const_pi(pi, MPFR_RNDN);
        mpfr_mul(a, a, pi, MPFR_RNDN);
        mpfr_div_2ui(a, a, 1, MPFR_RNDN);
        mpfr_clear(pi);
    } else {
        mpfr_mul_ui(a, a, unit == 1 ? 90 : 100, MPFR_RNDN);
    }
    Real x = from_mpfr(a);
    mpfr_clear(a);
    return x;
}

struct Worst {
    uint64_t ulps = 0;
    Real x{};
    void note(const Real& arg, uint64_t u) {
        if (u > ulps || (u == ulps && real_is_zero(&x))) ulps = u, x = arg;
    }
};

// Runs f on every sample of a region in a unit, asserts the bound and prints the maximum.
template <typename Sample>
void expect_within(Function f, uint8_t unit, const char* region, uint64_t bound, int n,
                   Sample sample) {
    std::mt19937_64 rng(std::hash<std::string>{}(std::string(kNames[f]) + region) + unit);
    Worst w;
    for (int i = 0; i < n; i++) {
        Real x = sample(rng);
        if (f == kTan && unit != 0 && at_pole(x, unit)) continue;
        w.note(x, steps_between(run(f, x, unit), reference(f, x, unit)));
    }
    std::printf("%s %s %s: max %llu ulps at %s\n", kNames[f], kUnits[unit], region,
                static_cast<unsigned long long>(w.ulps), hex(w.x).c_str());
    EXPECT_LE(w.ulps, bound) << kNames[f] << " " << kUnits[unit] << " " << region << " at "
                             << hex(w.x);
}

const int kSamples = samples_per_region(1500);

void each_function(uint8_t unit, const char* region, int lo, int hi) {
    for (Function f : {kSin, kCos, kTan})
        expect_within(f, unit, region, 2, kSamples,
                      [&](std::mt19937_64& rng) { return binade_sample(rng, lo, hi, true); });
}

// Reals next to k quarter turns, k uniform in binades up to 2^bits: the zeros of sin and cos
// and the poles and zeros of tan.
void each_function_near_quarters(uint8_t unit, int bits) {
    for (Function f : {kSin, kCos, kTan})
        expect_within(f, unit, "near k quarter turns", 2, kSamples, [&](std::mt19937_64& rng) {
            int b = std::uniform_int_distribution<int>(0, bits)(rng);
            uint64_t k = (rng() >> (63 - b)) | 1;
            return stepped_real(quarter_turns(k, unit), static_cast<int>(rng() % 7) - 3);
        });
}

} // namespace

TEST_F(Circular, RadiansWithinTwoUlps) {
    each_function(0, "|x| < 2^-20", -400, -21);
    each_function(0, "2^-20 <= |x| < 1", -20, -1);
    each_function(0, "1 <= |x| < 2^10", 0, 9);
    each_function(0, "2^10 <= |x| < 2^64", 10, 63);
    each_function_near_quarters(0, 62);
}

TEST_F(Circular, RadiansBeyondTwoToTheSixtyFour) {
    each_function(0, "2^64 <= |x| < 2^32768", 64, 32767);
}

TEST_F(Circular, DegreesAndGradsWithinTwoUlps) {
    for (uint8_t unit : {1, 2}) {
        each_function(unit, "|x| < 1", -200, -1);
        each_function(unit, "1 <= |x| < 2^9", 0, 8);
        each_function(unit, "2^9 <= |x| < 2^64", 9, 63);
        each_function(unit, "2^64 <= |x|", 64, 32767);
        each_function_near_quarters(unit, 62);
    }
}

namespace {

Real degrees(uint32_t whole) {
    return from_u32(whole);
}

Real negative(Real x) {
    real_neg(&x);
    return x;
}

const Real kZero{};
const Real kHalf = R("00 00 00 00 00 00 00 80 FF 3F");
const Real kOne = R("00 00 00 00 00 00 00 00 00 40");
const Real kLargest = R("FF FF FF FF FF FF FF FF FF 7F");

} // namespace

// In degrees and grads the remainder is exact, so the points whose true value is 0, 0.5 or 1
// in magnitude come out exactly, however many turns the argument holds.
TEST_F(Circular, ExactPointsOfTheDegreeUnits) {
    Real turns = from_u32(360000000);
    Real million = from_u32(1000000);
    real_mul(&turns, &million, &turns); /* 360 x 10^12 */
    Real turns_and_thirty;
    Real thirty = degrees(30);
    real_add(&turns, &thirty, &turns_and_thirty);

    const struct {
        Function f;
        uint8_t unit;
        Real x;
        Real want;
    } cases[] = {
        {kSin, 1, degrees(0), kZero},
        {kSin, 1, degrees(180), kZero},
        {kSin, 1, negative(degrees(180)), kZero},
        {kSin, 1, degrees(360), kZero},
        {kSin, 1, degrees(30), kHalf},
        {kSin, 1, degrees(150), kHalf},
        {kSin, 1, negative(degrees(30)), negative(kHalf)},
        {kSin, 1, degrees(210), negative(kHalf)},
        {kSin, 1, degrees(90), kOne},
        {kSin, 1, degrees(270), negative(kOne)},
        {kSin, 1, turns_and_thirty, kHalf},
        {kSin, 1, turns, kZero},
        {kCos, 1, degrees(60), kHalf},
        {kCos, 1, degrees(300), kHalf},
        {kCos, 1, degrees(120), negative(kHalf)},
        {kCos, 1, degrees(90), kZero},
        {kCos, 1, negative(degrees(270)), kZero},
        {kCos, 1, degrees(180), negative(kOne)},
        {kCos, 1, degrees(0), kOne},
        {kTan, 1, degrees(45), kOne},
        {kTan, 1, degrees(135), negative(kOne)},
        {kTan, 1, negative(degrees(45)), negative(kOne)},
        {kTan, 1, degrees(225), kOne},
        {kTan, 1, degrees(180), kZero},
        {kSin, 2, degrees(200), kZero},
        {kSin, 2, degrees(100), kOne},
        {kCos, 2, degrees(100), kZero},
        {kCos, 2, degrees(400), kOne},
        {kTan, 2, degrees(50), kOne},
        {kTan, 2, degrees(150), negative(kOne)},
        {kSin, 0, kZero, kZero},
        {kCos, 0, kZero, kOne},
        {kTan, 0, kZero, kZero},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.f, c.x, c.unit), c.want)
            << kNames[c.f] << " " << kUnits[c.unit] << " " << hex(c.x);
    }
    EXPECT_EQ(g_error, 0);
}

// tan at an exact pole: the largest magnitude with the sign of x and the range error.
TEST_F(Circular, TanAtAPoleGivesTheLargestMagnitude) {
    const struct {
        uint8_t unit;
        Real x;
        Real want;
    } cases[] = {
        {1, degrees(90), kLargest},
        {1, degrees(270), kLargest},
        {1, negative(degrees(90)), negative(kLargest)},
        {1, degrees(360 * 1000 + 90), kLargest},
        {2, degrees(100), kLargest},
        {2, negative(degrees(300)), negative(kLargest)},
    };
    for (const auto& c : cases) {
        g_error = 0;
        EXPECT_EQ(run(kTan, c.x, c.unit), c.want) << hex(c.x);
        EXPECT_EQ(g_error, 1) << hex(c.x);
    }
    g_error = 2;
    run(kTan, degrees(90), 1);
    EXPECT_EQ(g_error, 2); /* a held state stays */
}

// Any g_angle other than 1 and 2 reads as radians.
TEST_F(Circular, OtherAngleUnitsReadAsRadians) {
    Real x = from_u32(3);
    EXPECT_EQ(run(kSin, x, 7), run(kSin, x, 0));
    EXPECT_EQ(run(kTan, x, 255), run(kTan, x, 0));
}
