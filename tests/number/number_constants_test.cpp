// Working constants and decimal tables, and the integer part (real_trunc, real_floor).
// The tables are checked against their known bytes and against the same construction done with
// wide integers: every square and product rounded to nearest (halfway away from zero), every
// reciprocal rounded likewise.
#include <gtest/gtest.h>

#include <cstring>

#include "support/number_cases.h"

namespace {

// The product of two 64-bit significands needs up to 128 bits, so the expected values in this file
// are worked out in one wide integer, apart from the byte-wise library arithmetic under test.
// __extension__ keeps pedantic builds from warning about the non-standard type.
__extension__ typedef unsigned __int128 u128;

// A number taken apart: the exponent keeps its bias of 0x8000 and the significand has its leading
// one written out at bit 63, so the value is significand / 2^63 * 2^(exponent - 0x8000).
struct Parts {
    int sign;
    int32_t exponent;
    uint64_t significand;
};

// Meant for nonzero input only: a zero has no leading one, yet would come back with significand
// 2^63 and exponent 0.
Parts parts(const Real& x) {
    uint64_t f = 0;
    for (int i = 7; i >= 0; i--) f = (f << 8) | x.b[i];
    // The 16 exponent bits straddle three bytes. For 10 the bytes 7 to 9 are 20|80, 01, 40, which
    // gives 0x8000 | 2 | 1 = 0x8003, that is 2^3.
    const int exponent = ((x.b[9] & 0x7F) << 9) | (x.b[8] << 1) | (x.b[7] >> 7);
    // Bit 63 of f still holds the lowest exponent bit here; the OR replaces it with the leading
    // one, whichever value it had.
    return {x.b[9] >> 7, exponent, f | 0x8000000000000000u};
}

// Rounds significand / 2^63 * 2^(exponent - 0x8000) for a significand in [2^63, 2^64].
Real assemble(int sign, int32_t exponent, u128 significand) {
    // Rounding up an all-ones significand gives exactly 2^64. Halving it to 2^63 and raising the
    // exponent keeps the value and restores the leading one at bit 63.
    if (significand >> 64) {
        significand >>= 1;
        exponent++;
    }
    // Exponent 0 means zero and 16 bits end at 0xFFFF, so an expected value outside this range
    // could not be stored and would make the comparison meaningless.
    EXPECT_GT(exponent, 0);
    EXPECT_LE(exponent, 0xFFFF);
    Real x{};
    const uint64_t f = static_cast<uint64_t>(significand) & 0x7FFFFFFFFFFFFFFFu;
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(f >> (8 * i));
    x.b[7] |= static_cast<uint8_t>((exponent & 1) << 7);
    x.b[8] = static_cast<uint8_t>(exponent >> 1);
    x.b[9] = static_cast<uint8_t>(((exponent >> 9) & 0x7F) | (sign << 7));
    return x;
}

// Multiplies the significands exactly and rounds once. Both lie in [2^63, 2^64), so p lies in
// [2^126, 2^128) and its top bit decides how far to shift. For 10 * 10, p is 1.5625 * 2^126, so
// the second return applies: 0x8003 + 0x8003 - 0x8000 = 0x8006, that is 1.5625 * 2^6 = 100.
Real rounded_product(const Real& a, const Real& b) {
    const Parts pa = parts(a), pb = parts(b);
    const u128 p = static_cast<u128>(pa.significand) * pb.significand;
    const int32_t e = pa.exponent + pb.exponent;
    // Adding the first dropped bit rounds to nearest with halves away from zero. The bias is
    // counted twice in e; this branch takes off one less than 0x8000 because the product of the
    // significands is 2 or more.
    if (p >> 127) return assemble(pa.sign ^ pb.sign, e - 0x7FFF, (p >> 64) + ((p >> 63) & 1));
    return assemble(pa.sign ^ pb.sign, e - 0x8000, (p >> 63) + ((p >> 62) & 1));
}

// 1 / b for b not a power of two: 2^128 / significand lies strictly between 2^64 and 2^65.
Real rounded_reciprocal(const Real& b) {
    const Parts pb = parts(b);
    // Dividing 2^128 - 1 instead of 2^128, which does not fit, gives the same floor unless the
    // divisor divides 2^128. Only a power of two does that, hence the precondition.
    const u128 q = ~static_cast<u128>(0) / pb.significand; /* floor(2^128 / m), m odd times 2^k */
    // q has one bit more than a significand, and that bit does the rounding. For 10 the exponent
    // is 0xFFFF - 0x8003 = 0x7FFC, matching 0.1 = 1.6 * 2^-4.
    return assemble(pb.sign, 0xFFFF - pb.exponent, (q >> 1) + (q & 1));
}

// Loads the tables before each test that uses it, so no such test depends on what an earlier one
// left in the global constants.
class WorkingConstants : public ::testing::Test {
  protected:
    void SetUp() override {
        load_working_constants();
    }
};

TEST_F(WorkingConstants, FixedConstants) {
    EXPECT_EQ(c_one, R(kOne));
    EXPECT_EQ(c_minus_one, R(kMinusOne));
    EXPECT_EQ(c_round[0], R(kHalf));
    EXPECT_EQ(c_two, R("00 00 00 00 00 00 00 80 00 40"));
    EXPECT_EQ(c_ten, R(kTen));
    EXPECT_EQ(c_three_quarters, R("00 00 00 00 00 00 00 C0 FF 3F"));
    EXPECT_EQ(c_tenth, R(kTenth));
    // These compare addresses, not values: the named constants must be the table entries
    // themselves, so that filling c_pow10 also sets them.
    EXPECT_EQ(&c_one, &c_pow10[14]);
    EXPECT_EQ(&c_ten, &c_pow10[15]);
    EXPECT_EQ(&c_tenth, &c_pow10[13]);
}

// Checks against literal bytes, so an error shared by the library and the wide-integer model would
// still show up. Entry k from 15 up is 10^(2^(k - 15)); for example entry 18 is 10^(2^3) = 10^8.
TEST_F(WorkingConstants, PowersOfTenNextToOne) {
    const char* const expected[] = {
        "5B E1 4D C4 BE 94 95 66 E5 3F", /* 9: 10^-16 */
        "FD CE 61 84 11 77 CC AB F2 3F", /* 10: 10^-8 */
        "2C 65 19 E2 58 17 B7 51 F9 3F", /* 11: 10^-4 */
        "0A D7 A3 70 3D 0A D7 A3 FC 3F", /* 12: 10^-2 */
        kTenth,                          /* 13 */
        kOne,                            /* 14 */
        kTen,                            /* 15 */
        "00 00 00 00 00 00 00 48 03 40", /* 16: 10^2 */
        "00 00 00 00 00 00 40 9C 06 40", /* 17: 10^4 */
        "00 00 00 00 00 20 BC 3E 0D 40", /* 18: 10^8 */
        "00 00 00 04 BF C9 1B 8E 1A 40", /* 19: 10^16 */
        "9E B5 70 2B A8 AD C5 1D 35 40", /* 20: 10^16 squared */
    };
    for (int k = 9; k <= 20; k++) EXPECT_EQ(c_pow10[k], R(expected[k - 9])) << "entry " << k;
}

TEST_F(WorkingConstants, PowersOfTenFollowTheirConstruction) {
    Real expected[29];
    expected[13] = R(kTenth);
    expected[14] = R(kOne);
    expected[15] = R(kTen);
    EXPECT_EQ(rounded_reciprocal(expected[15]), expected[13]);
    for (int k = 16; k <= 28; k++) {
        // Squares the already rounded predecessor, not an exact power, so rounding errors carry
        // forward exactly as the table must carry them. A more accurate way of computing an entry
        // could fail here.
        expected[k] = rounded_product(expected[k - 1], expected[k - 1]);
        // Entries mirror around 14: k = 16 gives entry 12, 10^-2, and k = 28 gives entry 0,
        // 10^-8192. Each is the reciprocal of the rounded power.
        expected[28 - k] = rounded_reciprocal(expected[k]);
    }
    for (int k = 0; k <= 28; k++) EXPECT_EQ(c_pow10[k], expected[k]) << "entry " << k;

    // A square that overflowed would saturate at exponent 0xFFFF and a reciprocal that underflowed
    // would have exponent 0, so the two ends of the table must stay clear of both.
    EXPECT_LT(real_exponent(&c_pow10[28]), 0xFFFF);
    EXPECT_GT(real_exponent(&c_pow10[0]), 0);
    for (int k = 1; k <= 28; k++)
        EXPECT_GT(real_exponent(&c_pow10[k]), real_exponent(&c_pow10[k - 1]));
}

TEST_F(WorkingConstants, RoundingHalvesFollowTheirConstruction) {
    Real expected = R(kHalf);
    EXPECT_EQ(c_round[0], expected);
    for (int k = 1; k <= 20; k++) {
        // Entry k is 0.5 * 10^-k, reached by k successive rounded multiplications by 0.1, so the
        // errors accumulate step by step here too.
        expected = rounded_product(R(kTenth), expected);
        EXPECT_EQ(c_round[k], expected) << "entry " << k;
    }
    EXPECT_EQ(c_round[1], R("CD CC CC CC CC CC CC CC FD 3F")); /* 0.05, an exact half of 0.1 */
}

TEST(WorkingConstantsInit, LeavesTheErrorStateAndDoesNotDependOnFormerContents) {
    load_working_constants();
    Real pow10[29], round[21];
    std::memcpy(pow10, c_pow10, sizeof pow10);
    std::memcpy(round, c_round, sizeof round);

    // Starting from 0 exposes a range error raised during construction, which would store 1;
    // starting from 2 shows that a held value is not cleared.
    for (uint8_t before : {0, 2}) {
        // Also overwrites c_one, c_ten and c_tenth, which are entries of this array.
        // Initialisation must therefore rebuild its own starting values.
        for (Real& x : c_pow10) x = R(kGarbage);
        for (Real& x : c_round) x = R(kGarbage);
        c_minus_one = c_two = c_three_quarters = R(kGarbage);
        g_error = before;
        init_working_constants();
        EXPECT_EQ(g_error, before);
        for (int k = 0; k <= 28; k++) EXPECT_EQ(c_pow10[k], pow10[k]) << "c_pow10 " << k;
        for (int k = 0; k <= 20; k++) EXPECT_EQ(c_round[k], round[k]) << "c_round " << k;
        EXPECT_EQ(c_minus_one, R(kMinusOne));
        EXPECT_EQ(c_two, R("00 00 00 00 00 00 00 80 00 40"));
        EXPECT_EQ(c_three_quarters, R("00 00 00 00 00 00 00 C0 FF 3F"));
    }
    // The last pass leaves 2 in the global, which would otherwise be carried into later tests.
    g_error = 0;
}

// ---- Integer part --------------------------------------------------------------------------

const InPlaceCase kTruncCases[] = {
    {"00 00 00 00 00 00 00 40 00 C0", kMinusOne, kQuiet},                       /* -1.5 */
    {"00 00 00 00 00 00 00 C0 FF 3F", kZero, kQuiet},                           /* 0.75 */
    {"00 00 00 00 00 00 00 C0 FF BF", kZero, kQuiet},                           /* -0.75 */
    {"00 00 00 00 00 00 00 A0 00 40", "00 00 00 00 00 00 00 80 00 40", kQuiet}, /* 2.5 */
    {"01 00 00 00 00 00 00 00 00 40", kOne, kQuiet},                            /* 1 + 2^-63 */
    {kOne, kOne, kQuiet},
    {kSmallest, kZero, kQuiet},
    {kNegZero, kZero, kQuiet},
    {kStrayZero, kZero, kQuiet},
    {kMax, kMax, kQuiet},
    {kNegMax, kNegMax, kQuiet},
    /* fraction all ones, n bits above the binary point */
    {"FF FF FF FF FF FF FF 7F 00 C0", kMinusOne, kQuiet},                       /* n = 0 */
    {"FF FF FF FF FF FF FF FF 00 C0", "00 00 00 00 00 00 00 C0 00 C0", kQuiet}, /* 1 */
    {"FF FF FF FF FF FF FF FF 03 40", "00 00 00 00 00 00 00 FF 03 40", kQuiet}, /* 7 */
    {"FF FF FF FF FF FF FF 7F 04 C0", "00 00 00 00 00 00 80 7F 04 C0", kQuiet}, /* 8 */
    {"FF FF FF FF FF FF FF FF 04 40", "00 00 00 00 00 00 C0 FF 04 40", kQuiet}, /* 9 */
    {"FF FF FF FF FF FF FF FF 1B C0", "00 FF FF FF FF FF FF FF 1B C0", kQuiet}, /* 55 */
    {"FF FF FF FF FF FF FF 7F 1C 40", "80 FF FF FF FF FF FF 7F 1C 40", kQuiet}, /* 56 */
    {"FF FF FF FF FF FF FF FF 1C C0", "C0 FF FF FF FF FF FF FF 1C C0", kQuiet}, /* 57 */
    {"FF FF FF FF FF FF FF 7F 1F 40", "FE FF FF FF FF FF FF 7F 1F 40", kQuiet}, /* 62 */
    {"FF FF FF FF FF FF FF FF 1F C0", "FF FF FF FF FF FF FF FF 1F C0", kQuiet}, /* 63 */
    {"01 00 00 00 00 00 00 00 20 40", "01 00 00 00 00 00 00 00 20 40", kQuiet}, /* 64 */
};

// Negative values with a fraction must go one below their truncation. -3 - 2^-62 truncates to -3
// and must end at -4, where the exponent changes as well; even the smallest negative magnitude,
// which truncates to zero, must give -1.
const InPlaceCase kFloorCases[] = {
    {"00 00 00 00 00 00 00 40 00 C0", "00 00 00 00 00 00 00 80 00 C0", kQuiet}, /* -1.5 -> -2 */
    {"00 00 00 00 00 00 00 80 00 C0", "00 00 00 00 00 00 00 80 00 C0", kQuiet}, /* -2 */
    {"00 00 00 00 00 00 00 80 FF BF", kMinusOne, kQuiet},                       /* -0.5 */
    {"00 00 00 00 00 00 00 40 00 40", kOne, kQuiet},                            /* 1.5 */
    {"00 00 00 00 00 00 00 80 FF 3F", kZero, kQuiet},                           /* 0.5 */
    {"01 00 00 00 00 00 00 C0 00 C0", "00 00 00 00 00 00 00 00 01 C0", kQuiet}, /* -3 - 2^-62 */
    {"00 00 00 00 00 00 00 A0 00 40", "00 00 00 00 00 00 00 80 00 40", kQuiet}, /* 2.5 */
    {"00 00 00 00 00 00 00 80 00 80", kMinusOne, kQuiet},                       /* -2^-32767 */
    /* -(2^63 - 0.5) -> -2^63 */
    {"FF FF FF FF FF FF FF 7F 1F C0", "00 00 00 00 00 00 00 80 1F C0", kQuiet},
    {"00 00 00 00 00 00 00 80 1F C0", "00 00 00 00 00 00 00 80 1F C0", kQuiet},
    {kNegMax, kNegMax, kQuiet},
    {kMax, kMax, kQuiet},
    /* zeros, also with a sign bit: the truncation leaves zero and nothing is subtracted */
    {kZero, kZero, kQuiet},
    {kNegZero, kZero, kQuiet},
    {kStrayZero, kZero, kQuiet},
};

TEST(Trunc, Table) {
    for (const auto& c : kTruncCases) expect_in_place(real_trunc, c);
}

// Runs in the fixture so that the constants are loaded before real_floor is called, while the
// truncation table above runs without that setup.
TEST_F(WorkingConstants, FloorTable) {
    for (const auto& c : kFloorCases) expect_in_place(real_floor, c);
}

} // namespace
