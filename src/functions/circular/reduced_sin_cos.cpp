/* sin and cos of a reduced argument |r| <= pi/4 by their Taylor series in Wide precision,
 * sin r = r (1 - r^2/3! + ... - r^22/23!) and cos r = 1 - r^2/2! + ... + r^24/24!, summed by
 * Horner's rule from the smallest term. At |r| = pi/4 the first omitted term, r^24/25! and
 * r^26/26!, is 17.2 2^-96 of sin r and 0.5 2^-96 of cos r; Horner's rule (3.01 2^-95), r^2
 * (2^-95, weighing at most 0.45), the last product of sin (2^-95) and the 96-bit coefficients
 * add at most 11 2^-96: sin within 28 2^-96, cos within 12 2^-96 of the result.
 * The exact points of the degree units give 0.5 with r's sign. The sine of the whole angle
 * r + q pi/2 is by the quarter turn q sin r, cos r, -sin r or -cos r, and its cosine the sine
 * one quarter turn further. */
#include "functions/circular/circular.h"

namespace real10 {

static void half(uint8_t sign, Wide* w) {
    wide_from_int32(1, w);
    w->e--;
    w->sign = sign;
}

void reduced_sin(const Reduced* a, Wide* s) {
    if (a->special == 1) {
        half(a->r.sign, s);
        return;
    }
    Wide r2;
    wide_mul(&a->r, &a->r, &r2);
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
