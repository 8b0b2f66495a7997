/* Statistics of x, or of (x, y) pairs (CALC_STATISTICS): the accumulators in the library's
 * 96-bit arithmetic, updated by Welford's method, so that data far from zero lose nothing:
 * the count n, the means mx and my, and the sums of the products of deviations
 *   sxx = sum (x - mx)^2, syy = sum (y - my)^2, sxy = sum (x - mx)(y - my).
 * s+ with n' = n + 1: dx = x - mx, mx += dx / n', sxx += dx (x - mx'), and the same for y,
 * sxy += dx (y - my'). s- undoes that step exactly in the same arithmetic (for n = 1 it clears
 * them). Every result is one rounding of a 96-bit value: 1e9+1, 1e9+2, 1e9+3 give sdev 1
 * exactly, where the sum of squares would lose every digit.
 *   sdev = sqrt(sxx / (n - 1)), pdev = sqrt(sxx / n), slope m = sxy / sxx, intercept
 *   my - m mx, corr = sxy / sqrt(sxx syy), yhat = my + m (x - mx), xhat = mx + (y - my) / m.
 * Stack effects: s+ and s- take x from X and y from Y and leave n in X, LAST X = x, lift off
 * (the next number replaces n); n pushes n; mean, sdev and pdev push the y value then the x
 * value (x in X, y in Y); lr pushes the slope then the intercept (intercept in X, slope in
 * Y); corr pushes r; yhat and xhat replace X (LAST X = X); sclr clears the accumulators. */
#include "engine.h"

#include "functions/wide/wide.h"
#include "platform/rom.h"

#include <stddef.h>
#include <string.h>

#if CALC_STATISTICS

using namespace real10;

namespace {

/* The registers of the little machine that runs the formulas: the accumulators first, as the
 * Calc keeps them after the count, then X and Y, two temporaries and the four deviations of a
 * step (D0 from the means before it, D1 from the means after it). */
enum { MX, MY, SXX, SYY, SXY, VX, VY, T, M, D0X, D0Y, D1X, D1Y, REGISTERS };

struct Machine {
    uint32_t n;
    Wide w[REGISTERS];
    uint32_t k; /* the count that DIVN divides by */
};
/* The count and the accumulators: what the Calc keeps. */
const size_t KEPT = offsetof(Machine, w) + (SXY + 1) * sizeof(Wide);
static_assert(KEPT <= sizeof(((Calc*)0)->statistics), "the accumulators fit the Calc");

/* A step is two bytes, op << 4 | r then a << 4 | b: r = a op b; END ends a program. */
enum { END, ADD, SUB, MUL, DIV, SQRT, DIVN, CLAMP };
#define STEP(op, r, a, b) (uint8_t)((op) << 4 | (r)), (uint8_t)((a) << 4 | (b))
/* The mean of v moves by its deviation over k (op ADD to add a point, SUB to remove one). */
#define MEAN_STEP(op, v, mean, d0, d1) \
    STEP(SUB, d0, v, mean), STEP(DIVN, T, d0, 0), STEP(op, mean, mean, T), STEP(SUB, d1, v, mean)

/* s+: each sum takes the product of a deviation from the mean without the pair (D0) and one
 * from the mean with it (D1); a square sum below zero (rounding) is clamped to zero. */
const uint8_t add_pair[] REAL10_ROM = {MEAN_STEP(ADD, VX, MX, D0X, D1X),
    MEAN_STEP(ADD, VY, MY, D0Y, D1Y), STEP(MUL, T, D0X, D1X), STEP(ADD, SXX, SXX, T),
    STEP(CLAMP, SXX, 0, 0), STEP(MUL, T, D0Y, D1Y), STEP(ADD, SYY, SYY, T),
    STEP(CLAMP, SYY, 0, 0), STEP(MUL, T, D0X, D1Y), STEP(ADD, SXY, SXY, T), END};
/* s-: the same step undone; now D1 is the deviation without the pair and D0 with it. */
const uint8_t remove_pair[] REAL10_ROM = {MEAN_STEP(SUB, VX, MX, D0X, D1X),
    MEAN_STEP(SUB, VY, MY, D0Y, D1Y), STEP(MUL, T, D1X, D0X), STEP(SUB, SXX, SXX, T),
    STEP(CLAMP, SXX, 0, 0), STEP(MUL, T, D1Y, D0Y), STEP(SUB, SYY, SYY, T),
    STEP(CLAMP, SYY, 0, 0), STEP(MUL, T, D1X, D0Y), STEP(SUB, SXY, SXY, T), END};
/* sdev and pdev: sqrt(sxx / k) in T, sqrt(syy / k) in M. */
const uint8_t deviations[] REAL10_ROM = {STEP(DIVN, T, SXX, 0), STEP(SQRT, T, T, 0),
    STEP(DIVN, M, SYY, 0), STEP(SQRT, M, M, 0), END};
/* corr: sxy / sqrt(sxx syy). */
const uint8_t correlation[] REAL10_ROM = {STEP(MUL, T, SXX, SYY), STEP(SQRT, T, T, 0),
    STEP(DIV, T, SXY, T), END};
/* yhat: my + m (x - mx) with the slope m = sxy / sxx in M; lr's intercept is yhat at 0. */
const uint8_t line[] REAL10_ROM = {STEP(DIV, M, SXY, SXX), STEP(SUB, T, VX, MX),
    STEP(MUL, T, T, M), STEP(ADD, T, MY, T), END};
/* xhat: mx + (x - my) / m. */
const uint8_t inverse_line[] REAL10_ROM = {STEP(DIV, M, SXY, SXX), STEP(SUB, T, VX, MY),
    STEP(DIV, T, T, M), STEP(ADD, T, MX, T), END};
/* mean: nothing to compute. */
const uint8_t nothing[] REAL10_ROM = {END};

/* w / k for a count k >= 1. */
void divide(const Wide* w, uint32_t k, Wide* r) {
    *r = *w;
    if (k <= 255) {
        wide_div_small(r, (uint8_t)k);
        return;
    }
    Wide d;
    wide_from_int32((int32_t)k, &d);
    wide_div(w, &d, r);
}

/* Runs the steps of program (in program memory) on m's registers. */
void run(Machine* m, const uint8_t* program) {
    for (;;) {
        uint8_t code = rom_byte(program++);
        if (code >> 4 == END) return;
        uint8_t regs = rom_byte(program++);
        Wide* r = &m->w[code & 15];
        const Wide* a = &m->w[regs >> 4];
        const Wide* b = &m->w[regs & 15];
        switch (code >> 4) {
        case ADD: wide_add(a, b, r); break;
        case SUB: wide_sub(a, b, r); break;
        case MUL: wide_mul(a, b, r); break;
        case DIV: wide_div(a, b, r); break;
        case SQRT: wide_sqrt(a, r); break;
        case DIVN: divide(a, m->k, r); break;
        default: /* CLAMP */
            if (r->sign) wide_zero(r);
        }
    }
}

/* The reason op cannot run on m, or REASON_UNKNOWN when it can. */
uint8_t refusal(const Machine* m, uint8_t op) {
    if (op == OP_SIGMA_ADD || op == OP_COUNT || op == OP_SIGMA_CLEAR) return REASON_UNKNOWN;
    if (m->n == 0) return REASON_NO_DATA;
    if (op == OP_SIGMA_SUB || op == OP_MEAN || op == OP_PDEV) return REASON_UNKNOWN;
    if (m->n < 2) return REASON_ONE_POINT;
    if (op == OP_SDEV) return REASON_UNKNOWN;
    if (wide_is_zero(&m->w[SXX])) return REASON_SAME_X;
    if (op == OP_CORR && wide_is_zero(&m->w[SYY])) return REASON_SAME_Y;
    if (op == OP_XHAT && wide_is_zero(&m->w[SXY])) return REASON_LEVEL;
    return REASON_UNKNOWN;
}

} // namespace

REAL10_NOINLINE uint8_t calc_statistics(Calc* c, uint8_t op) {
    Machine m;
    memcpy(&m, c->statistics, KEPT);
    uint8_t why = refusal(&m, op);
    if (why != REASON_UNKNOWN) {
        c->reason = why;
        return CALC_RANGE;
    }
    if (op == OP_SIGMA_CLEAR) {
        memset(c->statistics, 0, sizeof c->statistics);
        return CALC_OK;
    }
    wide_from_real(&c->stack[0], &m.w[VX]);
    wide_from_real(&c->stack[1], &m.w[VY]);
    Real r[2]; /* r[0] for X, r[1] for Y */
    if (op <= OP_COUNT) { /* s+ s- n */
        bool step = op != OP_COUNT;
        if (step) {
            bool remove = op == OP_SIGMA_SUB;
            if (remove && m.n == 1) {
                memset(&m, 0, KEPT);
            } else {
                m.k = remove ? m.n - 1 : m.n + 1;
                run(&m, remove ? remove_pair : add_pair);
                m.n = m.k;
            }
            memcpy(c->statistics, &m, KEPT);
            real_copy(&c->stack[0], &c->last_x);
            c->flags &= (uint8_t)~FLAG_LIFT; /* n replaces x */
        }
        real_from_uint32(m.n, &r[0]);
        calc_push(c, &r[0]);
        if (step) c->flags &= (uint8_t)~FLAG_LIFT; /* the next number replaces n */
        return CALC_OK;
    }
    const uint8_t* program = line;
    uint8_t out = T << 4 | M; /* the registers of r[0] and r[1] */
    m.k = m.n - (op == OP_SDEV);
    if (op == OP_MEAN) {
        program = nothing;
        out = MX << 4 | MY;
    } else if (op <= OP_PDEV) {
        program = deviations;
    } else if (op == OP_CORR) {
        program = correlation;
    } else if (op == OP_XHAT) {
        program = inverse_line;
    } else if (op == OP_LR) {
        wide_zero(&m.w[VX]);
    }
    run(&m, program);
    bool two = op <= OP_PDEV || op == OP_LR;
    if (two) wide_to_real(&m.w[out & 15], &r[1]);
    wide_to_real(&m.w[out >> 4], &r[0]);
    if (op >= OP_YHAT) return calc_result(c, op, &r[0], false);
    if (g_error) {
        c->reason = REASON_OVERFLOW;
        return CALC_RANGE;
    }
    if (two) calc_push(c, &r[1]);
    calc_push(c, &r[0]);
    return CALC_OK;
}

#endif
