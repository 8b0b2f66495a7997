// The small key set (CALC_SMALL 1, the engine of a 32 KB part): the words it leaves out are
// unknown words that change nothing, every other word is still a key, and the keys around
// the gaps in its function tables still reach their own functions.
#include "calc_fixture.h"

#include "functions/powers.h"
#include "functions/trigonometry.h"

#include <string>

static_assert(CALC_SMALL, "this test is built with the small key set");

namespace {

const char* const left_out[] = {
    "x!", "fact", "gamma", "ncr", "npr", "ln1p", "expm1",
    "sinh", "cosh", "tanh", "asinh", "acosh", "atanh",
};

bool is_left_out(const std::string& word) {
    for (const char* w : left_out)
        if (word == w) return true;
    return false;
}

TEST_F(Calculator, TheWordsLeftOutAreUnknownAndChangeNothing) {
    for (const char* word : left_out) {
        calc_init(&c);
        run("deg 2 enter 0.5");
        Stack before = stack_of(c);
        EXPECT_EQ(calc_word(&c, word), CALC_UNKNOWN) << word;
        EXPECT_EQ(stack_of(c), before) << word;
        EXPECT_EQ(display(), shown("0.5")) << word;
        run("+");
        EXPECT_EQ(x(), number("2.5")) << word;
    }
}

TEST_F(Calculator, EveryOtherWordIsAKey) {
    for (const char* word : every_word) {
        std::string name = word;
        name = name.substr(0, name.find(' '));
        calc_init(&c);
        run("2 enter 1");
        if (is_left_out(name))
            EXPECT_EQ(calc_word(&c, word), CALC_UNKNOWN) << word;
        else
            EXPECT_NE(calc_word(&c, word), CALC_UNKNOWN) << word;
    }
}

// The keys after each gap of the function tables, whose places the gaps must not shift.
TEST_F(Calculator, TheKeysBesideTheGapsKeepTheirFunctions) {
    struct Case {
        const char* word;
        void (*f)(Real*);
    } cases[] = {
        {"10^x", real_exp10}, {"sin", real_sin},   {"atan", real_arctan},
        {"ip", real_trunc},   {"abs", real_abs},
    };
    for (const Case& k : cases) {
        calc_init(&c);
        run((std::string("-0.75 ") + k.word).c_str());
        Real want = number("-0.75");
        k.f(&want);
        EXPECT_EQ(x(), want) << k.word;
    }
    run("-8 3 xroot");
    EXPECT_EQ(x(), number("-2"));
    run("fp");
    EXPECT_EQ(x(), number("0"));
}

} // namespace
