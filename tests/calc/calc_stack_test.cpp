// The calculator's four-level stack: lift and drop, ENTER and CLx turning the lift off,
// T duplicated on a drop, LAST X, CLEAR and the memory registers.
#include "calc_fixture.h"

namespace {

Real n(int16_t v) {
    return from_i16(v);
}

struct StackCase {
    const char* line;
    int16_t x, y, z, t;
};

// The line names the case in the test list.
void PrintTo(const StackCase& c, std::ostream* os) {
    *os << c.line;
}

class StackMoves : public Calculator, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackMoves, LeaveTheLevelsAsAClassicRpnStackDoes) {
    const StackCase& s = GetParam();
    run(s.line);
    EXPECT_EQ(x(), n(s.x));
    EXPECT_EQ(y(), n(s.y));
    EXPECT_EQ(z(), n(s.z));
    EXPECT_EQ(t(), n(s.t));
}

INSTANTIATE_TEST_SUITE_P(Calculator, StackMoves, ::testing::Values(
    // numbers push each other; ENTER copies X up and lets the next number replace it
    StackCase{"1 2 3 4", 4, 3, 2, 1},
    StackCase{"1 enter 2 enter 3 enter 4", 4, 3, 2, 1},
    StackCase{"1 2 3 4 5", 5, 4, 3, 2},
    StackCase{"7 enter", 7, 7, 0, 0},
    StackCase{"7 enter enter enter", 7, 7, 7, 7},
    StackCase{"1 enter 5 +", 6, 0, 0, 0},
    // the first number after start, clx or clear replaces X
    StackCase{"5", 5, 0, 0, 0},
    StackCase{"1 2 clx 5", 5, 1, 0, 0},
    StackCase{"1 2 3 4 clear 5", 5, 0, 0, 0},
    // two-argument words drop the stack and duplicate T
    StackCase{"1 2 3 4 +", 7, 2, 1, 1},
    StackCase{"1 2 3 4 - -", 3, 1, 1, 1},
    StackCase{"1 2 3 4 drop", 3, 2, 1, 1},
    StackCase{"1 2 3 4 rdn", 3, 2, 1, 4},
    StackCase{"1 2 3 4 rdn rdn rdn rdn", 4, 3, 2, 1},
    StackCase{"1 2 swap", 1, 2, 0, 0},
    StackCase{"1 2 x<>y -", 1, 0, 0, 0},
    // results, constants and recalls push the next number
    StackCase{"9 sqrt 2", 2, 3, 0, 0},
    StackCase{"6 sto 4 clx rcl 4 rcl 4", 6, 6, 0, 0},
    StackCase{"2 3 * lastx", 3, 6, 0, 0},
    StackCase{"5 2 - lastx +", 5, 0, 0, 0},
    StackCase{"1 2 3 4 rdn 5", 5, 3, 2, 1},
    // chs of X is neutral: after ENTER the next number still replaces X
    StackCase{"5 enter chs 3", 3, 5, 0, 0},
    StackCase{"5 enter chs", -5, 5, 0, 0}));

TEST_F(Calculator, ConstantsPushLikeNumbers) {
    run("5 enter pi");
    EXPECT_EQ(x(), c_pi);
    EXPECT_EQ(y(), n(5));
    run("e");
    EXPECT_EQ(x(), number("2.71828182845904523536028747135")); // e correctly rounded, not c_e
    EXPECT_EQ(y(), c_pi);
    EXPECT_EQ(z(), n(5));
}

TEST_F(Calculator, LastXHoldsTheArgumentOfTheLastFunction) {
    run("2 sqrt");
    EXPECT_EQ(c.last_x, n(2));
    run("10 3 /");
    EXPECT_EQ(c.last_x, n(3));
    run("4 enter 3 r>p");
    EXPECT_EQ(c.last_x, n(3));
    // words that only move the stack keep it
    run("swap rdn drop enter clx 5 sto 1 rcl 1 chs pi");
    EXPECT_EQ(c.last_x, n(3));
    run("clear");
    EXPECT_EQ(c.last_x, n(0));
}

TEST_F(Calculator, ChsLeavesZeroUnsigned) {
    run("0 enter chs");
    EXPECT_EQ(x(), n(0));
    EXPECT_EQ(display(), shown("0"));
}

TEST_F(Calculator, ClearKeepsTheMemoriesAndClregClearsThem) {
    run("5 sto 0 7 sto 9 clear");
    EXPECT_EQ(c.memory[0], n(5));
    EXPECT_EQ(c.memory[9], n(7));
    run("clreg");
    EXPECT_EQ(c.memory[0], n(0));
    EXPECT_EQ(c.memory[9], n(0));
}

TEST_F(Calculator, StoreArithmeticWorksOnTheRegister) {
    struct Case {
        const char* line;
        int16_t value;
    } cases[] = {
        {"10 sto 3 4 sto+ 3", 14},
        {"10 sto 3 4 sto- 3", 6},
        {"10 sto 3 4 sto* 3", 40},
        {"12 sto 3 4 sto/ 3", 3},
    };
    for (const Case& k : cases) {
        calc_init(&c);
        run(k.line);
        EXPECT_EQ(c.memory[3], n(k.value)) << k.line;
        EXPECT_EQ(x(), n(4)) << k.line;
    }
}

TEST_F(Calculator, StoreDivisionIsTheLibrarysQuotient) {
    run("2 sto 5 3 sto/ 5");
    Real q;
    Real two = n(2), three = n(3);
    real_div(&two, &three, &q);
    EXPECT_EQ(c.memory[5], q);
}

TEST_F(Calculator, RegisterWordsNeedARegisterNumber) {
    const char* bad = nullptr;
    const char* line = "1 rcl";
    EXPECT_EQ(calc_line(&c, line, &bad), CALC_ARGUMENT);
    EXPECT_EQ(bad, line + 2);
    for (const char* word : {"sto 10", "rcl x", "sto+ -1", "sto", "sto/ 1.5"})
        EXPECT_EQ(calc_word(&c, word), CALC_ARGUMENT) << word;
    EXPECT_EQ(x(), n(1));
    EXPECT_EQ(calc_word(&c, "sto 9"), CALC_OK);
    EXPECT_EQ(c.memory[9], n(1));
}

TEST_F(Calculator, RegistersAreFormattedByLevel) {
    run("fix 2 1 2 3 4 sto 7 sqrt");
    EXPECT_STREQ(calc_register(&c, 0), shown("2.00").c_str());
    EXPECT_STREQ(calc_register(&c, 1), shown("3.00").c_str());
    EXPECT_STREQ(calc_register(&c, 2), shown("2.00").c_str());
    EXPECT_STREQ(calc_register(&c, 3), shown("1.00").c_str());
    EXPECT_STREQ(calc_register(&c, 4), shown("4.00").c_str());
    EXPECT_STREQ(calc_register(&c, 17), shown("4.00").c_str());
    EXPECT_STREQ(calc_register(&c, 10), shown("0.00").c_str());
    EXPECT_STREQ(calc_register(&c, 5), shown("0.00").c_str());
    EXPECT_STREQ(calc_register(&c, 20), shown("0.00").c_str());
    EXPECT_EQ(display(), shown("2.00"));
}

} // namespace
