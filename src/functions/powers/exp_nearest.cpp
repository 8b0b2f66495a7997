/* e^x correctly rounded: wide_exp in extra precision under wide_round_correctly. Zero gives
 * exactly 1; a result beyond the largest magnitude gives the largest magnitude and the range
 * error, one below the smallest positive value ten zero bytes, silently (as real_exp at
 * c_exp_max and c_exp_min, but decided on the rounded result itself). With c_inv_ln2 not
 * filled yet the range error is set and x is left unchanged.
 * Bound (units of hyperbolic/exp_lost.h): wide_exp within 32 + 4 |x|: under 2^6 for |x| < 4,
 * under 2^(k + 4) for 2^k <= |x| < 2^(k + 1), k >= 2. LOST, a bit above: the larger of 7 and
 * k + 5. */
#include "functions/elementary.h"
#include "functions/hyperbolic/exp_lost.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"

using namespace real10;

static void exp_eval(const void* args, Wide* v) {
    wide_from_real(static_cast<const Real*>(args), v);
    wide_exp(v, v);
}

void real_exp_nearest(Real* x) {
    if (real_unfilled(&c_inv_ln2)) return;
    wide_round_correctly(exp_eval, x, exp_lost(x, 7, 5), x);
}
