/* The engine's parts, internal to apps/calc: the flag bits of Calc, the stack moves, number
 * entry, the word table, the display and the failures behind the messages. */
#ifndef REAL10_CALC_ENGINE_H
#define REAL10_CALC_ENGINE_H

#include "calc.h"

#include <stddef.h>

enum {
    FLAG_ENTRY = 1,    /* a number is being typed: X holds its value, entry its text */
    FLAG_EXPONENT = 2, /* the entry has reached its exponent field */
    FLAG_LIFT = 4,     /* the next number (or recall) pushes X up instead of replacing it */
    FLAG_ERROR = 8     /* the display shows Error */
};

/* T = Z, Z = Y, Y = X; X keeps its value. */
void calc_lift(Calc* c);

/* X = Y, Y = Z, Z = T; T keeps its value. */
void calc_drop(Calc* c);

/* Ends an open entry: X keeps the value typed. */
void calc_end_entry(Calc* c);

/* Starts a new number: ends an open entry, pushes X when stack lift is on, then X = 0 with an
 * empty entry open and lift on for the number after this one. */
void calc_open_entry(Calc* c);

/* Takes one entry key ('0'..'9', '.', 'e', 'n', 'b') into the open entry and returns CALC_OK;
 * or changes nothing, records the failure (FAIL_POINT .. FAIL_UNDERFLOW, the entry it would
 * have made as the word) and returns CALC_ARGUMENT for a key the entry cannot take: a second
 * point or one in the exponent, eex twice or before a digit, a line of CALC_ENTRY_SIZE - 1
 * characters, a value beyond the largest magnitude or a nonzero one that would be zero. An
 * exponent of more than four digits (leading zeros aside) is out of range for any nonzero
 * mantissa. A backspace that leaves no digit closes the entry with X = 0 and lift off, as
 * clx. With more set (more keys of the same number word follow, and the word's state is put
 * back if one of them fails) X is left for a later key to set when the key cannot fail on
 * the value: while the exponent has at most three digits (leading zeros aside), any entry
 * line lies within the range, so only the word's last key reads the number. */
uint8_t calc_entry_key(Calc* c, char key, bool more = false);

/* value = the number in text, as number entry reads it: the nearest Real (real_parse_nearest),
 * or by real_parse without CALC_NEAREST. */
void calc_read(const char* text, Real* value);

/* Scratch memory of the display (its text before it is right-aligned) and of a number word (the
 * entry line, its length and the flags, which it restores on a refused number), which never run
 * one inside the other. Static: smaller frames, and less code to reach it on AVR. */
extern char calc_work[CALC_ENTRY_SIZE + 2];
static_assert(offsetof(Calc, flags) + 1 == offsetof(Calc, last_x) &&
    offsetof(Calc, entry_length) + 1 == offsetof(Calc, flags) &&
    offsetof(Calc, entry) + CALC_ENTRY_SIZE == offsetof(Calc, entry_length),
    "the entry line, its length and the flags lie together, as many bytes as calc_work");

/* Sets g_angle from the angle mode of c. */
void calc_apply_modes(const Calc* c);

/* x under the display modes of c into out: 21 characters, right-aligned, and NUL. */
void calc_format(const Calc* c, const Real* x, char* out);

/* What a call could not do: Calc.failure, the kind of its message. */
enum Failure {
    FAIL_NONE,
    FAIL_UNKNOWN,     /* not a word: the word */
    FAIL_NO_ARGUMENT, /* a word that takes no argument had one: the word */
    FAIL_ARGUMENT,    /* a word without its valid argument: failed_op */
    FAIL_NAME,        /* a definition whose name cannot be a user word's: the name */
    FAIL_SELF,        /* a definition that calls itself: the name */
    FAIL_FULL,        /* no room for the definition: the name */
    FAIL_DEFINITION,  /* ":" without a name, or without ";" */
    FAIL_NEEDS_WORD,  /* solve or integrate without a user word before it: failed_op */
    FAIL_POINT,       /* a second point in one number */
    FAIL_EXPONENT_POINT, /* a point in the exponent */
    FAIL_EEX,         /* a second eex in one number */
    FAIL_EEX_FIRST,   /* eex before any digit */
    FAIL_LONG,        /* a number of more than CALC_ENTRY_SIZE - 1 characters */
    FAIL_OVERFLOW,    /* a number beyond the largest magnitude: the number */
    FAIL_UNDERFLOW,   /* a nonzero number below the smallest: the number */
    FAIL_RANGE        /* failed_op gave the range error, for reason */
};

/* Why an operation failed: Calc.reason. The unit of an angle is part of the reason. */
enum Reason {
    REASON_UNKNOWN, REASON_DIVISION_BY_ZERO, REASON_OVERFLOW, REASON_UNDERFLOW, REASON_ZERO,
    REASON_NEGATIVE, REASON_OUTSIDE_ONE, REASON_BELOW_ONE, REASON_MINUS_ONE,
    REASON_BELOW_MINUS_ONE, REASON_RIGHT_ANGLE_DEGREES, REASON_POLE_DEGREES,
    REASON_RIGHT_ANGLE_GRADS, REASON_POLE_GRADS, REASON_NEGATIVE_INTEGER, REASON_NOT_WHOLE,
    REASON_NEGATIVE_BASE, REASON_ROOT_OF_NEGATIVE, REASON_ZERO_ORDER, REASON_NOT_INSIDE_ONE,
    REASON_NO_DATA, REASON_ONE_POINT, REASON_SAME_X, REASON_SAME_Y, REASON_LEVEL,
    REASON_STEPS, REASON_NESTING, REASON_RECURSION, REASON_NO_ROOT, REASON_ANGLE_TOO_LARGE
};

/* Records failure of the word op (OP_NONE when none) with the n characters of text as the
 * word the message names, cut to CALC_WORD_SIZE - 1. */
void calc_fail(Calc* c, uint8_t failure, uint8_t op, const char* text, size_t n);

/* The reason for the range error that op just gave on the stack of c (as it was), in the
 * angle unit of c: from the library's error reason, told apart by the operation and X. */
uint8_t calc_reason(const Calc* c, uint8_t op);

/* The operations of the word table. */
enum Op {
    OP_ENTER, OP_SWAP, OP_ROLL_DOWN, OP_DROP, OP_CLX, OP_CLEAR, OP_CLEAR_MEMORIES, OP_LAST_X,
    OP_CHS, OP_EEX,
    OP_ADD, OP_SUB, OP_MUL, OP_DIV, OP_POW, OP_ROOT, OP_NCR, OP_NPR,
    OP_INVERSE, OP_SQUARE, OP_SQRT, OP_LN, OP_EXP, OP_LOG10, OP_EXP10, OP_LN1P, OP_EXPM1,
    OP_SIN, OP_COS, OP_TAN, OP_ASIN, OP_ACOS, OP_ATAN,
    OP_SINH, OP_COSH, OP_TANH, OP_ASINH, OP_ACOSH, OP_ATANH,
    OP_FACTORIAL, OP_GAMMA, OP_INTEGER_PART, OP_FRACTION_PART, OP_ABS,
    OP_TO_POLAR, OP_TO_RECT, OP_PI, OP_E,
    /* keys.cpp: the first three keep Y, the others of two arguments drop it */
    OP_PERCENT, OP_PERCENT_CHANGE, OP_PERCENT_TOTAL, OP_MOD, OP_HMS_ADD, OP_HMS_SUB,
    OP_ROUND, OP_TO_RAD, OP_TO_DEG, OP_TO_HMS, OP_FROM_HMS, OP_ROLL_UP,
    /* statistics.cpp */
    OP_SIGMA_ADD, OP_SIGMA_SUB, OP_COUNT, OP_MEAN, OP_SDEV, OP_PDEV, OP_LR, OP_CORR,
    OP_YHAT, OP_XHAT, OP_SIGMA_CLEAR,
    OP_UNDO, OP_SOLVE, OP_INTEGRATE, OP_DEFINE, OP_END_DEFINITION, OP_ARGUMENT,
    OP_DEG, OP_RAD, OP_GRAD, OP_ALL,
    /* the words below take an argument */
    OP_FIX, OP_SCI, OP_ENG, OP_DIGITS,
    OP_STO, OP_RCL, OP_STO_ADD, OP_STO_SUB, OP_STO_MUL, OP_STO_DIV, OP_EXCHANGE,
    OP_FORGET, /* its argument a name */
    OP_NONE
};

/* The operation named by the n characters at word (any case), or OP_NONE. */
uint8_t calc_lookup(const char* word, size_t n);

/* The first name of op in the word table, NUL-terminated in program memory (REAL10_ROM); an
 * empty text for an operation without a name. */
const char* calc_name(uint8_t op);

/* The operations of keys.cpp (OP_PERCENT..OP_ROLL_UP, CALC_KEYS) and statistics.cpp
 * (OP_SIGMA_ADD..OP_SIGMA_CLEAR, CALC_STATISTICS), as calc_operate: CALC_OK, or CALC_RANGE
 * with everything as it was and c->reason set. */
uint8_t calc_key(Calc* c, uint8_t op);
uint8_t calc_statistics(Calc* c, uint8_t op);

/* The end of an operation op with result r: on a range error CALC_RANGE with c->reason
 * (calc_reason) and nothing changed; otherwise LAST X = X, the stack dropped when drop,
 * X = r, lift on, CALC_OK. */
uint8_t calc_result(Calc* c, uint8_t op, const Real* r, bool drop);

/* X = value, pushing the stack first when lift is on; lift on. */
void calc_push(Calc* c, const Real* value);

/* The 19 significant digits of x ('0'..'9', correctly rounded as the display's) and in *exp
 * the power of ten of the first; all '0' and 0 for zero. */
void calc_digits(const Real* x, char* digits, int16_t* exp);

/* The user words (programs.cpp, CALC_PROGRAMS). The offset of the name of the user word of
 * the n characters at word (any case) in c->programs, or -1. */
int16_t calc_find_program(const Calc* c, const char* word, size_t n);

/* Runs the words of text (n characters) as calc_line does, the first word that is not OK
 * ending them; returns its status (CALC_RANGE also ends), *bad at that word. */
uint8_t calc_run_words(Calc* c, const char* text, size_t n, const char** bad);

/* Defines the user word of the definition text (after ":", up to and without ";", n
 * characters): CALC_OK, or CALC_UNKNOWN / CALC_ARGUMENT with the failure recorded, *bad at
 * the word at fault, nothing changed. */
uint8_t calc_define(Calc* c, const char* text, size_t n, const char** bad);

/* forget: removes the user word of the n characters at name; CALC_ARGUMENT when there is
 * none. */
uint8_t calc_forget(Calc* c, const char* name, size_t n);

/* Whether the n characters at w are a number word. */
bool calc_is_number(const char* w, size_t n);

/* Counts one word run inside a user word: CALC_OK, or past the step limit CALC_RANGE with
 * "too many steps". */
uint8_t calc_step(Calc* c);

/* "x" inside a user word: pushes the argument of the innermost one running. */
uint8_t calc_argument(Calc* c);

/* Runs the user word at offset p: its words with the step limit, "x" its argument. Returns
 * the status of the word that stopped it, or CALC_OK. */
uint8_t calc_run_program(Calc* c, int16_t p);

/* NAME solve and NAME integrate on the user word at offset p (solve.cpp, integrate.cpp):
 * CALC_OK, or CALC_RANGE with the reason recorded. */
uint8_t calc_solve(Calc* c, int16_t p);
uint8_t calc_integrate(Calc* c, int16_t p);

/* f(t) into *f: the user word at p run on a stack of t, the stack, LAST X and the flags kept.
 * CALC_OK, or the status of the word that failed inside it (its message recorded). */
uint8_t calc_evaluate(Calc* c, int16_t p, const Real* t, Real* f);

/* Carries out op (OP_FIX and after with argument value arg, already checked) on c: returns
 * CALC_OK, or CALC_RANGE with the stack and registers as they were and c->reason set. */
uint8_t calc_operate(Calc* c, uint8_t op, uint8_t arg);

#endif
