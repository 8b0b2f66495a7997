/* NAME integrate: the integral of the user word NAME, a function of X, from a = Y to b = X.
 *
 * Adaptive Gauss-Kronrod in Real arithmetic: each piece [u, v] gets the 15-point Kronrod sum
 * K (the integral) and the 7-point Gauss sum G on the same points, |K - G| its error
 * estimate, and the Kronrod sum of |f| its scale; no point is an end of a piece, so that an
 * integrable singularity at an end (sqrt x at 0) is never evaluated. The piece of largest
 * error is halved until the errors add up to the tolerance or less, or after MAX_SPLITS
 * halvings; the pieces live in a fixed table, and when it is full the piece of smallest error
 * is retired (its integral and error added to the totals) to make room.
 *
 * The tolerance follows the display, as on classic calculators: in fix n an absolute
 * 0.5 10^-n; in sci n and eng n 0.5 10^-n, and in the floating display of n digits
 * 0.5 10^(1-n) (at most 18 digits), relative to the integral of |f|.
 * Results: the integral in X, its error estimate in Y, b in Z, a in T, LAST X the X before.
 * An error of the word itself at some point ends integrate with its message and the stack
 * as it was. */
#include "engine.h"

#include "number/decimal_tables.h"
#include "platform/rom.h"
#include "text/decimal.h"

#include <string.h>

#if CALC_PROGRAMS

using real10::c_round_at;
using real10::rom_copy;

namespace {

/* The same on every part, so that every front end gives the same integral to the bit. */
enum { PIECES = 24, MAX_SPLITS = 300 };

/* The Kronrod nodes (the Gauss ones at odd k), the Kronrod weights and the Gauss weights on
 * [-1, 1], 0 the node and weight of the centre last. */
const char rule[][23] REAL10_ROM = {
    "0.99145537112081263921", "0.94910791234275852453", "0.86486442335976907279",
    "0.74153118559939443986", "0.58608723546769113029", "0.40584515137739716691",
    "0.20778495500789846760",
    "0.02293532201052922496", "0.06309209262997855329", "0.10479001032225018384",
    "0.14065325971552591875", "0.16900472663926790283", "0.19035057806478540991",
    "0.20443294007529889241", "0.20948214108472782801",
    "0.12948496616886969327", "0.27970539148927666790", "0.38183005050511894495",
    "0.41795918367346938776"};
enum { NODES = 0, KRONROD = 7, GAUSS = 15 };

struct Piece {
    Real a, b, integral, error, scale;
};

Piece pieces[PIECES]; /* static: the stack of a small part holds no such table */
uint8_t count;

Real constant(uint8_t k) {
    char text[23];
    rom_copy(text, rule[k], sizeof text);
    Real r;
    calc_read(text, &r);
    return r;
}

/* r += w f; s += w |f|. */
void accumulate(const Real* w, const Real* f, Real* r, Real* s) {
    Real t;
    real_mul(w, f, &t);
    real_add(r, &t, r);
    real_abs(&t);
    real_add(s, &t, s);
}

/* The sums of the piece [q->a, q->b]. */
uint8_t kronrod(Calc* c, int16_t p, Piece* q) {
    Real centre, half, k, g, s, f, scratch;
    real_add(&q->a, &q->b, &centre);
    real_halve(&centre);
    real_sub(&q->b, &q->a, &half);
    real_halve(&half);
    uint8_t status = calc_evaluate(c, p, &centre, &f);
    if (status != CALC_OK) return status;
    memset(&k, 0, sizeof k);
    memset(&g, 0, sizeof g);
    memset(&s, 0, sizeof s);
    Real w = constant(GAUSS + 3);
    accumulate(&w, &f, &g, &scratch);
    w = constant(KRONROD + 7);
    accumulate(&w, &f, &k, &s);
    for (uint8_t j = 0; j < 7; j++) {
        Real node = constant((uint8_t)(NODES + j)), dx, x, sum;
        real_mul(&half, &node, &dx);
        memset(&sum, 0, sizeof sum);
        w = constant((uint8_t)(KRONROD + j));
        for (uint8_t side = 0; side < 2; side++) {
            if (side) real_neg(&dx);
            real_add(&centre, &dx, &x);
            status = calc_evaluate(c, p, &x, &f);
            if (status != CALC_OK) return status;
            accumulate(&w, &f, &k, &s);
            real_add(&sum, &f, &sum);
        }
        if (j & 1) {
            Real gw = constant((uint8_t)(GAUSS + j / 2));
            accumulate(&gw, &sum, &g, &scratch);
        }
    }
    real_mul(&k, &half, &q->integral);
    real_sub(&k, &g, &q->error);
    real_mul(&q->error, &half, &q->error);
    real_abs(&q->error);
    real_mul(&s, &half, &q->scale);
    real_abs(&q->scale);
    return CALC_OK;
}

/* The tolerance of the display modes of c on the scale s. */
void tolerance(const Calc* c, const Real* s, Real* t) {
    uint8_t k = c->places;
    if (c->notation == 0) k = (uint8_t)(c->digits > 18 ? 17 : c->digits - 1);
    real_copy(c_round_at(0, t), t);
    for (uint8_t i = 0; i < k; i++) real_mul(t, &c_tenth, t);
    if (c->notation != 1) real_mul(t, s, t);
}

/* The index of the piece of largest (or, when smallest, smallest) error. */
uint8_t pick(bool smallest) {
    uint8_t m = 0;
    for (uint8_t i = 1; i < count; i++) {
        int8_t order = real_compare(&pieces[i].error, &pieces[m].error);
        if (smallest ? order < 0 : order > 0) m = i;
    }
    return m;
}

/* The sums of field (integral, error or scale) over the pieces, plus base. */
void total(const Real Piece::*field, const Real* base, Real* r) {
    real_copy(base, r);
    for (uint8_t i = 0; i < count; i++) real_add(r, &(pieces[i].*field), r);
}

} // namespace

uint8_t calc_integrate(Calc* c, int16_t p) {
    Piece whole;
    real_copy(&c->stack[1], &whole.a);
    real_copy(&c->stack[0], &whole.b);
    uint8_t status = kronrod(c, p, &whole);
    if (status != CALC_OK) return status;
    pieces[0] = whole;
    count = 1;
    Real retired_integral, retired_error, zero, error, scale, limit;
    memset(&zero, 0, sizeof zero);
    retired_integral = zero;
    retired_error = zero;
    for (uint16_t split = 0;; split++) {
        total(&Piece::error, &retired_error, &error);
        total(&Piece::scale, &zero, &scale);
        tolerance(c, &scale, &limit);
        if (real_compare(&error, &limit) <= 0 || split >= MAX_SPLITS) break;
        uint8_t k = pick(false);
        Piece left = pieces[k], right = pieces[k];
        real_add(&left.a, &left.b, &left.b);
        real_halve(&left.b);
        right.a = left.b;
        status = kronrod(c, p, &left);
        if (status == CALC_OK) status = kronrod(c, p, &right);
        if (status != CALC_OK) return status;
        pieces[k] = left;
        if (count == PIECES) {
            uint8_t m = pick(true);
            real_add(&retired_integral, &pieces[m].integral, &retired_integral);
            real_add(&retired_error, &pieces[m].error, &retired_error);
            pieces[m] = right;
        } else {
            pieces[count++] = right;
        }
        g_error = 0;
    }
    Real integral;
    total(&Piece::integral, &retired_integral, &integral);
    if (g_error) {
        c->reason = REASON_OVERFLOW;
        calc_fail(c, FAIL_RANGE, OP_INTEGRATE, "", 0);
        return CALC_RANGE;
    }
    real_copy(&c->stack[0], &c->last_x);
    real_copy(&c->stack[1], &c->stack[3]);
    real_copy(&c->stack[0], &c->stack[2]);
    real_copy(&error, &c->stack[1]);
    real_copy(&integral, &c->stack[0]);
    c->flags |= FLAG_LIFT;
    return CALC_OK;
}

#endif
