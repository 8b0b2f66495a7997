/* Internal header: the Wide numbers and their arithmetic, square root and polynomials.
 *
 * Extra-precision arithmetic of functions/: a significand of n = wide_bytes bytes (8n bits:
 * 96 at the usual twelve, up to 192), a 32-bit exponent and a sign, for the functions whose
 * results need more than a Real's 64 bits in the middle of the computation (the exponential
 * of a large argument, pow, Gamma).
 *
 * Storage: WIDE_MAX_BYTES bytes whatever the length, the top byte always at
 * m[WIDE_MAX_BYTES - 1]; the significand is the top n of them, and every operation reads only
 * those and leaves the bytes below them zero, so a value made at one length is the same value
 * at any longer one. Value: (-1)^sign * m / 2^(8n - 1) * 2^e, with bit 7 of m[WIDE_MAX_BYTES
 * - 1] set; zero has that byte 0 (the other fields are then ignored). The exponent is not
 * limited to the Real range, so a product or an exponential that would overflow a Real is
 * still held exactly to its rounding.
 *
 * Every operation truncates its exact result to 8n bits (an error below 2^-(8n-1) of the
 * result; wide_mul, wide_div and wide_sqrt state their own bounds) and is bounded; none
 * touches g_error except wide_to_real. Operands and result may be the same storage; operands
 * are made at the current length or a shorter one.
 */
#ifndef REAL10_FUNCTIONS_WIDE_WIDE_H
#define REAL10_FUNCTIONS_WIDE_WIDE_H

#include "number/real.h"
#include "number/significand.h"
#include "platform/compiler.h"

namespace real10 {

/* WIDE_BYTES: the usual length, that of a first evaluation and of the tables; WIDE_MAX_BYTES:
 * the storage, and the longest length an evaluation may run at (functions/wide/wide_round.h). */
enum { WIDE_BYTES = 12, WIDE_MAX_BYTES = 24 };

/* The significand bytes the Wide operations work with, from WIDE_BYTES to WIDE_MAX_BYTES:
 * WIDE_BYTES unless an evaluation runs longer under wide_round_correctly. */
extern uint8_t wide_bytes;

/* True while an evaluation runs beyond WIDE_BYTES: never on a part built without
 * REAL10_ROUNDING_FALLBACK, where every evaluation is one at WIDE_BYTES, so that the paths of
 * the longer lengths are left out of its flash. */
inline bool wide_long() {
    return REAL10_ROUNDING_FALLBACK && wide_bytes > WIDE_BYTES;
}

struct Wide {
    uint8_t m[WIDE_MAX_BYTES]; /* significand, lowest byte first, its top n bytes in use */
    int32_t e;                 /* binary exponent of the top bit of m */
    uint8_t sign;              /* 0 or 1 */
};

/* A Wide of WIDE_BYTES significand bytes in program memory: the form of the tables, the same
 * size at every length (an entry's exponent beyond a byte's range does not compile). */
struct WideRom {
    uint8_t m[WIDE_BYTES]; /* significand, lowest byte first */
    int8_t e;              /* binary exponent of the top bit of m */
    uint8_t sign;          /* 0 or 1 */
};

/* w = 0. */
void wide_zero(Wide* w);

/* True when w is zero. */
inline bool wide_is_zero(const Wide* w) {
    return w->m[WIDE_MAX_BYTES - 1] == 0;
}

/* w = the table entry c (in program memory) exactly, at any length: its bytes below the
 * entry's twelve are zero. */
void wide_from_rom(const WideRom* c, Wide* w);

/* w = x exactly (any Real: zero of either sign gives zero). */
void wide_from_real(const Real* x, Wide* w);

/* w = k exactly. */
void wide_from_int32(int32_t k, Wide* w);

/* x = w rounded to 64 bits, halfway away from zero. Beyond the largest magnitude: the
 * largest magnitude with w's sign and the range error; below the smallest positive value:
 * ten zero bytes, silently. */
void wide_to_real(const Wide* w, Real* x);

/* Writes the bytes buf[0..len-1] (lowest first, 1 <= len <= 2 WIDE_MAX_BYTES, not within r),
 * whose top bit buf bit 8 len - 1 stands for 2^e, as a normalized Wide: leading zero bits are
 * shifted out (e lowered by as many), the 8n bits from the leading one down kept (zeros where
 * buf has no bits) and the rest dropped. An all-zero buf gives zero. */
void wide_normalize(const uint8_t* buf, uint8_t len, int32_t e, uint8_t sign, Wide* r);

/* r = a + b; r = a - b. */
void wide_add(const Wide* a, const Wide* b, Wide* r);
void wide_sub(const Wide* a, const Wide* b, Wide* r);

/* w = w + k, as wide_add with k a Wide, in a frame of its own (the callers' frames keep no
 * Wide for k). */
void wide_add_int(Wide* w, int32_t k);

/* r = a * b, never above the exact product in magnitude and below it by less than
 * 2^-(8n-1) + (n - 3) 2^-(8n+14) of it: 2^-95 + 2^-106 at twelve bytes, below
 * 2^-(8n-1) (1 + 2^-10) at every length. */
void wide_mul(const Wide* a, const Wide* b, Wide* r);

/* w = w / d for 1 <= d <= 255: the exact quotient truncated to 8n bits. */
void wide_div_small(Wide* w, uint8_t d);

/* r = a / b, b nonzero: a times 1/b, the reciprocal by Newton steps from the Real quotient
 * until the start's error 2^-64, squared at each step, is below 2^-8n (one step up to sixteen
 * bytes, two beyond): an error below 2^-(8n-3) of the result (2^-93 at twelve bytes). b zero
 * gives zero. */
void wide_div(const Wide* a, const Wide* b, Wide* r);

/* -1, 0 or +1 as |a| is below, equal to or above |b|. */
int8_t wide_cmp_magnitude(const Wide* a, const Wide* b);

/* r = sqrt |s|: a 64-bit square root refined by Newton steps in Wide precision, as many as
 * wide_div takes; an error below 2^-(8n-3) of the result (2^-93 at twelve bytes). */
void wide_sqrt(const Wide* s, Wide* r);

/* r = c[n-1] x^(n-1) + ... + c[1] x + c[0] by Horner's rule, the n >= 1 coefficients read
 * from program memory; r is not x. When every product of x and a partial sum is at most half the sum it
 * enters, r is within 3.01 2^-(8 wide_bytes - 1) of the same rule in exact arithmetic on the
 * same coefficients. */
void wide_polynomial(const WideRom* c, uint8_t n, const Wide* x, Wide* r);

/* Hard bound on the terms of every Wide series: far above the longest run with filled slots
 * (22 terms at twelve bytes, 42 at 24: ln), it ends a series that would never converge on
 * garbage slots. */
enum { WIDE_SERIES_TERMS = 80 };

/* The stop rule of the Wide series: true once the term t, just added to the sum s, is zero
 * or lies more than 8n + 2 binary places below s, two places below the sum's 8n bits. */
bool wide_series_done(const Wide* s, const Wide* t);

/* w = -w (zero stays zero). */
inline void wide_neg(Wide* w) {
    w->sign = (uint8_t)(w->sign ^ 1);
}

} // namespace real10

#endif
