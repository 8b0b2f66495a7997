/* arsinh x = ln(1 + a + a^2 / (1 + sqrt(1 + a^2))) for a = |x| in Wide precision: the
 * argument of wide_ln1p is formed without cancellation, and a^2 cannot overflow a Wide.
 * Rounded once, the sign of x applied. Measured within 1 ulp (docs/numerics.md). */
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_exp_ln.h"

using namespace real10;

void real_arsinh(Real* x) {
    if (hyperbolic_unfilled()) return;
    Wide a, s, one;
    wide_from_real(x, &a);
    uint8_t sign = a.sign;
    a.sign = 0;
    wide_from_int32(1, &one);
    wide_mul(&a, &a, &s);
    wide_add(&s, &one, &s);
    wide_sqrt(&s, &s);
    wide_add(&s, &one, &s);
    wide_div(&a, &s, &s);
    wide_mul(&a, &s, &s);
    wide_add(&a, &s, &s);
    wide_ln1p(&s, &s);
    s.sign = sign;
    wide_to_real(&s, x);
}
