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
 * Calc keeps them after the count, then X and Y, a temporary and the deviations of x and y
 * from the means before a step (D0X, D0Y; X and Y then take those from the means after it).
 * The results go to T (for X) and M (for Y), which shares D0X: no program needs both. */
enum { MX, MY, SXX, SYY, SXY, VX, VY, T, D0X, D0Y, REGISTERS, M = D0X };

struct Machine {
    uint32_t k;  /* the count that DIVN divides by */
    Real out[2]; /* the results for X and Y */
    uint32_t n;
    Wide w[REGISTERS];
};
/* The count and the accumulators from n on: what the Calc keeps. */
const size_t KEPT = offsetof(Machine, w) - offsetof(Machine, n) + (SXY + 1) * sizeof(Wide);
static_assert(KEPT <= sizeof(((Calc*)0)->statistics), "the accumulators fit the Calc");

/* A step is two bytes, op << 4 | r then a << 4 | b: r = a op b; END ends a program. */
enum { END, ADD, SUB, MUL, DIV, SQRT, DIVN, CLAMP };
#define STEP(op, r, a, b) (uint8_t)((op) << 4 | (r)), (uint8_t)((a) << 4 | (b))
/* The mean of v moves by its deviation d0 over k (op ADD to add a point, SUB to remove one);
 * then v is its deviation from the new mean. */
#define MEAN_STEP(op, v, mean, d0) \
    STEP(SUB, d0, v, mean), STEP(DIVN, T, d0, 0), STEP(op, mean, mean, T), STEP(SUB, v, v, mean)

/* The programs, one after the other, each closed by END. */
enum { MEANS, DEVIATIONS, CORRELATION, LINE, INVERSE_LINE, ADD_PAIR, REMOVE_PAIR };
const uint8_t programs[] REAL10_ROM = {
    /* mean: mx and my, each plus the zero in VX */
    STEP(ADD, T, MX, VX), STEP(ADD, M, MY, VX), END,
    /* sdev and pdev: sqrt(sxx / k) and sqrt(syy / k) */
    STEP(DIVN, T, SXX, 0), STEP(SQRT, T, T, 0), STEP(DIVN, M, SYY, 0), STEP(SQRT, M, M, 0), END,
    /* corr: sxy / sqrt(sxx syy) */
    STEP(MUL, T, SXX, SYY), STEP(SQRT, T, T, 0), STEP(DIV, T, SXY, T), END,
    /* yhat: my + m (x - mx) with the slope m = sxy / sxx; lr: the slope and yhat at 0 */
    STEP(DIV, M, SXY, SXX), STEP(SUB, T, VX, MX), STEP(MUL, T, T, M), STEP(ADD, T, MY, T), END,
    /* xhat: mx + (x - my) / m */
    STEP(DIV, M, SXY, SXX), STEP(SUB, T, VX, MY), STEP(DIV, T, T, M), STEP(ADD, T, MX, T), END,
    /* s+: each sum takes the product of a deviation from the mean without the pair (D0) and
     * one from the mean with it (VX, VY); a square sum below zero (rounding) is clamped to zero */
    MEAN_STEP(ADD, VX, MX, D0X), MEAN_STEP(ADD, VY, MY, D0Y), STEP(MUL, T, D0X, VX),
    STEP(ADD, SXX, SXX, T), STEP(CLAMP, SXX, 0, 0), STEP(MUL, T, D0Y, VY),
    STEP(ADD, SYY, SYY, T), STEP(CLAMP, SYY, 0, 0), STEP(MUL, T, D0X, VY),
    STEP(ADD, SXY, SXY, T), END,
    /* s-: the same step undone; now VX and VY are the deviations without the pair and D0
     * those with it */
    MEAN_STEP(SUB, VX, MX, D0X), MEAN_STEP(SUB, VY, MY, D0Y), STEP(MUL, T, VX, D0X),
    STEP(SUB, SXX, SXX, T), STEP(CLAMP, SXX, 0, 0), STEP(MUL, T, VY, D0Y),
    STEP(SUB, SYY, SYY, T), STEP(CLAMP, SYY, 0, 0), STEP(MUL, T, VX, D0Y),
    STEP(SUB, SXY, SXY, T), END};

/* Each word from s+ to sclr: the points it needs (0, 1 or 2) in the low two bits, then
 * NONZERO << i when sum i (sxx, syy, sxy) must not be zero (else the reason
 * REASON_SAME_X + i), and its program << 5. */
enum { NONZERO = 4 };
#define WORD(points, nonzero, program) (uint8_t)((points) | (nonzero) * NONZERO | (program) << 5)
const uint8_t words[] REAL10_ROM = {WORD(0, 0, ADD_PAIR), WORD(1, 0, REMOVE_PAIR), WORD(0, 0, 0),
    WORD(1, 0, MEANS), WORD(2, 0, DEVIATIONS), WORD(1, 0, DEVIATIONS), WORD(2, 1, LINE),
    WORD(2, 3, CORRELATION), WORD(2, 1, LINE), WORD(2, 5, INVERSE_LINE), WORD(0, 0, 0)};
static_assert(sizeof words == OP_SIGMA_CLEAR - OP_SIGMA_ADD + 1, "every word");

/* w / k for a count k >= 1. */
REAL10_NOINLINE void divide(const Wide* w, uint32_t k, Wide* r) {
    *r = *w;
    if (k <= 255) {
        wide_div_small(r, (uint8_t)k);
        return;
    }
    Wide d;
    wide_from_int32((int32_t)k, &d);
    wide_div(w, &d, r);
}

/* Runs the steps of program number k on m's registers. */
void run(Machine* m, uint8_t k) {
    const uint8_t* program = programs;
    while (k != 0) {
        uint8_t code = rom_byte(program++);
        if (code == END)
            k--;
        else
            program++;
    }
    for (;;) {
        uint8_t code = rom_byte(program++);
        uint8_t op = (uint8_t)(code >> 4);
        if (op == END) return;
        uint8_t regs = rom_byte(program++);
        Wide* r = &m->w[code & 15];
        const Wide* a = &m->w[(uint8_t)(regs >> 4)];
        const Wide* b = &m->w[regs & 15];
        switch (op) {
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

/* The reason a word (words[]) cannot run on m, or REASON_UNKNOWN when it can. */
uint8_t refusal(const Machine* m, uint8_t word) {
    if (m->n < (word & 3)) return m->n == 0 ? REASON_NO_DATA : REASON_ONE_POINT;
    for (uint8_t i = 0; i < 3; i++)
        if ((word & NONZERO << i) && wide_is_zero(&m->w[SXX + i])) return REASON_SAME_X + i;
    return REASON_UNKNOWN;
}

} // namespace

REAL10_NOINLINE uint8_t calc_statistics(Calc* c, uint8_t op) {
    Machine m;
    memcpy(&m.n, c->statistics, KEPT);
    uint8_t word = rom_byte(&words[op - OP_SIGMA_ADD]);
    uint8_t why = refusal(&m, word);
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
    Real* r = m.out;
    if (op <= OP_COUNT) { /* s+ s- n */
        bool step = op != OP_COUNT;
        if (step) {
            bool remove = op == OP_SIGMA_SUB;
            if (remove && m.n == 1) {
                memset(&m.n, 0, KEPT);
            } else {
                m.k = remove ? m.n - 1 : m.n + 1;
                run(&m, (uint8_t)(word >> 5));
                m.n = m.k;
            }
            memcpy(c->statistics, &m.n, KEPT);
            real_copy(&c->stack[0], &c->last_x);
            c->flags &= (uint8_t)~FLAG_LIFT; /* n replaces x */
        }
        real_from_uint32(m.n, &r[0]);
        calc_push(c, &r[0]);
        if (step) c->flags &= (uint8_t)~FLAG_LIFT; /* the next number replaces n */
        return CALC_OK;
    }
    m.k = m.n - (op == OP_SDEV); /* the results: X in T, Y in M */
    if (op == OP_MEAN || op == OP_LR) wide_zero(&m.w[VX]);
    run(&m, (uint8_t)(word >> 5));
    bool two = op <= OP_PDEV || op == OP_LR;
    if (two) wide_to_real(&m.w[M], &r[1]);
    wide_to_real(&m.w[T], &r[0]);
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
