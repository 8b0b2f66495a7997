// Report lines of check_constant, captured from standard output: the layout of a line and the
// verdicts for values at known distances from a reference, built exactly with MPFR.
#include <gtest/gtest.h>

#include <string>

#include "check/constants.h"
#include "check/report.h"
#include "support/bytes.h"
#include "support/mpfr_real.h"

namespace {

// Captures the line that check_constant prints and compares it with the expected text. The inputs
// are made from a reference: moved steps by last places, scaled by a relative amount and times by
// a whole factor, and verdict then cuts the two numbers off the line. The number format and the
// constant table are set once for the suite, and the expected texts hold for that format. Tests
// that look at g_error clear it themselves.
class Report : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        g_fix = 0xFF;
        init_constants();
    }
};

// Both values are passed on by address, so a write by check_constant would reach the caller's
// objects. GoogleTest allows one capture of standard output at a time, so calls must not be nested
// inside another capture.
std::string line(const Real& computed, const char* name, const Real& reference) {
    testing::internal::CaptureStdout();
    check_constant(&computed, name, &reference);
    return testing::internal::GetCapturedStdout();
}

// The verdict part of the line for computed against reference: what follows the two texts.
std::string verdict(const Real& computed, const Real& reference) {
    std::string s = line(computed, "x", reference);
    // Two texts of 21 characters and the 3 of " / " make 45, so the verdict begins with its " = ".
    EXPECT_GT(s.size(), 45u);
    EXPECT_EQ(" / ", s.substr(21, 3));
    return s.substr(45);
}

// Picked by position: entry 0 of ref_named is ln(2) and entry 9 is pi, so reordering that table
// changes what the cases below test.
const Real& ln2_ref = ref_named[0].reference;
const Real& pi_ref = ref_named[9].reference;

// x moved by `ulps` units in the last place (staying within its binade).
Real moved(Real x, int ulps) {
    uint64_t f = 0; /* fraction and exponent bit 0 */
    for (int i = 7; i >= 0; i--) f = f << 8 | x.b[i];
    // A negative count wraps to its two's complement, so adding -1 lowers the fraction by one. A
    // carry out of the eighth byte would be lost, as bytes 8 and 9 are not touched.
    f += static_cast<uint64_t>(static_cast<int64_t>(ulps));
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(f >> 8 * i);
    return x;
}

// The Real nearest to x * (1 + numerator * 10^-power).
Real scaled(const Real& x, long numerator, long power) {
    mpfr_t v, d;
    mpfr_inits2(256, v, d, nullptr);
    // With numerator -5 and power 1 the factor becomes 1 - 0.5, a half; with 1 and 18 it moves pi
    // by about 14 last places.
    mpfr_set_si(d, -power, MPFR_RNDN);
    mpfr_exp10(d, d, MPFR_RNDN);
    mpfr_mul_si(d, d, numerator, MPFR_RNDN);
    mpfr_add_ui(d, d, 1, MPFR_RNDN);
    to_mpfr(x, v);
    mpfr_mul(v, v, d, MPFR_RNDN);
    Real r = from_mpfr(v);
    mpfr_clears(v, d, nullptr);
    return r;
}

// The product is rounded by the library, which does no harm here: these cases lie so far off that
// one last place cannot change their verdict.
Real times(const Real& x, int16_t k) {
    Real f = from_i16(k), r;
    real_mul(&x, &f, &r);
    return r;
}

TEST_F(Report, LineIsBothTextsThenTheVerdict) {
    EXPECT_EQ(" .6931471805599453094 /  .6931471805599453094 = OK ... ln(2)\n",
              line(ln2_ref, "ln(2)", ln2_ref));
    // One last place of 1/ln(2) is about 1.1e-19, a tenth of the last digit shown, yet here it
    // tips that digit from 7 to 8.
    EXPECT_EQ(" 1.442695040888963408 /  1.442695040888963407 = OK 0 ... 1/ln(2)\n",
              line(moved(ref_named[1].reference, 1), "1/ln(2)", ref_named[1].reference));
}

TEST_F(Report, Verdicts) {
    // For a relative difference of 10^-p the number after ERR is 19 - p: 1 for 1e-18, 9 for 1e-10,
    // 18 for 0.1. It stops at 19, which half the reference, zero, a negative value and 30000 times
    // the reference all share.
    struct Case {
        const char* what;
        Real computed;
        const Real& reference;
        const char* verdict;
    } cases[] = {
        {"ln 2 identical", ln2_ref, ln2_ref, " = OK ... x\n"},
        {"pi identical", pi_ref, pi_ref, " = OK ... x\n"},
        {"ln 2 one ulp below", moved(ln2_ref, -1), ln2_ref, " = OK ... x\n"},
        {"pi one ulp below", moved(pi_ref, -1), pi_ref, " = OK ... x\n"},
        {"ln 2 one ulp above", moved(ln2_ref, 1), ln2_ref, " = OK 0 ... x\n"},
        {"pi one ulp above", moved(pi_ref, 1), pi_ref, " = OK 0 ... x\n"},
        {"pi two ulps below", moved(pi_ref, -2), pi_ref, " = OK 0 ... x\n"},
        {"relative 1e-18 above", scaled(pi_ref, 1, 18), pi_ref, " = ERR 1 ... x\n"},
        {"relative 1e-18 below", scaled(pi_ref, -1, 18), pi_ref, " = ERR 1 ... x\n"},
        {"relative 1e-10 above", scaled(ln2_ref, 1, 10), ln2_ref, " = ERR 9 ... x\n"},
        {"relative 1e-10 below", scaled(ln2_ref, -1, 10), ln2_ref, " = ERR 9 ... x\n"},
        {"relative 0.1", scaled(pi_ref, 1, 1), pi_ref, " = ERR 18 ... x\n"},
        {"zero", R("00 00 00 00 00 00 00 00 00 00"), pi_ref, " = ERR 19 ... x\n"},
        {"negative", times(pi_ref, -1), pi_ref, " = ERR 19 ... x\n"},
        {"twice", times(pi_ref, 2), pi_ref, " = ERR 19 ... x\n"},
        {"half", scaled(pi_ref, -5, 1), pi_ref, " = ERR 19 ... x\n"},
        {"ten times", times(pi_ref, 10), pi_ref, " = ERR 19 ... x\n"},
        {"100 times", times(ln2_ref, 100), ln2_ref, " = ERR 19 ... x\n"},
        {"100 times", times(pi_ref, 100), pi_ref, " = ERR 19 ... x\n"},
        {"30000 times", times(pi_ref, 30000), pi_ref, " = ERR 19 ... x\n"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that an error is reported under the case that raised it.
        g_error = 0;
        EXPECT_EQ(c.verdict, verdict(c.computed, c.reference)) << c.what;
        EXPECT_EQ(g_error, 0) << c.what; /* |q - 1| is made positive before its logarithm */
    }
}

TEST_F(Report, EveryLineOfTheReportLeavesTheErrorStateAlone) {
    g_error = 0;
    // The capture only keeps the report out of the test output; its text is dropped.
    testing::internal::CaptureStdout();
    for (const NamedReference& r : ref_named) check_constant(r.computed, r.name, &r.reference);
    for (int i = 0; i < 29; i++) check_constant(&c_pow10[i], "exp", &ref_pow10[i]);
    for (int i = 0; i < 21; i++) check_constant(&c_round[i], "round", &ref_round[i]);
    for (int i = 0; i < 12; i++) check_constant(&c_stirling[i], "fact", &ref_stirling[i]);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_error, 0);
}

TEST_F(Report, LeavesTheReferenceUntouched) {
    // Working on copies keeps pi_ref as the original to compare with, even if check_constant wrote
    // through its pointers.
    Real reference = pi_ref, computed = moved(pi_ref, 3);
    line(computed, "pi", reference);
    EXPECT_EQ(pi_ref, reference);
    EXPECT_EQ(moved(pi_ref, 3), computed);
}

} // namespace
