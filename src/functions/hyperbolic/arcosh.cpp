/* arcosh x = ln(1 + d + sqrt(d (d + 2))) with d = x - 1, exact in Wide precision below
 * x = 2^32, so that no digit is lost next to 1. Correctly rounded (wide_round_correctly).
 * Below 1: zero and the range error.
 * Bound (units of hyperbolic/exp_lost.h): every step adds terms of one sign: d within 2,
 * d + 2 within 4, their product within 8.01, its root within 12.01, d plus it within 14.01;
 * ln1p passes that on and adds 64: 78.01, under 2^7. LOST, a bit above: 8. */
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"
#include "number/error.h"

#include <string.h>

using namespace real10;

static void arcosh_eval(const void* args, Wide* v) {
    Wide d, one;
    wide_from_real(static_cast<const Real*>(args), &d);
    wide_from_int32(1, &one);
    wide_sub(&d, &one, &d);
    one.e++;
    wide_add(&d, &one, v);
    wide_mul(&d, v, v);
    wide_sqrt(v, v);
    wide_add(&d, v, v);
    wide_ln1p(v, v);
}

void real_arcosh(Real* x) {
    if (hyperbolic_unfilled()) return;
    if (real_compare(x, &c_one) < 0) {
        real_set_error(REAL_REASON_DOMAIN);
        memset(x->b, 0, sizeof x->b);
        return;
    }
    wide_round_correctly(arcosh_eval, x, 8, x);
}
