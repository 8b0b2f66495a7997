/* y^x = e^(x ln |y|), correctly rounded (exp_ln_power.cpp, shared with the roots): the
 * powers w^p 2^j with w odd and p >= 2 computed exactly, such as 3^40 and the ties between
 * two Reals, (2^32 + 1)^2 = 2^64 + 2^33 + 1 or 3^41, which go away from zero; every other
 * power evaluated in Wide arithmetic within 45 + 128 |x ln y| units of its last bit and
 * rounded by wide_round_correctly, which runs it again at the longest length when that
 * bound does not decide. The other exact values (y^1, powers of two) are Reals, as far from
 * a midpoint as a value can be, and the evaluation decides them.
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
