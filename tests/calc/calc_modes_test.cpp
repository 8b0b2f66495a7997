// The angle modes, argument words, lines with their error reporting, and case (the display
// rules are tests/calc/calc_display_test.cpp).
#include "calc_fixture.h"

#include "functions/trigonometry.h"

namespace {

// The mode lives in the Calc, while the functions read the global g_angle. Overwriting the global
// after deg must have no effect: 0.5 is the sine of 30 only in degrees. The other two lines use a
// quarter turn in radians and a half turn in grads, whose results are exact.
TEST_F(Calculator, TheAngleModeIsTheEnginesOwn) {
    run("deg");
    g_angle = 0; // set elsewhere: the engine sets it again before every function
    run("30 sin");
    EXPECT_EQ(x(), number("0.5"));
    run("rad pi 2 / sin");
    EXPECT_EQ(x(), number("1"));
    run("grad 200 cos");
    EXPECT_EQ(x(), number("-1"));
}

// calc_word takes a word and its argument as one string, so surplus arguments fail too, even after
// a number ("12 3").
TEST_F(Calculator, ModeWordsNeedAValidArgument) {
    for (const char* word : {"fix", "fix 20", "sci x", "eng -1", "digits 100", "fix 4 5",
                             "fix 1.5", "sin 4", "12 3", "all 2"})
        EXPECT_EQ(calc_word(&c, word), CALC_ARGUMENT) << word;
    // None of the refused words may have switched the display mode on its way to failing.
    EXPECT_EQ(c.notation, 0);
    EXPECT_EQ(calc_word(&c, "  fix\t19 "), CALC_OK);
    EXPECT_EQ(c.places, 19);
    EXPECT_EQ(calc_word(&c, "digits 7"), CALC_OK);
    EXPECT_EQ(c.digits, 7);
    EXPECT_EQ(c.notation, 0) << "digits is the floating display";
    // The limits are tested from both sides: sci takes up to 12 and eng up to 10, one more is
    // refused.
    for (const char* word : {"sci 13", "eng 11"}) EXPECT_EQ(calc_word(&c, word), CALC_ARGUMENT);
    for (const char* word : {"sci 12", "eng 10"}) EXPECT_EQ(calc_word(&c, word), CALC_OK);
}

// The exponent letter is covered as well: 1E1 is 10, and 10 + 0.5 shows as 10.50 under Fix 2.
TEST_F(Calculator, WordsIgnoreCase) {
    run("DEG 30 SIN Fix 2 1E1 +");
    EXPECT_EQ(display(), shown("10.50"));
    run("PI");
    EXPECT_EQ(x(), c_pi);
}

TEST_F(Calculator, ALineStopsAtItsFirstBadWord) {
    const char* bad = nullptr;
    const char* line = "1 2\tfoo 3";
    EXPECT_EQ(calc_line(&c, line, &bad), CALC_UNKNOWN);
    // Offset 4 is the f of foo; the tab before it counts as one character.
    EXPECT_EQ(bad, line + 4);
    EXPECT_EQ(x(), number("2"));
    EXPECT_EQ(y(), number("1"));

    line = "4 fix 99 5";
    EXPECT_EQ(calc_line(&c, line, &bad), CALC_ARGUMENT);
    // For a bad argument the pointer goes to the word that takes it, fix at offset 2, not to the
    // 99.
    EXPECT_EQ(bad, line + 2);
    EXPECT_EQ(x(), number("4"));

    line = "6 fix";
    EXPECT_EQ(calc_line(&c, line, &bad), CALC_ARGUMENT);
    EXPECT_EQ(bad, line + 2);

    EXPECT_EQ(calc_line(&c, "", nullptr), CALC_OK);
    EXPECT_EQ(calc_line(&c, " \t ", nullptr), CALC_OK);
    EXPECT_EQ(calc_line(&c, "  sto 3 rcl   3 + ", nullptr), CALC_OK);
    // The 6 of "6 fix" ran before the line stopped, so sto 3 and rcl 3 give 6 + 6.
    EXPECT_EQ(x(), number("12"));
}

TEST_F(Calculator, EveryWordIsKnown) {
    for (const char* word : every_word) {
        calc_init(&c);
        // Gives two-operand words something to work on; a range error or a missing argument is
        // still acceptable, since only CALC_UNKNOWN fails.
        run("2 enter 1");
        EXPECT_NE(calc_word(&c, word), CALC_UNKNOWN) << word;
    }
}

TEST_F(Calculator, InitRestoresTheStartingState) {
    run("deg fix 3 digits 5 1 2 sto 4 3");
    calc_init(&c);
    EXPECT_EQ(c.angle, 0);
    EXPECT_EQ(c.notation, 0);
    EXPECT_EQ(c.digits, 16);
    EXPECT_EQ(c.memory[4], number("0"));
    EXPECT_EQ(display(), shown("0"));
    run("2 sqrt");
    EXPECT_EQ(display(), shown("1.414213562373095"));
}

} // namespace
