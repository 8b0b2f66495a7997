// Every function key against the library's function called directly on the same operands
// (the engine adds nothing to the arithmetic), a few exact results, and the range error:
// Error shown, the stack and LAST X as they were, g_error clear, recovery at the next word.
#include "calc_fixture.h"

#include "functions/powers.h"
#include "functions/trigonometry.h"

#include <string>

namespace {

// Works in place: the operand is read from the pointer and overwritten by the result, so a caller
// that still needs the operand must copy it first.
typedef void (*Unary)(Real*);
// The first operand is the stack's Y and the second its X; the result goes to the third pointer.
typedef void (*Binary)(const Real*, const Real*, Real*);

// Divisor and destination are the same Real, which gives the division the in-place shape of Unary.
void inverse(Real* x) {
    real_div(&c_one, x, x);
}
void square(Real* x) {
    real_mul(x, x, x);
}
// Subtracts the part truncated toward zero, so the sign is kept: -2.7 truncates to -2 and leaves
// -0.7. The copy is needed because real_trunc overwrites its operand while x is still to be read.
void fraction(Real* x) {
    Real w = *x;
    real_trunc(&w);
    real_sub(x, &w, x);
}

// One key with up to three operands; nullptr fills the unused places and the test loop skips it.
struct UnaryCase {
    const char* word;
    Unary f;
    const char* args[3];
};

// Aliases such as inv and sq have rows of their own, so each spelling is checked to reach the same
// function as the main word.
const UnaryCase unary_cases[] = {
    {"1/x", inverse, {"3", "-0.7", "1e-300"}},
    {"inv", inverse, {"7", nullptr, nullptr}},
    {"x^2", square, {"1.1", "-3", "1e100"}},
    {"sq", square, {"0.3", nullptr, nullptr}},
    {"sqrt", real_square_root, {"2", "1e-7", "123456789"}},
    {"ln", real_ln_nearest, {"2", "0.5", "1e100"}},
    {"e^x", real_exp_nearest, {"1", "-20", "0.001"}},
    {"exp", real_exp_nearest, {"2.5", nullptr, nullptr}},
    {"log", real_log10, {"2", "1000", "0.07"}},
    {"10^x", real_exp10, {"0.5", "-3", "12"}},
    {"alog", real_exp10, {"1.5", nullptr, nullptr}},
    {"ln1p", real_ln1p, {"1e-10", "-0.5", "3"}},
    {"expm1", real_expm1, {"1e-10", "-0.5", "3"}},
    {"sin", real_sin, {"1", "100", "-0.5"}},
    {"cos", real_cos, {"1", "100", "-0.5"}},
    {"tan", real_tan, {"1", "99", "-0.5"}},
    {"asin", real_arcsin, {"0.5", "-0.9", "1e-5"}},
    {"acos", real_arccos, {"0.5", "-0.9", "1e-5"}},
    {"atan", real_arctan, {"0.5", "-9", "1e5"}},
    {"sinh", real_sinh, {"1", "-1e-8", "20"}},
    {"cosh", real_cosh, {"1", "-1e-8", "20"}},
    {"tanh", real_tanh, {"1", "-1e-8", "20"}},
    {"asinh", real_arsinh, {"1", "-1e-8", "20"}},
    {"acosh", real_arcosh, {"1", "1.5", "20"}},
    {"atanh", real_artanh, {"0.5", "-1e-8", "0.99"}},
    {"x!", real_factorial, {"5", "0.5", "20"}},
    {"fact", real_factorial, {"-0.5", nullptr, nullptr}},
    {"gamma", real_gamma, {"0.5", "-1.5", "30"}},
    {"ip", real_trunc, {"2.7", "-2.7", "0.3"}},
    {"fp", fraction, {"2.7", "-2.7", "1e20"}},
    {"abs", real_abs, {"-3", "3", "0"}},
};

// The 7 typed before the operand lands in Y, where it shows that a one-argument key leaves the
// level above X alone.
TEST_F(Calculator, OneArgumentKeysAreTheLibrarysFunctions) {
    for (const char* angle : {"rad", "deg", "grad"}) {
        for (const UnaryCase& k : unary_cases) {
            for (const char* arg : k.args) {
                if (!arg) continue;
                calc_init(&c);
                std::string line = std::string(angle) + " 7 " + arg + " " + k.word;
                run(line.c_str());
                // The direct call takes its angle mode from the library's global: 0 for rad, 1 for
                // deg, 2 for grad. It has to match the word at the start of the line before k.f
                // runs.
                g_angle = std::string(angle) == "rad" ? 0 : std::string(angle) == "deg" ? 1 : 2;
                Real want = number(arg);
                k.f(&want);
                // Clears whatever the direct call may have left, since TearDown would otherwise
                // blame the engine for it.
                g_error = 0;
                EXPECT_EQ(x(), want) << line;
                EXPECT_EQ(y(), number("7")) << line;
                EXPECT_EQ(c.last_x, number(arg)) << line;
            }
        }
    }
}

// y is typed first and x second, so that x ends on top of the stack.
struct BinaryCase {
    const char* word;
    Binary f;
    const char* y;
    const char* x;
};

const BinaryCase binary_cases[] = {
    {"+", real_add, "0.1", "0.2"},
    {"-", real_sub, "0.1", "0.3"},
    {"*", real_mul, "1.1", "1.3"},
    {"x", real_mul, "-2.5", "4e10"},
    {"/", real_div, "2", "3"},
    {"y^x", real_pow, "2", "0.5"},
    {"pow", real_pow, "-2", "3"},
    {"xroot", real_root, "2", "3"},
    {"root", real_root, "-8", "3"},
    {"ncr", real_ncr, "52", "5"},
    {"npr", real_npr, "10", "3"},
};

// Many of these operations give another result with the operands swapped, so the rows also pin the
// order: 2 3 / is two thirds, not 1.5.
TEST_F(Calculator, TwoArgumentKeysTakeYThenX) {
    for (const BinaryCase& k : binary_cases) {
        calc_init(&c);
        // Four numbers fill the stack: T 5, Z 6, then the operands in Y and X. When the two
        // operands become one result, 6 drops to Y and 5 to Z, while T keeps its 5, hence the two
        // checks for 5.
        std::string line = std::string("5 6 ") + k.y + " " + k.x + " " + k.word;
        run(line.c_str());
        Real a = number(k.y), b = number(k.x), want;
        k.f(&a, &b, &want);
        EXPECT_EQ(x(), want) << line;
        EXPECT_EQ(y(), number("6")) << line;
        EXPECT_EQ(z(), number("5")) << line;
        EXPECT_EQ(t(), number("5")) << line;
        EXPECT_EQ(c.last_x, number(k.x)) << line;
    }
}

TEST_F(Calculator, ExactResults) {
    struct Case {
        const char* line;
        const char* value;
    } cases[] = {
        {"9 sqrt", "3"},          {"2 10 y^x", "1024"},     {"27 3 xroot", "3"},
        {"-8 3 xroot", "-2"},     {"5 x!", "120"},          {"25 x!", "15511210043330985984000000"},
        {"5 2 ncr", "10"},        {"5 2 npr", "20"},        {"-2.5 ip", "-2"},
        {"-2.5 fp", "-0.5"},      {"1000 log", "3"},        {"3 10^x", "1000"},
        {"deg 30 sin", "0.5"},    {"deg 90 cos", "0"},      {"deg 45 tan", "1"},
        {"grad 100 sin", "1"},    {"grad 50 tan", "1"},     {"deg 1 atan", "45"},
        {"deg 0.5 asin", "30"},   {"grad 0 acos", "100"},   {"3 4 r>p", "5"},
        {"3 x^2", "9"},           {"0.5 1/x", "2"},          {"0 e^x", "1"},
    };
    for (const Case& k : cases) {
        calc_init(&c);
        run(k.line);
        EXPECT_EQ(x(), number(k.value)) << k.line;
    }
    // The literal has more digits than a Real holds, so number rounds it once to the nearest Real,
    // and equality demands the same of e^x.
    run("1 e^x");
    EXPECT_EQ(x(), number("2.71828182845904523536028747135")); // e, correctly rounded
}

// Both conversions take two values and return two, so Z must still hold the 9 afterwards.
TEST_F(Calculator, PolarConversionsAgreeWithTheLibrary) {
    for (const char* angle : {"rad", "deg", "grad"}) {
        calc_init(&c);
        run(angle);
        run("9 -4 3 r>p");
        // X is the horizontal part and Y the vertical one; real_to_polar replaces them in place
        // with the radius, 5 here, and the angle.
        Real px = number("3"), py = number("-4");
        real_to_polar(&px, &py);
        EXPECT_EQ(x(), px) << angle;
        EXPECT_EQ(y(), py) << angle;
        EXPECT_EQ(z(), number("9")) << angle;
        EXPECT_EQ(c.last_x, number("3")) << angle;

        // Continues from the polar result still on the stack, so LAST X must now be the radius and
        // not the original 3.
        run("p>r");
        Real r = px, theta = py;
        real_to_rect(&r, &theta);
        EXPECT_EQ(x(), r) << angle;
        EXPECT_EQ(y(), theta) << angle;
        EXPECT_EQ(c.last_x, px) << angle;
    }
}

// Each function feeds the next, so the direct calls must follow the order of the words. Rounding
// errors build up along the chain, which is why the display shows 8.999999999999926 and not 9.
TEST_F(Calculator, TheAngleModeReachesTheTrigonometry) {
    run("deg 9 sin cos tan atan acos asin");
    Real want = number("9");
    g_angle = 1;
    real_sin(&want);
    real_cos(&want);
    real_tan(&want);
    real_arctan(&want);
    real_arccos(&want);
    real_arcsin(&want);
    EXPECT_EQ(x(), want);
    EXPECT_EQ(display(), shown("8.999999999999926"));
    // Switching the mode must affect the next function: the sine of 1 degree would be about
    // 0.01745.
    run("rad 1 sin");
    EXPECT_EQ(display(), shown("0.8414709848078965"));
}

// Words whose operation gives the range error, after "1 2 3" (and the line's own operands).
const char* range_errors[] = {
    "0 1/x",     "-4 sqrt",    "0 ln",        "-1 ln",       "0 log",       "30000 e^x",
    "20000 10^x", "-1 ln1p",   "30000 expm1", "2 asin",      "-2 acos",     "deg 90 tan",
    "grad 300 tan", "30000 sinh", "30000 cosh", "0.5 acosh", "1 atanh",     "-3 x!",
    "0 gamma",   "5000 gamma", "0 /",         "0 -1 y^x",    "-2 0.5 y^x",  "4 0 xroot",
    "-4 2 xroot", "2.5 1 ncr", "5 -1 npr",    "1e5000 1e5000 *", "1e5000 1e-5000 /",
    "1e9864 1e9864 +", "-1e9864 1e9864 -", "1e9000 x^2",
};

TEST_F(Calculator, ARangeErrorShowsErrorAndKeepsTheStack) {
    for (const char* line : range_errors) {
        calc_init(&c);
        std::string words = line;
        // Splits at the last space: "4 0 xroot" gives the operands "4 0" and the failing word
        // "xroot", so the stack can be captured between them.
        size_t last = words.rfind(' ');
        // The sqrt leaves 3 in LAST X and a fractional value on the stack, so a failing word that
        // disturbed either would show in the comparison.
        std::string operands = "1 2 3 sqrt " + words.substr(0, last);
        run(operands.c_str());
        Stack before = stack_of(c);
        EXPECT_EQ(calc_word(&c, words.substr(last + 1).c_str()), CALC_RANGE) << line;
        EXPECT_EQ(g_error, 0) << line;
        EXPECT_EQ(display(), shown("Error")) << line;
        EXPECT_EQ(stack_of(c), before) << line;
        // the next word sees the stack as it was
        run("enter");
        // enter copies X upward, so the old X is now in Y and the old Y in Z.
        EXPECT_EQ(y(), before.level[0]) << line;
        EXPECT_EQ(z(), before.level[1]) << line;
    }
}

// Reading the display twice shows that reading does not clear the error. The register text still
// gives the value of X, 0, behind it.
TEST_F(Calculator, ErrorStaysUntilTheNextWord) {
    run("2 0 /", CALC_RANGE);
    EXPECT_EQ(display(), shown("Error"));
    EXPECT_EQ(display(), shown("Error"));
    EXPECT_STREQ(calc_register(&c, 0), shown("0").c_str());
    // an unknown word changes nothing, the error display included
    EXPECT_EQ(calc_word(&c, "nonsense"), CALC_UNKNOWN);
    EXPECT_EQ(display(), shown("Error"));
    // A word that only changes the format also ends the error display, and X is still the divisor
    // 0; the swap then brings up the untouched 2.
    run("fix 2");
    EXPECT_EQ(display(), shown("0.00"));
    run("swap");
    EXPECT_EQ(display(), shown("2.00"));
}

// The product 1e10000 is beyond the range of a Real, and the second line divides the register by
// zero. In both cases memory must keep the value stored first.
TEST_F(Calculator, AFailingStoreKeepsTheRegister) {
    run("1e5000 sto 2 1e5000 sto* 2", CALC_RANGE);
    EXPECT_EQ(c.memory[2], number("1e5000"));
    run("0 sto/ 2", CALC_RANGE);
    EXPECT_EQ(c.memory[2], number("1e5000"));
}

// The failing 1/x does not stop the line: the 5 after it still runs, replaces the error display
// and sets the status returned.
TEST_F(Calculator, ALineReportsTheRangeErrorOfItsLastWordOnly) {
    run("0 1/x", CALC_RANGE);
    run("0 1/x 5", CALC_OK);
    EXPECT_EQ(display(), shown("5"));
}

} // namespace
