// arcsin, arccos and arctan in radians, degrees and grads, the angle conversion and the polar
// and rectangular coordinates, against MPFR.
#include <cstdio>
#include <random>
#include <string>

#include "check/constants.h"
#include "functions/trigonometry.h"
#include "support/bytes.h"
#include "support/circular_support.h"
#include "support/mpfr_real.h"

#include <gtest/gtest.h>

namespace {

// g_angle is global and selects the unit of every call, so it is put back to radians on both sides
// of a test; a test may then leave it set.
class InverseCircular : public ::testing::Test {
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

const char* const kUnits[] = {"radians", "degrees", "grads"};

// Owns one 600-bit MPFR number and frees it at the end of the scope. Don't copy a Big: both copies
// would clear the same storage.
struct Big {
    mpfr_t v;
    Big() {
        mpfr_init2(v, 600);
    }
    ~Big() {
        mpfr_clear(v);
    }
};

Real rounded(const mpfr_t v) {
    return mpfr_zero_p(v) ? Real{} : from_mpfr(v);
}

// v (radians) converted to unit.
void radians_to(mpfr_t v, uint8_t unit) {
    // Radians return untouched, with no rounding. Any unit other than 0 and 1 counts as grads
    // here: pi/2 becomes 90 for unit 1 and 100 for unit 2.
    if (unit == 0) return;
    Big pi;
    mpfr_const_pi(pi.v, MPFR_RNDN);
    mpfr_mul_ui(v, v, unit == 1 ? 180 : 200, MPFR_RNDN);
    mpfr_div(v, v, pi.v, MPFR_RNDN);
}

// The inverse of radians_to. Chained, the two convert between any units by way of radians: 90
// degrees become pi/2, then 100 grads.
void unit_to_radians(mpfr_t v, uint8_t unit) {
    if (unit == 0) return;
    Big pi;
    mpfr_const_pi(pi.v, MPFR_RNDN);
    mpfr_mul(v, v, pi.v, MPFR_RNDN);
    mpfr_div_ui(v, v, unit == 1 ? 180 : 200, MPFR_RNDN);
}

using MpfrOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The function and the unit conversion both run at 600 bits and the result is rounded to a Real
// once, so the reference adds no visible error of its own.
Real reference(MpfrOp f, const Real& x, uint8_t unit) {
    Big a;
    to_mpfr(x, a.v);
    f(a.v, a.v, MPFR_RNDN);
    radians_to(a.v, unit);
    return rounded(a.v);
}

// f works in place, so x is taken by value and the caller keeps the argument for the reference and
// the message. The unit is set for this one call only.
Real run(void (*f)(Real*), Real x, uint8_t unit) {
    g_angle = unit;
    f(&x);
    g_angle = 0;
    return x;
}

// Keeps the first place where the largest error occurred; "-" remains if every result was exact.
struct Worst {
    uint64_t ulps = 0;
    std::string at = "-";
    void note(uint64_t u, const std::string& where) {
        if (u > ulps) ulps = u, at = where;
    }
};

void report(const char* what, uint8_t unit, const char* region, const Worst& w, uint64_t bound) {
    std::printf("%s %s %s: max %llu ulps at %s\n", what, kUnits[unit], region,
                static_cast<unsigned long long>(w.ulps), w.at.c_str());
    EXPECT_LE(w.ulps, bound) << what << " " << kUnits[unit] << " " << region << " at " << w.at;
}

const int kSamples = samples_per_region(2000);

// Reals below 1 in magnitude whose distance to 1 is uniform in binades: the neighbours of +-1.
Real next_to_one(std::mt19937_64& rng) {
    // 1 - 2^-64 is the largest Real below 1, which makes binade -64 the closest useful distance.
    // At the other end d stays below 1, so x never reaches zero.
    Real d = binade_sample(rng, -64, -1, false), x;
    Real one = from_u32(1);
    real_sub(&one, &d, &x); /* the adder may round: still below 1 */
    if (rng() & 1) real_neg(&x);
    return x;
}

template <typename Sample>
void expect_inverse(const char* name, void (*f)(Real*), MpfrOp op, const char* region,
                    Sample sample) {
    for (uint8_t unit : {0, 1, 2}) {
        std::mt19937_64 rng(std::hash<std::string>{}(std::string(name) + region) + unit);
        Worst w;
        for (int i = 0; i < kSamples; i++) {
            Real x = sample(rng);
            w.note(steps_between(run(f, x, unit), reference(op, x, unit)), hex(x));
        }
        // Degrees and grads are allowed one ulp more than radians.
        report(name, unit, region, w, unit == 0 ? 2 : 3);
    }
}

} // namespace

TEST_F(InverseCircular, ArcsinAndArccosWithinTheirBounds) {
    auto small = [](std::mt19937_64& rng) { return binade_sample(rng, -300, -1, true); };
    expect_inverse("arcsin", real_arcsin, mpfr_asin, "|x| < 1/2", small);
    expect_inverse("arccos", real_arccos, mpfr_acos, "|x| < 1/2", small);
    auto half = [](std::mt19937_64& rng) { return binade_sample(rng, -1, -1, true); };
    expect_inverse("arcsin", real_arcsin, mpfr_asin, "1/2 <= |x| < 1", half);
    expect_inverse("arccos", real_arccos, mpfr_acos, "1/2 <= |x| < 1", half);
    // Near 1 arccos behaves like sqrt(2d) for a distance d: at d = 2^-64 the result is about
    // 2^-31.5, so an absolute error that is invisible near pi/2 would be many ulps here.
    expect_inverse("arcsin", real_arcsin, mpfr_asin, "1 - |x| < 2^-k", next_to_one);
    expect_inverse("arccos", real_arccos, mpfr_acos, "1 - |x| < 2^-k", next_to_one);
}

TEST_F(InverseCircular, ArctanWithinItsBounds) {
    expect_inverse("arctan", real_arctan, mpfr_atan, "|x| < 1",
                   [](std::mt19937_64& rng) { return binade_sample(rng, -400, -1, true); });
    expect_inverse("arctan", real_arctan, mpfr_atan, "1 <= |x| < 2^64",
                   [](std::mt19937_64& rng) { return binade_sample(rng, 0, 63, true); });
    // Here arctan is within 2^-64 of pi/2 in magnitude, no more than half a step of a Real of that
    // size.
    expect_inverse("arctan", real_arctan, mpfr_atan, "2^64 <= |x|",
                   [](std::mt19937_64& rng) { return binade_sample(rng, 64, 32767, true); });
}

TEST_F(InverseCircular, ConvertAngleWithinOneUlp) {
    std::mt19937_64 rng(7);
    for (uint8_t from : {0, 1, 2}) {
        for (uint8_t to : {0, 1, 2}) {
            Worst w;
            for (int i = 0; i < kSamples; i++) {
                // The exponents stay within about 1000 of zero, so no conversion factor can push a
                // result out of range.
                Real x = binade_sample(rng, -1000, 1000, true), got = x;
                real_convert_angle(&got, from, to);
                Big a;
                to_mpfr(x, a.v);
                unit_to_radians(a.v, from);
                radians_to(a.v, to);
                w.note(steps_between(got, rounded(a.v)), hex(x));
            }
            std::string region = std::string("from ") + kUnits[from];
            // With equal units the reference goes to radians and back at 600 bits and still rounds
            // to x, so the bound of 0 demands the argument unchanged.
            report("convert_angle to", to, region.c_str(), w, from == to ? 0 : 1);
        }
    }
    Real x = from_u32(3);
    real_convert_angle(&x, 7, 0); /* unknown units read as radians */
    EXPECT_EQ(x, from_u32(3));
}

TEST_F(InverseCircular, PolarAndRectangularWithinTwoUlps) {
    for (uint8_t unit : {0, 1, 2}) {
        std::mt19937_64 rng(11 + unit);
        Worst radius, angle, xs, ys;
        for (int i = 0; i < kSamples; i++) {
            int e = std::uniform_int_distribution<int>(-2000, 2000)(rng);
            // Both ranges hang on the same e, with x usually the larger; the swap below gives y
            // that role in about half the samples. With e within 2000 of zero, even the squares of
            // x and y fit a Real.
            Real x = binade_sample(rng, e, e + 70, true), y = binade_sample(rng, e - 70, e, true);
            if (rng() & 1) std::swap(x, y);
            // real_to_polar replaces x by the radius and y by the angle, so it gets copies and the
            // originals go to MPFR.
            Real r = x, theta = y;
            g_angle = unit;
            real_to_polar(&r, &theta);
            g_angle = 0;
            Big bx, by, h, t;
            to_mpfr(x, bx.v);
            to_mpfr(y, by.v);
            mpfr_hypot(h.v, bx.v, by.v, MPFR_RNDN);
            // atan2 takes y first and uses both signs to find the quadrant, so the reference angle
            // covers the full turn from -pi to pi.
            mpfr_atan2(t.v, by.v, bx.v, MPFR_RNDN);
            radians_to(t.v, unit);
            radius.note(steps_between(r, rounded(h.v)), hex(x) + " " + hex(y));
            angle.note(steps_between(theta, rounded(t.v)), hex(x) + " " + hex(y));

            // The radius may be negative: the reference just multiplies by it, which puts the
            // point on the opposite side of the origin.
            Real rr = binade_sample(rng, -100, 100, true), a = binade_sample(rng, -10, 12, true);
            Real px = rr, py = a;
            g_angle = unit;
            real_to_rect(&px, &py);
            g_angle = 0;
            Big br, ba, c, s;
            to_mpfr(rr, br.v);
            to_mpfr(a, ba.v);
            // The angle is converted before cos and sin are taken. At 600 bits, a component close
            // to zero still has ample correct digits for a comparison in ulps.
            unit_to_radians(ba.v, unit);
            mpfr_cos(c.v, ba.v, MPFR_RNDN);
            mpfr_sin(s.v, ba.v, MPFR_RNDN);
            mpfr_mul(c.v, c.v, br.v, MPFR_RNDN);
            mpfr_mul(s.v, s.v, br.v, MPFR_RNDN);
            xs.note(steps_between(px, rounded(c.v)), hex(rr) + " " + hex(a));
            ys.note(steps_between(py, rounded(s.v)), hex(rr) + " " + hex(a));
        }
        report("to_polar r", unit, "x, y within 2^70 of each other", radius, 2);
        report("to_polar theta", unit, "x, y within 2^70 of each other", angle, 2);
        report("to_rect x", unit, "|theta| < 2^13", xs, 2);
        report("to_rect y", unit, "|theta| < 2^13", ys, 2);
    }
    EXPECT_EQ(g_error, 0);
}

namespace {

Real negative(Real x) {
    real_neg(&x);
    return x;
}

const Real kHalf = R("00 00 00 00 00 00 00 80 FF 3F");
const Real kOne = from_u32(1);
const Real kTwo = from_u32(2);

} // namespace

// The ends and the familiar angles come out exactly in degrees; beyond +-1 the nearest end of
// the range with the range error.
TEST_F(InverseCircular, ExactAnglesAndTheEndsOfTheDomain) {
    // All cases run in degrees. The error column separates the ends from what lies past them:
    // arcsin(1) is 90 with no error, while 1 + 2^-63, the next Real up, gives the same 90 with
    // error 1. arctan accepts even the largest Real.
    const struct {
        void (*f)(Real*);
        Real x;
        Real want;
        uint8_t error;
    } cases[] = {
        {real_arcsin, kOne, from_u32(90), 0},
        {real_arcsin, negative(kOne), negative(from_u32(90)), 0},
        {real_arcsin, kHalf, from_u32(30), 0},
        {real_arcsin, Real{}, Real{}, 0},
        {real_arcsin, kTwo, from_u32(90), 1},
        {real_arcsin, negative(kTwo), negative(from_u32(90)), 1},
        {real_arcsin, R("01 00 00 00 00 00 00 00 00 40"), from_u32(90), 1}, /* 1 + 2^-63 */
        {real_arccos, R("00 00 00 00 00 00 00 01 00 C0"), from_u32(180), 1}, /* -(1 + 2^-7) */
        {real_arccos, kOne, Real{}, 0},
        {real_arccos, negative(kOne), from_u32(180), 0},
        {real_arccos, kHalf, from_u32(60), 0},
        {real_arccos, Real{}, from_u32(90), 0},
        {real_arccos, kTwo, Real{}, 1},
        {real_arccos, negative(kTwo), from_u32(180), 1},
        {real_arctan, kOne, from_u32(45), 0},
        {real_arctan, negative(kOne), negative(from_u32(45)), 0},
        {real_arctan, R("FF FF FF FF FF FF FF FF FF 7F"), from_u32(90), 0},
    };
    for (const auto& c : cases) {
        g_error = 0;
        EXPECT_EQ(run(c.f, c.x, 1), c.want) << hex(c.x);
        EXPECT_EQ(g_error, c.error) << hex(c.x);
    }
}

TEST_F(InverseCircular, PolarAndRectangularAtTheAxes) {
    // The rows fix the quadrant as well as the size: (-1, 0) must give +180, (0, -2) gives -90,
    // and (-3, 4) gives radius 5 and 180 - 53.13 = 126.87.
    const struct {
        Real x, y, r, theta;
    } cases[] = {
        {Real{}, Real{}, Real{}, Real{}},
        {negative(kOne), Real{}, kOne, from_u32(180)},
        {Real{}, negative(kTwo), kTwo, negative(from_u32(90))},
        {kOne, kOne, R("84 64 DE F9 33 F3 04 35 00 40"), from_u32(45)}, /* sqrt 2 */
        {negative(from_u32(3)), from_u32(4), from_u32(5),
         R("C0 F0 88 67 39 63 BD 7D 03 40")}, /* 126.87 */
        /* a zero with stray bits and the sign, and a tiny y: a zero quotient on the way */
        {R("20 7C 9E F6 B9 83 AB 2D 00 80"), R("EB CD C2 E4 C4 99 50 32 11 00"),
         R("EB CD C2 E4 C4 99 50 32 11 00"), from_u32(90)},
    };
    // Stays set for the whole test, since the calls below don't go through run; TearDown restores
    // radians.
    g_angle = 1;
    for (const auto& c : cases) {
        Real x = c.x, y = c.y;
        real_to_polar(&x, &y);
        EXPECT_EQ(x, c.r) << hex(c.x) << " " << hex(c.y);
        EXPECT_EQ(y, c.theta) << hex(c.x) << " " << hex(c.y);
    }
    // real_to_rect replaces the radius by x and the angle by y. At 90 degrees the cosine must be
    // exactly zero, so (2, 90) becomes (0, 2) with no residue in x.
    Real r = kTwo, theta = from_u32(90);
    real_to_rect(&r, &theta);
    EXPECT_EQ(r, Real{});
    EXPECT_EQ(theta, kTwo);
    r = kTwo, theta = negative(from_u32(180));
    real_to_rect(&r, &theta);
    EXPECT_EQ(r, negative(kTwo));
    EXPECT_EQ(theta, Real{});

    // The true radius is sqrt 2 times the largest Real, so it is held at the largest with the
    // range error, while the angle must still come out as exactly 45.
    Real big = R("FF FF FF FF FF FF FF FF FF 7F"), big2 = big;
    real_to_polar(&big, &big2);
    EXPECT_EQ(big, R("FF FF FF FF FF FF FF FF FF 7F"));
    EXPECT_EQ(big2, from_u32(45));
    EXPECT_EQ(g_error, 1);
}
