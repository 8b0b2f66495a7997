/* NAME solve: a root of the user word NAME, a function of X, from the guesses a = Y and b = X.
 *
 * While f(a) and f(b) have the same sign, secant steps from the last two points look for a
 * sign change (a step at most 100 times the last distance; when the secant is flat, a step
 * four times the distance outward), SEARCH_STEPS of them at most. Once f changes sign between
 * a and b, the bracket shrinks with secant steps that fall strictly inside it, and with a
 * bisection instead whenever the secant point falls outside or the bracket did not halve
 * in the step before, so that it never takes more steps than bisection would (twice). It stops
 * when f is zero or when a and b are neighbouring Reals (their midpoint is one of them): the
 * root is then the one of the two where |f| is smaller; or after BRACKET_STEPS, with the
 * better end. Results: the root in X, the other end (or the estimate before) in Y, f(root) in
 * Z, T kept, LAST X the X before. Without a sign change: "Error: no root found", with the best
 * estimate (least |f|) in X, the one before in Y and its f in Z. An error of the word itself
 * (a division by zero at some point) ends solve with its message and the stack as it was. */
#include "engine.h"

#include <string.h>

#if CALC_PROGRAMS

namespace {

enum { SEARCH_STEPS = 100, BRACKET_STEPS = 400 };

struct Point {
    Real x, f;
};

bool opposite(const Real* a, const Real* b) {
    return real_sign(a) != real_sign(b) && !real_is_zero(a) && !real_is_zero(b);
}

/* -1, 0, 1 as |a| is below, equal to or above |b|. */
int8_t compare_magnitude(const Real* a, const Real* b) {
    Real u, v;
    real_copy(a, &u);
    real_copy(b, &v);
    real_abs(&u);
    real_abs(&v);
    return real_compare(&u, &v);
}

/* The secant point of p and q into s; false when the secant is flat or overflows. */
bool secant(const Point* p, const Point* q, Real* s) {
    Real d, w;
    real_sub(&q->f, &p->f, &d);
    if (real_is_zero(&d)) return false;
    real_sub(&q->x, &p->x, &w);
    real_div(&w, &d, &w);
    real_mul(&w, &q->f, &w);
    real_sub(&q->x, &w, s);
    bool ok = !g_error;
    g_error = 0;
    return ok;
}

/* Whether s lies strictly between a and b. */
bool inside(const Real* s, const Real* a, const Real* b) {
    int8_t sa = real_compare(s, a), sb = real_compare(s, b);
    return sa != 0 && sb != 0 && sa != sb;
}

/* Ends solve with root r, other o: the stack as the results say. */
void results(Calc* c, const Point* r, const Point* o) {
    real_copy(&c->stack[0], &c->last_x);
    real_copy(&r->f, &c->stack[2]);
    real_copy(&o->x, &c->stack[1]);
    real_copy(&r->x, &c->stack[0]);
    c->flags |= FLAG_LIFT;
}

/* The bracket a, b with f of opposite signs (or a zero): the root. */
uint8_t bracket(Calc* c, int16_t p, Point* a, Point* b) {
    Real width, last;
    real_sub(&b->x, &a->x, &last);
    real_abs(&last);
    bool bisect = false;
    for (uint16_t step = 0; step < BRACKET_STEPS; step++) {
        if (real_is_zero(&a->f) || real_is_zero(&b->f)) break;
        Point s;
        real_add(&a->x, &b->x, &s.x);
        real_halve(&s.x);
        g_error = 0;
        if (real_compare(&s.x, &a->x) == 0 || real_compare(&s.x, &b->x) == 0) break;
        Real t;
        if (!bisect && secant(a, b, &t) && inside(&t, &a->x, &b->x)) real_copy(&t, &s.x);
        uint8_t status = calc_evaluate(c, p, &s.x, &s.f);
        if (status != CALC_OK) return status;
        if (opposite(&s.f, &a->f))
            *b = s;
        else
            *a = s;
        real_sub(&b->x, &a->x, &width);
        real_abs(&width);
        real_halve(&last);
        bisect = real_compare(&width, &last) > 0; /* not halved: bisect next */
        real_copy(&width, &last);
        g_error = 0;
    }
    bool a_better = real_is_zero(&a->f) || compare_magnitude(&a->f, &b->f) < 0;
    if (real_is_zero(&b->f)) a_better = false;
    results(c, a_better ? a : b, a_better ? b : a);
    return CALC_OK;
}

} // namespace

uint8_t calc_solve(Calc* c, int16_t p) {
    Point a, b;
    real_copy(&c->stack[1], &a.x);
    real_copy(&c->stack[0], &b.x);
    if (real_compare(&a.x, &b.x) == 0) { /* one guess: a second one near it */
        Real d;
        real_copy(&a.x, &d);
        for (uint8_t i = 0; i < 10; i++) real_halve(&d);
        if (real_is_zero(&d)) real_copy(&c_one, &d);
        real_add(&a.x, &d, &b.x);
    }
    uint8_t status = calc_evaluate(c, p, &a.x, &a.f);
    if (status == CALC_OK) status = calc_evaluate(c, p, &b.x, &b.f);
    if (status != CALC_OK) return status;
    Point best = compare_magnitude(&a.f, &b.f) < 0 ? a : b;
    Point before = compare_magnitude(&a.f, &b.f) < 0 ? b : a;
    for (uint8_t step = 0; step < SEARCH_STEPS; step++) {
        if (real_is_zero(&a.f) || real_is_zero(&b.f) || opposite(&a.f, &b.f))
            return bracket(c, p, &a, &b);
        Point s;
        Real w, limit, jump;
        real_sub(&b.x, &a.x, &w);
        if (secant(&a, &b, &s.x)) {
            real_from_uint8(100, &limit);
            real_mul(&w, &limit, &limit);
            real_abs(&limit);
            real_sub(&s.x, &b.x, &jump);
            if (compare_magnitude(&jump, &limit) > 0) {
                if (real_sign(&jump)) real_neg(&limit);
                real_add(&b.x, &limit, &s.x);
            }
        } else {
            real_double(&w);
            real_double(&w);
            real_add(&b.x, &w, &s.x);
        }
        g_error = 0;
        if (real_compare(&s.x, &b.x) == 0) break; /* the secant stands still: no sign change */
        status = calc_evaluate(c, p, &s.x, &s.f);
        if (status != CALC_OK) return status;
        a = b;
        b = s;
        if (compare_magnitude(&s.f, &best.f) < 0) {
            before = best;
            best = s;
        }
    }
    if (real_is_zero(&a.f) || real_is_zero(&b.f) || opposite(&a.f, &b.f))
        return bracket(c, p, &a, &b);
    results(c, &best, &before);
    c->reason = REASON_NO_ROOT;
    calc_fail(c, FAIL_RANGE, OP_SOLVE, "", 0);
    return CALC_RANGE;
}

#endif
