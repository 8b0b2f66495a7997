// The constant table as init_constants leaves it: the error state, the bytes that the
// construction must reach, and the relations between the slots that its order implies.
#include <gtest/gtest.h>

#include "check/constants.h"
#include "support/bytes.h"

namespace {

// Fills the constant table once for the suite, then checks the slots against fixed bytes and
// against one another. The error state is copied here straight after the construction, because the
// library calls that later tests make share the same g_error.
uint8_t error_after_init;

class Constants : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Cleared first, so that an error raised earlier is not taken for one of init_constants.
        g_error = 0;
        init_constants();
        error_after_init = g_error;
    }
};

// Multiplies by 2^by without rounding, which lets the callers compare for equality. The exponent
// is not range checked, so by must keep it within its field.
Real with_exponent_moved(Real x, int by) {
    real_set_exponent(&x, static_cast<uint16_t>(real_exponent(&x) + by));
    return x;
}

TEST_F(Constants, LeaveTheErrorStateClear) {
    EXPECT_EQ(0, error_after_init);
}

TEST_F(Constants, SlotsHoldTheirBytes) {
    // The bytes run from the lowest fraction byte up to the sign, and the top bit of the eighth
    // byte is the lowest exponent bit. So 1 ends in 00 00 40, 2 in 80 00 40 and 1/2 in 80 FF 3F,
    // while -1 differs from 1 only in its sign bit.
    struct Case {
        const char* name;
        const Real* slot;
        const char* bytes;
    } cases[] = {
        {"c_one", &c_one, "00 00 00 00 00 00 00 00 00 40"},
        {"c_minus_one", &c_minus_one, "00 00 00 00 00 00 00 00 00 C0"},
        {"c_round[0]", &c_round[0], "00 00 00 00 00 00 00 80 FF 3F"},
        {"c_two", &c_two, "00 00 00 00 00 00 00 80 00 40"},
        {"c_ten", &c_ten, "00 00 00 00 00 00 00 A0 01 40"},
        {"c_three_quarters", &c_three_quarters, "00 00 00 00 00 00 00 C0 FF 3F"},
        {"c_tenth", &c_tenth, "CD CC CC CC CC CC CC 4C FE 3F"},
        {"c_ln2", &c_ln2, "AB 79 CF D1 F7 17 72 B1 FF 3F"},
        {"c_inv_ln2", &c_inv_ln2, "BD F0 17 5C 29 3B AA 38 00 40"},
        {"c_ln10", &c_ln10, "16 AC A8 AA DD 8D 5D 93 00 40"},
        {"c_exp_max", &c_exp_max, "AB 79 CF D1 F7 17 72 31 07 40"},
        {"c_exp_min", &c_exp_min, "0C D6 DF A1 13 B5 70 31 07 C0"},
        {"c_e", &c_e, "9E 4A BB A2 58 54 F8 AD 00 40"},
        {"g_x", &g_x, "35 C2 68 21 A2 DA 0F 49 00 40"},
        {"c_pi", &c_pi, "35 C2 68 21 A2 DA 0F C9 00 40"},
        {"c_stirling[0]", &c_stirling[0], "AB AA AA AA AA AA AA 2A FE 3F"},
        {"c_stirling[1]", &c_stirling[1], "89 88 88 88 88 88 88 88 FD 3F"},
        {"c_stirling[2]", &c_stirling[2], "38 81 13 38 81 13 38 01 FF 3F"},
        {"c_stirling[3]", &c_stirling[3], "D7 D3 BF EE 42 25 8E 86 FF 3F"},
        {"c_stirling[4]", &c_stirling[4], "61 09 8F 60 80 96 79 01 00 40"},
        {"c_stirling[5]", &c_stirling[5], "49 DF DB D3 97 93 3C 42 00 40"},
        {"c_stirling[6]", &c_stirling[6], "8E EB F1 B5 AE 4E 3F 91 00 40"},
    };
    for (const Case& c : cases) EXPECT_EQ(R(c.bytes), *c.slot) << c.name;
}

TEST_F(Constants, MultiplesOfPiAreDoublings) {
    EXPECT_EQ(with_exponent_moved(g_x, 1), c_pi);
    EXPECT_EQ(with_exponent_moved(c_pi, 1), c_two_pi);
}

TEST_F(Constants, HalfLnTwoPiIsTheHalvedLogarithm) {
    Real t = c_two_pi;
    // The slot must carry the rounding of the library's own real_ln on the stored c_two_pi, which
    // need not give the Real nearest to the exact value.
    real_ln(&t);
    EXPECT_EQ(with_exponent_moved(t, -1), c_half_ln_two_pi);
}

TEST_F(Constants, Log2IsAQuotientNotAProduct) {
    Real q;
    // Multiplying by a stored 1/ln(10) would bring in a second rounding and could change the last
    // bit.
    real_div(&c_ln2, &c_ln10, &q);
    EXPECT_EQ(q, c_log2);
}

} // namespace
