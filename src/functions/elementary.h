/* Elementary functions: ln, exp, sqrt and asin built only from the number core, and the
 * correctly rounded ln and exp, real_ln_nearest and real_exp_nearest.
 *
 * All need init_constants (or at least the working constants and the slots below) to have
 * run. Each one tests the slot it needs that is filled last; when that slot still holds
 * zero, it sets the range error and returns at once, leaving its argument (or g_x) as it
 * was. real_sqrt and real_asin work in place on the working register g_x.
 */
#ifndef REAL10_FUNCTIONS_ELEMENTARY_H
#define REAL10_FUNCTIONS_ELEMENTARY_H

#include "number/real.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Working register of real_sqrt and real_asin; left holding pi/2 by init_constants. */
extern Real g_x;

/* Slots read by the functions; init_constants fills them. */
extern Real c_ln2;     /* ln 2, from real_ln2 */
extern Real c_inv_ln2; /* 1 / c_ln2 */
extern Real c_exp_max; /* ln of the largest magnitude: the upper bound of real_exp */
extern Real c_exp_min; /* ln of the smallest positive value: the lower bound of real_exp */
extern Real c_pi;      /* pi, read by real_asin for the branches that need pi/2 */

/* Fills c_ln2 with ln 2 from the odd-power series at u = 1/3. Needs c_one and c_two
 * (init_working_constants); without c_two: the range error, c_ln2 unchanged. */
void real_ln2(void);

/* x = ln x. Zero: largest magnitude, negative, and the range error. Negative: ln |x| and the
 * range error. Exactly 1 (by real_cmp): ten zero bytes. x must not be c_ln2. Needs the
 * working constants and c_ln2; without c_ln2: the range error, x unchanged. Just below 1 it
 * loses digits (1/x is rounded first), and elsewhere it can be a few ulps off:
 * real_ln_nearest is the correctly rounded one. */
void real_ln(Real* x);

/* x = e^x. Zero: exactly 1. Above c_exp_max: largest magnitude and the range error; below
 * c_exp_min: ten zero bytes, silently. Needs c_one, c_ln2, c_inv_ln2, c_exp_max and
 * c_exp_min; without c_exp_min: the range error, x unchanged. Its error grows with |x| (about
 * 2 |k| ulps from k ln 2, k = x / ln 2): real_exp_nearest is the correctly rounded one. */
void real_exp(Real* x);

/* x = ln x, the Real nearest the true value (halfway cases away from zero), also next to 1.
 * Zero: largest magnitude, negative, and the range error. Negative: ln |x| and the range
 * error. Exactly 1: ten zero bytes. Needs c_ln2 and c_inv_ln2; without c_inv_ln2: the range
 * error, x unchanged. */
void real_ln_nearest(Real* x);

/* x = e^x, the Real nearest the true value (halfway cases away from zero). Zero: exactly 1.
 * A result beyond the largest magnitude: the largest magnitude and the range error; below
 * the smallest positive value: ten zero bytes, silently. Needs c_ln2 and c_inv_ln2; without
 * c_inv_ln2: the range error, x unchanged. */
void real_exp_nearest(Real* x);

/* g_x = sqrt |g_x| as exp(ln(g_x) / 2). Zero gives ten zero bytes; a negative g_x sets the
 * range error. Needs what real_ln and real_exp need; without c_exp_min: the range error,
 * g_x unchanged. real_square_root (functions/powers.h) is the correctly rounded root. */
void real_sqrt(void);

/* g_x = arcsin g_x in radians. Zero is left unchanged; |g_x| >= 1 gives +-pi/2 (the range
 * error when |g_x| > 1); above 0.75 the series runs on sqrt(1 - x^2). Needs c_one and
 * c_three_quarters, and for |g_x| above 0.75 also c_pi and what real_sqrt needs; without
 * c_three_quarters, or without c_pi there: the range error, g_x unchanged. real_arcsin
 * (functions/trigonometry.h) is the correctly rounded arcsine, in every angle unit. */
void real_asin(void);

#ifdef __cplusplus
}
#endif

#endif
