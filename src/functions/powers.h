/* Powers, logarithms, roots and the gamma function.
 *
 * One-argument functions work in place, like real_ln; two-argument ones take (a, b, result)
 * like real_add, and the result may be the same storage as an operand. All but
 * real_square_root need init_constants: each tests the slot it needs that is filled last
 * and, when that slot still holds zero, sets the range error and returns at once with its
 * argument (or result) as it was.
 *
 * Outside a function's domain, and on overflow, the range error is set in g_error and a
 * documented value is stored, never anything undefined: the largest magnitude with the sign
 * of the true result on overflow (as the core saturates), zero on underflow (silently).
 *
 * Accuracy is stated in units in the last place of the correctly rounded result, measured
 * against MPFR at 256 bits (docs/numerics.md has the tables by region).
 *
 * real_square_root is the square root to use: correctly rounded (never more than half a unit
 * in the last place off, exact whenever the root fits 64 bits), fast, and in need of no
 * constant slot, so it works before init_constants. real_sqrt (functions/elementary.h) is
 * exp(ln(x) / 2) on g_x, a dozen or more units off and 46 times slower on AVR; it stays as it
 * is because the constant table and the arcsine are built on its exact results.
 */
#ifndef REAL10_FUNCTIONS_POWERS_H
#define REAL10_FUNCTIONS_POWERS_H

#include "number/real.h"

#ifdef __cplusplus
extern "C" {
#endif

/* x = sqrt x, rounded to nearest. Zero (either sign) gives ten zero bytes; a negative x sets
 * the range error and gives the root of its magnitude. Never overflows or underflows, reads no
 * constant slot. */
void real_square_root(Real* x);

/* Slots read by these functions; init_constants fills them. */
extern Real c_ln10;           /* ln 10 */
extern Real c_inv_ln10;       /* 1 / ln 10 */
extern Real c_half_ln_two_pi; /* ln(2 pi) / 2 */
#if !REAL10_CONSTANT_ARRAYS_IN_ROM /* else read from program memory, not a name */
extern Real c_stirling[12]; /* a0..a11 of the Stirling continued fraction below */
#endif

/* x = log10 x, correctly rounded (to nearest, halfway away from zero; the rounding is tested and,
 * when undecided, computed again at a longer length); exact on the powers 10^k that a Real holds
 * exactly (0 <= k <= 27 gives k). Zero: the negative largest magnitude and the range error;
 * negative: log10 |x| and the range error. Needs c_inv_ln10. */
void real_log10(Real* x);

/* x = 10^x, correctly rounded as real_log10; exact for the integers 0 <= x <= 27 (10^27 is the
 * largest power of ten a Real holds exactly). Overflow: the largest magnitude and the range error;
 * underflow: ten zero bytes. Needs c_ln10. */
void real_exp10(Real* x);

/* x = ln(1 + x), the Real nearest the true value (halfway away from zero) for every x > -1,
 * tiny ones included: the way to ln of a number just below (or above) 1 when x - 1 is
 * exact. x = -1: the negative largest magnitude and the range error; x < -1: ln |1 + x|,
 * nearest too, and the range error. Needs c_inv_ln2. */
void real_ln1p(Real* x);

/* x = e^x - 1, the Real nearest the true value (halfway away from zero) for every x, tiny ones
 * included. Overflow: the largest magnitude and the range error; x far below zero gives -1.
 * Needs c_inv_ln2. */
void real_expm1(Real* x);

/* result = y^x, correctly rounded as real_log10 for every normal result however large |x ln y| is:
 * exact wherever the true result is a Real (integer powers that fit 64 bits: 2^10, 3^40, (-2)^3 =
 * -8, 0.5^3), and the powers exactly halfway between two Reals, such as (2^32 + 1)^2 = 2^64 + 2^33
 * + 1 or 3^41, go away from zero. x = 0 gives 1, also 0^0 (as C's pow). y = 0 and x < 0: the
 * largest magnitude and the range error. Negative y: the sign of (-1)^x for an integer x; otherwise
 * the range error and |y|^x. Overflow: the largest magnitude with the sign of the true result and
 * the range error. Needs c_inv_ln2. */
void real_pow(const Real* y, const Real* x, Real* result);

/* result = the x-th root of y, y^(1/x), correctly rounded as real_pow; exact on integer roots of
 * perfect powers (27, 3 gives 3; -8, 3 gives -2). Negative y: an odd integer x gives the negative
 * root; any other x the range error and the root of |y|. x = 0, or y = 0 with x < 0: the largest
 * magnitude and the range error. Needs c_inv_ln2. */
void real_root(const Real* y, const Real* x, Real* result);

/* The gamma function. For x >= 10 the logarithm comes from Stirling's series in the form
 * of a continued fraction,
 *
 *   ln Gamma(x) = (x - 1/2) ln x - x + ln(2 pi)/2 + a0/(x + a1/(x + a2/(x + ... a11/x)))
 *
 * with the table's coefficients c_stirling (a0 = 1/12, a1 = 1/30, a2 = 53/210, a3 =
 * 195/371, ...; a0 is taken as the exact 1/12) and c_half_ln_two_pi; truncated after a11 it
 * is within 2^-79 at x = 10 and closer beyond. Below 10 the argument is shifted up by the
 * recurrence Gamma(x) = Gamma(x + n) / (x (x + 1) ... (x + n - 1)) with the smallest n that
 * reaches 10. Negative arguments are reflected: Gamma(x) = pi / (sin(pi x) Gamma(1 - x)).
 * Everything runs in extra precision and is rounded once.
 *
 * Poles (x = 0 and the negative integers): the largest magnitude, sign clear, and the range
 * error. Overflow (x above about 3211.06): the largest magnitude and the range error; far
 * down the negative axis Gamma underflows to zero, silently. All three need c_stirling[11],
 * the slot filled last (with REAL10_CONSTANT_ARRAYS_IN_ROM, which keeps the coefficients in
 * program memory, c_half_ln_two_pi). */

/* x = Gamma(x), within 4 ulps wherever Gamma is a normal Real (measured: 1); exact on the
 * integers 1 to 26 (0! to 25!). */
void real_gamma(Real* x);

/* x = x! = Gamma(x + 1) for any real x, within 4 ulps; exact k! for the integers 0 <= k <= 25.
 * Poles at the negative integers. */
void real_factorial(Real* x);

/* x = ln |Gamma(x)|, within 4 ulps for x > 0 and with an absolute error below 2^-63 next to
 * its zeros at 1 and 2 (exactly 0 there); negative arguments by ln pi - ln |sin pi x| -
 * ln Gamma(1 - x). Poles: the largest magnitude and the range error. */
void real_lngamma(Real* x);

/* result = nCr, the combinations of r out of n, n! / (r! (n - r)!), and result = nPr, the
 * permutations, n! / (n - r)!, for integers 0 <= r <= n: exact whenever the result is a
 * Real, within 1 ulp elsewhere. r > n gives 0. A negative or non-integer n or r: the range
 * error and 0. Overflow: the largest magnitude and the range error. Need what real_gamma
 * needs. */
void real_ncr(const Real* n, const Real* r, Real* result);
void real_npr(const Real* n, const Real* r, Real* result);

#ifdef __cplusplus
}
#endif

#endif
