// Tables of number-core cases written as byte strings. Every case runs with g_error preset to 0
// and to 2: a quiet case must leave 0 at 0, a range error must turn 0 into 1, and 2 must stay 2.
// Binary operations also run with the result in the storage of either operand (and of both, when
// the operands are equal), since a result may alias an operand.
#pragma once

#include <gtest/gtest.h>

#include "support/bytes.h"

constexpr bool kQuiet = false;
constexpr bool kRangeError = true;

constexpr const char* kZero = "00 00 00 00 00 00 00 00 00 00";
constexpr const char* kMax = "FF FF FF FF FF FF FF FF FF 7F";
constexpr const char* kNegMax = "FF FF FF FF FF FF FF FF FF FF";
constexpr const char* kSmallest = "00 00 00 00 00 00 00 80 00 00";
// A zero that carries a sign bit, and one with stray fraction bits as well.
constexpr const char* kNegZero = "00 00 00 00 00 00 00 00 00 80";
constexpr const char* kStrayZero = "01 02 03 04 05 06 07 7F 00 80";
// Whatever a result held before must not show through.
constexpr const char* kGarbage = "5A A5 5A A5 5A A5 5A A5 5A A5";

// Values used across the tables.
constexpr const char* kOne = "00 00 00 00 00 00 00 00 00 40";
constexpr const char* kMinusOne = "00 00 00 00 00 00 00 00 00 C0";
constexpr const char* kHalf = "00 00 00 00 00 00 00 80 FF 3F";
constexpr const char* kTwo = "00 00 00 00 00 00 00 80 00 40";
constexpr const char* kMinusTwo = "00 00 00 00 00 00 00 80 00 C0";
constexpr const char* kThree = "00 00 00 00 00 00 00 C0 00 40";
constexpr const char* kMinusThree = "00 00 00 00 00 00 00 C0 00 C0";
constexpr const char* kFive = "00 00 00 00 00 00 00 20 01 40";
constexpr const char* kMinusFive = "00 00 00 00 00 00 00 20 01 C0";
constexpr const char* kTen = "00 00 00 00 00 00 00 A0 01 40";
constexpr const char* kTenth = "CD CC CC CC CC CC CC 4C FE 3F";
constexpr const char* kOnePlusUlp = "01 00 00 00 00 00 00 00 00 40";  /* 1 + 2^-63 */
constexpr const char* kTwoMinusUlp = "FF FF FF FF FF FF FF 7F 00 40"; /* 2 - 2^-63 */
constexpr const char* kTwoTo32767 = "00 00 00 00 00 00 00 80 FF 7F";

struct BinaryCase {
    const char* a;
    const char* b;
    const char* expected;
    bool range_error;
};

struct InPlaceCase {
    const char* x;
    const char* expected;
    bool range_error;
};

using BinaryOp = void (*)(const Real*, const Real*, Real*);
using InPlaceOp = void (*)(Real*);

inline uint8_t error_after(uint8_t before, bool range_error) {
    return before == 2 ? 2 : range_error ? 1 : before;
}

inline void expect_binary(BinaryOp op, const BinaryCase& c) {
    SCOPED_TRACE(std::string("a = ") + c.a + ", b = " + c.b);
    const Real a = R(c.a), b = R(c.b), expected = R(c.expected);
    for (uint8_t before : {0, 2}) {
        SCOPED_TRACE("g_error before = " + std::to_string(before));
        const uint8_t after = error_after(before, c.range_error);

        Real x = a, y = b, result = R(kGarbage);
        g_error = before;
        op(&x, &y, &result);
        EXPECT_EQ(result, expected);
        EXPECT_EQ(g_error, after);
        EXPECT_EQ(x, a) << "first operand changed";
        EXPECT_EQ(y, b) << "second operand changed";

        x = a;
        g_error = before;
        op(&x, &y, &x);
        EXPECT_EQ(x, expected) << "result in the first operand";
        EXPECT_EQ(g_error, after);

        x = a;
        y = b;
        g_error = before;
        op(&x, &y, &y);
        EXPECT_EQ(y, expected) << "result in the second operand";
        EXPECT_EQ(g_error, after);

        if (a == b) {
            x = a;
            g_error = before;
            op(&x, &x, &x);
            EXPECT_EQ(x, expected) << "both operands and the result in one place";
            EXPECT_EQ(g_error, after);
        }
    }
}

inline void expect_in_place(InPlaceOp op, const InPlaceCase& c) {
    SCOPED_TRACE(std::string("x = ") + c.x);
    for (uint8_t before : {0, 2}) {
        SCOPED_TRACE("g_error before = " + std::to_string(before));
        Real x = R(c.x);
        g_error = before;
        op(&x);
        EXPECT_EQ(x, R(c.expected));
        EXPECT_EQ(g_error, error_after(before, c.range_error));
    }
}
