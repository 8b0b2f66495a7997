// The display modes (all, fix, sci, eng, digits), the angle modes, argument words, lines
// with their error reporting, and case.
#include "calc_fixture.h"

#include "functions/trigonometry.h"
#include "text/decimal.h"

namespace {

struct Shown {
    const char* line;
    const char* display;
};

class Displays : public Calculator, public ::testing::WithParamInterface<Shown> {};

TEST_P(Displays, FollowTheModes) {
    run(GetParam().line);
    EXPECT_EQ(display(), shown(GetParam().display)) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Calculator, Displays, ::testing::Values(
    Shown{"2 sqrt", "1.414213562373095049"},
    Shown{"fix 4 2 sqrt", "1.4142"},
    Shown{"fix 0 2 sqrt", "1."},
    Shown{"fix 2 2 3 / chs", "-0.67"},
    Shown{"sci 3 2 sqrt", "1.414+0"},
    Shown{"sci 2 12345 enter", "1.23+4"},
    Shown{"eng 2 12345 enter", "12.35+3"},
    Shown{"eng 3 0.00012 enter", "120.000-6"},
    Shown{"sci 4 fix 3 2 sqrt", "1.414"},
    Shown{"fix 3 all 2 sqrt", "1.414213562373095049"},
    Shown{"1 3 /", ".3333333333333333333"},
    Shown{"1e25 enter", "1+25"},
    Shown{"1e10 ln e^x", "9999999999.999999993"},
    Shown{"digits 12 1e10 ln e^x", "10000000000"},
    Shown{"digits 10 2 sqrt", "1.414213562"},
    Shown{"digits 3 fix 4 2 sqrt", "1.4100"},
    Shown{"digits 3 sci 5 2 sqrt", "1.41000+0"},
    Shown{"digits 0 2 sqrt", "1.414213562373095049"},
    Shown{"digits 19 2 sqrt", "1.414213562373095049"}));

TEST_F(Calculator, ModesSetTheLibrarysSettingsForEveryDisplay) {
    run("2 sqrt sci 5 digits 4 deg");
    calc_display(&c);
    EXPECT_EQ(g_ee, 1);
    EXPECT_EQ(g_fix, 5);
    EXPECT_EQ(g_eng, 0);
    EXPECT_EQ(g_digits, 4);
    EXPECT_EQ(g_angle, 1);
    // another front end may have changed them in between
    g_fix = 0xFF;
    g_ee = 0;
    g_digits = 0;
    EXPECT_EQ(display(), shown("1.41400+0"));
}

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

TEST_F(Calculator, ModeWordsNeedAValidArgument) {
    for (const char* word : {"fix", "fix 20", "sci x", "eng -1", "digits 100", "fix 4 5",
                             "fix 1.5", "sin 4", "12 3", "all 2"})
        EXPECT_EQ(calc_word(&c, word), CALC_ARGUMENT) << word;
    EXPECT_EQ(c.notation, 0);
    EXPECT_EQ(calc_word(&c, "  fix\t19 "), CALC_OK);
    EXPECT_EQ(c.places, 19);
    EXPECT_EQ(calc_word(&c, "digits 7"), CALC_OK);
    EXPECT_EQ(c.digits, 7);
}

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
    EXPECT_EQ(bad, line + 4);
    EXPECT_EQ(x(), number("2"));
    EXPECT_EQ(y(), number("1"));

    line = "4 fix 99 5";
    EXPECT_EQ(calc_line(&c, line, &bad), CALC_ARGUMENT);
    EXPECT_EQ(bad, line + 2);
    EXPECT_EQ(x(), number("4"));

    line = "6 fix";
    EXPECT_EQ(calc_line(&c, line, &bad), CALC_ARGUMENT);
    EXPECT_EQ(bad, line + 2);

    EXPECT_EQ(calc_line(&c, "", nullptr), CALC_OK);
    EXPECT_EQ(calc_line(&c, " \t ", nullptr), CALC_OK);
    EXPECT_EQ(calc_line(&c, "  sto 3 rcl   3 + ", nullptr), CALC_OK);
    EXPECT_EQ(x(), number("12"));
}

TEST_F(Calculator, EveryWordIsKnown) {
    for (const char* word : every_word) {
        calc_init(&c);
        run("2 enter 1");
        EXPECT_NE(calc_word(&c, word), CALC_UNKNOWN) << word;
    }
}

TEST_F(Calculator, InitRestoresTheStartingState) {
    run("deg fix 3 digits 5 1 2 sto 4 3");
    calc_init(&c);
    EXPECT_EQ(c.angle, 0);
    EXPECT_EQ(c.notation, 0);
    EXPECT_EQ(c.digits, 0);
    EXPECT_EQ(c.memory[4], number("0"));
    EXPECT_EQ(display(), shown("0"));
    run("2 sqrt");
    EXPECT_EQ(display(), shown("1.414213562373095049"));
}

} // namespace
