/* ln x correctly rounded: wide_ln in extra precision under wide_round_correctly; next to 1
 * it works on x - 1, exact, so no digit is lost there. Zero gives the negative largest
 * magnitude and a negative x gives ln |x|, both with the range error (as real_ln); exactly 1
 * gives ten zero bytes. With c_inv_ln2 not filled yet the range error is set and x is left
 * unchanged.
 * Bound (units of hyperbolic/exp_lost.h): wide_ln within 64, under 2^7. LOST, a bit above:
 * 8. */
#include "functions/elementary.h"
#include "functions/elementary/series.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"

using namespace real10;

static void ln_eval(const void* args, Wide* v) {
    wide_from_real(static_cast<const Real*>(args), v);
    wide_ln(v, v);
}

void real_ln_nearest(Real* x) {
    if (real_unfilled(&c_inv_ln2)) return;
    if (real_log_domain(x)) return;
    wide_round_correctly(ln_eval, x, 8, x);
}
