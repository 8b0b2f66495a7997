/* Internal header: the gamma function and its parts in Wide precision, the small factorials.
 *
 * For real_gamma, real_factorial, real_lngamma and the combinations. All need c_stirling[11]
 * and what wide_ln and wide_exp need. */
#ifndef REAL10_FUNCTIONS_GAMMA_WIDE_GAMMA_H
#define REAL10_FUNCTIONS_GAMMA_WIDE_GAMMA_H

#include "functions/wide/wide.h"

namespace real10 {

/* r = sin(pi x); exactly zero at the integers. An error below 2^-92 of the result. */
void wide_sin_pi(const Wide* x, Wide* r);

/* x shifted up in place to x + n >= 10 with the smallest n (at most 12 steps; none from 10
 * on), and p = x (x + 1) ... (x + n - 1), 1 for n = 0. */
void wide_shift_up(Wide* x, Wide* p);

/* Stores k! in r and returns true when k is an integer from 0 to 25 (k! then fits 64
 * significant bits, so every product is exact); otherwise false, r unchanged. r may be k. */
bool real_small_factorial(const Real* k, Real* r);

/* r = ln Gamma(x) for x >= 10 by Stirling's continued fraction alone. */
void wide_stirling(const Wide* x, Wide* r);

/* r = ln Gamma(x) for x > 0: Stirling's continued fraction from 10 on, the recurrence below.
 * An absolute error below 2^-78 plus 2^-93 of the result. */
void wide_lngamma(const Wide* x, Wide* r);

/* r = Gamma(x) for any x that is not a pole; false (r unchanged) at a pole. Beyond the Real
 * range the exponent of r simply grows; an error below 2^-77 + 2^-92 |ln Gamma(y)| of the
 * result, y the argument of Stirling's series (x, or 1 - x below zero, raised to 10 or more
 * by the recurrence). */
bool wide_gamma(const Wide* x, Wide* r);

/* r = ln |Gamma(x)| for any x that is not a pole; false at a pole. */
bool wide_ln_abs_gamma(const Wide* x, Wide* r);

/* The result of wide_gamma or wide_ln_abs_gamma for the Real functions: x = w rounded as
 * wide_to_real rounds when found is true; false, a pole, gives the largest magnitude, sign
 * clear, and the range error with the pole's reason. */
void wide_gamma_to_real(bool found, const Wide* w, Real* x);

} // namespace real10

#endif
