// Byte vectors of ln, exp, sqrt and asin, each run twice: from g_error 0 (it must end at 0,
// or 1 where the case is a range error) and from the held state 2 (it must stay 2).
#include <iterator>

#include "functions_fixture.h"

namespace {

// One row of a vector table. Even a range error has a defined result, so out is compared whether
// or not range_error is set.
struct Case {
    // Ten bytes, lowest first: 63 fraction bits, then a 16-bit exponent offset by 0x8000 whose
    // lowest bit is the top bit of the eighth byte, then the sign in the last byte's top bit. For
    // 10, "A0 01 40" gives exponent 0x8003 and fraction 0.25, so 1.25 * 2^3.
    const char* in;
    const char* out;
    // Matters only for the run from g_error 0; a run from 2 must end at 2 either way.
    bool range_error;
};

const Real kLn2 = R("AB 79 CF D1 F7 17 72 B1 FF 3F");
// Pi has the same bytes except C9 for 49: doubling raises the exponent by one, which flips only
// the top bit of the eighth byte.
const Real kHalfPi = R("35 C2 68 21 A2 DA 0F 49 00 40");

// Runs op on every case from both starting error states.
template <class Op> void check_cases(const Case* cases, size_t count, Op op) {
    for (size_t i = 0; i < count; i++) {
        const Case& c = cases[i];
        for (uint8_t start : {uint8_t{0}, uint8_t{2}}) {
            // The unary plus promotes the uint8_t to int, so the trace prints a number and not a
            // character.
            SCOPED_TRACE(testing::Message() << "in " << c.in << ", g_error from " << +start);
            // Set again before each call, because the previous one may have left 1 behind.
            g_error = start;
            EXPECT_EQ(op(R(c.in)), R(c.out));
            // A held 2 must survive a range error: ln of 0 ends at 1 when started from 0, but at 2
            // when started from 2.
            EXPECT_EQ(g_error, start == 2 ? 2 : (c.range_error ? 1 : 0));
        }
    }
}

} // namespace

// Nothing is computed before these checks, so they see the constants and g_x as they stand when
// the test body starts; a call placed ahead of them could change g_x.
TEST_F(Functions, ConstantsBuiltFromTheSeries) {
    EXPECT_EQ(c_ln2, kLn2);
    EXPECT_EQ(c_inv_ln2, R("BD F0 17 5C 29 3B AA 38 00 40"));
    // This is 32768 * ln 2, about 22713.05: the significand of ln 2 with the exponent 15 higher.
    // The lower limit is -32767 * ln 2, about -22712.35, the logarithm of the smallest positive
    // value, 2^-32767.
    EXPECT_EQ(c_exp_max, R("AB 79 CF D1 F7 17 72 31 07 40"));
    EXPECT_EQ(c_exp_min, R("0C D6 DF A1 13 B5 70 31 07 C0"));
    EXPECT_EQ(g_x, kHalfPi);
    EXPECT_EQ(c_pi, R("35 C2 68 21 A2 DA 0F C9 00 40"));
}

TEST_F(Functions, Ln2IsRepeatableAndSetsNoError) {
    for (uint8_t start : {uint8_t{0}, uint8_t{2}}) {
        g_error = start;
        // Garbage in every byte shows that real_ln2 doesn't build on the old value. The last pass
        // also leaves the right constant in place.
        c_ln2 = R("01 02 03 04 05 06 07 08 09 0A"); /* overwritten in full */
        real_ln2();
        EXPECT_EQ(c_ln2, kLn2);
        EXPECT_EQ(g_error, start);
    }
}

TEST_F(Functions, LnVectors) {
    // Zero of either sign, even with stray fraction bits, gives the negative value of largest
    // magnitude and a range error. Other negative inputs give the logarithm of their magnitude,
    // also with the error: -2 yields ln 2.
    static const Case cases[] = {
        {"00 00 00 00 00 00 00 A0 01 40", "16 AC A8 AA DD 8D 5D 93 00 40", false}, /* 10 */
        {"00 00 00 00 00 00 00 C0 00 40", "BB 54 18 68 D5 53 9F 0C 00 40", false}, /* 3 */
        {"FF FF FF FF FF FF FF FF FF 7F", "AB 79 CF D1 F7 17 72 31 07 40", false}, /* max */
        {"00 00 00 00 00 00 00 80 00 00", "0C D6 DF A1 13 B5 70 31 07 C0", false}, /* min */
        {"00 00 00 00 00 00 00 80 00 40", "AB 79 CF D1 F7 17 72 B1 FF 3F", false}, /* 2 */
        {"00 00 00 00 00 00 00 80 FF 3F", "AB 79 CF D1 F7 17 72 B1 FF BF", false}, /* 0.5 */
        {"00 00 00 00 00 00 00 00 01 40", "AB 79 CF D1 F7 17 72 31 00 40", false}, /* 4 */
        {"00 00 00 00 00 00 00 00 00 40", "00 00 00 00 00 00 00 00 00 00", false}, /* 1 */
        {"01 00 00 00 00 00 00 00 00 40", "FE FF FF FF FF FF FF 7F E0 3F", false}, /* 1+2^-63 */
        {"00 00 00 00 00 00 00 00 00 00", "FF FF FF FF FF FF FF FF FF FF", true},  /* 0 */
        {"00 00 00 00 00 00 00 00 00 80", "FF FF FF FF FF FF FF FF FF FF", true},  /* -0 */
        {"01 02 03 04 05 06 07 7F 00 00", "FF FF FF FF FF FF FF FF FF FF", true},  /* 0, bits */
        {"00 00 00 00 00 00 00 80 00 C0", "AB 79 CF D1 F7 17 72 B1 FF 3F", true},  /* -2 */
        {"FF FF FF FF FF FF FF FF FF FF", "AB 79 CF D1 F7 17 72 31 07 40", true},  /* -max */
    };
    check_cases(cases, std::size(cases), run_ln);
}

TEST_F(Functions, LnOfAValueBelowOneIsTheNegatedLnOfItsReciprocal) {
    for (const char* bytes : {"CD CC CC CC CC CC CC 4C FE 3F", "00 00 00 00 00 00 00 C0 FF 3F",
                              "00 00 00 00 00 00 00 F0 FF 3F", "00 00 00 00 00 00 00 80 00 00"}) {
        Real x = R(bytes), inverse;
        // The quotient is rounded, for 0.1 among others, yet the results must match bit for bit,
        // so ln has to agree with this same rounded reciprocal. The smallest value still works,
        // since its reciprocal 2^32767 is in range.
        real_div(&c_one, &x, &inverse);
        EXPECT_EQ(run_ln(x), neg(run_ln(inverse))) << bytes;
    }
}

TEST_F(Functions, ExpVectors) {
    // The limits are pinned to one unit in the last place. At c_exp_max itself the result is
    // already the largest value with a range error, while one unit below it is an ordinary result.
    // At c_exp_min the result is 2^-32767, and one unit further down it becomes zero without an
    // error. 2^-70 gives exactly 1 because it is far below half of 1's last bit, 2^-63.
    static const Case cases[] = {
        {"00 00 00 00 00 00 00 00 00 40", "9E 4A BB A2 58 54 F8 AD 00 40", false}, /* 1 */
        {"00 00 00 00 00 00 00 80 FF 3F", "4C DE 34 F0 70 4C 09 53 00 40", false}, /* 0.5 */
        {"00 00 00 00 00 00 00 A0 01 40", "FC FC 2A A8 7C EE 14 2C 07 40", false}, /* 10 */
        {"00 00 00 00 00 00 00 00 00 C0", "36 BE 79 67 B1 B1 5A 3C FF 3F", false}, /* -1 */
        {"00 00 00 00 00 00 00 00 00 00", "00 00 00 00 00 00 00 00 00 40", false}, /* 0 */
        {"00 00 00 00 00 00 00 00 00 80", "00 00 00 00 00 00 00 00 00 40", false}, /* -0 */
        {"01 02 03 04 05 06 07 7F 00 80", "00 00 00 00 00 00 00 00 00 40", false}, /* 0, bits */
        {"AB 79 CF D1 F7 17 72 B1 FF 3F", "00 00 00 00 00 00 00 80 00 40", false}, /* ln 2 */
        {"AB 79 CF D1 F7 17 72 B1 FF BF", "00 00 00 00 00 00 00 80 FF 3F", false}, /* -ln 2 */
        {"00 00 00 00 00 00 00 00 DD 3F", "00 00 00 00 00 00 00 00 00 40", false}, /* 2^-70 */
        {"0C D6 DF A1 13 B5 70 31 07 C0", "00 00 00 00 00 00 00 80 00 00", false}, /* min */
        {"0D D6 DF A1 13 B5 70 31 07 C0", "00 00 00 00 00 00 00 00 00 00", false}, /* < min */
        {"00 00 00 00 00 00 00 80 07 C0", "00 00 00 00 00 00 00 00 00 00", false}, /* -32768 */
        {"AB 79 CF D1 F7 17 72 31 07 40", "FF FF FF FF FF FF FF FF FF 7F", true},  /* max */
        {"AA 79 CF D1 F7 17 72 31 07 40", "55 86 FF FF FF FF FF FF FF 7F", false}, /* < max */
        {"AC 79 CF D1 F7 17 72 31 07 40", "FF FF FF FF FF FF FF FF FF 7F", true},  /* > max */
        {"00 00 00 00 00 00 00 80 07 40", "FF FF FF FF FF FF FF FF FF 7F", true},  /* 32768 */
    };
    check_cases(cases, std::size(cases), run_exp);
}

TEST_F(Functions, SqrtVectors) {
    // Minus zero and stray fraction bits come back as a plain zero, unlike in asin. A negative
    // input gives the root of its magnitude with a range error, so -4 yields 2.
    static const Case cases[] = {
        {"00 00 00 00 00 00 00 00 00 00", "00 00 00 00 00 00 00 00 00 00", false}, /* 0 */
        {"01 02 03 04 05 06 07 7F 00 80", "00 00 00 00 00 00 00 00 00 00", false}, /* -0, bits */
        {"00 00 00 00 00 00 00 00 00 40", "00 00 00 00 00 00 00 00 00 40", false}, /* 1 */
        {"00 00 00 00 00 00 00 00 01 40", "00 00 00 00 00 00 00 80 00 40", false}, /* 4 */
        {"00 00 00 00 00 00 00 00 FF 3F", "00 00 00 00 00 00 00 80 FF 3F", false}, /* 0.25 */
        {"00 00 00 00 00 00 00 48 03 40", "00 00 00 00 00 00 00 A0 01 40", false}, /* 100 */
        {"00 00 00 00 00 00 00 80 00 40", "84 64 DE F9 33 F3 04 35 00 40", false}, /* 2 */
        {"00 00 00 00 00 00 00 00 01 C0", "00 00 00 00 00 00 00 80 00 40", true},  /* -4 */
    };
    check_cases(cases, std::size(cases), run_sqrt);
}

TEST_F(Functions, AsinVectors) {
    // Zeros come back byte for byte, keeping their sign and stray bits. Beyond 1 in magnitude the
    // result is pi/2 with the input's sign and a range error; exactly 1 or -1 gives the same value
    // without the error.
    static const Case cases[] = {
        {"00 00 00 00 00 00 00 80 FF 3F", "23 2C 9B 6B C1 91 0A 86 FF 3F", false}, /* 0.5 */
        {"00 00 00 00 00 00 00 80 FF BF", "23 2C 9B 6B C1 91 0A 86 FF BF", false}, /* -0.5 */
        {"CD CC CC CC CC CC CC 4C FE 3F", "02 1E C4 1B B0 93 24 4D FE 3F", false}, /* 0.1 */
        {"00 00 00 00 00 00 00 C0 FF 3F", "43 E0 06 34 AE 98 1A D9 FF 3F", false}, /* 0.75 */
        {"00 00 00 00 00 00 00 00 00 00", "00 00 00 00 00 00 00 00 00 00", false}, /* 0 */
        {"00 00 00 00 00 00 00 00 00 80", "00 00 00 00 00 00 00 00 00 80", false}, /* -0 */
        {"01 02 03 04 05 06 07 7F 00 80", "01 02 03 04 05 06 07 7F 00 80", false}, /* 0, bits */
        {"00 00 00 00 00 00 00 00 00 40", "35 C2 68 21 A2 DA 0F 49 00 40", false}, /* 1 */
        {"00 00 00 00 00 00 00 00 00 C0", "35 C2 68 21 A2 DA 0F 49 00 C0", false}, /* -1 */
        {"00 00 00 00 00 00 00 80 00 40", "35 C2 68 21 A2 DA 0F 49 00 40", true},  /* 2 */
        {"00 00 00 00 00 00 00 80 00 C0", "35 C2 68 21 A2 DA 0F 49 00 C0", true},  /* -2 */
        {"FF FF FF FF FF FF FF FF FF FF", "35 C2 68 21 A2 DA 0F 49 00 C0", true},  /* -max */
    };
    check_cases(cases, std::size(cases), run_asin);
}
