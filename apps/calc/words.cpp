/* The command language: every word and alias with its operation, looked up without regard to
 * case. The names lie one after the other, each ended by a NUL, and the operations in a table
 * of their own in the same order, both in program memory on AVR (platform/rom.h); one list
 * of (name, operation) pairs makes both. A group of words left out (calc.h) is not in them. */
#include "engine.h"

#include "platform/rom.h"

using real10::rom_byte;

namespace {

// Turns words typed by the user into operation codes and codes back into words. The lists below
// are macros that apply W to each pair, and ALL_WORDS joins them so that one expansion yields the
// text in names and another the codes in operations. Entry w of one table therefore belongs to
// entry w of the other, and both functions step through the two together from the start. The order
// matters where an operation has aliases, since calc_name returns the first. Names must be in
// lower case, because only the typed word is folded.
#define WORDS(W)                                                                          \
    W("enter", OP_ENTER) W("ent", OP_ENTER)                                               \
    W("swap", OP_SWAP) W("x<>y", OP_SWAP) W("xy", OP_SWAP)                                \
    W("rdn", OP_ROLL_DOWN) W("roll", OP_ROLL_DOWN)                                        \
    W("drop", OP_DROP) W("clx", OP_CLX) W("clear", OP_CLEAR) W("clreg", OP_CLEAR_MEMORIES) \
    W("lastx", OP_LAST_X) W("chs", OP_CHS) W("eex", OP_EEX)                               \
    W("+", OP_ADD) W("-", OP_SUB) W("*", OP_MUL) W("x", OP_MUL) W("/", OP_DIV)            \
    W("y^x", OP_POW) W("pow", OP_POW) W("xroot", OP_ROOT) W("root", OP_ROOT)              \
    W("1/x", OP_INVERSE) W("inv", OP_INVERSE) W("x^2", OP_SQUARE) W("sq", OP_SQUARE)      \
    W("sqrt", OP_SQRT) W("ln", OP_LN) W("e^x", OP_EXP) W("exp", OP_EXP)                   \
    W("log", OP_LOG10) W("10^x", OP_EXP10) W("alog", OP_EXP10)                            \
    W("sin", OP_SIN) W("cos", OP_COS) W("tan", OP_TAN)                                    \
    W("asin", OP_ASIN) W("acos", OP_ACOS) W("atan", OP_ATAN)                              \
    W("ip", OP_INTEGER_PART) W("fp", OP_FRACTION_PART) W("abs", OP_ABS)                   \
    W("int", OP_INTEGER_PART) W("frac", OP_FRACTION_PART)                                 \
    W("r>p", OP_TO_POLAR) W("p>r", OP_TO_RECT) W("pi", OP_PI) W("e", OP_E)                \
    W("deg", OP_DEG) W("rad", OP_RAD) W("grad", OP_GRAD) W("all", OP_ALL)                 \
    W("fix", OP_FIX) W("sci", OP_SCI) W("eng", OP_ENG) W("digits", OP_DIGITS)             \
    W("sto", OP_STO) W("rcl", OP_RCL)                                                     \
    W("sto+", OP_STO_ADD) W("sto-", OP_STO_SUB) W("sto*", OP_STO_MUL) W("sto/", OP_STO_DIV)

#if CALC_FUNCTIONS
#define FULL_WORDS(W)                                                                     \
    W("ncr", OP_NCR) W("npr", OP_NPR) W("ln1p", OP_LN1P) W("expm1", OP_EXPM1)             \
    W("sinh", OP_SINH) W("cosh", OP_COSH) W("tanh", OP_TANH)                              \
    W("asinh", OP_ASINH) W("acosh", OP_ACOSH) W("atanh", OP_ATANH)                        \
    W("x!", OP_FACTORIAL) W("fact", OP_FACTORIAL) W("gamma", OP_GAMMA)
#else
// Left empty rather than undefined, so that ALL_WORDS can name each group whatever the
// configuration.
#define FULL_WORDS(W)
#endif

#if CALC_KEYS
#define KEY_WORDS(W)                                                                      \
    W("%", OP_PERCENT) W("%ch", OP_PERCENT_CHANGE) W("%t", OP_PERCENT_TOTAL)              \
    W("mod", OP_MOD) W("rnd", OP_ROUND) W("r^", OP_ROLL_UP) W("x<>", OP_EXCHANGE)
#else
#define KEY_WORDS(W)
#endif

#if CALC_TIME
#define TIME_WORDS(W)                                                                     \
    W("d>r", OP_TO_RAD) W("r>d", OP_TO_DEG) W(">hms", OP_TO_HMS) W("hms>", OP_FROM_HMS)   \
    W("hms+", OP_HMS_ADD) W("hms-", OP_HMS_SUB)
#else
#define TIME_WORDS(W)
#endif

#if CALC_UNDO
#define UNDO_WORDS(W) W("undo", OP_UNDO)
#else
#define UNDO_WORDS(W)
#endif

#if CALC_STATISTICS
#define STATISTICS_WORDS(W)                                                               \
    W("s+", OP_SIGMA_ADD) W("s-", OP_SIGMA_SUB) W("n", OP_COUNT) W("mean", OP_MEAN)       \
    W("sdev", OP_SDEV) W("pdev", OP_PDEV) W("lr", OP_LR) W("corr", OP_CORR)               \
    W("yhat", OP_YHAT) W("xhat", OP_XHAT) W("sclr", OP_SIGMA_CLEAR)
#else
#define STATISTICS_WORDS(W)
#endif

#if CALC_PROGRAMS
#define PROGRAM_WORDS(W)                                                                  \
    W(":", OP_DEFINE) W(";", OP_END_DEFINITION) W("forget", OP_FORGET)                    \
    W("solve", OP_SOLVE) W("integrate", OP_INTEGRATE)
#else
#define PROGRAM_WORDS(W)
#endif

#define ALL_WORDS(W) WORDS(W) FULL_WORDS(W) KEY_WORDS(W) TIME_WORDS(W) UNDO_WORDS(W)     \
    STATISTICS_WORDS(W) PROGRAM_WORDS(W)
// The NUL is a literal of its own because escapes are converted before literals are joined: "\0"
// followed by "10^x" stays a NUL and a '1', where "\010^x" would be read as one octal escape.
#define NAME(name, op) name "\0"
#define OPERATION(name, op) op,

const char names[] REAL10_ROM = ALL_WORDS(NAME);
const uint8_t operations[] REAL10_ROM = {ALL_WORDS(OPERATION)};
// The index w in both functions is a uint8_t; with 256 entries it would wrap to 0 before reaching
// the size, and an unsuccessful search would not end.
static_assert(sizeof operations < 256, "the words counted in a byte");

char lower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? (char)(ch - 'A' + 'a') : ch;
}

} // namespace

// Matches the whole word, not a prefix: "en" agrees with "enter" for two characters, but the
// name's next byte is 'e' and not NUL, so the search goes on. A length of 0 finds nothing, as no
// name is empty.
uint8_t calc_lookup(const char* word, size_t n) {
    const uint8_t* name = (const uint8_t*)names;
    for (uint8_t w = 0; w < sizeof operations; w++) {
        size_t i = 0;
        while (i < n && rom_byte(&name[i]) == (uint8_t)lower(word[i])) i++;
        if (i == n && rom_byte(&name[i]) == 0) return rom_byte(&operations[w]);
        // The comparison moved only i, so name is still at the start of this entry; this steps
        // just past its NUL.
        while (rom_byte(name++) != 0) {}
    }
    return OP_NONE;
}

// Skips one name for each operation that differs, so OP_MUL gives "*" and not its later alias "x".
// The result points into names, which on AVR is program memory and has to be read as such.
const char* calc_name(uint8_t op) {
    const uint8_t* name = (const uint8_t*)names;
    uint8_t w = 0;
    for (; w < sizeof operations && rom_byte(&operations[w]) != op; w++)
        while (rom_byte(name++) != 0) {}
    // With no match, name has passed the last entry, and one step back gives an empty string
    // instead of a null pointer.
    return (const char*)(w < sizeof operations ? name : name - 1); /* the last name's NUL */
}
