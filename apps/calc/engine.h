/* The engine's parts, internal to apps/calc: the flag bits of Calc, the stack moves, number
 * entry and the word table. */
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
 * or changes nothing and returns CALC_RANGE for a value beyond the largest magnitude, and
 * CALC_ARGUMENT for a key the line cannot take: a second point, eex twice or before a digit,
 * a fifth exponent digit, a line of CALC_ENTRY_SIZE - 1 characters. A backspace that leaves
 * no digit closes the entry with X = 0 and lift off, as clx. */
uint8_t calc_entry_key(Calc* c, char key);

/* Sets the library's display settings and g_angle from the modes of c. */
void calc_apply_modes(const Calc* c);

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
    OP_DEG, OP_RAD, OP_GRAD, OP_ALL,
    /* the words below take an argument */
    OP_FIX, OP_SCI, OP_ENG, OP_DIGITS,
    OP_STO, OP_RCL, OP_STO_ADD, OP_STO_SUB, OP_STO_MUL, OP_STO_DIV,
    OP_NONE
};

/* The operation named by the n characters at word (any case), or OP_NONE. */
uint8_t calc_lookup(const char* word, size_t n);

/* Carries out op (OP_FIX and after with argument value arg, already checked) on c: returns
 * CALC_OK, or CALC_RANGE with the stack and registers as they were. */
uint8_t calc_operate(Calc* c, uint8_t op, uint8_t arg);

#endif
