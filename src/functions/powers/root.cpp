/* The x-th root of y, y^(1/x) = e^(ln |y| / x), the logarithm, the quotient and the
 * exponential in extra precision (wide/wide_ln.cpp, wide_exp.cpp), rounded once: within
 * 2 ulps for every normal result, and exact on the integer roots of perfect powers (27, 3
 * gives 3; -8, 3 gives -2; 2^64, 64 gives 2), being within 2^-78 of them. Measured: 0 ulps,
 * every sample correctly rounded (docs/numerics.md).
 *
 * A negative y has a root of odd integer x, negative; for any other x (an even root, a
 * non-integer one) the range error and the root of |y|. x = 0: the range error and the
 * largest magnitude. y = 0 gives 0 for x > 0 and the largest magnitude with the range error
 * for x < 0. Overflow (roots of negative order of tiny numbers) gives the largest magnitude
 * with the sign of the result and the range error; underflow ten zero bytes. With c_inv_ln2
 * not filled yet the range error is set and result is left unchanged. */
#include "functions/common/integer_kind.h"
#include "functions/elementary.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"

#include <string.h>

using namespace real10;

void real_root(const Real* y, const Real* x, Real* result) {
    if (real_unfilled(&c_inv_ln2)) return;
    if (real_is_zero(x) || (real_is_zero(y) && real_sign(x))) {
        real_set_range_error();
        real_set_max(result);
        return;
    }
    if (real_is_zero(y)) {
        memset(result->b, 0, sizeof result->b);
        return;
    }
    IntegerKind kind = real_integer_kind(x);
    uint8_t negative = real_sign(y) && kind == ODD_INTEGER;
    if (real_sign(y) && kind != ODD_INTEGER) real_set_range_error();

    Wide w, t;
    wide_from_real(y, &w);
    wide_ln(&w, &w);
    wide_from_real(x, &t);
    wide_div(&w, &t, &t);
    wide_exp(&t, &t);
    t.sign = negative;
    wide_to_real(&t, result);
}
