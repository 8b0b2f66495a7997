/* sinh x from E = e^|x| - 1 in Wide precision (wide_expm1, no cancellation for tiny x):
 * sinh |x| = (E + E / (E + 1)) / 2, correctly rounded (wide_round_correctly), the sign of x
 * applied. Beyond the range (|x| above about 22713.7): the largest magnitude with the sign
 * of x and the range error.
 * Bound (units of hyperbolic/exp_lost.h): with E within e, E + 1 is within e + 2, Q =
 * E / (E + 1) within 2e + 10; Q <= E, so E + Q is within e + (e + 10) / 2 + 2 = 1.5 e + 7.
 * |x| < 0.34: e = 64, 103 < 2^7. Beyond: e <= 3.49 (32 + 4 |x|) + 2, the sum 178 + 21 |x|,
 * under 2^9 for |x| < 4 and under 2^(k + 7) for 2^k <= |x| < 2^(k + 1), k >= 2. LOST, a bit
 * above: the larger of 10 and k + 8. */
#include "functions/common/guards.h"
#include "functions/hyperbolic/exp_lost.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"

using namespace real10;

static void sinh_eval(const void* args, Wide* v) {
    Wide d;
    wide_from_real(static_cast<const Real*>(args), v);
    uint8_t sign = v->sign;
    v->sign = 0;
    wide_expm1(v, v);
    wide_from_int32(1, &d);
    wide_add(v, &d, &d);
    wide_div(v, &d, &d);
    wide_add(v, &d, v);
    v->e--;
    v->sign = sign;
}

void real_sinh(Real* x) {
    if (hyperbolic_unfilled()) return;
    wide_round_correctly(sinh_eval, x, exp_lost(x, 10, 8), x);
}
