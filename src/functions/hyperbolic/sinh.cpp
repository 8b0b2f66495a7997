/* sinh x from E = e^|x| - 1 in Wide precision (wide_expm1, no cancellation for tiny x):
 * sinh |x| = (E + E / (E + 1)) / 2, rounded once, the sign of x applied. Beyond the range
 * (|x| above about 22713.7): the largest magnitude with the sign of x and the range error.
 * Measured within 1 ulp (docs/numerics.md). */
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_exp_ln.h"

using namespace real10;

void real_sinh(Real* x) {
    if (hyperbolic_unfilled()) return;
    Wide e, d;
    wide_from_real(x, &e);
    uint8_t sign = e.sign;
    e.sign = 0;
    wide_expm1(&e, &e);
    wide_from_int32(1, &d);
    wide_add(&e, &d, &d);
    wide_div(&e, &d, &d);
    wide_add(&e, &d, &e);
    e.e--;
    e.sign = sign;
    wide_to_real(&e, x);
}
