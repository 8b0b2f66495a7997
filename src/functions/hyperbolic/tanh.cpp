/* tanh x = E / (E + 2) with E = e^(2|x|) - 1 in Wide precision (wide_expm1, no cancellation
 * for tiny x), rounded once, the sign of x applied; from |x| = 2^15 on, where E leaves every
 * range, exactly 1. Measured within 1 ulp (docs/numerics.md). */
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_exp_ln.h"

using namespace real10;

void real_tanh(Real* x) {
    if (hyperbolic_unfilled()) return;
    Wide e, d;
    wide_from_real(x, &e);
    uint8_t sign = e.sign;
    e.sign = 0;
    if (e.e >= 15) {
        wide_from_int32(1, &e);
    } else {
        e.e++;
        wide_expm1(&e, &e);
        wide_from_int32(2, &d);
        wide_add(&e, &d, &d);
        wide_div(&e, &d, &e);
    }
    e.sign = sign;
    wide_to_real(&e, x);
}
