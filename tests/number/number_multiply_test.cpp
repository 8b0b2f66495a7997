// Multiplication: exact and rounded products, the normalising shift, signs, zero operands,
// overflow and underflow, and products whose rounding carries into the next power of two.
#include <gtest/gtest.h>

#include "support/number_cases.h"

namespace {

constexpr const char* kFour = "00 00 00 00 00 00 00 00 01 40";
constexpr const char* kHundred = "00 00 00 00 00 00 00 48 03 40";
constexpr const char* kOneAndHalf = "00 00 00 00 00 00 00 40 00 40";
constexpr const char* kSeven = "00 00 00 00 00 00 00 60 01 40";
constexpr const char* kMinusSeven = "00 00 00 00 00 00 00 60 01 C0";
constexpr const char* kHundredth = "0A D7 A3 70 3D 0A D7 A3 FC 3F";
constexpr const char* kTenTo16 = "00 00 00 04 BF C9 1B 8E 1A 40";
constexpr const char* kTwoMinus2Ulp = "FE FF FF FF FF FF FF 7F 00 40"; /* 2 - 2^-62 */

const BinaryCase kMulCases[] = {
    /* 10 * 10, 1.5 * 1.5 */
    {kTen, kTen, kHundred, kQuiet},
    {kOneAndHalf, kOneAndHalf, "00 00 00 00 00 00 00 90 00 40", kQuiet},
    /* 0.1 * 10 and 3 * (1/3) round to exactly 1 */
    {kTenth, kTen, kOne, kQuiet},
    {kThree, "AB AA AA AA AA AA AA 2A FF 3F", kOne, kQuiet},
    /* x * 1 is x */
    {kMax, kOne, kMax, kQuiet},
    {kNegMax, kOne, kNegMax, kQuiet},
    {kOne, kTenth, kTenth, kQuiet},
    {kSmallest, kOne, kSmallest, kQuiet},
    {kTwoTo32767, kOne, kTwoTo32767, kQuiet},
    /* 10^16 * 10^16: below 2, rounded up after the normalising shift */
    {kTenTo16, kTenTo16, "9E B5 70 2B A8 AD C5 1D 35 40", kQuiet},
    /* (2 - 2^-63)^2 and (1 + 2^-63)^2 */
    {kTwoMinusUlp, kTwoMinusUlp, "FE FF FF FF FF FF FF FF 00 40", kQuiet},
    {kOnePlusUlp, kOnePlusUlp, "02 00 00 00 00 00 00 00 00 40", kQuiet},
    /* signs */
    {kMinusThree, kSeven, "00 00 00 00 00 00 00 28 02 C0", kQuiet},
    {kThree, kMinusSeven, "00 00 00 00 00 00 00 28 02 C0", kQuiet},
    {kMinusThree, kMinusSeven, "00 00 00 00 00 00 00 28 02 40", kQuiet},
    /* zero operands give ten zero bytes */
    {kMinusThree, kZero, kZero, kQuiet},
    {kZero, kMinusThree, kZero, kQuiet},
    {kStrayZero, kSeven, kZero, kQuiet},
    {kMax, kNegZero, kZero, kQuiet},
    {kStrayZero, kStrayZero, kZero, kQuiet},
    /* overflow */
    {kMax, kFour, kMax, kRangeError},
    {kNegMax, kFour, kNegMax, kRangeError},
    {kFour, kNegMax, kNegMax, kRangeError},
    {kMax, kOneAndHalf, kMax, kRangeError},
    {kTwoTo32767, kTwo, kMax, kRangeError},
    {kTwoTo32767, kMinusTwo, kNegMax, kRangeError},
    {kMax, kMax, kMax, kRangeError},
    /* underflow and the bottom of the range */
    {kSmallest, "00 00 00 00 00 00 00 80 FF 3F", kZero, kQuiet},
    {"00 00 00 00 00 00 00 80 00 20", "00 00 00 00 00 00 00 00 00 20", kSmallest, kQuiet},
    {"00 00 00 00 00 00 00 00 00 20", "00 00 00 00 00 00 00 00 00 20", kZero, kQuiet},
    {kSmallest, kSmallest, kZero, kQuiet},
    /* The rounding increment carries out of the fraction (significand product in
     * [2^127 - 2^62, 2^127)): the correctly rounded product is the next power of two. */
    {kOnePlusUlp, kTwoMinus2Ulp, kTwo, kQuiet},
    {"01 00 00 00 00 00 00 00 00 C0", kTwoMinus2Ulp, kMinusTwo, kQuiet},
    /* product exactly 2^127 - 2^62: a halfway case, rounded away from zero */
    {"00 00 00 00 00 40 F8 77 00 40", "00 00 DF 5B 6B 29 25 04 00 40", kTwo, kQuiet},
    /* just below that range the rounding stays under 2 */
    {"FD FF FF FF FF FF FF 7F 00 40", kOnePlusUlp, kTwoMinusUlp, kQuiet},
    {"00 00 00 00 00 40 F8 77 00 40", "FF FF DE 5B 6B 29 25 04 00 40", kTwoMinus2Ulp, kQuiet},
    /* 100 * 0.01 */
    {kHundred, kHundredth, kOne, kQuiet},
    {kHundredth, kHundred, kOne, kQuiet},
    /* the carry overflows at the top of the range */
    {"01 00 00 00 00 00 00 80 FF 7F", kTwoMinus2Ulp, kMax, kRangeError},
    {"01 00 00 00 00 00 00 80 FF FF", kTwoMinus2Ulp, kNegMax, kRangeError},
    /* and lifts a product out of underflow: exponent 0 before the carry */
    {"01 00 00 00 00 00 00 80 00 00", "FE FF FF FF FF FF FF FF FF 3F", kSmallest, kQuiet},
};

TEST(Mul, Table) {
    for (const auto& c : kMulCases) expect_binary(real_mul, c);
}

TEST(Mul, OperandOrderDoesNotMatter) {
    for (const auto& c : kMulCases) expect_binary(real_mul, {c.b, c.a, c.expected, c.range_error});
}

} // namespace
