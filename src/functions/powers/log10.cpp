/* log10 x = ln x * (1 / ln 10), both in extra precision (wide/wide_ln.cpp, the
 * 128-bit 1 / ln 10), rounded once. Zero gives the negative largest magnitude and a negative
 * x gives log10 |x|, both with the range error; exactly 1 gives zero. log10 10^k = k exactly
 * for 0 <= k <= 27. Measured: 0 ulps, every sample correctly rounded (docs/numerics.md).
 * With c_inv_ln10 not filled yet the range error is set and x is left unchanged. */
#include "functions/elementary/series.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"

using namespace real10;

void real_log10(Real* x) {
    if (real_unfilled(&c_inv_ln10)) return;
    if (real_log_domain(x)) return;

    Wide w, f;
    wide_from_real(x, &w);
    wide_ln(&w, &w);
    wide_inv_ln10(&f);
    wide_mul(&w, &f, &w);
    wide_to_real(&w, x);
}
