// Addition and subtraction: alignment with one guard bit, the carry out of the significand,
// normalisation, cancellation, overflow, underflow and the zero-operand copies.
#include <gtest/gtest.h>

#include "support/number_cases.h"

namespace {

constexpr const char* kMinusTenth = "CD CC CC CC CC CC CC 4C FE BF";

const BinaryCase kAddCases[] = {
    /* 1 + 2^-63, exact */
    {kOne, "00 00 00 00 00 00 00 80 E0 3F", kOnePlusUlp, kQuiet},
    /* 64 places apart: 1 + 2^-64, 1 - 2^-64, 1 + 1.5 * 2^-64 */
    {kOne, "00 00 00 00 00 00 00 00 E0 3F", kOne, kQuiet},
    {"00 00 00 00 00 00 00 00 E0 BF", kOne, kOne, kQuiet},
    {kOne, "00 00 00 00 00 00 00 40 E0 3F", kOne, kQuiet},
    /* 1 + 1.5 * 2^-63: the halfway addend rounds up */
    {kOne, "00 00 00 00 00 00 00 C0 E0 3F", "02 00 00 00 00 00 00 00 00 40", kQuiet},
    /* 1 - 1.5 * 2^-63: rounded toward plus infinity before the normalising shift */
    {kOne, "00 00 00 00 00 00 00 C0 E0 BF", "FE FF FF FF FF FF FF FF FF 3F", kQuiet},
    /* 1 - 2^-63, exact after the normalising shift */
    {"00 00 00 00 00 00 00 80 E0 BF", kOne, "FE FF FF FF FF FF FF FF FF 3F", kQuiet},
    /* -1 + 1.5 * 2^-63 */
    {kMinusOne, "00 00 00 00 00 00 00 C0 E0 3F", "FC FF FF FF FF FF FF FF FF BF", kQuiet},
    /* (2 - 2^-63) + 1.5 * 2^-63: rounded twice */
    {kTwoMinusUlp, "00 00 00 00 00 00 00 C0 E0 3F", "01 00 00 00 00 00 00 80 00 40", kQuiet},
    /* (2 - 2^-63) + 2^-63: the carry gives exactly 2 */
    {kTwoMinusUlp, "00 00 00 00 00 00 00 80 E0 3F", kTwo, kQuiet},
    /* (2 - 2^-63) + (2 - 2^-63) */
    {kTwoMinusUlp, kTwoMinusUlp, "FF FF FF FF FF FF FF FF 00 40", kQuiet},
    /* 1 + (1 + 2^-63): the odd carry rounds away from zero */
    {kOne, kOnePlusUlp, "01 00 00 00 00 00 00 80 00 40", kQuiet},
    /* +-1.25 + 2^-100 */
    {"00 00 00 00 00 00 00 20 00 C0", "00 00 00 00 00 00 00 00 CE 3F",
     "00 00 00 00 00 00 00 20 00 C0", kQuiet},
    {"00 00 00 00 00 00 00 00 CE 3F", "00 00 00 00 00 00 00 20 00 40",
     "00 00 00 00 00 00 00 20 00 40", kQuiet},
    /* 3 + 5, 1.5 + 1.5, 7 + (-5), -5 + 7, (-1) + (-1), (-0.5) + (-0.25) */
    {kThree, kFive, "00 00 00 00 00 00 00 80 01 40", kQuiet},
    {"00 00 00 00 00 00 00 40 00 40", "00 00 00 00 00 00 00 40 00 40", kThree, kQuiet},
    {"00 00 00 00 00 00 00 60 01 40", kMinusFive, kTwo, kQuiet},
    {kMinusFive, "00 00 00 00 00 00 00 60 01 40", kTwo, kQuiet},
    {kMinusOne, kMinusOne, "00 00 00 00 00 00 00 80 00 C0", kQuiet},
    {"00 00 00 00 00 00 00 80 FF BF", "00 00 00 00 00 00 00 00 FF BF",
     "00 00 00 00 00 00 00 C0 FF BF", kQuiet},
    /* x + (-x) */
    {kOne, kMinusOne, kZero, kQuiet},
    {kMinusTenth, kTenth, kZero, kQuiet},
    {kMax, kNegMax, kZero, kQuiet},
    {kSmallest, "00 00 00 00 00 00 00 80 00 80", kZero, kQuiet},
    /* overflow */
    {kMax, kMax, kMax, kRangeError},
    {kNegMax, kNegMax, kNegMax, kRangeError},
    {"00 00 00 00 00 00 00 80 FF 7F", "00 00 00 00 00 00 00 80 FF 7F", kMax, kRangeError},
    /* the largest magnitude and a small addend stay in range */
    {kMax, kOne, kMax, kQuiet},
    /* underflow: smallest + (-1.5 * smallest) */
    {kSmallest, "00 00 00 00 00 00 00 C0 00 80", kZero, kQuiet},
    /* zero operands are copied byte for byte */
    {kZero, kFive, kFive, kQuiet},
    {kFive, kZero, kFive, kQuiet},
    {kStrayZero, kMinusFive, kMinusFive, kQuiet},
    {kMinusFive, kStrayZero, kMinusFive, kQuiet},
    {kStrayZero, kZero, kStrayZero, kQuiet},
    {kZero, kStrayZero, kZero, kQuiet},
    {kNegZero, kNegZero, kNegZero, kQuiet},
};

const BinaryCase kSubCases[] = {
    /* (1 + 2^-63) - 1 and 1 - (1 + 2^-63) */
    {kOnePlusUlp, kOne, "00 00 00 00 00 00 00 80 E0 3F", kQuiet},
    {kOne, kOnePlusUlp, "00 00 00 00 00 00 00 80 E0 BF", kQuiet},
    /* 1 - 2^-64 and 1 - 1.5 * 2^-63 */
    {kOne, "00 00 00 00 00 00 00 00 E0 3F", kOne, kQuiet},
    {kOne, "00 00 00 00 00 00 00 C0 E0 3F", "FE FF FF FF FF FF FF FF FF 3F", kQuiet},
    /* 7 - 5, 5 - 7, -1 - 1 */
    {"00 00 00 00 00 00 00 60 01 40", kFive, kTwo, kQuiet},
    {kFive, "00 00 00 00 00 00 00 60 01 40", "00 00 00 00 00 00 00 80 00 C0", kQuiet},
    {kMinusOne, kOne, "00 00 00 00 00 00 00 80 00 C0", kQuiet},
    /* x - x, whatever the sign of x */
    {kFive, kFive, kZero, kQuiet},
    {kMinusTenth, kMinusTenth, kZero, kQuiet},
    {kNegMax, kNegMax, kZero, kQuiet},
    /* overflow: the negative largest minus the largest */
    {kNegMax, kMax, kNegMax, kRangeError},
    {kMax, kNegMax, kMax, kRangeError},
    /* underflow: 2^-32766 - 1.5 * 2^-32767 */
    {"00 00 00 00 00 00 00 00 01 00", "00 00 00 00 00 00 00 C0 00 00", kZero, kQuiet},
    /* zero operands: a - 0 is a, 0 - b is -b, 0 - 0 holds the subtrahend */
    {kZero, kFive, kMinusFive, kQuiet},
    {kStrayZero, kFive, kMinusFive, kQuiet},
    {kFive, kZero, kFive, kQuiet},
    {kFive, kStrayZero, kFive, kQuiet},
    {kZero, kNegZero, kNegZero, kQuiet},
    {kZero, kStrayZero, kStrayZero, kQuiet},
    {kStrayZero, kZero, kZero, kQuiet},
};

TEST(Add, Table) {
    for (const auto& c : kAddCases) expect_binary(real_add, c);
}

TEST(Add, ResultDoesNotDependOnOperandOrderForNonzeroOperands) {
    for (const auto& c : kAddCases) {
        const Real a = R(c.a), b = R(c.b);
        if (real_is_zero(&a) || real_is_zero(&b)) continue;
        expect_binary(real_add, {c.b, c.a, c.expected, c.range_error});
    }
}

TEST(Sub, Table) {
    for (const auto& c : kSubCases) expect_binary(real_sub, c);
}

} // namespace
