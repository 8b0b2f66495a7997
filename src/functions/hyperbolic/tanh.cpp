/* tanh x = E / (E + 2) with E = e^(2|x|) - 1 in Wide precision (wide_expm1, no cancellation
 * for tiny x), correctly rounded (wide_round_correctly), the sign of x applied; from |x| =
 * 2^15 on, where E leaves every range, exactly 1.
 * Bound (units of hyperbolic/exp_lost.h): a relative error d of E moves E / (E + 2) by
 * d 2 / (E + 2); the sum E + 2 and the quotient add 2 and 8. For 2|x| < 0.34, d = 64: 74.
 * Beyond, (114 + 28 |x|) 2 / (e^(2|x|) + 1) falls from 99 at 2|x| = 0.34: at most 109 in
 * all, under 2^7. LOST, a bit above: 8. */
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"

using namespace real10;

static void tanh_eval(const void* args, Wide* v) {
    Wide d;
    wide_from_real(static_cast<const Real*>(args), v);
    uint8_t sign = v->sign;
    v->sign = 0;
    if (v->e >= 15) {
        wide_from_int32(1, v);
    } else {
        v->e++;
        wide_expm1(v, v);
        wide_from_int32(2, &d);
        wide_add(v, &d, &d);
        wide_div(v, &d, v);
    }
    v->sign = sign;
}

void real_tanh(Real* x) {
    if (hyperbolic_unfilled()) return;
    wide_round_correctly(tanh_eval, x, 8, x);
}
