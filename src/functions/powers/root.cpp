/* The x-th root of y, y^(1/x) = e^(ln |y| / x), correctly rounded (exp_ln_power.cpp, shared
 * with y^x): the roots of order 1/p that are powers w^p, p >= 2, computed exactly, ties
 * between two Reals included (the root of order 1/2 of 2^32 + 1 is halfway and goes away
 * from zero); every other root evaluated in Wide arithmetic within 45 + 128 |ln y / x| units
 * of its last bit and rounded by wide_round_correctly. The integer roots of perfect powers
 * (27, 3 gives 3; -8, 3 gives -2) are Reals, as far from a midpoint as a value can be, and
 * the evaluation decides them.
 *
 * A negative y has a root of odd integer x, negative; for any other x (an even root, a
 * non-integer one) the range error and the root of |y|. x = 0: the range error and the
 * largest magnitude. y = 0 gives 0 for x > 0 and the largest magnitude with the range error
 * for x < 0. Overflow (roots of negative order of tiny numbers) gives the largest magnitude
 * with the sign of the result and the range error; underflow ten zero bytes. With c_inv_ln2
 * not filled yet the range error is set and result is left unchanged. */
#include "functions/elementary.h"
#include "functions/powers.h"
#include "functions/powers/exp_ln_power.h"
#include "number/error.h"

#include <string.h>

using namespace real10;

void real_root(const Real* y, const Real* x, Real* result) {
    if (real_unfilled(&c_inv_ln2)) return;
    if (real_is_zero(x) || (real_is_zero(y) && real_sign(x))) {
        real_set_error(real_is_zero(x) ? REAL_REASON_DOMAIN : REAL_REASON_POLE);
        real_set_max(result);
        return;
    }
    if (real_is_zero(y)) {
        memset(result->b, 0, sizeof result->b);
        return;
    }
    real_exp_ln_power(y, x, ROOT_OF_Y, result);
}
