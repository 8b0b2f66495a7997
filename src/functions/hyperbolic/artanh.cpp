/* artanh x = ln(1 + 2a / (1 - a)) / 2 for a = |x| < 1 in Wide precision (1 - a exact for
 * a >= 2^-32, wide_ln1p without cancellation for tiny a), correctly rounded
 * (wide_round_correctly), the sign of x applied. |x| >= 1: the largest magnitude with the
 * sign of x and the range error.
 * Bound (units of hyperbolic/exp_lost.h): 1 - a within 2, 2a over it within 10; ln1p passes
 * that on and adds 64: 74, under 2^7. LOST, a bit above: 8. */
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"
#include "number/error.h"
#include "platform/compiler.h"

using namespace real10;

static void artanh_eval(const void* args, Wide* v) {
    Wide a, d;
    wide_from_real(static_cast<const Real*>(args), &a);
    uint8_t sign = a.sign;
    a.sign = 0;
    wide_from_int32(1, &d);
    wide_sub(&d, &a, &d);
    wide_div(&a, &d, &d);
    d.e++;
    wide_ln1p(&d, v);
    v->e--;
    v->sign = sign;
}

/* |x| against 1, exactly; in a frame of its own, off the stack of the evaluation. */
static REAL10_NOINLINE int8_t magnitude_order(const Real* x) {
    Real a = *x;
    real_abs(&a);
    return real_compare(&a, &c_one);
}

void real_artanh(Real* x) {
    if (hyperbolic_unfilled()) return;
    int8_t order = magnitude_order(x);
    if (order >= 0) {
        real_set_error(order ? REAL_REASON_DOMAIN : REAL_REASON_POLE);
        uint8_t sign = real_sign(x);
        real_set_max(x);
        if (sign) real_neg(x);
        return;
    }
    wide_round_correctly(artanh_eval, x, 8, x);
}
