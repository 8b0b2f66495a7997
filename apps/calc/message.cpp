/* The messages: why a word failed, in one text for every front end.
 *
 * A failure keeps its kind, the operation, the reason and the word it names in the Calc; the
 * text is made only when a front end asks for it. The reason of a range error comes from the
 * operation and its operands (calc_reason); message_text maps (failure, operation, reason) to
 * a pattern, in which "%" stands for the operation's name and "#" for the word. The patterns
 * lie one after the other, each ended by a NUL, in program memory on AVR. */
#include "engine.h"

#include "platform/rom.h"

#include <string.h>

namespace {

/* "%" the operation's name, "#" the word, "~" " of a number ", "$" " of a negative ". The
 * refused numbers' and the range errors' texts follow "Error: ". */
#define PATTERNS(P)                                                                       \
    /* failures, in the order of enum Failure */                                          \
    P("") P("unknown word \"#\"") P("# takes no argument") P("")                          \
    P("a second point in one number") P("no point in an exponent")                        \
    P("a second eex in one number") P("eex needs a digit before it")                      \
    P("a number has at most 31 characters") P("overflow: # is too large")                 \
    P("underflow: # is too small") P("")                                                  \
    /* the arguments: fix, sci, eng, digits, a register */                                \
    P("% needs 0-19 digits") P("% needs 0-12 digits") P("% needs 0-10 digits")            \
    P("% needs 0-19 digits (0 for all)") P("% needs a register 0-9")                      \
    /* reasons, in the order of enum Reason */                                            \
    P("% out of range") P("division by zero") P("overflow") P("underflow") P("% of zero")  \
    P("%$number") P("%~outside -1 to 1") P(FULL("%~below 1")) P(FULL("% of -1"))          \
    P(FULL("%~below -1")) P("% of 90 degrees") P("% of an odd multiple of 90 degrees")    \
    P("% of 100 grads") P("% of an odd multiple of 100 grads") P(FULL("%$integer"))       \
    P(FULL("% needs whole numbers, 0 or more")) P("%$number to a fractional power")       \
    P("%$number needs an odd integer order") P("% of order 0")                            \
    P(FULL("%~not between -1 and 1"))

/* A text of the full key set only: the small one (CALC_SMALL) lacks the words it is for. */
#if CALC_SMALL
#define FULL(text) ""
#else
#define FULL(text) text
#endif

#define PATTERN(text) text "\0"

const char patterns[] REAL10_ROM = PATTERNS(PATTERN);

enum { ARGUMENTS = FAIL_RANGE + 1, REASONS = ARGUMENTS + 5 };

const char error_prefix[] REAL10_ROM = "Error: ";
const char of_a_number[] REAL10_ROM = " of a number ";
const char of_a_negative[] REAL10_ROM = " of a negative ";

/* The pattern of the failure of c. */
uint8_t message_text(const Calc* c) {
    switch (c->failure) {
    case FAIL_ARGUMENT:
        if (c->failed_op >= OP_STO) return ARGUMENTS + 4;
        return (uint8_t)(ARGUMENTS + c->failed_op - OP_FIX);
    case FAIL_RANGE:
        return (uint8_t)(REASONS + c->reason);
    default:
        return c->failure;
    }
}

/* Text written into a buffer of size bytes, cut to fit. */
struct Writer {
    char* out;
    size_t size;
    size_t n;
    void put(char ch) {
        if (n + 1 < size) out[n++] = ch;
    }
    void put(const char* s) {
        while (*s) put(*s++);
    }
    void put_rom(const char* s) {
        for (char ch; (ch = (char)rom_byte((const uint8_t*)s)) != 0; s++) put(ch);
    }
};

bool is_integer(const Real* x) {
    Real t;
    real_copy(x, &t);
    real_trunc(&t);
    return memcmp(&t, x, sizeof t) == 0;
}

/* |x| == k. */
bool magnitude_is(const Real* x, uint8_t k) {
    Real a, b;
    real_copy(x, &a);
    real_abs(&a);
    real_from_uint8(k, &b);
    return memcmp(&a, &b, sizeof a) == 0;
}

bool is_negative(const Real* x) {
    return real_sign(x) && !real_is_zero(x);
}

/* The reason told by the operands alone, or REASON_UNKNOWN. */
uint8_t operand_reason(const Calc* c, uint8_t op, const Real* x, const Real* y) {
    switch (op) {
    case OP_DIV:
    case OP_STO_DIV:
    case OP_INVERSE:
        if (real_is_zero(x)) return REASON_DIVISION_BY_ZERO;
        break;
    case OP_LN:
    case OP_LOG10:
        return real_is_zero(x) ? REASON_ZERO : REASON_NEGATIVE;
    case OP_SQRT:
        return REASON_NEGATIVE;
    case OP_ASIN:
    case OP_ACOS:
        return REASON_OUTSIDE_ONE;
    case OP_TAN:
        if (c->angle == 1) return magnitude_is(x, 90) && !is_negative(x) ?
            REASON_RIGHT_ANGLE_DEGREES : REASON_POLE_DEGREES;
        if (c->angle == 2) return magnitude_is(x, 100) && !is_negative(x) ?
            REASON_RIGHT_ANGLE_GRADS : REASON_POLE_GRADS;
        break;
#if !CALC_SMALL
    case OP_LN1P:
        return is_negative(x) && magnitude_is(x, 1) ? REASON_MINUS_ONE : REASON_BELOW_MINUS_ONE;
    case OP_ATANH:
        return REASON_NOT_INSIDE_ONE;
    case OP_ACOSH:
        return REASON_BELOW_ONE;
    case OP_GAMMA:
        if (real_is_zero(x)) return REASON_ZERO;
        /* fall through */
    case OP_FACTORIAL:
        if (is_negative(x) && is_integer(x)) return REASON_NEGATIVE_INTEGER;
        break;
    case OP_NCR:
    case OP_NPR:
        if (is_negative(x) || is_negative(y) || !is_integer(x) || !is_integer(y))
            return REASON_NOT_WHOLE;
        break;
#endif
    case OP_POW:
        if (real_is_zero(y) && is_negative(x)) return REASON_DIVISION_BY_ZERO;
        if (is_negative(y) && !is_integer(x)) return REASON_NEGATIVE_BASE;
        break;
    case OP_ROOT:
        if (real_is_zero(x)) return REASON_ZERO_ORDER;
        if (real_is_zero(y) && is_negative(x)) return REASON_DIVISION_BY_ZERO;
        if (is_negative(y)) return REASON_ROOT_OF_NEGATIVE;
        break;
    }
    return REASON_UNKNOWN;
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

uint8_t calc_reason(const Calc* c, uint8_t op, const Real* x, const Real* y,
    const Real* result) {
    uint8_t reason = operand_reason(c, op, x, y);
    if (reason == REASON_UNKNOWN && real_exponent(result) == 0xFFFF) reason = REASON_OVERFLOW;
    return reason;
}

size_t calc_message(const Calc* c, char* out, size_t size) {
    Writer w = {out, size, 0};
    char name[8];
    calc_name(c->failed_op, name);
    if (c->failure >= FAIL_POINT) w.put_rom(error_prefix);
    const uint8_t* p = (const uint8_t*)patterns;
    for (uint8_t i = message_text(c); i; i--)
        while (rom_byte(p++) != 0) {}
    for (char ch; (ch = (char)rom_byte(p)) != 0; p++) {
        if (ch == '%')
            w.put(name);
        else if (ch == '#')
            w.put(c->word);
        else if (ch == '~')
            w.put_rom(of_a_number);
        else if (ch == '$')
            w.put_rom(of_a_negative);
        else
            w.put(ch);
    }
    if (size) out[w.n] = 0;
    return w.n;
}
