/* ln(1 + x) in extra precision (wide/wide_ln.cpp): for -1/4 <= x < 1/2 the series of
 * 2 atanh(x / (2 + x)) runs on x itself, elsewhere the logarithm of 1 + x formed in Wide
 * precision; correctly rounded (wide_round_correctly). x = -1 gives the negative largest
 * magnitude and x < -1 gives ln |1 + x|, correctly rounded too, both with the range error.
 * With c_inv_ln2 not filled yet the range error is set and x is left unchanged.
 * Bound (units of hyperbolic/exp_lost.h): wide_ln1p within 64; below -1, 1 + x is exact for
 * x > -2^32 and beyond that within 2, a relative error that moves ln |1 + x| >= 22 by under
 * 1; wide_ln adds 64. Under 2^7; LOST, a bit above: 8. */
#include "functions/elementary.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"
#include "number/error.h"

using namespace real10;

static void ln1p_eval(const void* args, Wide* v) {
    wide_from_real(static_cast<const Real*>(args), v);
    if (v->sign && !wide_is_zero(v) && v->e >= 0) { /* x < -1 */
        Wide one;
        wide_from_int32(1, &one);
        wide_add(&one, v, v);
        wide_ln(v, v);
    } else {
        wide_ln1p(v, v);
    }
}

void real_ln1p(Real* x) {
    if (real_unfilled(&c_inv_ln2)) return;
    int8_t order = real_compare(x, &c_minus_one);
    if (order < 0) real_set_error(REAL_REASON_DOMAIN);
    if (order == 0) {
        real_set_error(REAL_REASON_POLE);
        real_set_max(x);
        real_neg(x);
        return;
    }
    wide_round_correctly(ln1p_eval, x, 8, x);
}
