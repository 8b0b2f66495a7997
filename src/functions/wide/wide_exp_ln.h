/* Internal header: the exponential and logarithm of Wide numbers and their constants.
 *
 * Extra-precision exponential and logarithm on Wide numbers (functions/wide/wide.h), and the
 * constants they are built from. The public functions that need more than a Real's precision
 * on the way (expm1, ln1p, log10, exp10, pow, root, Gamma, and the hyperbolic functions)
 * compute in these and round once at the end.
 *
 * Each needs the slots it names to be filled (c_ln2 and c_inv_ln2 for all of them); the
 * callers test their guard slot first. Each works at the working length of n = wide_bytes
 * bytes: relative errors are below 2^-(8n-8) of the result (2^-88 at twelve bytes), beyond
 * the terms in |t| of the exponentials.
 */
#ifndef REAL10_FUNCTIONS_WIDE_WIDE_EXP_LN_H
#define REAL10_FUNCTIONS_WIDE_WIDE_EXP_LN_H

#include "functions/wide/wide.h"

namespace real10 {

/* The constants at the working length, each the true value truncated to its 8n bits: the
 * table's slot (c_ln2, c_ln10, c_inv_ln10, c_pi, c_half_ln_two_pi) plus the stored difference
 * between the slot and the true value (functions/wide/wide_constant_tails.h). */
void wide_ln2(Wide* w);
void wide_ln10(Wide* w);
void wide_inv_ln10(Wide* w);
void wide_pi(Wide* w);
void wide_half_ln_two_pi(Wide* w);

/* w = pi/2: the same bits as wide_pi, one lower (the circular functions' quarter turn). */
void wide_half_pi(Wide* w);

/* r = e^t. |t| >= 2^16 gives a Wide whose exponent is about +-2^24, far beyond the Real
 * range either way. An error below (n + 20) 2^-8n + |t| 2^-(8n-2) of the result (2^-91 +
 * |t| 2^-94 at twelve bytes). */
void wide_exp(const Wide* t, Wide* r);

/* r = e^t - 1, tiny t included (no cancellation: the series is summed without its leading
 * 1): an error below (4n + 16) 2^-8n of the result for |t| < 0.34 (2^-90 at twelve bytes),
 * and below e^t / |e^t - 1| times wide_exp's bound plus 2^-(8n-1) beyond. |t| >= 2^16 as
 * wide_exp. */
void wide_expm1(const Wide* t, Wide* r);

/* r = ln |x|, x nonzero (zero gives zero). An error below (4n + 16) 2^-8n of the result
 * (2^-90 at twelve bytes), also for x next to 1 (where ln x = ln(1 + (x - 1)) is computed
 * from x - 1, exact there). Needs c_ln2 and c_inv_ln2 and the working constants. */
void wide_ln(const Wide* x, Wide* r);

/* r = ln(1 + w) for w > -1. Relative error as wide_ln, for tiny w as well: below 2^-5 in
 * magnitude the series of ln(1 + w) runs on w itself, so 1 + w never has to be formed. */
void wide_ln1p(const Wide* w, Wide* r);

} // namespace real10

#endif
