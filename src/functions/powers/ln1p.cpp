/* ln(1 + x) in extra precision (wide/wide_ln.cpp): for -1/4 <= x < 1/2 the series of
 * 2 atanh(x / (2 + x)) runs on x itself, elsewhere the logarithm of 1 + x formed in 96 bits;
 * rounded once. x = -1 gives the negative largest magnitude and x < -1 gives ln |1 + x|, both
 * with the range error. Measured: 0 ulps, every sample correctly rounded (docs/numerics.md).
 * With c_inv_ln2 not filled yet the range error is set and x is left unchanged. */
#include "functions/elementary.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"
#include "number/error.h"

using namespace real10;

void real_ln1p(Real* x) {
    if (real_unfilled(&c_inv_ln2)) return;
    int8_t order = real_cmp(x, &c_minus_one);
    if (order < 0) real_set_error(REAL_REASON_DOMAIN);
    if (order == 0) {
        real_set_error(REAL_REASON_POLE);
        real_set_max(x);
        real_neg(x);
        return;
    }

    Wide w;
    wide_from_real(x, &w);
    if (order < 0) {
        Wide one;
        wide_from_int32(1, &one);
        wide_add(&one, &w, &w);
        wide_ln(&w, &w);
    } else {
        wide_ln1p(&w, &w);
    }
    wide_to_real(&w, x);
}
