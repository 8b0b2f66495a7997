/* cosh x = (E + 1/E) / 2 with E = e^|x| in Wide precision (wide_exp), rounded once. Beyond
 * the range (|x| above about 22713.7): the largest magnitude and the range error. Measured
 * within 1 ulp (docs/numerics.md). */
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_exp_ln.h"

using namespace real10;

void real_cosh(Real* x) {
    if (hyperbolic_unfilled()) return;
    Wide e, d;
    wide_from_real(x, &e);
    e.sign = 0;
    wide_exp(&e, &e);
    wide_from_int32(1, &d);
    wide_div(&d, &e, &d);
    wide_add(&e, &d, &e);
    e.e--;
    wide_to_real(&e, x);
}
