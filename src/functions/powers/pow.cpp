/* y^x = e^(x ln |y|), the logarithm, the product and the exponential in extra precision
 * (exp_ln_power.cpp, shared with the roots; wide/wide_ln.cpp, wide_exp.cpp: 96-bit
 * significands, errors below 2^-88 relative plus |x ln y| 2^-95), rounded once: within 2
 * ulps for every normal result however large |x ln y| is, and exact wherever the true
 * result is a Real (2^10, 3^40, (-2)^3, 0.5^3, 10^-27 included), being within 2^-78 of it.
 * Measured: 0 ulps, every sample correctly rounded (docs/numerics.md).
 *
 * x = 0 gives 1, also for y = 0 (0^0 = 1, as C's pow). y = 0 gives 0 for x > 0, and for
 * x < 0 the largest magnitude with the range error (as division by zero). A negative y
 * with an integer x gives the sign of (-1)^x; with any other x the range error and |y|^x.
 * Overflow gives the largest magnitude with the sign of the true result and the range
 * error; underflow ten zero bytes, silently. With c_inv_ln2 not filled yet the range error
 * is set and result is left unchanged. */
#include "functions/elementary.h"
#include "functions/elementary/series.h"
#include "functions/powers.h"
#include "functions/powers/exp_ln_power.h"
#include "number/error.h"

#include <string.h>

using namespace real10;

void real_pow(const Real* y, const Real* x, Real* result) {
    if (real_unfilled(&c_inv_ln2)) return;
    if (real_is_zero(x)) {
        series_one(result);
        return;
    }
    if (real_is_zero(y)) {
        if (real_sign(x)) {
            real_set_error(REAL_REASON_POLE);
            real_set_max(result);
        } else {
            memset(result->b, 0, sizeof result->b);
        }
        return;
    }
    real_exp_ln_power(y, x, POWER_OF_Y, result);
}
