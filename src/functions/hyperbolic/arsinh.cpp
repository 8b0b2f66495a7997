/* arsinh x = ln(1 + a + a^2 / (1 + sqrt(1 + a^2))) for a = |x| in Wide precision: the
 * argument of wide_ln1p is formed without cancellation, and a^2 cannot overflow a Wide.
 * Correctly rounded (wide_round_correctly), the sign of x applied.
 * Bound (units of hyperbolic/exp_lost.h): every step adds terms of one sign: a^2 within
 * 2.01, 1 + a^2 within 4.01, its root within 10.01, 1 + root within 12.01, a over it within
 * 20.01, times a 22.02, plus a 24.02; ln1p passes those on and adds 64: 88.02, under 2^7.
 * LOST, a bit above: 8. */
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"

using namespace real10;

static void arsinh_eval(const void* args, Wide* v) {
    Wide a, one;
    wide_from_real(static_cast<const Real*>(args), &a);
    uint8_t sign = a.sign;
    a.sign = 0;
    wide_from_int32(1, &one);
    wide_mul(&a, &a, v);
    wide_add(v, &one, v);
    wide_sqrt(v, v);
    wide_add(v, &one, v);
    wide_div(&a, v, v);
    wide_mul(&a, v, v);
    wide_add(&a, v, v);
    wide_ln1p(v, v);
    v->sign = sign;
}

void real_arsinh(Real* x) {
    if (hyperbolic_unfilled()) return;
    wide_round_correctly(arsinh_eval, x, 8, x);
}
