/* Internal header: the Wide numbers and their arithmetic, square root and polynomials.
 *
 * Extra-precision arithmetic of functions/: a 96-bit significand in twelve bytes, a 32-bit
 * exponent and a sign, for the functions whose results need more than a Real's 64 bits in
 * the middle of the computation (the exponential of a large argument, pow, Gamma).
 *
 * Value: (-1)^sign * m / 2^95 * 2^e, with bit 7 of m[11] set; zero has m[11] == 0 (the other
 * fields are then ignored). The exponent is not limited to the Real range, so a product or
 * an exponential that would overflow a Real is still held exactly to its rounding.
 *
 * Every operation truncates its exact result to 96 bits (an error below 2^-95 of the result;
 * wide_mul, wide_div and wide_sqrt state their own bounds) and is bounded; none touches g_error
 * except wide_to_real. Operands and result may be the
 * same storage.
 */
#ifndef REAL10_FUNCTIONS_WIDE_WIDE_H
#define REAL10_FUNCTIONS_WIDE_WIDE_H

#include "number/real.h"
#include "number/significand.h"

namespace real10 {

/* WIDE_BYTES: the significand bytes of the first evaluation; WIDE_MAX_BYTES: the storage, and
 * the longest length an evaluation may run at (functions/wide/wide_round.h). */
enum { WIDE_BYTES = 12, WIDE_MAX_BYTES = 12 };

struct Wide {
    uint8_t m[WIDE_BYTES]; /* significand, lowest byte first */
    int32_t e;             /* binary exponent of the top bit of m */
    uint8_t sign;          /* 0 or 1 */
};

/* w = 0. */
void wide_zero(Wide* w);

/* True when w is zero. */
inline bool wide_is_zero(const Wide* w) {
    return w->m[WIDE_BYTES - 1] == 0;
}

/* w = x exactly (any Real: zero of either sign gives zero). */
void wide_from_real(const Real* x, Wide* w);

/* w = k exactly. */
void wide_from_int32(int32_t k, Wide* w);

/* x = w rounded to 64 bits, halfway away from zero. Beyond the largest magnitude: the
 * largest magnitude with w's sign and the range error; below the smallest positive value:
 * ten zero bytes, silently. */
void wide_to_real(const Wide* w, Real* x);

/* Writes the bytes buf[0..len-1] (lowest first, 14 <= len <= 24), whose top bit buf bit
 * 8 len - 1 stands for 2^e, as a normalized Wide: leading zero bits are shifted out (e
 * lowered by as many), the 96 bits below the leading one kept and the rest dropped. An all-zero
 * buf gives zero. */
void wide_normalize(const uint8_t* buf, uint8_t len, int32_t e, uint8_t sign, Wide* r);

/* r = a + b; r = a - b. */
void wide_add(const Wide* a, const Wide* b, Wide* r);
void wide_sub(const Wide* a, const Wide* b, Wide* r);

/* r = a * b, never above the exact product in magnitude and below it by less than
 * 2^-95 + 2^-106 of it. */
void wide_mul(const Wide* a, const Wide* b, Wide* r);

/* w = w / d for 1 <= d <= 255: the exact quotient truncated to 96 bits. */
void wide_div_small(Wide* w, uint8_t d);

/* r = a / b, b nonzero: a times 1/b, the reciprocal by one Newton step from the Real
 * quotient (an error below 2^-93 of the result). b zero gives zero. */
void wide_div(const Wide* a, const Wide* b, Wide* r);

/* -1, 0 or +1 as |a| is below, equal to or above |b|. */
int8_t wide_cmp_magnitude(const Wide* a, const Wide* b);

/* r = sqrt |s|: a 64-bit square root refined by one Newton step in Wide precision; an error
 * below 2^-93 of the result. */
void wide_sqrt(const Wide* s, Wide* r);

/* r = c[n-1] x^(n-1) + ... + c[1] x + c[0] by Horner's rule, the n >= 1 coefficients read
 * from program memory. When every product of x and a partial sum is at most half the sum it
 * enters, r is within 3.01 2^-95 of the same rule in exact arithmetic on the same
 * coefficients. */
void wide_polynomial(const Wide* c, uint8_t n, const Wide* x, Wide* r);

/* Hard bound on the terms of every Wide series: far above the longest run with filled slots
 * (22 terms, ln), it ends a series that would never converge on garbage slots. */
enum { WIDE_SERIES_TERMS = 40 };

/* The stop rule of the Wide series: true once the term t, just added to the sum s, is zero
 * or lies more than 98 binary places below s, two places below the sum's 96 bits. */
inline bool wide_series_done(const Wide* s, const Wide* t) {
    return wide_is_zero(t) || t->e < s->e - 98;
}

/* w = -w (zero stays zero). */
inline void wide_neg(Wide* w) {
    w->sign = (uint8_t)(w->sign ^ 1);
}

} // namespace real10

#endif
