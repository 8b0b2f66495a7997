/* arcosh x = ln(1 + d + sqrt(d (d + 2))) with d = x - 1, exact in Wide precision, so that no
 * digit is lost next to 1. Rounded once. Below 1: zero and the range error. Measured within
 * 1 ulp (docs/numerics.md). */
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_exp_ln.h"
#include "number/error.h"

using namespace real10;

void real_arcosh(Real* x) {
    if (hyperbolic_unfilled()) return;
    Wide d, s, one;
    wide_from_real(x, &d);
    wide_from_int32(1, &one);
    wide_sub(&d, &one, &d);
    if (d.sign && !wide_is_zero(&d)) {
        real_set_error(REAL_REASON_DOMAIN);
        wide_zero(&d);
    } else {
        one.e++;
        wide_add(&d, &one, &s);
        wide_mul(&d, &s, &s);
        wide_sqrt(&s, &s);
        wide_add(&d, &s, &s);
        wide_ln1p(&s, &d);
    }
    wide_to_real(&d, x);
}
