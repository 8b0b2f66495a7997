// Division (rounding on the first dropped quotient bit, the normalising shift, division by zero,
// overflow, underflow) and the three-way comparison built on subtraction.
#include <gtest/gtest.h>

#include "support/number_cases.h"

namespace {

constexpr const char* kSix = "00 00 00 00 00 00 00 40 01 40";
constexpr const char* kMinusSix = "00 00 00 00 00 00 00 40 01 C0";
constexpr const char* kOneMinusHalfUlp = "FF FF FF FF FF FF FF FF FF 3F"; /* 1 - 2^-64 */

const BinaryCase kDivCases[] = {
    /* normalising shift, rounded up by the last quotient bit */
    {kOne, kTen, "CD CC CC CC CC CC CC 4C FE 3F", kQuiet},
    {kOne, kThree, "AB AA AA AA AA AA AA 2A FF 3F", kQuiet},
    {kTwo, kThree, "AB AA AA AA AA AA AA AA FF 3F", kQuiet},
    /* 1.5 / 1.75 */
    {"00 00 00 00 00 00 00 40 00 40", "00 00 00 00 00 00 00 60 00 40",
     "6E DB B6 6D DB B6 6D DB FF 3F", kQuiet},
    /* exact quotients and signs */
    {kThree, kThree, kOne, kQuiet},
    {kMinusSix, kThree, kMinusTwo, kQuiet},
    {kSix, kMinusThree, kMinusTwo, kQuiet},
    {kMinusSix, kMinusThree, kTwo, kQuiet},
    {kMax, kMax, kOne, kQuiet},
    {kMax, kOne, kMax, kQuiet},
    {kSmallest, kOne, kSmallest, kQuiet},
    /* quotients next to 1 and 2 */
    {kTwoMinusUlp, kOnePlusUlp, "FD FF FF FF FF FF FF 7F 00 40", kQuiet},
    {kTwo, kTwoMinusUlp, kOnePlusUlp, kQuiet},
    /* zero dividend */
    {kZero, kFive, kZero, kQuiet},
    {kZero, kMinusFive, kZero, kQuiet},
    {kStrayZero, kFive, kZero, kQuiet},
    /* zero divisor: the largest magnitude with the sign clear, or 1 for 0 / 0 */
    {kFive, kZero, kMax, kRangeError},
    {kMinusFive, kZero, kMax, kRangeError},
    {kMinusFive, kNegZero, kMax, kRangeError},
    {kNegMax, kStrayZero, kMax, kRangeError},
    {kZero, kZero, kOne, kRangeError},
    {kStrayZero, kNegZero, kOne, kRangeError},
    /* overflow */
    {kMax, kHalf, kMax, kRangeError},
    {kMax, "00 00 00 00 00 00 00 00 FF 3F", kMax, kRangeError},
    {kNegMax, kHalf, kNegMax, kRangeError},
    {kMax, "00 00 00 00 00 00 00 80 FF BF", kNegMax, kRangeError},
    {kMax, kOneMinusHalfUlp, kMax, kRangeError},
    /* the top of the range without overflow */
    {kTwoTo32767, kOneMinusHalfUlp, "01 00 00 00 00 00 00 80 FF 7F", kQuiet},
    /* underflow and the bottom of the range */
    {kSmallest, kTwo, kZero, kQuiet},
    {kOne, kMax, kZero, kQuiet},
    {kTwo, kMax, "01 00 00 00 00 00 00 80 00 00", kQuiet},
    {kSmallest, kMax, kZero, kQuiet},
};

TEST(Div, Table) {
    for (const auto& c : kDivCases) expect_binary(real_div, c);
}

struct CompareCase {
    const char* a;
    const char* b;
    int expected;
    bool range_error;
};

const CompareCase kCmpCases[] = {
    {kTwo, kOne, +1, kQuiet},
    {kOne, kTwo, -1, kQuiet},
    {kOne, kOne, 0, kQuiet},
    {kZero, kOne, -1, kQuiet},
    {kMinusOne, kZero, -1, kQuiet},
    {kOne, kZero, +1, kQuiet},
    {kZero, kMinusOne, +1, kQuiet},
    {kMinusTwo, kMinusOne, -1, kQuiet},
    {kMinusOne, kMinusTwo, +1, kQuiet},
    {kOne, kOnePlusUlp, -1, kQuiet},
    {kOnePlusUlp, kOne, +1, kQuiet},
    {kOne, kOneMinusHalfUlp, +1, kQuiet},
    {"00 00 00 00 00 00 00 00 CE 3F", kZero, +1, kQuiet}, /* 2^-100 */
    {kZero, kSmallest, -1, kQuiet},
    {kMax, kMax, 0, kQuiet},
    /* a difference that overflows keeps its sign */
    {kMax, kNegMax, +1, kRangeError},
    {kNegMax, kMax, -1, kRangeError},
    /* a difference that underflows compares equal */
    {kSmallest, "00 00 00 00 00 00 00 C0 00 00", 0, kQuiet},
    {"00 00 00 00 00 00 00 C0 00 00", kSmallest, 0, kQuiet},
    /* zeros compare equal whatever their sign and fraction bits */
    {kZero, kZero, 0, kQuiet},
    {kZero, kNegZero, 0, kQuiet},
    {kNegZero, kZero, 0, kQuiet},
    {kNegZero, kNegZero, 0, kQuiet},
    {kZero, kStrayZero, 0, kQuiet},
    {kStrayZero, kZero, 0, kQuiet},
};

TEST(Cmp, Table) {
    for (const auto& c : kCmpCases) {
        SCOPED_TRACE(std::string("a = ") + c.a + ", b = " + c.b);
        for (uint8_t before : {0, 2}) {
            const Real a = R(c.a), b = R(c.b);
            g_error = before;
            EXPECT_EQ(real_cmp(&a, &b), c.expected) << "g_error before " << int(before);
            EXPECT_EQ(g_error, error_after(before, c.range_error));
        }
    }
}

} // namespace
