// The keys beyond the basic set: percentages, the floored remainder, rounding to the display,
// angle and time conversions, roll up, exchange with a register and undo; each word's
// result, stack effect and errors.
#include "calc_fixture.h"
#include "key_results.h"

#include <cstring>

#include "functions/powers.h"
#include "functions/trigonometry.h"

namespace {

TEST_F(Calculator, ModIsExactForHugeIntegers) {
    // y is the Real nearest 1e30, an integer m 2^e; its remainder by 7 follows from m mod 7
    // and 2^e mod 7 without any rounding.
    run("1e30 enter 7 mod");
    Real y = number("1e30");
    uint64_t m = 0;
    for (int i = 7; i >= 0; i--) m = m << 8 | y.b[i];
    m |= uint64_t(1) << 63;
    int e = ((y.b[9] & 0x7F) << 9 | y.b[8] << 1 | y.b[7] >> 7) - 0x8000 - 63;
    unsigned r = unsigned(m % 7);
    for (int i = 0; i < e; i++) r = r * 2 % 7;
    EXPECT_EQ(x(), from_i16(int16_t(r)));
    run("1e30 enter -7 mod");
    EXPECT_EQ(x(), from_i16(int16_t(r ? int(r) - 7 : 0)));
}

TEST_F(Calculator, RndStoresWhatTheDisplayShows) {
    run("fix 2 2 3 / rnd");
    EXPECT_EQ(x(), number("0.67"));
    Real two = number("2"), three = number("3"), third;
    real_div(&two, &three, &third);
    EXPECT_EQ(c.last_x, third) << "LAST X keeps the value before";
    // in every mode the value becomes that of the text shown, which stays as it was
    for (const char* mode : {"sci 2", "eng 1", "digits 3", "all", "fix 0", "digits 16"})
        for (const char* v : {"123456", "0.000123456", "pi", "2 3 /", "1e-30 3 /", "-7.25"}) {
            std::string line = std::string(mode) + " " + v + " enter drop";
            run(line.c_str());
            std::string before = display();
            run("rnd");
            EXPECT_EQ(display(), before) << line;
            EXPECT_EQ(x(), number(before.c_str() + before.find_first_not_of(' '))) << line;
        }
}

TEST_F(Calculator, AngleConversionsAreTheLibrarysCorrectlyRoundedOnes) {
    for (const char* v : {"180", "1", "-45.5", "1e-30", "1e30"}) {
        Real expect = number(v);
        real_convert_angle(&expect, 1, 0);
        run(v);
        run("d>r");
        EXPECT_EQ(x(), expect) << v;
        real_convert_angle(&expect, 0, 1);
        Real back = x();
        real_convert_angle(&back, 0, 1);
        run("r>d");
        EXPECT_EQ(x(), back) << v;
    }
    run("deg 1 d>r"); // the conversion is the same in every angle mode
    Real expect = number("1");
    real_convert_angle(&expect, 1, 0);
    EXPECT_EQ(x(), expect);
}

TEST_F(Calculator, KeysThatFailSayWhyAndKeepTheStack) {
    struct Case {
        const char* line;
        const char* message;
    };
    for (const Case& k : {Case{"5 enter 0 mod", "Error: division by zero"},
             Case{"0 enter 5 %ch", "Error: division by zero"},
             Case{"0 enter 5 %t", "Error: division by zero"},
             Case{"1e5000 enter 1e5000 %", "Error: overflow"}}) {
        calc_init(&c);
        run(k.line, CALC_RANGE);
        EXPECT_EQ(said(c), k.message) << k.line;
        EXPECT_EQ(display(), shown("Error")) << k.line;
    }
    run("5 enter 0 mod", CALC_RANGE);
    EXPECT_EQ(x(), from_i16(0));
    EXPECT_EQ(y(), from_i16(5));
    run("x<> 10", CALC_ARGUMENT);
    EXPECT_EQ(said(c), "x<> needs a register 0-9");
}

TEST_F(Calculator, UndoTakesBackTheLastLineAndThenRedoesIt) {
    run("1 enter 2 sto 4");
    run("+ 10 * sto 5 chs");
    EXPECT_EQ(x(), from_i16(-30));
    run("undo");
    EXPECT_EQ(x(), from_i16(2));
    EXPECT_EQ(y(), from_i16(1));
    EXPECT_EQ(c.memory[4], from_i16(2));
    EXPECT_EQ(c.memory[5], from_i16(0));
    run("undo"); // once more: the line again
    EXPECT_EQ(x(), from_i16(-30));
    EXPECT_EQ(c.memory[5], from_i16(30));
    EXPECT_EQ(c.last_x, from_i16(10));
}

TEST_F(Calculator, UndoFollowsKeysAndSkipsRefusedWords) {
    run("undo"); // nothing to undo: nothing changes
    EXPECT_EQ(x(), from_i16(0));
    run("7 enter");
    calc_entry(&c, '4');
    calc_entry(&c, '2');
    EXPECT_EQ(calc_word(&c, "undo"), CALC_OK);
    EXPECT_EQ(display(), shown("4")) << "the key before, 4 as typed";
    run("3 nosuchword", CALC_UNKNOWN); // 3 runs, then the line stops
    run("0 sqrt chs");
    run("undo");
    EXPECT_EQ(x(), from_i16(3));
    run("5 0 /", CALC_RANGE); // the division changed nothing, the 5 and 0 before it did
    run("undo");
    EXPECT_EQ(x(), from_i16(3));
    EXPECT_EQ(y(), from_i16(4));
}

TEST_F(Calculator, NewWordsAreKnownOnlyWithTheirArguments) {
    for (const char* w : {"%", "%ch", "%t", "mod", "rnd", "int", "frac", "d>r", "r>d", ">hms",
             "hms>", "hms+", "hms-", "r^", "x<> 1", "undo"})
        EXPECT_NE(calc_word(&c, w), CALC_UNKNOWN) << w;
    EXPECT_EQ(calc_word(&c, "x<>"), CALC_ARGUMENT);
    EXPECT_EQ(calc_word(&c, "mod 3"), CALC_ARGUMENT);
    EXPECT_EQ(said(c), "mod takes no argument");
}

} // namespace

namespace {

TEST_F(Calculator, AFrontEndThatRunsWordByWordUndoesWholeLines) {
    calc_undo_step(&c);
    calc_word(&c, "5");
    calc_undo_step(&c); // the line "9 sqrt", word by word
    calc_word(&c, "9");
    calc_word(&c, "sqrt");
    calc_undo_step(&c);
    calc_word(&c, "undo");
    EXPECT_EQ(x(), from_i16(5));
    calc_entry(&c, '7'); // keys too belong to the step begun last
    calc_entry(&c, '1');
    calc_word(&c, "undo");
    EXPECT_EQ(x(), from_i16(3)) << "back to the state the undo left behind";
}

} // namespace
