// Number entry: number words and keys, the entry line shown as typed, chs and eex inside an
// entry, backspace, and the limits of the line.
#include "calc_fixture.h"
#include "engine.h"

#include <cstring>

namespace {

struct Typed {
    const char* line;  // words
    const char* shown; // the entry line
    const char* value; // the value X holds, as text for real_parse_nearest
};

// The line names the case in the test list.
void PrintTo(const Typed& c, std::ostream* os) {
    *os << c.line;
}

class NumberWords : public Calculator, public ::testing::WithParamInterface<Typed> {};

TEST_P(NumberWords, ShowTheEntryAsTypedAndHoldItsValue) {
    const Typed& k = GetParam();
    run(k.line);
    EXPECT_EQ(display(), shown(k.shown));
    EXPECT_EQ(x(), number(k.value));
}

// The value is the entry line read by the library's real_parse_nearest, digit for digit as typed.
INSTANTIATE_TEST_SUITE_P(Calculator, NumberWords, ::testing::Values(
    Typed{"12", "12", "12"},
    Typed{"-3.5", "-3.5", "-3.5"},
    Typed{"+5", "5", "5"},
    Typed{".5", "0.5", "0.5"},
    Typed{"5.", "5.", "5"},
    Typed{"1.50", "1.50", "1.5"},
    Typed{"1.5e-3", "1.5e-3", "1.5e-3"},
    Typed{"1E+5", "1e5", "100000"},
    Typed{"-2e-2", "-2e-2", "-2e-2"},
    Typed{"12 chs", "-12", "-12"},
    Typed{"12 chs chs", "12", "12"},
    Typed{"1e5 chs", "1e-5", "1e-5"},
    Typed{"1e5 chs chs", "1e5", "100000"},
    Typed{"1 eex", "1e", "1"},
    Typed{"1 eex 5", "1e5", "100000"},
    Typed{"2.5 eex chs 3", "2.5e-3", "2.5e-3"},
    Typed{"2.5 eex -3", "2.5e-3", "2.5e-3"},
    Typed{"-1 eex 2 chs", "-1e-2", "-1e-2"},
    Typed{"eex 3", "1e3", "1000"},
    Typed{"1e", "1e", "1"},
    Typed{"1e 7", "1e7", "10000000"},
    Typed{"1e9864", "1e9864", "1e9864"},
    Typed{"1e-5000", "1e-5000", "1e-5000"},
    Typed{"1e-00001", "1e-00001", "0.1"},
    Typed{"123456789012345678901234567890", "1.2345678901234568e29",
          "123456789012345678901234567890"}));

TEST_F(Calculator, AnotherWordEndsTheEntryAndShowsXFormatted) {
    run("1.50");
    EXPECT_EQ(display(), shown("1.50"));
    run("enter");
    EXPECT_EQ(display(), shown("1.5"));
    run("1e25 enter");
    EXPECT_EQ(display(), shown("1e25"));
}

TEST_F(Calculator, ANumberAfterAFullExponentStartsANewNumber) {
    run("1 eex 5 6");
    EXPECT_EQ(x(), number("6"));
    EXPECT_EQ(y(), number("1e5"));
    run("2 eex 3 .5");
    EXPECT_EQ(x(), number("0.5"));
    EXPECT_EQ(y(), number("2e3"));
}

TEST_F(Calculator, NumbersOutsideTheLanguageAreUnknown) {
    run("7");
    for (const char* word : {"1.2.3", "e5", "--1", "1e5e", "1e-+5", "1x", ".", "1,5", "-."})
        EXPECT_EQ(calc_word(&c, word), CALC_UNKNOWN) << word;
    // nothing changed: the entry is still open
    EXPECT_EQ(calc_entry(&c, '3'), CALC_OK);
    EXPECT_EQ(display(), shown("73"));
}

TEST_F(Calculator, NumbersTheEntryRefusesChangeNothing) {
    const std::string too_long(32, '1');
    for (const char* word : {"1e12345", "1e9865", "-1e9865", "1e-9999", too_long.c_str()}) {
        calc_init(&c);
        run("4 enter 3");
        Stack before = stack_of(c);
        EXPECT_EQ(calc_word(&c, word), CALC_ARGUMENT) << word;
        EXPECT_EQ(display(), shown("3")) << word;
        EXPECT_EQ(stack_of(c), before) << word;
        run("+");
        EXPECT_EQ(x(), number("7")) << word;
    }
    EXPECT_EQ(calc_word(&c, std::string(31, '1').c_str()), CALC_OK);
}

// Keys one at a time, as a keypad sends them.
void keys(Calc* c, const char* typed) {
    for (const char* k = typed; *k; k++) EXPECT_EQ(calc_entry(c, *k), CALC_OK) << *k;
}

// A number word reads its value once, at its last key: it ends as its keys one at a time end,
// with the same value, or failing for the same reason with nothing changed.
TEST_F(Calculator, NumberWordsEndAsTheirKeys) {
    struct Case {
        const char* word;
        uint8_t failure;
    };
    for (Case k : {Case{"1.234567890123456789e-4900", FAIL_NONE},
             Case{"9.876543210987654321e4900", FAIL_NONE},
             Case{"0.0000000000000000001234567891", FAIL_NONE}, Case{"1e-00001", FAIL_NONE},
             Case{"0.00e-99999", FAIL_NONE}, Case{"1e9865", FAIL_OVERFLOW},
             Case{"1e-9900", FAIL_UNDERFLOW}, Case{"2e98650", FAIL_OVERFLOW},
             Case{"5e-0009999", FAIL_UNDERFLOW}}) {
        calc_init(&c);
        run("4 enter");
        Stack before = stack_of(c);
        uint8_t status = calc_word(&c, k.word);
        EXPECT_EQ(c.failure, k.failure) << k.word;
        Stack word = stack_of(c);
        if (k.failure) {
            EXPECT_EQ(word, before) << k.word;
        } else {
            EXPECT_EQ(x(), number(k.word)) << k.word;
        }

        calc_init(&c);
        run("4 enter");
        uint8_t key_status = CALC_OK;
        for (const char* key = k.word; *key && key_status == CALC_OK; key++)
            key_status = calc_entry(&c, *key == '-' ? 'n' : *key); // chs in the exponent
        EXPECT_EQ(key_status, status) << k.word;
        EXPECT_EQ(c.failure, k.failure) << k.word;
        if (!k.failure) {
            EXPECT_EQ(stack_of(c), word) << k.word;
        }
    }
}

// What a number word or an entry key may change: the stack, LAST X, the entry and the flags.
struct EntryState {
    Stack stack;
    std::string entry;
    int length;
    int flags;
    bool operator==(const EntryState& o) const {
        return stack == o.stack && entry == o.entry && length == o.length && flags == o.flags;
    }
};

EntryState entry_state(const Calc& c) {
    return {stack_of(c), c.entry, c.entry_length, c.flags};
}

void PrintTo(const EntryState& s, std::ostream* os) {
    PrintTo(s.stack, os);
    *os << "\n  entry \"" << s.entry << "\" (" << s.length << ") flags " << s.flags;
}

// A refused number or key, typed over every state of the stack lift (on with four distinct
// levels, off after enter and after clx, inside an open entry and its exponent), leaves all of
// it as it was: T is not lost to the lift, X not to the value typed.
TEST_F(Calculator, RefusedNumbersAndKeysLeaveTheStackAndEntryAsTheyWere) {
    const std::string too_long(32, '7');
    struct Case {
        const char* before; // a line, then keys typed
        const char* keys;
        const char* word;   // refused, or nullptr when key is
        char key;
    } cases[] = {
        {"1 2 3 4", "", "1e12345", 0},
        {"1 2 3 4", "", "-9e9865", 0},
        {"1 2 3 4", "", "1e-9999", 0},
        {"1 2 3 4", "", too_long.c_str(), 0},
        {"1 2 3 4 enter", "", "1e99999", 0},
        {"1 2 3 clx", "", "5e-99999", 0},
        {"1 2 3 4.5 eex", "", "99999", 0},
        {"1 2 3 1 eex", "", "9865", 0},
        {"1 2 3 4 sqrt", "5en9864", nullptr, 'n'}, // 5e-9864 to 5e9864
        {"1 2 3 4 sqrt", "9e986", nullptr, '9'},
        {"1 2 3 4 sqrt", "1.5", nullptr, '.'},
        {"1 2 3 4 sqrt", "1e5", nullptr, 'e'},
    };
    for (const Case& k : cases) {
        calc_init(&c);
        run(k.before);
        keys(&c, k.keys);
        EntryState before = entry_state(c);
        std::string shown_before = display();
        if (k.word)
            EXPECT_EQ(calc_word(&c, k.word), CALC_ARGUMENT) << k.before << " " << k.word;
        else
            EXPECT_EQ(calc_entry(&c, k.key), CALC_ARGUMENT) << k.before << " " << k.keys << k.key;
        EXPECT_EQ(entry_state(c), before) << k.before << " " << k.keys << (k.word ? k.word : "");
        EXPECT_EQ(display(), shown_before) << k.before << " " << k.keys;
    }
}

TEST_F(Calculator, KeysBuildTheSameEntryAsWords) {
    keys(&c, "12.5e3n");
    EXPECT_EQ(display(), shown("12.5e-3"));
    EXPECT_EQ(x(), number("12.5e-3"));
    keys(&c, "bbb");
    EXPECT_EQ(display(), shown("12.5"));
    keys(&c, "7n");
    EXPECT_EQ(display(), shown("-12.57"));
    EXPECT_EQ(x(), number("-12.57"));
}

TEST_F(Calculator, KeysTheEntryCannotTakeAreRefused) {
    keys(&c, "1.5e1234");
    for (char key : {'.', 'e', '5'}) EXPECT_EQ(calc_entry(&c, key), CALC_ARGUMENT) << key;
    EXPECT_EQ(display(), shown("1.5e1234"));
    EXPECT_EQ(x(), number("1.5e1234"));
    run("clx");
    keys(&c, "9e999");
    EXPECT_EQ(calc_entry(&c, '9'), CALC_ARGUMENT);
    EXPECT_EQ(display(), shown("9e999"));
    EXPECT_EQ(x(), number("9e999"));
    EXPECT_EQ(calc_entry(&c, 'x'), CALC_UNKNOWN);
    EXPECT_EQ(calc_entry(&c, 'E'), CALC_UNKNOWN);
}

TEST_F(Calculator, BackspaceOverTheLastDigitClearsX) {
    run("5 enter");
    keys(&c, "3b");
    EXPECT_EQ(display(), shown("0"));
    EXPECT_EQ(x(), number("0"));
    keys(&c, "4");
    EXPECT_EQ(x(), number("4"));
    EXPECT_EQ(y(), number("5"));
    keys(&c, "nb");
    EXPECT_EQ(x(), number("0"));
}

TEST_F(Calculator, KeysWithoutAnEntry) {
    run("2 sqrt");
    keys(&c, "n");
    EXPECT_EQ(display(), shown("-1.414213562373095"));
    keys(&c, "b");
    EXPECT_EQ(x(), number("0"));
    keys(&c, "e3");
    EXPECT_EQ(display(), shown("1e3"));
    EXPECT_EQ(x(), number("1000"));
    EXPECT_EQ(y(), number("0"));
}

TEST_F(Calculator, BackspaceOnErrorOnlyClearsTheError) {
    run("5 -4 sqrt", CALC_RANGE);
    keys(&c, "b");
    EXPECT_EQ(display(), shown("-4"));
    keys(&c, "b");
    EXPECT_EQ(display(), shown("0"));
    EXPECT_EQ(y(), number("5"));
}

TEST_F(Calculator, AnErrorDisplayGivesWayToTheNextKey) {
    run("2 enter 0 /", CALC_RANGE);
    keys(&c, "8");
    EXPECT_EQ(display(), shown("8"));
    EXPECT_EQ(y(), number("0"));
    EXPECT_EQ(z(), number("2"));
}

TEST_F(Calculator, AnEntryPastTwentyOneCharactersShowsItsValue) {
    keys(&c, "123456789012345678901");
    EXPECT_EQ(display(), "123456789012345678901");
    keys(&c, "2345");
    EXPECT_EQ(display(), shown("1.2345678901234568e24"));
    keys(&c, "bbbb");
    EXPECT_EQ(display(), "123456789012345678901");
}

} // namespace
