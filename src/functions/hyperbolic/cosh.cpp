/* cosh x = (E + 1/E) / 2 with E = e^|x| in Wide precision (wide_exp), correctly rounded
 * (wide_round_correctly). Beyond the range (|x| above about 22713.7): the largest magnitude
 * and the range error.
 * Bound (units of hyperbolic/exp_lost.h): E within 32 + 4 |x|, 1/E within 8 more, the sum of
 * the two within 42 + 4 |x|: under 2^7 for |x| < 8 and under 2^(k + 4) for 2^k <= |x| <
 * 2^(k + 1), k >= 3. LOST, a bit above: the larger of 8 and k + 5. */
#include "functions/common/guards.h"
#include "functions/hyperbolic/exp_lost.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"

using namespace real10;

static void cosh_eval(const void* args, Wide* v) {
    Wide d;
    wide_from_real(static_cast<const Real*>(args), v);
    v->sign = 0;
    wide_exp(v, v);
    wide_from_int32(1, &d);
    wide_div(&d, v, &d);
    wide_add(v, &d, v);
    v->e--;
}

void real_cosh(Real* x) {
    if (hyperbolic_unfilled()) return;
    wide_round_correctly(cosh_eval, x, exp_lost(x, 8, 5), x);
}
