/* artanh x = ln(1 + 2a / (1 - a)) / 2 for a = |x| < 1 in Wide precision (1 - a exact for
 * a >= 1/2, wide_ln1p without cancellation for tiny a), rounded once, the sign of x applied.
 * |x| >= 1: the largest magnitude with the sign of x and the range error. Measured within
 * 1 ulp (docs/numerics.md). */
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_exp_ln.h"
#include "number/error.h"

using namespace real10;

void real_artanh(Real* x) {
    if (hyperbolic_unfilled()) return;
    Wide a, d;
    wide_from_real(x, &a);
    uint8_t sign = a.sign;
    a.sign = 0;
    wide_from_int32(1, &d);
    int8_t order = wide_cmp_magnitude(&a, &d);
    if (order >= 0) {
        real_set_error(order ? REAL_REASON_DOMAIN : REAL_REASON_POLE);
        real_set_max(x);
        if (sign) real_neg(x);
        return;
    }
    wide_sub(&d, &a, &d);
    wide_div(&a, &d, &d);
    d.e++;
    wide_ln1p(&d, &a);
    a.e--;
    a.sign = sign;
    wide_to_real(&a, x);
}
