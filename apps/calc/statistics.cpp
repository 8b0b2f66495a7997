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

#include <string.h>

#if CALC_STATISTICS

using namespace real10;

namespace {

struct Sums {
    uint32_t n;
    Wide mx, my, sxx, syy, sxy;
};
static_assert(sizeof(Sums) <= sizeof(((Calc*)0)->statistics), "the accumulators fit the Calc");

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

/* One step of Welford's method: adds the pair (x, y), or removes it when remove. */
void update(Sums* s, const Real* x, const Real* y, bool remove) {
    if (remove && s->n == 1) {
        memset(s, 0, sizeof *s);
        return;
    }
    Wide wx, wy, dx, dy, t;
    wide_from_real(x, &wx);
    wide_from_real(y, &wy);
    uint32_t n = remove ? s->n - 1 : s->n + 1;
    wide_sub(&wx, &s->mx, &dx);
    wide_sub(&wy, &s->my, &dy);
    Wide mx = s->mx, my = s->my; /* the means with the pair */
    divide(&dx, n, &t);
    if (remove) wide_neg(&t);
    wide_add(&s->mx, &t, &s->mx);
    divide(&dy, n, &t);
    if (remove) wide_neg(&t);
    wide_add(&s->my, &t, &s->my);
    if (!remove) {
        mx = s->mx;
        my = s->my;
    } else { /* the deviations from the means without the pair */
        wide_sub(&wx, &s->mx, &dx);
        wide_sub(&wy, &s->my, &dy);
    }
    Wide ex, ey; /* the deviations from the means with the pair */
    wide_sub(&wx, &mx, &ex);
    wide_sub(&wy, &my, &ey);
    Wide* sums[3] = {&s->sxx, &s->syy, &s->sxy};
    const Wide* left[3] = {&dx, &dy, &dx};
    const Wide* right[3] = {&ex, &ey, &ey};
    for (uint8_t i = 0; i < 3; i++) {
        wide_mul(left[i], right[i], &t);
        if (remove) wide_neg(&t);
        wide_add(sums[i], &t, sums[i]);
        if (i < 2 && sums[i]->sign) wide_zero(sums[i]); /* a square sum below zero: rounding */
    }
    s->n = n;
}

/* sqrt(w / k) as a Real. */
void deviation(const Wide* w, uint32_t k, Real* r) {
    Wide t;
    divide(w, k, &t);
    wide_sqrt(&t, &t);
    wide_to_real(&t, r);
}

/* The slope sxy / sxx. */
void slope(const Sums* s, Wide* m) {
    wide_div(&s->sxy, &s->sxx, m);
}

/* a + b (v - c) with b = m, or b = 1/m when inverse. */
void estimate(const Wide* a, const Wide* m, const Real* v, const Wide* c, bool inverse, Real* r) {
    Wide t, d;
    wide_from_real(v, &t);
    wide_sub(&t, c, &d);
    if (inverse)
        wide_div(&d, m, &t);
    else
        wide_mul(&d, m, &t);
    wide_add(a, &t, &t);
    wide_to_real(&t, r);
}

/* The reason op cannot run on s, or REASON_UNKNOWN when it can. */
uint8_t refusal(const Sums* s, uint8_t op) {
    if (op == OP_SIGMA_ADD || op == OP_COUNT || op == OP_SIGMA_CLEAR) return REASON_UNKNOWN;
    if (s->n == 0) return REASON_NO_DATA;
    if (op == OP_SIGMA_SUB || op == OP_MEAN || op == OP_PDEV) return REASON_UNKNOWN;
    if (s->n < 2) return REASON_ONE_POINT;
    if (op == OP_SDEV) return REASON_UNKNOWN;
    if (wide_is_zero(&s->sxx)) return REASON_SAME_X;
    if (op == OP_CORR && wide_is_zero(&s->syy)) return REASON_SAME_Y;
    if (op == OP_XHAT && wide_is_zero(&s->sxy)) return REASON_LEVEL;
    return REASON_UNKNOWN;
}

} // namespace

uint8_t calc_statistics(Calc* c, uint8_t op) {
    Sums s;
    memcpy(&s, c->statistics, sizeof s);
    uint8_t why = refusal(&s, op);
    if (why != REASON_UNKNOWN) {
        c->reason = why;
        return CALC_RANGE;
    }
    Real a, b; /* b for Y, a for X */
    memset(&b, 0, sizeof b);
    bool two = true;
    Wide m, t;
    switch (op) {
    case OP_SIGMA_ADD:
    case OP_SIGMA_SUB:
        update(&s, &c->stack[0], &c->stack[1], op == OP_SIGMA_SUB);
        memcpy(c->statistics, &s, sizeof s);
        real_from_uint32(s.n, &a);
        real_copy(&c->stack[0], &c->last_x);
        real_copy(&a, &c->stack[0]);
        c->flags &= (uint8_t)~FLAG_LIFT;
        return CALC_OK;
    case OP_SIGMA_CLEAR:
        memset(c->statistics, 0, sizeof c->statistics);
        return CALC_OK;
    case OP_COUNT:
        real_from_uint32(s.n, &a);
        two = false;
        break;
    case OP_MEAN:
        wide_to_real(&s.mx, &a);
        wide_to_real(&s.my, &b);
        break;
    case OP_SDEV:
    case OP_PDEV: {
        uint32_t k = op == OP_SDEV ? s.n - 1 : s.n;
        deviation(&s.sxx, k, &a);
        deviation(&s.syy, k, &b);
        break;
    }
    case OP_LR:
        slope(&s, &m);
        wide_to_real(&m, &b);
        wide_mul(&m, &s.mx, &t);
        wide_sub(&s.my, &t, &t);
        wide_to_real(&t, &a);
        break;
    case OP_CORR:
        wide_mul(&s.sxx, &s.syy, &t);
        wide_sqrt(&t, &t);
        wide_div(&s.sxy, &t, &t);
        wide_to_real(&t, &a);
        two = false;
        break;
    case OP_YHAT:
    case OP_XHAT:
        slope(&s, &m);
        if (op == OP_YHAT)
            estimate(&s.my, &m, &c->stack[0], &s.mx, false, &a);
        else
            estimate(&s.mx, &m, &c->stack[0], &s.my, true, &a);
        return calc_result(c, op, &a, false);
    }
    if (g_error) {
        c->reason = REASON_OVERFLOW;
        return CALC_RANGE;
    }
    if (two) calc_push(c, &b);
    calc_push(c, &a);
    return CALC_OK;
}

#endif
