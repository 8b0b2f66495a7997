/* sin and cos of a reduced argument |r| <= pi/4 in Wide precision at the length n = wide_bytes,
 * u = 2^-(8n-1) the truncation of one operation.
 * At n = 12, by their Taylor series from the tables, sin r = r (1 - r^2/3! + ... - r^22/23!)
 * and cos r = 1 - r^2/2! + ... + r^24/24!, summed by Horner's rule from the smallest term. At
 * |r| = pi/4 the first omitted term, r^24/25! and r^26/26!, is 17.2 2^-96 of sin r and
 * 0.5 2^-96 of cos r; Horner's rule (3.01 2^-95), r^2 (2^-95, weighing at most 0.45), the last
 * product of sin (2^-95) and the 96-bit coefficients add at most 11 2^-96: sin within 14 u,
 * cos within 6 u of the result.
 * Longer, the same series with the coefficients computed: each term t_k from the one before
 * by r^2 and the two factors of (2k)(2k + 1) or (2k - 1)(2k) (wide_div_small), added into the
 * correction c beside the leading term (sin r = r + c, cos r = 1 + c), until a term lies
 * 8n + 2 places below the leading one (wide_series_done; at most 22 terms up to n = 24). t_k
 * is within 4.01 k u (relative); the terms' ratios are at most r^2/6 <= 0.103 (sin) and
 * r^2/12 <= 0.052 after r^2/2 <= 0.31 (cos), so the terms' errors weigh 0.52 u |r| and 1.38 u,
 * the 22 sums into c at most 2.3 u |r| and 6.8 u, the last sum u: with |sin r| >= 0.9 |r| and
 * cos r >= 0.7, sin within 4.1 u and cos within 12.5 u of the result.
 * The exact points of the degree units give 0.5 with r's sign. The sine of the whole angle
 * r + q pi/2 is by the quarter turn q sin r, cos r, -sin r or -cos r, and its cosine the sine
 * one quarter turn further. */
#include "functions/circular/circular.h"
#include "platform/compiler.h"

namespace real10 {

static void half(uint8_t sign, Wide* w) {
    wide_from_int32(1, w);
    w->e--;
    w->sign = sign;
}

/* s = lead + t_1 + t_2 + ..., t_k = -t_(k-1) r2 / ((2k + odd - 1)(2k + odd)), t_0 = lead. */
static REAL10_NOINLINE void series(const Wide* lead, const Wide* r2, uint8_t odd, Wide* s) {
    Wide t, c;
    t = *lead;
    wide_zero(&c);
    for (uint8_t k = 1; k <= WIDE_SERIES_TERMS; k++) {
        wide_mul(&t, r2, &t);
        uint8_t top = (uint8_t)(2 * k + odd);
        wide_div_small(&t, (uint8_t)(top - 1));
        wide_div_small(&t, top);
        wide_neg(&t);
        wide_add(&c, &t, &c);
        if (wide_series_done(lead, &t)) break;
    }
    wide_add(lead, &c, s);
}

void reduced_sin(const Reduced* a, Wide* s) {
    if (a->special == 1) {
        half(a->r.sign, s);
        return;
    }
    Wide r2;
    wide_mul(&a->r, &a->r, &r2);
    if (circular_long()) {
        series(&a->r, &r2, 1, s);
        return;
    }
    wide_polynomial(sin_coefficients, SIN_TERMS, &r2, s);
    wide_mul(s, &a->r, s);
}

void reduced_cos(const Reduced* a, Wide* c) {
    if (a->special == 2) {
        half(0, c);
        return;
    }
    Wide r2;
    wide_mul(&a->r, &a->r, &r2);
    if (circular_long()) {
        Wide one;
        wide_from_int32(1, &one);
        series(&one, &r2, 0, c);
        return;
    }
    wide_polynomial(cos_coefficients, COS_TERMS, &r2, c);
}

void quadrant_sin(const Reduced* a, uint8_t turns, Wide* v) {
    uint8_t q = (uint8_t)(a->quadrant + turns);
    if (q & 1)
        reduced_cos(a, v);
    else
        reduced_sin(a, v);
    if (q & 2) v->sign ^= 1;
}

} // namespace real10
