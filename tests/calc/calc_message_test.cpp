// The messages of the engine, the one text every front end shows: the reason of each range
// error, the refused numbers and keys, unknown words and bad arguments.
#include "calc_fixture.h"

#include <cstring>

namespace {

// Reads the engine's message through a 96-byte buffer and checks that the count calc_message
// returns equals the length of the string it left. A message of 96 characters or more would arrive
// here cut, since calc_message shortens to fit the buffer, so the buffer must stay longer than the
// longest expected text.
std::string message(const Calc& c) {
    char text[96];
    size_t n = calc_message(&c, text, sizeof text);
    EXPECT_EQ(n, std::strlen(text));
    return text;
}

// One line of input, the status calc_line returns for it and the message standing when it ends.
// The two are independent: a line can end with CALC_OK and still carry the message of an earlier
// word.
struct Said {
    const char* line;
    uint8_t status;
    const char* message;
};

// The line names the case in the test list.
void PrintTo(const Said& c, std::ostream* os) {
    *os << c.line;
}

// Built on the Calculator fixture, so googletest makes a new fixture object for each Said and the
// cases need no cleanup of their own.
class Messages : public Calculator, public ::testing::WithParamInterface<Said> {};

// Calls calc_line directly and passes nullptr because the position of the bad word is of no
// interest here; ALineStopsAtItsFirstBadWord covers that.
TEST_P(Messages, SayWhy) {
    const Said& s = GetParam();
    EXPECT_EQ(calc_line(&c, s.line, nullptr), s.status) << s.line;
    EXPECT_EQ(message(c), s.message) << s.line;
}

// Operands are typed in stack order, so "0 -1 y^x" is 0 to the power -1, a division by zero. The
// tan messages give the angle itself only for 90 degrees or 100 grads; -270, which is -3 times 90,
// gets the wording for odd multiples. The overflow rows bracket the largest Real: 1e9864 is
// accepted as an operand, yet 1e9864 + 1e9864 = 2e9864 is already too large.
INSTANTIATE_TEST_SUITE_P(RangeErrors, Messages, ::testing::Values(
    Said{"0 1/x", CALC_RANGE, "Error: division by zero"},
    Said{"5 0 /", CALC_RANGE, "Error: division by zero"},
    Said{"0 sto/ 2", CALC_RANGE, "Error: division by zero"},
    Said{"0 -1 y^x", CALC_RANGE, "Error: division by zero"},
    Said{"0 -2 xroot", CALC_RANGE, "Error: division by zero"},
    Said{"-1 ln", CALC_RANGE, "Error: ln of a negative number"},
    Said{"0 ln", CALC_RANGE, "Error: ln of zero"},
    Said{"0 log", CALC_RANGE, "Error: log of zero"},
    Said{"-4 sqrt", CALC_RANGE, "Error: sqrt of a negative number"},
    Said{"-1 ln1p", CALC_RANGE, "Error: ln1p of -1"},
    Said{"-3 ln1p", CALC_RANGE, "Error: ln1p of a number below -1"},
    Said{"2 asin", CALC_RANGE, "Error: asin of a number outside -1 to 1"},
    Said{"-1.5 acos", CALC_RANGE, "Error: acos of a number outside -1 to 1"},
    Said{"1 atanh", CALC_RANGE, "Error: atanh of a number not between -1 and 1"},
    Said{"0.5 acosh", CALC_RANGE, "Error: acosh of a number below 1"},
    Said{"deg 90 tan", CALC_RANGE, "Error: tan of 90 degrees"},
    Said{"deg -270 tan", CALC_RANGE, "Error: tan of an odd multiple of 90 degrees"},
    Said{"grad 100 tan", CALC_RANGE, "Error: tan of 100 grads"},
    Said{"grad 300 tan", CALC_RANGE, "Error: tan of an odd multiple of 100 grads"},
    Said{"0 gamma", CALC_RANGE, "Error: gamma of zero"},
    Said{"-3 gamma", CALC_RANGE, "Error: gamma of a negative integer"},
    Said{"-3 x!", CALC_RANGE, "Error: x! of a negative integer"},
    Said{"2.5 1 ncr", CALC_RANGE, "Error: ncr needs whole numbers, 0 or more"},
    Said{"5 -1 npr", CALC_RANGE, "Error: npr needs whole numbers, 0 or more"},
    Said{"-2 0.5 y^x", CALC_RANGE, "Error: y^x of a negative number to a fractional power"},
    Said{"4 0 xroot", CALC_RANGE, "Error: xroot of order 0"},
    Said{"-4 2 xroot", CALC_RANGE, "Error: xroot of a negative number needs an odd integer order"},
    // overflow: finite operands, the largest magnitude as the result
    Said{"1e5000 1e5000 *", CALC_RANGE, "Error: overflow"},
    Said{"1e5000 1e-5000 /", CALC_RANGE, "Error: overflow"},
    Said{"1e9864 1e9864 +", CALC_RANGE, "Error: overflow"},
    Said{"30000 e^x", CALC_RANGE, "Error: overflow"},
    Said{"5000 gamma", CALC_RANGE, "Error: overflow"},
    Said{"1e9000 x^2", CALC_RANGE, "Error: overflow"},
    Said{"1e5000 sto 2 1e5000 sto* 2", CALC_RANGE, "Error: overflow"},
    // a line goes on after a range error, as a calculator does, and its message stays
    Said{"0 0 / 1 +", CALC_OK, "Error: division by zero"},
    Said{"2 3 +", CALC_OK, ""}));

// A typed number out of range gives CALC_ARGUMENT and ends the line, unlike an overflow in a
// calculation, which gives CALC_RANGE and lets the line go on. The words around eex are joined
// into one number before the check, and the message shows the joined form. The sign must therefore
// come with the exponent: "1 eex -99999" is an underflow, but "1 eex 99999 chs" is refused as an
// overflow before chs has any effect.
INSTANTIATE_TEST_SUITE_P(RefusedNumbers, Messages, ::testing::Values(
    Said{"1 eex 5 eex 3", CALC_ARGUMENT, "Error: a second eex in one number"},
    Said{"1.5 .", CALC_UNKNOWN, "unknown word \".\""},
    Said{"1e9999 enter 1 +", CALC_ARGUMENT, "Error: overflow: 1e9999 is too large"},
    Said{"1 eex 9999 1 +", CALC_ARGUMENT, "Error: overflow: 1e9999 is too large"},
    Said{"1 eex 12345", CALC_ARGUMENT, "Error: overflow: 1e12345 is too large"},
    Said{"9e9864 enter", CALC_ARGUMENT, "Error: overflow: 9e9864 is too large"},
    Said{"-9e9864", CALC_ARGUMENT, "Error: overflow: -9e9864 is too large"},
    Said{"1e10000", CALC_ARGUMENT, "Error: overflow: 1e10000 is too large"},
    Said{"1e999999999", CALC_ARGUMENT, "Error: overflow: 1e999999999 is too large"},
    Said{"1e-9900 enter", CALC_ARGUMENT, "Error: underflow: 1e-9900 is too small"},
    Said{"1 eex -99999", CALC_ARGUMENT, "Error: underflow: 1e-99999 is too small"},
    Said{"1 eex 99999 chs", CALC_ARGUMENT, "Error: overflow: 1e99999 is too large"},
    Said{"11111111111111111111111111111111", CALC_ARGUMENT,
         "Error: a number has at most 31 characters"}));

// These messages carry no "Error: " prefix. An unknown word is quoted up to 28 characters and then
// "...", so the 36-character word here ends after "01". A missing argument, as in "sto+", gets the
// same text as a wrong one.
INSTANTIATE_TEST_SUITE_P(Words, Messages, ::testing::Values(
    Said{"2 frob 3", CALC_UNKNOWN, "unknown word \"frob\""},
    Said{"1.2.3", CALC_UNKNOWN, "unknown word \"1.2.3\""},
    Said{"abcdefghijklmnopqrstuvwxyz0123456789", CALC_UNKNOWN,
         "unknown word \"abcdefghijklmnopqrstuvwxyz01...\""},
    Said{"sto a", CALC_ARGUMENT, "sto needs a register 0-9"},
    Said{"rcl 10", CALC_ARGUMENT, "rcl needs a register 0-9"},
    Said{"sto+", CALC_ARGUMENT, "sto+ needs a register 0-9"},
    Said{"fix 20", CALC_ARGUMENT, "fix needs 0-19 digits"},
    Said{"sci 13", CALC_ARGUMENT, "sci needs 0-12 digits"},
    Said{"eng 11", CALC_ARGUMENT, "eng needs 0-10 digits"},
    Said{"digits x", CALC_ARGUMENT, "digits needs 0-19 digits (0 for all)"}));

// The first word that fails must leave the stack alone, and the words after it must not run: the
// "1 +" behind 1e9999 would otherwise change X.
TEST_F(Calculator, ARefusedNumberKeepsTheStackAndStopsTheLine) {
    run("4 enter 3");
    Stack before = stack_of(c);
    for (const char* line : {"1e9999 enter 1 +", "1e-9900 1 +", "9e9864", "1e10000 2",
                             "1e5e3", "1.5.", "fix 20 1"}) {
        // Asks only for a failure because the statuses differ by kind: 1e10000 is CALC_ARGUMENT,
        // while a malformed word such as 1.2.3 is CALC_UNKNOWN.
        EXPECT_NE(calc_line(&c, line, nullptr), CALC_OK) << line;
        EXPECT_EQ(stack_of(c), before) << line;
    }
    // The 4 and 3 from before the loop are still the operands, so the sum is 7 after all the
    // refused lines.
    run("+");
    EXPECT_EQ(x(), number("7"));
}

// Feeds numbers key by key through calc_entry, where a refusal comes at the key that would spoil
// the number and not at the end of a word.
TEST_F(Calculator, KeysTheEntryRefusesSayWhy) {
    struct Key {
        const char* typed;
        char key;
        const char* message;
    };
    // Each row is a prefix that must be accepted and the one key that must not. 1e999 is still in
    // range, and one more 9 would make it 1e9999. In "1en999" the n makes the exponent negative,
    // so the same last key gives an underflow.
    const Key refused[] = {
        {"1.5", '.', "Error: a second point in one number"},
        {"1e5", '.', "Error: no point in an exponent"},
        {"1e5", 'e', "Error: a second eex in one number"},
        {".", 'e', "Error: eex needs a digit before it"},
        {"1e999", '9', "Error: overflow: 1e9999 is too large"},
        {"1en999", '9', "Error: underflow: 1e-9999 is too small"},
        {"1111111111111111111111111111111", '1', "Error: a number has at most 31 characters"},
    };
    for (const Key& k : refused) {
        calc_init(&c);
        // ASSERT and not EXPECT: if the prefix itself were refused, the checks below would judge
        // the wrong entry, so the test ends there.
        for (const char* p = k.typed; *p; p++) ASSERT_EQ(calc_entry(&c, *p), CALC_OK) << k.typed;
        std::string before = display();
        EXPECT_EQ(calc_entry(&c, k.key), CALC_ARGUMENT) << k.typed << k.key;
        EXPECT_EQ(message(c), k.message) << k.typed << k.key;
        // A refused key is dropped and the number typed so far stays, so the user can go on from
        // it.
        EXPECT_EQ(display(), before) << k.typed << k.key;
        EXPECT_EQ(calc_entry(&c, 'b'), CALC_OK);
        EXPECT_EQ(message(c), "") << "the next key clears the message";
    }
}

// Zero times any power of ten is zero, so the exponent limits that refuse 1e99999 must not apply
// to 0e99999, neither within one word nor through eex.
TEST_F(Calculator, AZeroMantissaTakesAnyExponent) {
    run("0e99999 enter 0 eex -123456 +");
    EXPECT_EQ(message(c), "");
    EXPECT_EQ(x(), number("0"));
}

// Eight bytes hold seven characters and the terminator. The return value counts what was written,
// not the full length of "Error: division by zero", so a caller cannot use it to size a buffer.
// With size 0 there is no room even for the terminator and the count is 0.
TEST_F(Calculator, TheMessageIsCutToTheBuffer) {
    run("0 1/x", CALC_RANGE);
    char text[8];
    EXPECT_EQ(calc_message(&c, text, sizeof text), 7u);
    EXPECT_STREQ(text, "Error: ");
    EXPECT_EQ(calc_message(&c, text, 0), 0u);
}

// The message belongs to the line, not to the word: 45 tan succeeds and puts 1 in X, but the
// reason for the earlier failure stays until the next line starts.
TEST_F(Calculator, ALaterWordSucceedingKeepsTheMessageOfTheLine) {
    run("deg 90 tan 45 tan");
    EXPECT_EQ(message(c), "Error: tan of 90 degrees");
    EXPECT_EQ(x(), number("1"));
    run("1");
    EXPECT_EQ(message(c), "");
}

} // namespace
