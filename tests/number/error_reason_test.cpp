// The error reason beside g_error: every operation that sets the range error, on each of its
// error paths, with the result it stores, g_error and the reason; ordinary results, which set
// no reason; and the held state 2, which no reason changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "check/constants.h"
#include "functions/powers.h"
#include "functions/trigonometry.h"
#include "support/bytes.h"
#include "text/decimal.h"

namespace {

// Shared state for these tests lives in globals: g_error, g_angle and the stored reason. The
// fixture puts all three back to zero or none on both sides of each test, so neither an earlier
// suite nor a failing expectation here can leak a state into the next test.
class ErrorReason : public ::testing::Test {
  protected:
    // Runs once, before the first test of the suite. The constants stay filled for all of them, so
    // a test that alters one, such as c_ln2 below, must put it back itself.
    static void SetUpTestSuite() {
        init_constants();
    }
    void SetUp() override {
        g_error = 0;
        // Unit 0 is radians: the expected bytes of arcsin -2 are minus pi/2. Cases in other units
        // go through in_unit.
        g_angle = 0;
        real_clear_error_reason();
    }
    void TearDown() override {
        g_error = 0;
        g_angle = 0;
        real_clear_error_reason();
    }
};

// The Real written in text, read with the library's parser (which must not fail on it).
Real v(const char* text) {
    // Compares with the state on entry rather than with 0, because the table also runs with
    // g_error held at 2. In that state a range error would leave g_error unchanged, so it is the
    // run starting from 0 that would reveal a bad operand text.
    uint8_t error = g_error;
    Real x;
    real_parse(text, &x);
    EXPECT_EQ(g_error, error) << text;
    return x;
}

// For texts whose parsing is itself under test, such as 1e20000: unlike v, it accepts a change of
// g_error.
Real parsed(const char* text) {
    Real x;
    real_parse(text, &x);
    return x;
}

// Any nonzero argument gives the negative extreme. Magnitudes are symmetric, so only the sign bit
// differs: the last byte goes from 7F to FF.
Real largest(uint8_t negative = 0) {
    Real x;
    real_set_max(&x);
    if (negative) real_neg(&x);
    return x;
}

// Adapts functions that overwrite their argument. The Real is taken by value, so the function
// works on a private copy and the result is returned from it.
Real in_place(void (*f)(Real*), Real x) {
    f(&x);
    return x;
}

// The result has its own variable, so the operands are never aliased with it here.
Real two_operands(void (*f)(const Real*, const Real*, Real*), Real a, Real b) {
    Real r;
    f(&a, &b, &r);
    return r;
}

// Adapts functions without parameters, which read their operand from g_x and leave the result
// there. g_x is not restored, so a case must load it before each call, as this does.
Real on_g_x(void (*f)(), Real x) {
    g_x = x;
    f();
    return g_x;
}

// Unit 1 is degrees and 2 is grads, as the cases show: tan has its pole at 90 in the first and at
// 300 in the second. The unit goes back to 0 straight away because the fixture resets it only
// between tests, and the table runs all its cases inside one.
Real in_unit(uint8_t unit, void (*f)(Real*), Real x) {
    g_angle = unit;
    f(&x);
    g_angle = 0;
    return x;
}

struct Case {
    const char* name;
    // Deferred on purpose: the table is built during static initialization, before init_constants
    // has run, so library calls must wait until the test invokes this. It is also invoked twice
    // per case, and so must build its operands afresh each time.
    std::function<Real()> run;
    const char* result; // the bytes stored, as before the reason existed
    uint8_t reason;     // REAL_REASON_NONE: no range error at all
};

// Bytes run from lowest to highest. The top bit of the last byte is the sign, the next 16 bits are
// the exponent with a bias of 32768, and the other 63 are the fraction below an implied leading 1.
// For example, B4 03 40 at the end gives exponent 32775 - 32768 = 7 and fraction 52/128, so 128 +
// 52 = 180. This maximum lies just below 2^32768, about 1.4e9864, which is why 10^9865 overflows.
const char* const max = "FF FF FF FF FF FF FF FF FF 7F";
const char* const minus_max = "FF FF FF FF FF FF FF FF FF FF";
const char* const zero = "00 00 00 00 00 00 00 00 00 00";

// Expected bytes are exact, down to the last bit: real_ln and real_ln_nearest differ by one unit
// there for ln 2 (AB against AC). A domain error still stores a usable value, often that of the
// magnitude: ln -2 gives ln 2, and root -8, 2 gives the root of 8. Division by zero stores the
// positive maximum even for -5 / 0, but 1 for 0 / 0. Underflow stores zero and reports nothing:
// halving 2^-32767 would need exponent field 0.
const Case cases[] = {
    // The core: overflow, division by zero.
    {"max + max", [] { return two_operands(real_add, largest(), largest()); }, max,
     REAL_REASON_OVERFLOW},
    {"-max - max", [] { return two_operands(real_sub, largest(1), largest()); }, minus_max,
     REAL_REASON_OVERFLOW},
    {"max * -4", [] { return two_operands(real_mul, largest(), v("-4")); }, minus_max,
     REAL_REASON_OVERFLOW},
    {"max / 0.5", [] { return two_operands(real_div, largest(), v("0.5")); }, max,
     REAL_REASON_OVERFLOW},
    {"-5 / 0", [] { return two_operands(real_div, v("-5"), Real{}); }, max, REAL_REASON_POLE},
    {"0 / 0", [] { return two_operands(real_div, Real{}, Real{}); },
     "00 00 00 00 00 00 00 00 00 40", REAL_REASON_POLE},
    {"double -max",
     [] {
         Real x = largest(1);
         real_double(&x);
         return x;
     },
     minus_max, REAL_REASON_OVERFLOW},
    {"cmp max, -max",
     [] {
         // The two extremes compare correctly as 1, yet overflow is reported. The int goes through
         // text to become a Real, so its bytes can be checked like any other result. v runs after
         // the comparison and tolerates the g_error it has set.
         Real a = largest(), b = largest(1);
         return v(std::to_string(real_cmp(&a, &b)).c_str());
     },
     "00 00 00 00 00 00 00 00 00 40", REAL_REASON_OVERFLOW},
    {"parse 1e20000", [] { return parsed("1e20000"); }, max, REAL_REASON_OVERFLOW},
    {"parse -1e9900", [] { return parsed("-1e9900"); }, minus_max, REAL_REASON_OVERFLOW},

    // Logarithms.
    {"ln -2", [] { return in_place(real_ln, v("-2")); }, "AB 79 CF D1 F7 17 72 B1 FF 3F",
     REAL_REASON_DOMAIN},
    {"ln 0", [] { return in_place(real_ln, Real{}); }, minus_max, REAL_REASON_POLE},
    {"ln of a zero with its sign set",
     [] { return in_place(real_ln, R("00 00 00 00 00 00 00 00 00 80")); }, minus_max,
     REAL_REASON_POLE},
    {"ln_nearest -2", [] { return in_place(real_ln_nearest, v("-2")); },
     "AC 79 CF D1 F7 17 72 B1 FF 3F", REAL_REASON_DOMAIN},
    {"ln_nearest 0", [] { return in_place(real_ln_nearest, Real{}); }, minus_max,
     REAL_REASON_POLE},
    {"log10 -100", [] { return in_place(real_log10, v("-100")); },
     "00 00 00 00 00 00 00 80 00 40", REAL_REASON_DOMAIN},
    {"log10 0", [] { return in_place(real_log10, Real{}); }, minus_max, REAL_REASON_POLE},
    {"ln1p -3", [] { return in_place(real_ln1p, v("-3")); }, "AC 79 CF D1 F7 17 72 B1 FF 3F",
     REAL_REASON_DOMAIN},
    {"ln1p -1", [] { return in_place(real_ln1p, v("-1")); }, minus_max, REAL_REASON_POLE},

    // Exponentials.
    {"exp 30000", [] { return in_place(real_exp, v("30000")); }, max, REAL_REASON_OVERFLOW},
    {"exp_nearest 30000", [] { return in_place(real_exp_nearest, v("30000")); }, max,
     REAL_REASON_OVERFLOW},
    {"exp10 max", [] { return in_place(real_exp10, largest()); }, max, REAL_REASON_OVERFLOW},
    {"expm1 30000", [] { return in_place(real_expm1, v("30000")); }, max,
     REAL_REASON_OVERFLOW},
    {"pow 10, 9865", [] { return two_operands(real_pow, v("10"), v("9865")); }, max,
     REAL_REASON_OVERFLOW},
    {"pow -10, -9865", [] { return two_operands(real_pow, v("-10"), v("-9865")); }, zero,
     REAL_REASON_NONE},
    {"pow 0, -1", [] { return two_operands(real_pow, Real{}, v("-1")); }, max,
     REAL_REASON_POLE},
    {"pow -8, 0.5", [] { return two_operands(real_pow, v("-8"), v("0.5")); },
     "84 64 DE F9 33 F3 04 B5 00 40", REAL_REASON_DOMAIN},
    // Outside the domain and then beyond the largest magnitude: the last reason stays.
    {"pow -10, 9865.5", [] { return two_operands(real_pow, v("-10"), v("9865.5")); }, max,
     REAL_REASON_OVERFLOW},

    // Roots.
    {"sqrt -4", [] { return on_g_x(real_sqrt, v("-4")); }, "00 00 00 00 00 00 00 80 00 40",
     REAL_REASON_DOMAIN},
    {"square_root -2", [] { return in_place(real_square_root, v("-2")); },
     "84 64 DE F9 33 F3 04 35 00 40", REAL_REASON_DOMAIN},
    {"root 8, 0", [] { return two_operands(real_root, v("8"), Real{}); }, max,
     REAL_REASON_DOMAIN},
    {"root 0, -2", [] { return two_operands(real_root, Real{}, v("-2")); }, max,
     REAL_REASON_POLE},
    {"root -8, 2", [] { return two_operands(real_root, v("-8"), v("2")); },
     "84 64 DE F9 33 F3 04 B5 00 40", REAL_REASON_DOMAIN},
    {"root -8, 0.5", [] { return two_operands(real_root, v("-8"), v("0.5")); },
     "00 00 00 00 00 00 00 00 03 40", REAL_REASON_DOMAIN},
    {"root 1e-9000, -0.5", [] { return two_operands(real_root, v("1e-9000"), v("-0.5")); },
     max, REAL_REASON_OVERFLOW},

    // Gamma and its relatives.
    {"gamma 0", [] { return in_place(real_gamma, Real{}); }, max, REAL_REASON_POLE},
    {"gamma -3", [] { return in_place(real_gamma, v("-3")); }, max, REAL_REASON_POLE},
    {"gamma 4000", [] { return in_place(real_gamma, v("4000")); }, max, REAL_REASON_OVERFLOW},
    {"factorial -1", [] { return in_place(real_factorial, v("-1")); }, max, REAL_REASON_POLE},
    {"factorial 3300", [] { return in_place(real_factorial, v("3300")); }, max,
     REAL_REASON_OVERFLOW},
    {"lngamma 0", [] { return in_place(real_lngamma, Real{}); }, max, REAL_REASON_POLE},
    {"lngamma -2", [] { return in_place(real_lngamma, v("-2")); }, max, REAL_REASON_POLE},
    {"lngamma max", [] { return in_place(real_lngamma, largest()); }, max,
     REAL_REASON_OVERFLOW},
    {"ncr 5, 2.5", [] { return two_operands(real_ncr, v("5"), v("2.5")); }, zero,
     REAL_REASON_ARGUMENT},
    {"ncr -5, 2", [] { return two_operands(real_ncr, v("-5"), v("2")); }, zero,
     REAL_REASON_ARGUMENT},
    {"npr 2.5, 1", [] { return two_operands(real_npr, v("2.5"), v("1")); }, zero,
     REAL_REASON_ARGUMENT},
    {"npr 5, -1", [] { return two_operands(real_npr, v("5"), v("-1")); }, zero,
     REAL_REASON_ARGUMENT},
    {"ncr 40000, 20000", [] { return two_operands(real_ncr, v("40000"), v("20000")); }, max,
     REAL_REASON_OVERFLOW},
    {"npr 2097152, 3000", [] { return two_operands(real_npr, v("2097152"), v("3000")); }, max,
     REAL_REASON_OVERFLOW},

    // Circular functions.
    {"asin 2", [] { return on_g_x(real_asin, v("2")); }, "35 C2 68 21 A2 DA 0F 49 00 40",
     REAL_REASON_DOMAIN},
    {"arcsin -2", [] { return in_place(real_arcsin, v("-2")); },
     "35 C2 68 21 A2 DA 0F 49 00 C0", REAL_REASON_DOMAIN},
    {"arccos 2", [] { return in_place(real_arccos, v("2")); }, zero, REAL_REASON_DOMAIN},
    {"arccos -2 degrees", [] { return in_unit(1, real_arccos, v("-2")); },
     "00 00 00 00 00 00 00 B4 03 40", REAL_REASON_DOMAIN},
    {"tan 90 degrees", [] { return in_unit(1, real_tan, v("90")); }, max, REAL_REASON_POLE},
    {"tan -270 degrees", [] { return in_unit(1, real_tan, v("-270")); }, minus_max,
     REAL_REASON_POLE},
    {"tan 300 grads", [] { return in_unit(2, real_tan, v("300")); }, max, REAL_REASON_POLE},

    // Hyperbolic functions.
    {"sinh -30000", [] { return in_place(real_sinh, v("-30000")); }, minus_max,
     REAL_REASON_OVERFLOW},
    {"cosh 30000", [] { return in_place(real_cosh, v("30000")); }, max, REAL_REASON_OVERFLOW},
    {"arcosh 0.5", [] { return in_place(real_arcosh, v("0.5")); }, zero, REAL_REASON_DOMAIN},
    {"artanh 1", [] { return in_place(real_artanh, v("1")); }, max, REAL_REASON_POLE},
    {"artanh -1", [] { return in_place(real_artanh, v("-1")); }, minus_max, REAL_REASON_POLE},
    {"artanh -2", [] { return in_place(real_artanh, v("-2")); }, minus_max,
     REAL_REASON_DOMAIN},

    // Ordinary results, the silent underflows and the edges just inside the domains.
    {"1 / 3", [] { return two_operands(real_div, v("1"), v("3")); },
     "AB AA AA AA AA AA AA 2A FF 3F", REAL_REASON_NONE},
    {"2^-32767 / 2", [] { return two_operands(real_div, R("00 00 00 00 00 00 00 80 00 00"),
                                              v("2")); },
     zero, REAL_REASON_NONE},
    {"parse -1e-20000", [] { return parsed("-1e-20000"); }, zero, REAL_REASON_NONE},
    {"ln 1", [] { return in_place(real_ln, v("1")); }, zero, REAL_REASON_NONE},
    {"exp -30000", [] { return in_place(real_exp, v("-30000")); }, zero, REAL_REASON_NONE},
    {"ln_nearest 1", [] { return in_place(real_ln_nearest, v("1")); }, zero, REAL_REASON_NONE},
    {"exp_nearest -30000", [] { return in_place(real_exp_nearest, v("-30000")); }, zero,
     REAL_REASON_NONE},
    {"pow 2, -40000", [] { return two_operands(real_pow, v("2"), v("-40000")); }, zero,
     REAL_REASON_NONE},
    {"pow -2, 3", [] { return two_operands(real_pow, v("-2"), v("3")); },
     "00 00 00 00 00 00 00 80 01 C0", REAL_REASON_NONE},
    {"root -8, 3", [] { return two_operands(real_root, v("-8"), v("3")); },
     "00 00 00 00 00 00 00 80 00 C0", REAL_REASON_NONE},
    {"asin 1", [] { return on_g_x(real_asin, v("1")); }, "35 C2 68 21 A2 DA 0F 49 00 40",
     REAL_REASON_NONE},
    {"arcosh 1", [] { return in_place(real_arcosh, v("1")); }, zero, REAL_REASON_NONE},
    {"tan 45 degrees", [] { return in_unit(1, real_tan, v("45")); },
     "00 00 00 00 00 00 00 00 00 40", REAL_REASON_NONE},
    {"gamma -2.5", [] { return in_place(real_gamma, v("-2.5")); },
     "A7 16 0C 19 97 C0 FF F1 FF BF", REAL_REASON_NONE},
    {"ncr 3, 5", [] { return two_operands(real_ncr, v("3"), v("5")); }, zero,
     REAL_REASON_NONE},
};

TEST_F(ErrorReason, EveryErrorPathGivesItsReasonAndTheSameResult) {
    for (const Case& c : cases) {
        // Each case runs from a clear state and from the held state 2, and must store the same
        // bytes and the same reason in both.
        for (uint8_t before : {0, 2}) {
            g_error = before;
            // SetUp runs once for the whole table, so without this a case expecting no reason
            // would see the one left by the case before it.
            real_clear_error_reason();
            Real result = c.run();
            EXPECT_EQ(hex(result), c.result) << c.name;
            // With no range error g_error keeps its starting value. With one, 0 becomes 1 but 2
            // stays 2: ln 0 started from 2 ends with g_error 2 and still records the pole.
            uint8_t expected = c.reason == REAL_REASON_NONE ? before : (before ? 2 : 1);
            // The cast makes the message show a number, since a uint8_t would be printed as a
            // character.
            EXPECT_EQ(g_error, expected) << c.name << " from g_error " << int(before);
            EXPECT_EQ(real_error_reason(), c.reason) << c.name << " from g_error " << int(before);
        }
    }
}

TEST_F(ErrorReason, TheLastErrorGivesTheReasonAndOnlyTheCallerClearsIt) {
    Real x = v("-2"), zero_{}, r;
    // Records a domain error and replaces x with ln 2, so the division that follows has a nonzero
    // dividend and its pole must displace the earlier reason.
    real_ln(&x);
    real_div(&x, &zero_, &r);
    EXPECT_EQ(real_error_reason(), REAL_REASON_POLE);
    real_add(&x, &x, &r); // succeeds: the reason stays
    real_set_range_error(); // the bare range error leaves the reason too
    EXPECT_EQ(real_error_reason(), REAL_REASON_POLE);
    EXPECT_EQ(g_error, 1);

    real_clear_error_reason();
    EXPECT_EQ(real_error_reason(), REAL_REASON_NONE);
    EXPECT_EQ(g_error, 1); // clearing the reason is no way to clear g_error
}

TEST_F(ErrorReason, ConstantsNotFilledGiveTheirOwnReason) {
    Real saved = c_ln2;
    // An all-zero constant counts as not filled. real_ln then refuses to compute and leaves its
    // operand as it was, which is why x must still be 3 afterwards.
    c_ln2 = Real{};
    Real x = v("3");
    real_ln(&x);
    // Restored before any expectation on the result, since later tests share this constant and the
    // suite does not fill it again.
    c_ln2 = saved;
    EXPECT_EQ(hex(x), hex(v("3")));
    EXPECT_EQ(g_error, 1);
    EXPECT_EQ(real_error_reason(), REAL_REASON_UNFILLED);
}

} // namespace
