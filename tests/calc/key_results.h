// The results of the keys beyond the basic set (CALC_KEYS, CALC_TIME) as the display shows them,
// one table for every engine that has the keys: the full one and that of 32 KB parts, whose
// number entry and display digits come from other functions but must show the same.
#pragma once

#include <ostream>

#include "calc_fixture.h"

namespace {

struct Shown {
    const char* line;
    const char* x; // the display of X afterwards
    const char* y; // of Y
};

// The line names the case in the test list.
inline void PrintTo(const Shown& c, std::ostream* os) {
    *os << c.line;
}

class KeyResults : public Calculator, public ::testing::WithParamInterface<Shown> {};

TEST_P(KeyResults, ShowTheExpectedXAndY) {
    const Shown& s = GetParam();
    run(s.line);
    EXPECT_EQ(display(), shown(s.x)) << s.line;
    EXPECT_EQ(std::string(calc_register(&c, 1)), shown(s.y)) << s.line;
}

INSTANTIATE_TEST_SUITE_P(Calculator, KeyResults, ::testing::Values(
    // the percent keys keep the base in Y
    Shown{"200 enter 15 %", "30", "200"},
    Shown{"50 enter 60 %ch", "20", "50"},
    Shown{"80 enter 60 %ch", "-25", "80"},
    Shown{"50 enter 20 %t", "40", "50"},
    // mod: floored, the sign of x; drops Y
    Shown{"9 enter 7 enter 3 mod", "1", "9"},
    Shown{"-7 enter 3 mod", "2", "0"},
    Shown{"7 enter -3 mod", "-2", "0"},
    Shown{"-7 enter -3 mod", "-1", "0"},
    Shown{"6 enter 3 mod", "0", "0"},
    Shown{"-6 enter 3 mod", "0", "0"},
    Shown{"5.5 enter 2 mod", "1.5", "0"},
    Shown{"5.5 enter -2 mod", "-0.5", "0"},
    Shown{"2 enter 7 mod", "2", "0"},
    Shown{"-2 enter 7 mod", "5", "0"},
    // H.MMSS and hours
    Shown{"1.3 hms>", "1.5", "0"},
    Shown{"1.5 >hms", "1.3", "0"},
    Shown{"3 1/x >hms", "0.2", "0"},          // 1/3 hour is 20 minutes, not 0.1959999...
    Shown{"2 3 / >hms", "0.4", "0"},
    Shown{"1.5999999 hms>", "2.011110833333333", "0"}, // taken as typed: 59 min 99.99 s
    Shown{"-1.5 >hms", "-1.3", "0"},
    Shown{"-1.3 hms>", "-1.5", "0"},
    Shown{"0.003 hms>", "0.008333333333333333", "0"}, // 30 seconds
    Shown{"12.345678 hms> >hms", "12.345678", "0"},
    Shown{"0.9999999999999 >hms", "0.595999999999964", "0"},
    Shown{"0.99999999999999999 >hms", "1", "0"}, // 3599.99999999999996 s: 1 h at the last place
    Shown{"1.3 enter 2.45 hms+", "4.15", "0"},
    Shown{"4.15 enter 2.45 hms-", "1.3", "0"},
    Shown{"1.3 enter 2.45 hms-", "-1.15", "0"},
    Shown{"7 enter 0.5959 enter 0.0001 hms+", "1", "7"},
    // rolls and the register exchange
    Shown{"1 2 3 4 r^", "1", "4"},
    Shown{"1 2 3 4 r^ r^ r^ r^", "4", "3"},
    Shown{"1 2 3 4 r^ rdn", "4", "3"},
    Shown{"8 sto 3 5 x<> 3", "8", "8"},
    Shown{"8 sto 3 5 x<> 3 rcl 3", "5", "8"},
    Shown{"8 sto 3 5 x<> 3 6", "6", "8"},
    // aliases
    Shown{"-2.5 int", "-2", "0"},
    Shown{"-2.5 frac", "-0.5", "0"}));

} // namespace
