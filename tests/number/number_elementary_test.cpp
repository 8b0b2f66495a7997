// Fields, integer conversions, scaling by two, negation and the significand primitives.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <type_traits>

#include "support/bit_serial.h"
#include "support/number_cases.h"

namespace {

// Reals are stored, copied and exchanged as their ten bytes, byte 0 first.
static_assert(sizeof(Real) == 10);
// Makes copying by memcpy well defined, as the constants test does when it saves whole tables of
// Reals.
static_assert(std::is_trivially_copyable_v<Real>);
static_assert(std::is_standard_layout_v<Real>);

// ---- Fields ---------------------------------------------------------------------------------

TEST(Fields, ExponentIsAssembledFromByteSevenBitSevenAndTheWord) {
    // The lowest exponent bit is bit 7 of byte 7, then come byte 8 and the low seven bits of byte
    // 9. Bytes 7F FF FF thus give 0 | 0x1FE | 0xFE00 = 0xFFFE, and the sign in the top bit does
    // not count.
    const struct {
        const char* x;
        uint16_t exponent;
    } cases[] = {
        {"00 00 00 00 00 00 00 00 00 40", 0x8000},
        {"00 00 00 00 00 00 00 80 FF 3F", 0x7FFF},
        {"00 00 00 00 00 00 00 80 00 40", 0x8001},
        {kSmallest, 0x0001},
        {kMax, 0xFFFF},
        {kNegMax, 0xFFFF},
        {"FF FF FF FF FF FF FF 7F FF FF", 0xFFFE},
        {kZero, 0},
        {kNegZero, 0},
        {kStrayZero, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const Real x = R(c.x);
        EXPECT_EQ(real_exponent(&x), c.exponent);
        // Exponent 0 alone makes a value zero, so zeros with a sign or leftover fraction bits must
        // be recognised too.
        EXPECT_EQ(real_is_zero(&x), c.exponent == 0);
    }
}

// The calls run on the same x, so each one must also clear the bits of the exponent before it:
// going from 0xFFFF to 0x8000 has to remove fifteen ones without touching the fraction or the
// sign.
TEST(Fields, SetExponentKeepsFractionAndSign) {
    Real x = R("12 34 56 78 9A BC DE 7F 00 80");
    real_set_exponent(&x, 0xFFFF);
    EXPECT_EQ(x, R("12 34 56 78 9A BC DE FF FF FF"));
    real_set_exponent(&x, 0x8000);
    EXPECT_EQ(x, R("12 34 56 78 9A BC DE 7F 00 C0"));
    real_set_exponent(&x, 0x0001);
    EXPECT_EQ(x, R("12 34 56 78 9A BC DE FF 00 80"));
    // Storing exponent 0 makes x a zero but does not tidy it: the sign and fraction bits stay.
    // Code that needs ten zero bytes must clear them separately.
    real_set_exponent(&x, 0);
    EXPECT_EQ(x, R("12 34 56 78 9A BC DE 7F 00 80"));
}

// Starts from a zero with stray bits to show that real_abs clears the sign bit and nothing else,
// without turning the value into a plain zero.
TEST(Fields, SignAbsMaxCopy) {
    Real x = R(kStrayZero);
    EXPECT_EQ(real_sign(&x), 1);
    real_abs(&x);
    EXPECT_EQ(x, R("01 02 03 04 05 06 07 7F 00 00"));
    EXPECT_EQ(real_sign(&x), 0);

    real_set_max(&x);
    EXPECT_EQ(x, R(kMax));

    Real y = R(kGarbage);
    const Real src = R("01 02 03 04 05 06 07 08 09 0A");
    real_copy(&src, &y);
    EXPECT_EQ(y, src);
    // Source and destination may be the same object; the value must survive.
    real_copy(&y, &y);
    EXPECT_EQ(y, src);
}

TEST(Fields, RangeErrorStoresOneUnlessHeld) {
    // A 0 or 1 ends as 1, but a 2 is held: a range error never replaces it.
    const uint8_t before[] = {0, 1, 2}, after[] = {1, 1, 2};
    for (int i = 0; i < 3; i++) {
        g_error = before[i];
        real_set_range_error();
        EXPECT_EQ(g_error, after[i]) << "before " << int(before[i]);
    }
}

// ---- Conversions from integers ----------------------------------------------------------------

template <typename T> struct FromCase {
    T value;
    const char* expected;
};

// T is deduced from both arguments and must agree, so a conversion whose parameter type differs
// from that of its table does not compile. N comes from the array reference, which saves passing a
// length.
template <typename T, size_t N>
void expect_from(void (*convert)(T, Real*), const FromCase<T> (&cases)[N]) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        // Prefilled with garbage so that a conversion that leaves some byte unwritten, for example
        // the low bytes of a small integer or those of zero, fails the comparison.
        Real x = R(kGarbage);
        g_error = 0;
        convert(c.value, &x);
        EXPECT_EQ(x, R(c.expected));
        // The target format holds each of these integers exactly, so no conversion has cause to
        // report an error.
        EXPECT_EQ(g_error, 0);
    }
}

TEST(Conversions, FromUint8) {
    // 10 is 1.25 * 2^3, so the exponent is 0x8003. Its lowest bit goes to the top of byte 7 and
    // joins the fraction 0x20 to give A0, followed by 01 and 40.
    const FromCase<uint8_t> cases[] = {
        {0, kZero},
        {1, "00 00 00 00 00 00 00 00 00 40"},
        {3, "00 00 00 00 00 00 00 C0 00 40"},
        {10, "00 00 00 00 00 00 00 A0 01 40"},
        {128, "00 00 00 00 00 00 00 80 03 40"},
        {255, "00 00 00 00 00 00 00 FF 03 40"},
    };
    expect_from(real_from_uint8, cases);
}

TEST(Conversions, FromUint16) {
    // 12345 has its top bit at 2^13. The 13 bits below it move to the top of the fraction as 40 E4
    // in bytes 7 and 6, and the odd exponent 0x800D turns 40 into C0.
    const FromCase<uint16_t> cases[] = {
        {0, kZero},
        {1, "00 00 00 00 00 00 00 00 00 40"},
        {3, "00 00 00 00 00 00 00 C0 00 40"},
        {255, "00 00 00 00 00 00 00 FF 03 40"},
        {12345, "00 00 00 00 00 00 E4 C0 06 40"},
        {32768, "00 00 00 00 00 00 00 80 07 40"},
        {65535, "00 00 00 00 00 00 FF FF 07 40"},
    };
    expect_from(real_from_uint16, cases);
}

TEST(Conversions, FromUint32) {
    // 65535 and 65536 sit on either side of a 16-bit boundary, and the second has an all-zero low
    // half. 0xFFFFFFFF has the highest exponent reachable here, 0x801F, with 31 fraction bits set.
    const FromCase<uint32_t> cases[] = {
        {0, kZero},
        {1, "00 00 00 00 00 00 00 00 00 40"},
        {65535, "00 00 00 00 00 00 FF FF 07 40"},
        {65536, "00 00 00 00 00 00 00 00 08 40"},
        {1000000, "00 00 00 00 00 00 24 F4 09 40"},
        {0x80000000u, "00 00 00 00 00 00 00 80 0F 40"},
        {0xFFFFFFFFu, "00 00 00 00 FF FF FF FF 0F 40"},
    };
    expect_from(real_from_uint32, cases);
}

TEST(Conversions, FromInt16) {
    // -32768 is the awkward case: its magnitude 2^15 does not fit an int16_t, so the conversion
    // must still arrive at exponent 0x800F with an empty fraction.
    const FromCase<int16_t> cases[] = {
        {0, kZero},
        {1, "00 00 00 00 00 00 00 00 00 40"},
        {-1, "00 00 00 00 00 00 00 00 00 C0"},
        {-5, "00 00 00 00 00 00 00 20 01 C0"},
        {32767, "00 00 00 00 00 00 FE 7F 07 40"},
        {-32767, "00 00 00 00 00 00 FE 7F 07 C0"},
        {-32768, "00 00 00 00 00 00 00 80 07 C0"},
    };
    expect_from(real_from_int16, cases);
}

TEST(Conversions, FromInt32) {
    // INT32_MIN raises the same problem at 2^31, and 65536 and -65536 have a zero low half
    // although the number itself is not zero.
    const FromCase<int32_t> cases[] = {
        {0, kZero},
        {-1, "00 00 00 00 00 00 00 00 00 C0"},
        {65536, "00 00 00 00 00 00 00 00 08 40"},
        {-65536, "00 00 00 00 00 00 00 00 08 C0"},
        {123456789, "00 00 00 00 A0 A2 79 6B 0D 40"},
        {-123456789, "00 00 00 00 A0 A2 79 6B 0D C0"},
        {2147483647, "00 00 00 00 FE FF FF 7F 0F 40"},
        {-2147483647, "00 00 00 00 FE FF FF 7F 0F C0"},
        {INT32_MIN, "00 00 00 00 00 00 00 80 0F C0"},
    };
    expect_from(real_from_int32, cases);
}

// ---- Conversions to integers -------------------------------------------------------------------

template <typename T> struct ToCase {
    const char* x;
    T expected;
};

// As in expect_from, both arguments must agree on T, here the return type of the conversion.
template <typename T, size_t N>
void expect_to(T (*convert)(const Real*), const ToCase<T> (&cases)[N]) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const Real x = R(c.x);
        g_error = 0;
        EXPECT_EQ(convert(&x), c.expected);
        // Holds for the saturating cases as well: a conversion to an integer clamps silently, so a
        // caller cannot learn from g_error that the value was out of range.
        EXPECT_EQ(g_error, 0);
    }
}

TEST(Conversions, ToUint16) {
    // The fraction is dropped, not rounded, so 65535.99 still fits. Anything from 65536 up gives
    // 0xFFFF, and negative values give 0 instead of wrapping.
    const ToCase<uint16_t> cases[] = {
        {"3D 0A D7 A3 70 FD FF FF 07 40", 65535},  /* 65535.99 */
        {"00 00 00 00 00 00 00 00 08 40", 0xFFFF}, /* 65536 */
        {"00 00 00 00 00 00 24 F4 09 40", 0xFFFF}, /* 10^6 */
        {kMax, 0xFFFF},
        {"00 00 00 00 00 00 00 80 07 40", 32768},
        {"00 00 00 00 00 00 E4 C0 06 40", 12345},
        {"00 00 00 00 00 00 00 A0 00 40", 2}, /* 2.5 */
        {"00 00 00 00 00 00 00 40 00 40", 1}, /* 1.5 */
        {"00 00 00 00 00 00 00 00 00 40", 1},
        {"10 58 39 B4 C8 76 BE FF FF 3F", 0}, /* 0.999 */
        {kSmallest, 0},
        {"00 00 00 00 00 00 00 C0 00 C0", 0}, /* -3 */
        {"00 00 00 00 00 00 00 80 FF BF", 0}, /* -0.5 */
        {kNegMax, 0},
        {kZero, 0},
        {kNegZero, 0},
        {kStrayZero, 0},
    };
    expect_to(real_to_uint16, cases);
}

TEST(Conversions, ToInt16TruncatesTowardZeroAndSaturates) {
    // The limits are not symmetric: 32768 saturates to 32767, while -32768 is in range and
    // -32768.9 truncates to it. The low 16 bits of -65536 are all zero, so a conversion that
    // merely kept those bits would return 0.
    const ToCase<int16_t> cases[] = {
        {"00 00 00 00 00 00 FF 7F 07 40", 32767}, /* 32767.5 */
        {"00 00 00 00 00 00 00 80 07 40", 32767}, /* 32768 */
        {"00 00 00 00 00 00 40 9C 07 40", 32767}, /* 40000 */
        {kMax, 32767},
        {"00 00 00 00 00 00 E4 C0 06 40", 12345},
        {"CD CC CC CC CC CC CC AC 00 C0", -2},     /* -2.7 */
        {"9A 99 99 99 99 99 99 19 FF BF", 0},      /* -0.3 */
        {"00 00 00 00 00 00 FE 7F 07 C0", -32767}, /* -32767 */
        {"00 00 00 00 00 00 00 80 07 C0", -32768}, /* -32768 */
        {"66 66 66 66 66 E6 00 80 07 C0", -32768}, /* -32768.9 */
        {"00 00 00 00 00 00 40 9C 07 C0", -32768}, /* -40000 */
        {"00 00 00 00 00 00 00 00 08 C0", -32768}, /* -65536 */
        {kNegMax, -32768},
        {kZero, 0},
        {kNegZero, 0},
        {kStrayZero, 0},
    };
    expect_to(real_to_int16, cases);
}

TEST(Conversions, ToInt32TruncatesTowardZeroAndSaturates) {
    // 2^32 and 2^40 have 32 zero low bits, so dropping the high part would yield 0 instead of the
    // limit. -32768.5 lies just past the int16 range and must not be clamped there.
    const ToCase<int32_t> cases[] = {
        {"00 00 00 00 FF FF FF 7F 0F 40", 2147483647}, /* 2^31 - 1/2 */
        {"00 00 00 00 00 00 00 80 0F 40", 2147483647}, /* 2^31 */
        {"00 00 00 00 01 00 00 80 0F 40", 2147483647}, /* 2^31 + 1 */
        {"00 00 00 00 00 00 00 00 10 40", 2147483647}, /* 2^32 */
        {"00 00 00 00 00 00 00 00 14 40", 2147483647}, /* 2^40 */
        {kMax, 2147483647},
        {"9A 99 99 F9 FF F8 02 95 10 40", 2147483647}, /* 9999999999.9 */
        {"00 00 00 00 A0 A2 79 6B 0D 40", 123456789},
        {"00 00 00 00 00 00 00 00 08 40", 65536},
        {"00 00 00 00 00 80 00 80 07 C0", -32768},     /* -32768.5: past int16 */
        {"CD CC CC CC CC CC CC AC 00 C0", -2},         /* -2.7 */
        {"9A 99 99 99 99 99 99 19 FF BF", 0},          /* -0.3 */
        {kSmallest, 0},
        {"00 00 00 00 FE FF FF 7F 0F C0", -2147483647},
        {"00 00 00 00 00 00 00 80 0F C0", INT32_MIN},  /* -2^31 */
        {"66 66 66 E6 00 00 00 80 0F C0", INT32_MIN},  /* -2^31 - 0.9 */
        {"00 00 00 00 01 00 00 80 0F C0", INT32_MIN},  /* -2^31 - 1 */
        {"00 00 00 00 00 5E D0 B2 0F C0", INT32_MIN},  /* -3 * 10^9 */
        {kNegMax, INT32_MIN},
        {kZero, 0},
        {kNegZero, 0},
        {kStrayZero, 0},
    };
    expect_to(real_to_int32, cases);
}

// Every int32 survives the trip through a Real; where it fits 16 bits it gives the bytes of the
// 16-bit conversion, and the 16-bit conversion of it saturates.
TEST(Conversions, Int32RoundTripsAndAgreesWithInt16) {
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 rng(32);
    for (int i = 0; i < 20000; i++) {
        // Picks a bit length first so that small and large magnitudes turn up equally often; plain
        // 32-bit random numbers would rarely fit 16 bits and would seldom reach the comparison
        // with real_from_int16.
        int bits = static_cast<int>(rng() % 32);
        // Keeps the low bits + 1 bits: a draw of 0 leaves one bit, and 31 leaves all 32. The
        // 64-bit constant is needed for that last case, where 2 << 31 is 2^32.
        int32_t v = static_cast<int32_t>(rng() & ((uint64_t{2} << bits) - 1));
        // Negates in unsigned arithmetic, because v may be INT32_MIN, whose signed negation
        // overflows. It simply maps to itself here.
        if (rng() & 1) v = static_cast<int32_t>(0u - static_cast<uint32_t>(v));
        SCOPED_TRACE(v);
        Real x;
        real_from_int32(v, &x);
        ASSERT_EQ(real_to_int32(&x), v);
        if (v >= -32768 && v <= 32767) {
            Real y;
            real_from_int16(static_cast<int16_t>(v), &y);
            // Compares all ten bytes, not just the value, so the two conversions cannot differ in
            // unused fraction bits.
            ASSERT_EQ(x, y);
        }
        // Covers values in and out of range in one check: -5 must return as -5, and 40000 as
        // 32767.
        ASSERT_EQ(real_to_int16(&x), std::clamp<int32_t>(v, -32768, 32767));
    }
}

// ---- Scaling by two and negation -----------------------------------------------------------

TEST(Double, Table) {
    // Doubling adds one to the exponent and leaves the fraction alone. A zero must be left
    // untouched, since raising its exponent to 1 would make it nonzero. With exponent 0xFFFF there
    // is no room left, so the result becomes the largest magnitude with the same sign, and the old
    // fraction is lost.
    const InPlaceCase cases[] = {
        {"00 00 00 00 00 00 00 40 00 40", "00 00 00 00 00 00 00 C0 00 40", kQuiet}, /* 1.5 -> 3 */
        {"00 00 00 00 00 00 00 80 FF 3F", "00 00 00 00 00 00 00 00 00 40", kQuiet}, /* 0.5 -> 1 */
        {"00 00 00 00 00 00 00 00 00 C0", "00 00 00 00 00 00 00 80 00 C0", kQuiet}, /* -1 -> -2 */
        {kSmallest, "00 00 00 00 00 00 00 00 01 00", kQuiet},
        {"FF FF FF FF FF FF FF 7F FF 7F", kMax, kQuiet},
        {kStrayZero, kStrayZero, kQuiet},
        {kNegZero, kNegZero, kQuiet},
        {kMax, kMax, kRangeError},
        {kNegMax, kNegMax, kRangeError},
        {"00 00 00 00 00 00 00 80 FF 7F", kMax, kRangeError},    /* 2^32767 */
        {"00 00 00 00 00 00 00 80 FF FF", kNegMax, kRangeError}, /* -2^32767 */
    };
    for (const auto& c : cases) expect_in_place(real_double, c);
}

TEST(Halve, Table) {
    // Exponent 1 drops to 0, which already means zero, but the leftover bits must then be cleared.
    // An input that was zero beforehand keeps its stray bits. Underflow is not reported as a range
    // error.
    const InPlaceCase cases[] = {
        {"00 00 00 00 00 00 00 00 00 40", "00 00 00 00 00 00 00 80 FF 3F", kQuiet}, /* 1 -> 0.5 */
        {"00 00 00 00 00 00 00 80 00 40", "00 00 00 00 00 00 00 00 00 40", kQuiet}, /* 2 -> 1 */
        {"00 00 00 00 00 00 00 C0 00 C0", "00 00 00 00 00 00 00 40 00 C0", kQuiet}, /* -3 */
        {kMax, "FF FF FF FF FF FF FF 7F FF 7F", kQuiet},
        {kStrayZero, kStrayZero, kQuiet},
        {kSmallest, kZero, kQuiet},
        /* -2^-32767 (1 + 5 * 2^-63): a computed zero keeps no sign or fraction bit */
        {"05 00 00 00 00 00 00 80 00 80", kZero, kQuiet},
        {"FF FF FF FF FF FF FF FF 00 00", kZero, kQuiet},
    };
    for (const auto& c : cases) expect_in_place(real_halve, c);
}

TEST(Negate, TogglesTheSignOfNonzeroValuesOnly) {
    // A zero is returned bit for bit, so negation neither creates a negative zero from a plain one
    // nor removes the sign of an existing one.
    const InPlaceCase cases[] = {
        {"00 00 00 00 00 00 00 00 00 40", "00 00 00 00 00 00 00 00 00 C0", kQuiet},
        {"00 00 00 00 00 00 00 00 00 C0", "00 00 00 00 00 00 00 00 00 40", kQuiet},
        {kMax, kNegMax, kQuiet},
        {kSmallest, "00 00 00 00 00 00 00 80 00 80", kQuiet},
        {kZero, kZero, kQuiet},
        {kNegZero, kNegZero, kQuiet},
        {kStrayZero, kStrayZero, kQuiet},
        {"01 02 03 04 05 06 07 7F 00 00", "01 02 03 04 05 06 07 7F 00 00", kQuiet},
    };
    for (const auto& c : cases) expect_in_place(real_neg, c);
}

// ---- Significand primitives ----------------------------------------------------------------
// Each case gives x (changed in place), y (read only, where used), the incoming bit or carry,
// the expected x and the returned bit. Bit 7 of byte 7 and bytes 8, 9 of x carry marker values
// that must survive; those of y hold values that must be ignored.

using Primitive = uint8_t (*)(Real*, const Real*, uint8_t);

// One call of a primitive, with operands and results given as full ten-byte values so that changes
// outside the 63 fraction bits are noticed.
struct PrimitiveCase {
    const char* name;
    Primitive op;
    const char* x;
    const char* y;
    // The bit shifted in, or the carry into an addition; the wrappers for subtraction, increment
    // and negation ignore it.
    uint8_t in;
    const char* expected;
    // What left the 63-bit fraction: the bit shifted out, the carry, or for subtraction the
    // borrow.
    uint8_t returned;
};

// The wrappers give primitives with different parameter lists one signature, so a single table can
// drive them all. They capture nothing, which lets them convert to function pointers, and their
// deduced return type must be exactly uint8_t for that to compile.
const Primitive shift_left = [](Real* x, const Real*, uint8_t in) {
    return mant_shift_left(x, in);
};
const Primitive shift_right = [](Real* x, const Real*, uint8_t in) {
    return mant_shift_right(x, in);
};
const Primitive add = [](Real* x, const Real* y, uint8_t in) { return mant_add(x, y, in); };
// mant_sub takes no incoming borrow, so the third argument is dropped.
const Primitive sub = [](Real* x, const Real* y, uint8_t) { return mant_sub(x, y); };
const Primitive increment = [](Real* x, const Real*, uint8_t) { return mant_increment(x); };
const Primitive negate = [](Real* x, const Real*, uint8_t) { return mant_negate(x); };

// Fills the y column for primitives with a single operand; their wrappers do not pass it on.
constexpr const char* kNone = kZero;

// Arithmetic here is modulo 2^63. 2^62 + 2^62 leaves fraction 0 and carry 1, and 2^62 - (2^63 - 1)
// wraps to 2^62 + 1 with borrow 1. Negating 0 is the one negation that returns 1, as complementing
// and adding one carries out only there. Several cases appear with bit 7 of byte 7 both set and
// clear, because a carry must not run into that exponent bit, nor a shift pick it up. An incoming
// bit of 5 counts as a single one.
const PrimitiveCase kPrimitiveCases[] = {
    {"negate 0", negate, "00 00 00 00 00 00 00 80 A5 5A", kNone, 0, "00 00 00 00 00 00 00 80 A5 5A",
     1},
    {"negate 0", negate, "00 00 00 00 00 00 00 00 34 12", kNone, 0, "00 00 00 00 00 00 00 00 34 12",
     1},
    {"negate 1", negate, "01 00 00 00 00 00 00 80 34 12", kNone, 0, "FF FF FF FF FF FF FF FF 34 12",
     0},
    {"negate 1", negate, "01 00 00 00 00 00 00 00 34 12", kNone, 0, "FF FF FF FF FF FF FF 7F 34 12",
     0},
    {"negate 2^62", negate, "00 00 00 00 00 00 00 40 00 00", kNone, 0,
     "00 00 00 00 00 00 00 40 00 00", 0},
    {"negate 2^63-1", negate, "FF FF FF FF FF FF FF FF 00 00", kNone, 0,
     "01 00 00 00 00 00 00 80 00 00", 0},
    {"negate 256", negate, "00 01 00 00 00 00 00 00 00 00", kNone, 0,
     "00 FF FF FF FF FF FF 7F 00 00", 0},

    {"increment 2^63-1", increment, "FF FF FF FF FF FF FF FF 12 34", kNone, 0,
     "00 00 00 00 00 00 00 80 12 34", 1},
    {"increment 2^63-1", increment, "FF FF FF FF FF FF FF 7F 12 34", kNone, 0,
     "00 00 00 00 00 00 00 00 12 34", 1},
    {"increment 2^62-1", increment, "FF FF FF FF FF FF FF BF 12 34", kNone, 0,
     "00 00 00 00 00 00 00 C0 12 34", 0},
    {"increment 255", increment, "FF 00 00 00 00 00 00 80 00 00", kNone, 0,
     "00 01 00 00 00 00 00 80 00 00", 0},
    {"increment 2^63-2", increment, "FE FF FF FF FF FF FF FF 00 00", kNone, 0,
     "FF FF FF FF FF FF FF FF 00 00", 0},

    {"add 2^63-1 + 1", add, "FF FF FF FF FF FF FF FF 12 34", "01 00 00 00 00 00 00 80 FF FF", 0,
     "00 00 00 00 00 00 00 80 12 34", 1},
    {"add 2^63-1 + 1 + 1", add, "FF FF FF FF FF FF FF 7F 12 34", "01 00 00 00 00 00 00 80 FF FF", 1,
     "01 00 00 00 00 00 00 00 12 34", 1},
    {"add 2^62 + 2^62", add, "00 00 00 00 00 00 00 C0 00 00", "00 00 00 00 00 00 00 40 00 00", 0,
     "00 00 00 00 00 00 00 80 00 00", 1},
    {"add ignores y's exponent bit", add, "00 00 00 00 00 00 00 00 00 00",
     "00 00 00 00 00 00 00 80 FF FF", 0, "00 00 00 00 00 00 00 00 00 00", 0},
    {"add carries through the bytes", add, "FF FF FF FF FF FF FF 00 00 00",
     "01 00 00 00 00 00 00 00 00 00", 0, "00 00 00 00 00 00 00 01 00 00", 0},
    {"add 3 + 5 + 1", add, "03 00 00 00 00 00 00 80 AA 55", "05 00 00 00 00 00 00 80 55 AA", 1,
     "09 00 00 00 00 00 00 80 AA 55", 0},

    {"sub 0 - 1", sub, "00 00 00 00 00 00 00 80 12 34", "01 00 00 00 00 00 00 80 FF FF", 0,
     "FF FF FF FF FF FF FF FF 12 34", 1},
    {"sub 5 - 3", sub, "05 00 00 00 00 00 00 00 12 34", "03 00 00 00 00 00 00 80 FF FF", 0,
     "02 00 00 00 00 00 00 00 12 34", 0},
    {"sub x - x", sub, "12 34 56 78 9A BC DE 7F 00 00", "12 34 56 78 9A BC DE FF 00 00", 0,
     "00 00 00 00 00 00 00 00 00 00", 0},
    {"sub ignores y's exponent bit", sub, "00 00 00 00 00 00 00 00 00 00",
     "00 00 00 00 00 00 00 80 FF FF", 0, "00 00 00 00 00 00 00 00 00 00", 0},
    {"sub borrows through the bytes", sub, "00 00 00 00 00 00 00 01 00 00",
     "01 00 00 00 00 00 00 00 00 00", 0, "FF FF FF FF FF FF FF 00 00 00", 0},
    {"sub 2^62 - (2^63-1)", sub, "00 00 00 00 00 00 00 40 00 00", "FF FF FF FF FF FF FF 7F 00 00",
     0, "01 00 00 00 00 00 00 40 00 00", 1},

    {"shift left 2^62 in 1", shift_left, "00 00 00 00 00 00 00 C0 12 34", kNone, 1,
     "01 00 00 00 00 00 00 80 12 34", 1},
    {"shift left 2^62 in 1", shift_left, "00 00 00 00 00 00 00 40 12 34", kNone, 1,
     "01 00 00 00 00 00 00 00 12 34", 1},
    {"shift left keeps the exponent bit", shift_left, "00 00 00 00 00 00 00 80 00 00", kNone, 0,
     "00 00 00 00 00 00 00 80 00 00", 0},
    {"shift left across bytes", shift_left, "80 00 00 00 00 00 80 00 00 00", kNone, 0,
     "00 01 00 00 00 00 00 01 00 00", 0},
    {"shift left all ones", shift_left, "FF FF FF FF FF FF FF 7F 00 00", kNone, 0,
     "FE FF FF FF FF FF FF 7F 00 00", 1},

    {"shift right 1 in 1", shift_right, "01 00 00 00 00 00 00 80 12 34", kNone, 1,
     "00 00 00 00 00 00 00 C0 12 34", 1},
    {"shift right 1 in 1", shift_right, "01 00 00 00 00 00 00 00 12 34", kNone, 1,
     "00 00 00 00 00 00 00 40 12 34", 1},
    {"shift right nonzero bit_in", shift_right, "00 00 00 00 00 00 00 00 00 00", kNone, 5,
     "00 00 00 00 00 00 00 40 00 00", 0},
    {"shift right keeps the exponent bit", shift_right, "00 00 00 00 00 00 00 80 00 00", kNone, 0,
     "00 00 00 00 00 00 00 80 00 00", 0},
    {"shift right across bytes", shift_right, "00 01 00 00 00 00 00 01 00 00", kNone, 0,
     "80 00 00 00 00 00 80 00 00 00", 0},
    {"shift right all ones", shift_right, "FF FF FF FF FF FF FF FF 00 00", kNone, 0,
     "FF FF FF FF FF FF FF BF 00 00", 1},
};

// The names repeat between cases, so the trace adds both operands to identify the failing row.
TEST(Significand, PrimitivesTable) {
    for (const auto& c : kPrimitiveCases) {
        SCOPED_TRACE(std::string(c.name) + ": x = " + c.x + ", y = " + c.y);
        Real x = R(c.x);
        const Real y = R(c.y);
        // The primitive gets a copy, and the untouched y is kept to compare with afterwards, which
        // shows that the second operand is not written to.
        Real y_copy = y;
        EXPECT_EQ(c.op(&x, &y_copy, c.in), c.returned);
        EXPECT_EQ(x, R(c.expected));
        EXPECT_EQ(y_copy, y);
    }
}

} // namespace
