/* y^x and the x-th root of y as e^(x ln |y|) and e^(ln |y| / x): the logarithm, the product
 * or quotient and the exponential in extra precision (wide/wide_ln.cpp, wide_exp.cpp:
 * 96-bit significands, errors below 2^-88 relative plus |x ln y| 2^-95), rounded once. The
 * sign and the domain follow x's integer kind: (-1)^x for an odd integer x, the range error
 * and |y|^x for a negative y and any x that is not an integer (for a root, not an odd
 * integer). Both operands are read before result is written. */
#include "functions/powers/exp_ln_power.h"
#include "functions/common/integer_kind.h"
#include "functions/wide/wide_exp_ln.h"
#include "number/error.h"

namespace real10 {

void real_exp_ln_power(const Real* y, const Real* x, PowerKind kind, Real* result) {
    Wide w, t;
    wide_from_real(y, &w);
    wide_ln(&w, &w);
    wide_from_real(x, &t);
    IntegerKind integer = real_integer_kind(x);
    bool defined = integer != NOT_INTEGER;
    if (kind == ROOT_OF_Y) {
        wide_div(&w, &t, &t);
        defined = integer == ODD_INTEGER;
    } else {
        wide_mul(&w, &t, &t);
    }
    uint8_t negative = real_sign(y) && integer == ODD_INTEGER;
    if (real_sign(y) && !defined) real_set_error(REAL_REASON_DOMAIN);
    wide_exp(&t, &t);
    t.sign = negative;
    wide_to_real(&t, result);
}

} // namespace real10
