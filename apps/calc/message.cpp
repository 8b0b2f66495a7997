/* The messages: why a word failed, in one text for every front end.
 *
 * A failure keeps its kind, the operation, the reason and the word it names in the Calc; the
 * text is made only when a front end asks for it. The reason of a range error comes from the
 * library's error reason, told apart by the operation and X (calc_reason); message_text maps (failure, operation, reason) to
 * a pattern, in which "%" stands for the operation's name, "#" for the word and a byte from
 * 0x80 on for a fragment, a piece of text that several patterns share. The fragments and the
 * patterns lie one after the other, each ended by a NUL, in program memory on AVR. */
#include "engine.h"

#include "platform/compiler.h"
#include "platform/rom.h"

#include <string.h>

using real10::rom_byte;

namespace {

/* A byte 0x80 + k stands for fragment k (a pattern of its own, written in its place), "%" for
 * the operation's name and "#" for the word. The fragments come first, then the patterns. */
#define ERROR_ "\x80"
#define OF_A_NUMBER "\x81"
#define OF_A_NEGATIVE "\x82"
#define NEEDS_0_ "\x83"
#define DIGITS_ "\x84"
#define IN_ONE_NUMBER "\x85"
#define A_SECOND "\x86"
#define OF_AN_ODD_MULTIPLE_OF "\x87"
#define OVERFLOW_ "\x88"
#define UNDERFLOW_ "\x89"
#define IS_TOO "\x8a"
#define DEGREES_ "\x8b"
#define GRADS_ "\x8c"
#define OF_ "\x8d"
#define OF_A_NEGATIVE_NUMBER "\x8e"
#define FRAGMENTS(P)                                                                      \
    P("Error: ") P(" of a number ") P(" of a negative ") P("% needs 0-") P(" digits")     \
    P(" in one number") P("a second ") P(" of an odd multiple of ") P("overflow")         \
    P("underflow") P(" is too ") P(" degrees") P(" grads") P("% of ")                     \
    P("%" OF_A_NEGATIVE "number")
enum { FRAGMENTS_COUNT = 15 };

#define PATTERNS(P)                                                                       \
    /* failures, in the order of enum Failure */                                          \
    P("") P("unknown word \"#\"") P("# takes no argument") P("")                          \
    P(PROGRAM_TEXT("# cannot name a word of yours")) P(PROGRAM_TEXT("# calls itself"))     \
    P(PROGRAM_TEXT("no room for #: forget a word"))                                        \
    P(PROGRAM_TEXT("a definition is : NAME WORDS ;"))                                      \
    P(PROGRAM_TEXT("% needs a word of yours before it"))                                   \
    P(A_SECOND "point" IN_ONE_NUMBER) P("no point in an exponent")                        \
    P(A_SECOND "eex" IN_ONE_NUMBER) P("eex needs a digit before it")                      \
    P("a number has at most 31 characters") P(OVERFLOW_ ": #" IS_TOO "large")             \
    P(UNDERFLOW_ ": #" IS_TOO "small") P("")                                              \
    /* the arguments: fix, sci, eng, digits, a register */                                \
    P(NEEDS_0_ "19" DIGITS_) P(NEEDS_0_ "12" DIGITS_) P(NEEDS_0_ "10" DIGITS_)            \
    P(NEEDS_0_ "19" DIGITS_ " (0 for all)") P("% needs a register 0-9")                   \
    P(PROGRAM_TEXT("% needs the name of a word of yours"))                                 \
    /* reasons, in the order of enum Reason */                                            \
    P("% out of range") P("division by zero") P(OVERFLOW_) P(UNDERFLOW_) P(OF_ "zero")      \
    P(OF_A_NEGATIVE_NUMBER) P("%" OF_A_NUMBER "outside -1 to 1")                          \
    P(FULL("%" OF_A_NUMBER "below 1")) P(FULL(OF_ "-1")) P(FULL("%" OF_A_NUMBER "below -1")) \
    P(OF_ "90" DEGREES_) P("%" OF_AN_ODD_MULTIPLE_OF "90" DEGREES_)                       \
    P(OF_ "100" GRADS_) P("%" OF_AN_ODD_MULTIPLE_OF "100" GRADS_)                         \
    P(FULL("%" OF_A_NEGATIVE "integer")) P(FULL("% needs whole numbers, 0 or more"))      \
    P(OF_A_NEGATIVE_NUMBER " to a fractional power")                                      \
    P(OF_A_NEGATIVE_NUMBER " needs an odd integer order") P(OF_ "order 0")                \
    P(FULL("%" OF_A_NUMBER "not between -1 and 1"))                                       \
    P(STATISTICS_TEXT("% needs data (s+)")) P(STATISTICS_TEXT("% needs two points or more")) \
    P(STATISTICS_TEXT("% needs x values that differ"))                                    \
    P(STATISTICS_TEXT("% needs y values that differ")) P(STATISTICS_TEXT("% of a level line")) \
    P(PROGRAM_TEXT("too many steps")) P(PROGRAM_TEXT("words nested too deep"))             \
    P(PROGRAM_TEXT("# calls itself")) P(PROGRAM_TEXT("no root found"))                    \
    SHORT_RADIANS(P)

/* A text of the functions that CALC_FUNCTIONS brings. */
#if CALC_FUNCTIONS
#define FULL(text) text
#else
#define FULL(text) ""
#endif

/* The pattern of radian angles beyond the library's short table of 2/pi (platform/compiler.h),
 * the last one: none with the full table. */
#if REAL10_FULL_RADIAN_TABLE
#define SHORT_RADIANS(P)
#else
#define SHORT_RADIANS(P) P("angle too large for this part")
#endif

/* Texts of the groups of words a board may leave out (calc.h). */
#if CALC_STATISTICS
#define STATISTICS_TEXT(text) text
#else
#define STATISTICS_TEXT(text) ""
#endif
#if CALC_PROGRAMS
#define PROGRAM_TEXT(text) text
#else
#define PROGRAM_TEXT(text) ""
#endif

#define PATTERN(text) text "\0"

const char patterns[] REAL10_ROM = FRAGMENTS(PATTERN) PATTERNS(PATTERN);

enum {
    FAILURES = FRAGMENTS_COUNT,
    ARGUMENTS = FAILURES + (int)FAIL_RANGE + 1,
    REASONS = ARGUMENTS + 6
};
static_assert(OF_A_NEGATIVE_NUMBER[0] == (char)(0x80 + FRAGMENTS_COUNT - 1), "one code for each fragment");

/* The pattern of the failure of c. */
uint8_t message_text(const Calc* c) {
    switch (c->failure) {
    case FAIL_ARGUMENT:
        if (c->failed_op == OP_FORGET) return ARGUMENTS + 5;
        if (c->failed_op >= OP_STO) return ARGUMENTS + 4;
        return (uint8_t)(ARGUMENTS + c->failed_op - OP_FIX);
    case FAIL_RANGE:
        return (uint8_t)(REASONS + c->reason);
    default:
        return (uint8_t)(FAILURES + c->failure);
    }
}

/* Text written into a buffer of size bytes, cut to fit. */
struct Writer {
    char* out;
    uint8_t size; /* at most 255: more than any message needs */
    uint8_t n;
};

REAL10_NOINLINE void put(Writer* w, char ch) {
    if (w->n + 1 < w->size) w->out[w->n++] = ch;
}

/* Writes the NUL-terminated text at p, in program memory when rom. */
void put_text(Writer* w, const char* p, bool rom) {
    for (char ch; (ch = rom ? (char)rom_byte((const uint8_t*)p) : *p) != 0; p++) put(w, ch);
}

/* Writes pattern k with its fragments, name and word. */
void put_pattern(Writer* w, const Calc* c, uint8_t k) {
    const uint8_t* p = (const uint8_t*)patterns;
    for (; k; k--)
        while (rom_byte(p++) != 0) {}
    for (uint8_t ch; (ch = rom_byte(p)) != 0; p++) {
        if (ch >= 0x80)
            put_pattern(w, c, (uint8_t)(ch - 0x80));
        else if (ch == '%')
            put_text(w, calc_name(c->failed_op), true);
        else if (ch == '#')
            put_text(w, c->word, false);
        else
            put(w, (char)ch);
    }
}

} // namespace

void calc_fail(Calc* c, uint8_t failure, uint8_t op, const char* text, size_t n) {
    c->failure = failure;
    c->failed_op = op;
    if (n >= CALC_WORD_SIZE) { /* cut, and shown to be cut */
        memcpy(c->word, text, CALC_WORD_SIZE - 4);
        memcpy(c->word + CALC_WORD_SIZE - 4, "...", 4);
        return;
    }
    memcpy(c->word, text, n);
    c->word[n] = 0;
}

uint8_t calc_reason(const Calc* c, uint8_t op) {
    uint8_t why = real_error_reason();
    if (why == REAL_REASON_OVERFLOW) return REASON_OVERFLOW;
    if (!REAL10_FULL_RADIAN_TABLE && why == REAL_REASON_TOO_LARGE) return REASON_ANGLE_TOO_LARGE;
    bool pole = why == REAL_REASON_POLE;
    const Real* x = &c->stack[0];
    switch (op) {
    case OP_DIV:
    case OP_STO_DIV:
    case OP_INVERSE:
        if (pole) return REASON_DIVISION_BY_ZERO;
        break;
    case OP_LN:
    case OP_LOG10:
        return pole ? REASON_ZERO : REASON_NEGATIVE;
    case OP_SQRT:
        return REASON_NEGATIVE;
    case OP_ASIN:
    case OP_ACOS:
        return REASON_OUTSIDE_ONE;
    case OP_TAN: /* in degrees or grads: the right angle itself, or another pole */
        if (c->angle) {
            Real right;
            real_from_uint8(c->angle == 1 ? 90 : 100, &right);
            return (uint8_t)(REASON_RIGHT_ANGLE_DEGREES + 2 * (c->angle - 1) +
                (memcmp(x, &right, sizeof right) != 0));
        }
        break;
#if CALC_FUNCTIONS
    case OP_LN1P:
        return pole ? REASON_MINUS_ONE : REASON_BELOW_MINUS_ONE;
    case OP_ATANH:
        return REASON_NOT_INSIDE_ONE;
    case OP_ACOSH:
        return REASON_BELOW_ONE;
    case OP_GAMMA:
    case OP_FACTORIAL:
        if (pole) return real_is_zero(x) ? REASON_ZERO : REASON_NEGATIVE_INTEGER;
        break;
    case OP_NCR:
    case OP_NPR:
        if (why == REAL_REASON_ARGUMENT) return REASON_NOT_WHOLE;
        break;
#endif
    case OP_POW:
        return pole ? REASON_DIVISION_BY_ZERO : REASON_NEGATIVE_BASE;
#if CALC_KEYS
    case OP_PERCENT_CHANGE:
    case OP_PERCENT_TOTAL:
    case OP_MOD:
        if (pole) return REASON_DIVISION_BY_ZERO;
        break;
#endif
    case OP_ROOT:
        if (pole) return REASON_DIVISION_BY_ZERO;
        return real_is_zero(x) ? REASON_ZERO_ORDER : REASON_ROOT_OF_NEGATIVE;
    }
    return REASON_UNKNOWN;
}

size_t calc_message(const Calc* c, char* out, size_t size) {
    Writer w = {out, (uint8_t)(size > 255 ? 255 : size), 0};
    if (c->failure >= FAIL_POINT) put_pattern(&w, c, 0);
    put_pattern(&w, c, message_text(c));
    if (size) out[w.n] = 0;
    return w.n;
}
