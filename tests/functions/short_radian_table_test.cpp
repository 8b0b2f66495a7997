// The library with the short table of 2/pi (REAL10_FULL_RADIAN_TABLE 0, the choice of the AVR
// parts below 64 KB of flash), compiled into this test with the calculator's small engine:
// below 2^1024 every radian argument still reduces as with the full table (MPFR's correctly
// rounded results, the reduction at the longest length within its bound); from 2^1024 on
// sin, cos, tan and to_rect give the range error with REAL_REASON_TOO_LARGE and leave their
// arguments as they are; degrees and grads keep every argument; the calculator says why.
#include <cstdint> // before mpfr.h, for its intmax_t functions
#include <string>
#include <vector>

#include <mpfr.h>

#include <gtest/gtest.h>

#include "calc.h"
#include "check/constants.h"
#include "functions/circular/circular.h"
#include "functions/trigonometry.h"
#include "support/bytes.h"
#include "support/circular_truth.h"
#include "support/mpfr_real.h"
#include "support/splitmix.h"

using namespace real10;

static_assert(!REAL10_FULL_RADIAN_TABLE, "this test is built with the short table");
static_assert(CIRCULAR_LONG && TWO_OVER_PI_BYTES == TWO_OVER_PI_LIMITED_LONG,
              "the CMake build has the longer paths, and the short table their window");

namespace {

// The Real of sign, biased exponent and fraction (the significand below its hidden one).
Real make(int sign, uint16_t exponent, uint64_t fraction) {
    Real x;
    for (int i = 0; i < 8; i++) x.b[i] = (uint8_t)(fraction >> (8 * i));
    x.b[7] = (uint8_t)((x.b[7] & 0x7F) | ((exponent & 1) << 7));
    uint16_t top = (uint16_t)((exponent >> 1) | (sign ? 0x8000 : 0));
    x.b[8] = (uint8_t)top;
    x.b[9] = (uint8_t)(top >> 8);
    return x;
}

const uint16_t limit = 0x8000 + RADIAN_LIMIT_BITS; // the exponent of 2^1024

// Arguments just below 2^1024 and across the top binades, where the window of 2/pi reaches
// the table's last bytes, each of its byte offsets met, both signs.
std::vector<Real> below_limit() {
    std::vector<Real> xs;
    SplitMix rng{0x2F1C0DE5};
    for (uint16_t e = limit - 24; e < limit; e++) {
        xs.push_back(make(0, e, 0x7FFFFFFFFFFFFFFFull)); // the largest of the binade
        xs.push_back(make(1, e, 0));
        xs.push_back(make(e & 1, e, rng.next() >> 1));
    }
    return xs;
}

// Arguments at and beyond 2^1024: the first ones, a random one, the largest Real.
std::vector<Real> from_limit() {
    std::vector<Real> xs = {make(0, limit, 0), make(1, limit, 0), make(0, limit, 1),
                            make(0, 0x8400 + 3000, 0x123456789ABCDEFull),
                            make(1, 0xFFFF, 0x7FFFFFFFFFFFFFFFull)};
    return xs;
}

class ShortTable : public ::testing::Test {
  protected:
    void SetUp() override {
        init_constants();
        g_error = 0;
        g_angle = 0;
        real_clear_error_reason();
    }
};

const CircularOp ops[] = {CircularOp::kSin, CircularOp::kCos, CircularOp::kTan, CircularOp::kRectX,
                          CircularOp::kRectY};

// Below 2^1024 each function gives MPFR's correctly rounded result, the full table's.
TEST_F(ShortTable, BelowTheLimitEveryFunctionIsCorrectlyRounded) {
    Real r = make(0, 0x8000 + 1, 0x2000000000000000ull); // 2.5, to_rect's radius
    for (const Real& x : below_limit())
        for (CircularOp op : ops) {
            CircularCase c = {op, 0, 0, circular_op_binary(op) ? r : x, x};
            Real want = circular_rounded(c);
            Real got = circular_run(c);
            EXPECT_EQ(got, want) << circular_op_name(op) << " " << hex(x);
            EXPECT_EQ(g_error, 0) << circular_op_name(op) << " " << hex(x);
        }
}

// The value of the top wide_bytes of w in v.
void wide_value(const Wide& w, mpfr_t v) {
    mpfr_set_ui(v, 0, MPFR_RNDN);
    for (int k = WIDE_MAX_BYTES - 1; k >= WIDE_MAX_BYTES - wide_bytes; k--) {
        mpfr_mul_2ui(v, v, 8, MPFR_RNDN);
        mpfr_add_ui(v, v, w.m[k], MPFR_RNDN);
    }
    mpfr_mul_2si(v, v, w.e - 8 * wide_bytes + 1, MPFR_RNDN);
    if (w.sign) mpfr_neg(v, v, MPFR_RNDN);
}

// At every length, up to the longest window of the second evaluation, the reduction below
// 2^1024 gives the true quarter turn and r within 3.01 2^-(8n-1) of |x| - q pi/2.
TEST_F(ShortTable, BelowTheLimitTheReductionHoldsItsBoundAtEveryLength) {
    const mpfr_prec_t p = 1600;
    MpfrValue ax(p), half_pi(p), want(p), got(p), error(p);
    mpfr_const_pi(half_pi.v, MPFR_RNDN);
    mpfr_div_2ui(half_pi.v, half_pi.v, 1, MPFR_RNDN);
    uint8_t saved = wide_bytes;
    for (uint8_t n = WIDE_BYTES; n <= WIDE_MAX_BYTES; n += 4)
        for (const Real& x : below_limit()) {
            to_mpfr(x, ax.v);
            mpfr_abs(ax.v, ax.v, MPFR_RNDN);
            long quotient;
            mpfr_remquo(want.v, &quotient, ax.v, half_pi.v, MPFR_RNDN);
            wide_bytes = n;
            Reduced red;
            reduce_radians(&x, &red);
            wide_value(red.r, got.v);
            wide_bytes = saved;
            mpfr_sub(error.v, got.v, want.v, MPFR_RNDN);
            mpfr_div(error.v, error.v, want.v, MPFR_RNDN);
            mpfr_mul_2si(error.v, error.v, 8 * n - 1, MPFR_RNDN);
            EXPECT_EQ(red.quadrant, (unsigned)(quotient & 3)) << hex(x) << " at " << int(n);
            EXPECT_LE(mpfr_cmpabs_ui(error.v, 4), 0)
                << hex(x) << " at " << int(n) << ": " << mpfr_get_d(error.v, MPFR_RNDN) << " units";
        }
}

// From 2^1024 on: the range error with its own reason, the arguments left as they are.
TEST_F(ShortTable, FromTheLimitRadiansGiveTheirOwnError) {
    void (*const unary[])(Real*) = {real_sin, real_cos, real_tan};
    for (const Real& x : from_limit()) {
        for (auto f : unary) {
            g_error = 0;
            real_clear_error_reason();
            Real v = x;
            f(&v);
            EXPECT_EQ(g_error, 1) << hex(x);
            EXPECT_EQ(real_error_reason(), REAL_REASON_TOO_LARGE) << hex(x);
            EXPECT_EQ(v, x);
        }
        g_error = 0;
        real_clear_error_reason();
        Real r = make(0, 0x8000, 0), theta = x;
        real_to_rect(&r, &theta);
        EXPECT_EQ(g_error, 1) << hex(x);
        EXPECT_EQ(real_error_reason(), REAL_REASON_TOO_LARGE) << hex(x);
        EXPECT_EQ(r, make(0, 0x8000, 0));
        EXPECT_EQ(theta, x);
    }
    g_error = 0;
}

// Degrees and grads reduce exactly without the table: every argument, at the limit and far
// beyond it, gives the correctly rounded result and no error.
TEST_F(ShortTable, DegreesAndGradsKeepEveryArgument) {
    Real r = make(0, 0x8000 + 1, 0x2000000000000000ull);
    std::vector<Real> xs = from_limit();
    for (const Real& x : below_limit()) xs.push_back(x);
    for (uint8_t unit : {1, 2})
        for (const Real& x : xs)
            for (CircularOp op : ops) {
                CircularCase c = {op, unit, 0, circular_op_binary(op) ? r : x, x};
                Real want = circular_rounded(c);
                Real got = circular_run(c);
                EXPECT_EQ(got, want)
                    << circular_op_name(op) << " unit " << int(unit) << " " << hex(x);
                EXPECT_EQ(g_error, 0) << circular_op_name(op) << " " << hex(x);
            }
}

std::string message(const Calc& c) {
    char text[96];
    calc_message(&c, text, sizeof text);
    return text;
}

// The calculator's words say why and keep the stack (p>r's angle is Y); in degrees, and below
// the limit, the same words work.
TEST(ShortTableCalculator, SaysTheAngleIsTooLarge) {
    struct Word {
        const char* name;
        const char* arguments; // the angle 2^1024 (2^1023 below the limit), the radius 1
    };
    const Word words[] = {{"sin", "1 2 1024 y^x"}, {"cos", "1 2 1024 y^x"},
                          {"tan", "1 2 1024 y^x"}, {"p>r", "2 1024 y^x 1"}};
    for (const Word& w : words) {
        Calc c;
        calc_init(&c);
        std::string line = std::string(w.arguments) + " " + w.name;
        EXPECT_EQ(calc_line(&c, line.c_str(), nullptr), CALC_RANGE) << w.name;
        EXPECT_EQ(message(c), "Error: angle too large for this part") << w.name;
        bool polar = w.name[0] == 'p';
        EXPECT_EQ(c.stack[polar], make(0, limit, 0)) << w.name;
        EXPECT_EQ(c.stack[!polar], make(0, 0x8000, 0)) << w.name;
        EXPECT_EQ(g_error, 0);

        calc_init(&c);
        line = std::string("deg ") + w.arguments + " " + w.name;
        EXPECT_EQ(calc_line(&c, line.c_str(), nullptr), CALC_OK) << "deg " << w.name;
        line = std::string("rad ") + w.arguments + " 2 / " + w.name;
        if (polar) line = std::string("rad 2 1023 y^x 1 ") + w.name;
        EXPECT_EQ(calc_line(&c, line.c_str(), nullptr), CALC_OK) << line;
    }
}

} // namespace
