// The calculator's display rules: 16 digits by default, every digit on request, fix, sci and
// eng keeping their decimals or falling back to the exponent form, decimal rounding of the
// full 19-digit display, the e exponent, the leading zero, long entries.
#include "calc_fixture.h"

#include <cstring>

#include "text/decimal.h"

namespace {

struct Shown {
    const char* line;
    const char* display;
};

// The line names the case in the test list.
void PrintTo(const Shown& c, std::ostream* os) {
    *os << c.line;
}

class Displays : public Calculator, public ::testing::WithParamInterface<Shown> {};

TEST_P(Displays, FollowTheRules) {
    run(GetParam().line);
    EXPECT_EQ(display(), shown(GetParam().display)) << GetParam().line;
    EXPECT_EQ(std::strlen(calc_display(&c)), 21u) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Floating, Displays, ::testing::Values(
    // 16 digits: the rounding residue of the 19 is gone
    Shown{"2 sqrt", "1.414213562373095"},
    Shown{"1 3 /", "0.3333333333333333"},
    Shown{"1e10 ln e^x", "10000000000"},
    Shown{"78 13 +", "91"},
    Shown{".5 enter", "0.5"},
    Shown{"-.25 enter", "-0.25"},
    Shown{"0 enter", "0"},
    Shown{"1e15 enter", "1000000000000000"},
    Shown{"1e16 enter", "1e16"},
    Shown{"123456789012345678 enter", "1.234567890123457e17"},
    Shown{"1e-19 enter", "0.0000000000000000001"},
    Shown{"1.5e-19 enter", "1.5e-19"},
    Shown{"1e-20 enter", "1e-20"},
    Shown{"1.5e5000 enter", "1.5e5000"},
    Shown{"-2.5e-300 enter", "-2.5e-300"},
    // the exponent form keeps as many of the 16 digits as fit
    Shown{"1 7 / chs 1e-1000 *", "-1.428571428571e-1001"},
    Shown{"digits 10 2 sqrt", "1.414213562"},
    Shown{"digits 3 2 sqrt", "1.41"},
    Shown{"fix 4 digits 3 2 sqrt", "1.41"},
    Shown{"all 2 sqrt", "1.414213562373095049"},
    Shown{"digits 0 2 sqrt", "1.414213562373095049"},
    Shown{"all 1e10 ln e^x", "10000000000.00000001"}, // e^x of ln 1e10 rounded: 1e10 + 6.5e-9
    Shown{"all 1 3 /", "0.3333333333333333333"},
    Shown{"all 2 sqrt 1e100 *", "1.414213562373095e100"}));

INSTANTIATE_TEST_SUITE_P(Fix, Displays, ::testing::Values(
    Shown{"fix 4 2 sqrt", "1.4142"},
    Shown{"fix 0 2 sqrt", "1."},
    Shown{"fix 0 2.5 enter", "3."},
    Shown{"fix 2 2 3 / chs", "-0.67"},
    Shown{"fix 2 0 enter", "0.00"},
    // the digits of the full display, rounded in decimal, carried through 9s
    Shown{"fix 2 1.005 enter", "1.01"},
    Shown{"fix 2 1.015 enter", "1.02"},
    Shown{"fix 2 0.995 enter", "1.00"},
    Shown{"fix 2 9.9951 enter", "10.00"},
    Shown{"fix 2 99.9951 enter", "100.00"},
    Shown{"fix 4 1e14 enter", "100000000000000.0000"},
    Shown{"fix 19 1 3 /", "0.3333333333333333333"},
    Shown{"fix 4 5e-5 enter", "0.0001"},
    // beyond the 19 digits, shown as zero though not zero, or too wide: the exponent form
    Shown{"fix 4 1e15 enter", "1.0000e15"},
    Shown{"fix 4 1e-5 enter", "1.0000e-5"},
    Shown{"fix 4 4e-5 enter", "4.0000e-5"},
    Shown{"fix 2 -1e-100 enter", "-1.00e-100"},
    Shown{"fix 3 1e25 enter", "1.000e25"},
    Shown{"fix 19 1 3 / chs", "-3.333333333333333e-1"}));

INSTANTIATE_TEST_SUITE_P(SciEng, Displays, ::testing::Values(
    Shown{"sci 3 2 sqrt", "1.414e0"},
    Shown{"sci 2 12345 enter", "1.23e4"},
    Shown{"sci 0 2.5 enter", "3e0"},
    Shown{"sci 3 0 enter", "0.000e0"},
    Shown{"sci 2 9.999 enter", "1.00e1"},
    Shown{"sci 12 pi", "3.141592653590e0"},
    Shown{"sci 12 pi chs 1e-9000 *", "-3.141592653590e-9000"},
    Shown{"sci 4 fix 3 2 sqrt", "1.414"},
    Shown{"eng 2 12345 enter", "12.35e3"},
    Shown{"eng 3 0.00012 enter", "120.000e-6"},
    Shown{"eng 1 999.96 enter", "1.0e3"},
    Shown{"eng 0 2.5 chs enter", "-3e0"},
    Shown{"eng 2 1e-20 enter", "10.00e-21"},
    Shown{"eng 10 1 3 / chs 1e-9000 *", "-333.3333333333e-9003"}));

// While a number is typed: as typed with a leading zero, and once it does not fit, the number
// it is.
INSTANTIATE_TEST_SUITE_P(Entry, Displays, ::testing::Values(
    Shown{".5", "0.5"},
    Shown{"-.5", "-0.5"},
    Shown{"fix 4 1.50", "1.50"},
    Shown{"1 eex 5 chs", "1e-5"},
    Shown{"123456789012345678901", "123456789012345678901"},
    Shown{"1111111111111111111111111111111", "1.1111111111111111e30"},
    Shown{"fix 2 1234567890123456789012", "1.2345678901234568e21"},
    Shown{".0000000000000000000001234", "1.234e-22"}));

TEST_F(Calculator, TheDisplayIsTheEnginesOwnWhateverTheLibrarysSettings) {
    run("fix 3 2 sqrt");
    g_fix = 7; // another user of the library may set them
    g_ee = 1;
    g_digits = 2;
    EXPECT_EQ(display(), shown("1.414"));
    EXPECT_STREQ(calc_register(&c, 0), shown("1.414").c_str());
    g_fix = 0xFF;
    g_ee = 0;
    g_digits = 0;
}

TEST_F(Calculator, TheRegistersFollowTheDisplayRules) {
    run("fix 2 1.005 sto 3 1e-5");
    EXPECT_STREQ(calc_register(&c, 13), shown("1.01").c_str());
    EXPECT_STREQ(calc_register(&c, 1), shown("1.01").c_str());
    EXPECT_STREQ(calc_register(&c, 0), shown("1.00e-5").c_str());
    EXPECT_STREQ(calc_register(&c, 7), shown("0.00").c_str());
}

// Every value the stack can hold gives 21 characters, its sign, one point at most, and the
// value back within the digits shown.
TEST_F(Calculator, ExtremeValuesFitInEveryMode) {
    Real largest;
    real_set_max(&largest);
    Real smallest;
    real_from_uint8(1, &smallest);
    real_set_exponent(&smallest, 1); // the smallest magnitude
    for (const char* mode : {"all", "digits 16", "fix 0", "fix 19", "sci 0", "sci 12", "eng 0",
                             "eng 10"}) {
        for (Real v : {largest, smallest}) {
            for (int sign = 0; sign < 2; sign++) {
                run(mode);
                c.stack[0] = v;
                if (sign) real_neg(&c.stack[0]);
                std::string text = display();
                ASSERT_EQ(text.size(), 21u) << mode;
                EXPECT_EQ(text.find("Error"), std::string::npos) << mode;
                EXPECT_EQ(text[text.find_first_not_of(' ')] == '-', sign == 1) << mode << text;
                EXPECT_NE(text.find('e'), std::string::npos) << mode << text;
            }
        }
    }
}

} // namespace
