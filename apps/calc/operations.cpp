/* The operations behind the words. A function's result is computed into a copy and taken
 * only when the range error stayed clear, so that a failing word leaves the stack, LAST X
 * and the registers as they were. */
#include "engine.h"

#include "check/constants.h"
#include "functions/powers.h"
#include "functions/trigonometry.h"
#include "platform/compiler.h"
#include "platform/rom.h"

#include <string.h>

using real10::rom_copy;

namespace {

// A Unary works in place on its only operand. A Binary takes Y first and X second, so subtraction
// and division read as y - x and y / x, and writes its result elsewhere.
typedef void (*Unary)(Real* x);
typedef void (*Binary)(const Real* y, const Real* x, Real* result);

void inverse(Real* x) {
    real_div(&c_one, x, x);
}

void square(Real* x) {
    real_mul(x, x, x);
}

// Subtracts the truncated copy from x in place: 2.75 gives the whole part 2 and leaves 0.75.
void fraction_part(Real* x) {
    Real whole;
    real_copy(x, &whole);
    real_trunc(&whole);
    real_sub(x, &whole, x);
}

/* A function of CALC_FUNCTIONS: none without it, whose word table lacks its words. */
#if CALC_FUNCTIONS
#define FULL(f) f
#else
// The null entry keeps its slot, so the functions after it stay at the index their op selects.
#define FULL(f) 0
#endif

/* The functions of OP_INVERSE..OP_ABS and of OP_ADD..OP_NPR, in the order of enum Op; in
 * program memory on AVR, as a switch's jump table would be copied into RAM. */
const Unary unary_functions[] REAL10_ROM = {
    inverse, square, real_square_root, real_ln_nearest, real_exp_nearest, real_log10, real_exp10,
    FULL(real_ln1p), FULL(real_expm1), real_sin, real_cos, real_tan, real_arcsin, real_arccos,
    real_arctan, FULL(real_sinh), FULL(real_cosh), FULL(real_tanh), FULL(real_arsinh),
    FULL(real_arcosh), FULL(real_artanh), FULL(real_factorial), FULL(real_gamma), real_trunc,
    fraction_part, real_abs,
};
const Binary binary_functions[] REAL10_ROM = {
    real_add, real_sub, real_mul, real_div, real_pow, real_root, FULL(real_ncr), FULL(real_npr),
};
// This checks the count only: two entries exchanged would still compile, and each op would run the
// other's function.
static_assert(sizeof unary_functions / sizeof unary_functions[0] == OP_ABS - OP_INVERSE + 1,
    "one function for each one-argument operation");
static_assert(sizeof binary_functions / sizeof binary_functions[0] == OP_NPR - OP_ADD + 1,
    "one function for each two-argument operation");

// Gives null for an op outside the table, which calc_operate uses to tell the kinds of operation
// apart.
Unary unary_function(uint8_t op) {
    Unary f = 0;
    if (op >= OP_INVERSE && op <= OP_ABS) rom_copy(&f, &unary_functions[op - OP_INVERSE], sizeof f);
    return f;
}

/* The two-argument function of op; the store arithmetic takes that of + - * /. */
Binary binary_function(uint8_t op) {
    Binary f = 0;
    // Needs the four store operations in the same order as OP_ADD to OP_DIV: OP_STO_ADD + 2
    // becomes OP_ADD + 2, which selects real_mul.
    if (op >= OP_STO_ADD && op <= OP_STO_DIV) op = (uint8_t)(op - OP_STO_ADD + OP_ADD);
    if (op >= OP_ADD && op <= OP_NPR) rom_copy(&f, &binary_functions[op - OP_ADD], sizeof f);
    return f;
}

void push(Calc* c, const Real* value) {
    calc_push(c, value);
}

// Converts X and Y together in copies and writes both back, so unlike a two-argument function it
// drops nothing.
uint8_t polar(Calc* c, uint8_t op) {
    Real x, y;
    real_copy(&c->stack[0], &x);
    real_copy(&c->stack[1], &y);
    if (op == OP_TO_POLAR)
        real_to_polar(&x, &y);
    else
        real_to_rect(&x, &y);
    if (g_error) {
        c->reason = calc_reason(c, op);
        return CALC_RANGE;
    }
    real_copy(&c->stack[0], &c->last_x);
    real_copy(&x, &c->stack[0]);
    real_copy(&y, &c->stack[1]);
    c->flags |= FLAG_LIFT;
    return CALC_OK;
}

// n indexes the registers directly and must be in range already. LAST X stays as it was on every
// path.
uint8_t store(Calc* c, uint8_t op, uint8_t n) {
    Real r;
    if (op == OP_EXCHANGE) {
        real_copy(&c->memory[n], &r);
        real_copy(&c->stack[0], &c->memory[n]);
        real_copy(&r, &c->stack[0]);
        c->flags |= FLAG_LIFT;
        return CALC_OK;
    }
    Binary f = binary_function(op);
    // The register is the first operand: with 10 in it and 3 in X, the subtracting store leaves 7.
    // A plain store has no function and copies X.
    if (f)
        f(&c->memory[n], &c->stack[0], &r);
    else
        real_copy(&c->stack[0], &r);
    if (g_error) {
        c->reason = calc_reason(c, op);
        return CALC_RANGE;
    }
    real_copy(&r, &c->memory[n]);
    return CALC_OK;
}

// Cases that break end by enabling the lift, so the next number pushes the stack up; cases that
// return leave the flag as they set or found it.
uint8_t stack_operation(Calc* c, uint8_t op) {
    Real t;
    switch (op) {
    case OP_ENTER:
        // The lift leaves X in Y as well, and with the flag then cleared the next number
        // overwrites X: 5 ENTER 3 gives X = 3, Y = 5.
        calc_lift(c);
        c->flags &= (uint8_t)~FLAG_LIFT;
        return CALC_OK;
    case OP_SWAP:
        real_copy(&c->stack[0], &t);
        real_copy(&c->stack[1], &c->stack[0]);
        real_copy(&t, &c->stack[1]);
        break;
    case OP_ROLL_DOWN:
        real_copy(&c->stack[0], &t);
        // From X to T, 1 2 3 4 becomes 2 3 4 4 after the drop, then 2 3 4 1 once the saved X goes
        // on top of the stack's far end.
        calc_drop(c);
        real_copy(&t, &c->stack[3]);
        break;
    case OP_DROP:
        calc_drop(c);
        break;
    case OP_CLX:
        memset(&c->stack[0], 0, sizeof c->stack[0]);
        c->flags &= (uint8_t)~FLAG_LIFT;
        return CALC_OK;
    case OP_CLEAR:
        memset(c->stack, 0, sizeof c->stack);
        memset(&c->last_x, 0, sizeof c->last_x);
        c->flags &= (uint8_t)~FLAG_LIFT;
        return CALC_OK;
    case OP_CLEAR_MEMORIES:
        memset(c->memory, 0, sizeof c->memory);
        return CALC_OK;
    case OP_LAST_X:
        push(c, &c->last_x);
        break;
    case OP_CHS:
        real_neg(&c->stack[0]);
        return CALC_OK;
    case OP_PI:
        push(c, &c_pi);
        break;
    case OP_E: /* e correctly rounded, as 1 e^x gives it: the slot c_e lies 3 ulps above e */
        push(c, &c_one);
        real_exp_nearest(&c->stack[0]);
        break;
#if CALC_UNDO
    case OP_UNDO: /* the state before the last line, word or key, and this one kept for undo */
        // Swaps byte by byte, so a second undo brings back the state left by the first. The 8-bit
        // index needs CALC_UNDO_SIZE to be at most 255, or the loop would not end.
        for (uint8_t i = 0; i < CALC_UNDO_SIZE; i++) {
            uint8_t b = c->undo[i];
            c->undo[i] = ((uint8_t*)c)[i];
            ((uint8_t*)c)[i] = b;
        }
        return CALC_OK;
#endif
    }
    c->flags |= FLAG_LIFT;
    return CALC_OK;
}

void set_mode(Calc* c, uint8_t op, uint8_t arg) {
    switch (op) {
    case OP_DEG: c->angle = 1; break;
    case OP_RAD: c->angle = 0; break;
    case OP_GRAD: c->angle = 2; break;
    case OP_ALL: c->notation = 0; c->digits = 19; break;
    case OP_FIX: c->notation = 1; c->places = arg; break;
    case OP_SCI: c->notation = 2; c->places = arg; break;
    case OP_ENG: c->notation = 3; c->places = arg; break;
    // An argument of 0 selects the same 19 digits as OP_ALL.
    case OP_DIGITS: c->notation = 0; c->digits = arg ? arg : 19; break;
    }
}

} // namespace

void calc_push(Calc* c, const Real* value) {
    Real v;
    // The copy comes first because value may point into the stack, which the lift moves. Without
    // the lift flag, X is simply overwritten.
    real_copy(value, &v);
    if (c->flags & FLAG_LIFT) calc_lift(c);
    real_copy(&v, &c->stack[0]);
    c->flags |= FLAG_LIFT;
}

// Finishes a function: r becomes X and the old X goes to LAST X, saved before the drop would
// overwrite it. With drop set, Z moves into Y, as both operands are used up.
uint8_t calc_result(Calc* c, uint8_t op, const Real* r, bool drop) {
    if (g_error) {
        c->reason = calc_reason(c, op);
        return CALC_RANGE;
    }
    Real v;
    real_copy(r, &v);
    real_copy(&c->stack[0], &c->last_x);
    if (drop) calc_drop(c);
    real_copy(&v, &c->stack[0]);
    c->flags |= FLAG_LIFT;
    return CALC_OK;
}

REAL10_NOINLINE void calc_lift(Calc* c) {
    // From X to T, 1 2 3 4 becomes 1 1 2 3: the old T is lost and X stays doubled until the caller
    // overwrites it. The ranges overlap, hence memmove.
    memmove(&c->stack[1], &c->stack[0], 3 * sizeof c->stack[0]);
}

REAL10_NOINLINE void calc_drop(Calc* c) {
    // 1 2 3 4 becomes 2 3 4 4: T keeps its value and is repeated in Z.
    memmove(&c->stack[0], &c->stack[1], 3 * sizeof c->stack[0]);
}

uint8_t calc_operate(Calc* c, uint8_t op, uint8_t arg) {
    calc_apply_modes(c);
    // Cleared before anything is computed, since polar, store and calc_result take any error set
    // as their own.
    g_error = 0;
    real_clear_error_reason();

    Unary f = unary_function(op);
    Binary g = binary_function(op);
    Real r;
    // The arithmetic stores must leave here: binary_function gives them a function too, and
    // further down they would act on Y and X instead of a register.
    if (op >= OP_STO) {
        if (op == OP_RCL) {
            push(c, &c->memory[arg]);
            return CALC_OK;
        }
        return store(c, op, arg);
    }
    if (op >= OP_DEG) {
        set_mode(c, op, arg);
        return CALC_OK;
    }
    if (op == OP_TO_POLAR || op == OP_TO_RECT) return polar(c, op);
#if CALC_KEYS
    if (op >= OP_PERCENT && op <= OP_ROLL_UP) return calc_key(c, op);
#endif
#if CALC_STATISTICS
    if (op >= OP_SIGMA_ADD && op <= OP_SIGMA_CLEAR) return calc_statistics(c, op);
#endif
    if (!f && !g) return stack_operation(c, op);

    if (f) {
        // f overwrites its operand, so it gets a copy and X survives a failure.
        real_copy(&c->stack[0], &r);
        f(&r);
    } else {
        g(&c->stack[1], &c->stack[0], &r);
    }
    return calc_result(c, op, &r, g != 0);
}
