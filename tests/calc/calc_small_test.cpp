// The key set of a 32 KB part (the groups of calc.h it leaves out): the words it leaves out are
// unknown words that change nothing, every other word is still a key, and the keys around
// the gaps in its function tables still reach their own functions.
#include "calc_fixture.h"
#include "key_results.h"

#include "check/report.h"
#include "functions/powers.h"
#include "functions/trigonometry.h"

#include <string.h>

#include <iterator>
#include <string>
#include <vector>

static_assert(!CALC_FUNCTIONS && !CALC_NEAREST && CALC_KEYS && CALC_TIME && CALC_UNDO &&
    CALC_STATISTICS && !CALC_PROGRAMS, "this test is built with the key set of a 32 KB part");

namespace {

const char* const left_out[] = {
    "x!", "fact", "gamma", "ncr", "npr", "ln1p", "expm1",
    "sinh", "cosh", "tanh", "asinh", "acosh", "atanh",
    // the group that does not fit a 32 KB part with the rest (calc.h)
    ":", ";", "forget", "solve", "integrate",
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

// The constant slots but the Stirling ones and g_x, which the words use as working space.
std::vector<Real> constant_table() {
    std::vector<Real> slots;
    for (const NamedReference& r : ref_named)
        if (r.computed != &g_x) slots.push_back(*r.computed);
    slots.insert(slots.end(), std::begin(c_pow10), std::end(c_pow10));
    slots.insert(slots.end(), std::begin(c_round), std::end(c_round));
    return slots;
}

// What a word leaves: its status, the stack and the message.
struct Outcome {
    uint8_t status;
    Stack stack;
    std::string message;
};

std::vector<Outcome> every_small_word(Calc* c, const char* operands) {
    std::vector<Outcome> outcomes;
    for (const char* word : every_word) {
        std::string name = word;
        if (is_left_out(name.substr(0, name.find(' ')))) continue;
        calc_init(c);
        calc_line(c, operands, nullptr);
        uint8_t status = calc_word(c, word);
        char message[80];
        calc_message(c, message, sizeof message);
        outcomes.push_back({status, stack_of(*c), message});
    }
    return outcomes;
}

// The small engine fills the constants without the Stirling slots, which only the words it
// leaves out read: every other slot gets the bytes of the full construction, and every word
// of the small set gives the same stack, status and message as after the full one.
TEST_F(Calculator, EveryWordWorksWithoutTheStirlingSlots) {
    for (const Real& slot : c_stirling) ASSERT_TRUE(real_is_zero(&slot));
    std::vector<Real> slots = constant_table();
    // the last with two points for the statistics words, which refuse to run without data
    const char* operands[] = {"2 enter 0.5", "deg 3 enter -0.25", "grad 1e300 enter 7",
        "1 enter 2 s+ 3 enter 5 s+ 4 enter 0.5"};
    const int sets = 4;
    std::vector<Outcome> small[sets];
    for (int i = 0; i < sets; i++) small[i] = every_small_word(&c, operands[i]);
    for (const Outcome& o : small[0]) {
        bool no_data = o.message.find(" needs data (s+)") != std::string::npos;
        EXPECT_EQ(o.status, no_data ? CALC_RANGE : CALC_OK) << o.message;
    }
    for (const Outcome& o : small[sets - 1]) EXPECT_EQ(o.status, CALC_OK) << o.message;

    init_constants();
    EXPECT_EQ(slots, constant_table());
    for (int i = 0; i < sets; i++) {
        std::vector<Outcome> after = every_small_word(&c, operands[i]);
        ASSERT_EQ(after.size(), small[i].size());
        for (size_t k = 0; k < after.size(); k++) {
            EXPECT_EQ(after[k].status, small[i][k].status) << operands[i] << " word " << k;
            EXPECT_EQ(after[k].stack, small[i][k].stack) << operands[i] << " word " << k;
            EXPECT_EQ(after[k].message, small[i][k].message) << operands[i] << " word " << k;
        }
    }
    memset(c_stirling, 0, sizeof c_stirling); /* the table as the small engine keeps it */
}

} // namespace
