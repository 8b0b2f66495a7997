/* Wide numbers: the 80-bit working precision of the circular functions. Internal to
 * functions/.
 *
 * A Wide holds (-1)^sign * M * 2^(e - 80) with M the 80-bit integer m[0..9], lowest byte first,
 * normalised so that bit 7 of m[9] is set: the value lies in [2^(e-1), 2^e). M = 0 is zero,
 * whatever e and sign hold. A Real converts exactly (its 64 bits in m[2..9]); every operation
 * below keeps 16 bits beyond a Real, so that a chain of a few dozen of them stays far below
 * half a unit of the final Real.
 *
 * Operations take their operands by pointer, result last; a result may be an operand. They use
 * the steps of the number core: byte sums with carries, byte products, 16-bit intermediates.
 */
#ifndef REAL10_FUNCTIONS_WIDE_H
#define REAL10_FUNCTIONS_WIDE_H

#include "number/real.h"
#include "number/significand.h"

#define WIDE_BYTES 10

struct Wide {
    int32_t e;
    uint8_t m[WIDE_BYTES];
    uint8_t sign;
};

/* True when w is zero. */
bool wide_is_zero(const Wide* w);

/* w = 0 (M cleared, sign clear). */
void wide_zero(Wide* w);

/* w = x, exact. */
void wide_from_real(const Real* x, Wide* w);

/* w = value, exact. */
void wide_from_uint16(uint16_t value, Wide* w);

/* x = w rounded to 64 bits on the next bit, halfway away from zero. Above the largest
 * magnitude: the largest magnitude with w's sign and the range error; below the smallest:
 * ten zero bytes. A zero gives ten zero bytes. */
void wide_to_real(const Wide* w, Real* x);

/* w = n[0..count-1] * 2^(e - 8 count), n an unsigned integer of count >= 1 bytes, lowest
 * first: normalised onto its leading 80 bits (truncated), sign clear. */
void wide_from_bytes(const uint8_t* n, uint8_t count, int32_t e, Wide* w);

/* r = a + b and r = a - b. The smaller operand is aligned on a 96-bit grid below the larger
 * one's leading bit; the sum is truncated to 80 bits after normalising. Exact whenever the
 * exact sum has at most 80 significant bits and the smaller operand lies at most 16 places
 * below the larger one's last bit. */
void wide_add(const Wide* a, const Wide* b, Wide* r);
void wide_sub(const Wide* a, const Wide* b, Wide* r);

/* r = a * b, the 160-bit product truncated to 80 bits. */
void wide_mul(const Wide* a, const Wide* b, Wide* r);

/* r = a / b, truncated to 80 bits; b zero gives zero (callers never divide by zero). */
void wide_div(const Wide* a, const Wide* b, Wide* r);

/* w = w / d for 1 <= d <= 255, truncated to 80 bits. */
void wide_div_small(Wide* w, uint8_t d);

/* -1, 0 or +1 as |a| is below, equal to or above |b|. */
int8_t wide_cmp_magnitude(const Wide* a, const Wide* b);

/* r = c[n-1] x^(n-1) + ... + c[1] x + c[0] by Horner's rule, the n >= 1 coefficients read
 * from program memory. */
void wide_polynomial(const Wide* c, uint8_t n, const Wide* x, Wide* r);

#endif
