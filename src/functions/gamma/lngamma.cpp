/* ln |Gamma(x)| in extra precision (wide_gamma.cpp), rounded once: for x > 0
 * Stirling's continued fraction from 10 on and the recurrence below, so that next to the
 * zeros at 1 and 2 the difference ln Gamma(x + n) - ln(x ... (x + n - 1)) keeps an absolute
 * error near 2^-78; 1 and 2 themselves give exactly zero. For x < 0, ln(pi / |sin(pi x)|) -
 * ln Gamma(1 - x). Poles at 0 and the negative integers: the largest magnitude and the range
 * error; beyond the largest magnitude (x above about 2^32752) the same. Measured: at most 1
 * ulp for x > 0 away from the zeros (docs/numerics.md). With c_stirling[11] not filled yet the
 * range error is set and x is left unchanged. */
#include "functions/gamma/wide_gamma.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"

#include <string.h>

using namespace real10;

void real_lngamma(Real* x) {
    if (real_unfilled(&c_stirling[11])) return;
    if (memcmp(x, &c_one, sizeof *x) == 0 || memcmp(x, &c_two, sizeof *x) == 0) {
        memset(x->b, 0, sizeof x->b);
        return;
    }
    Wide w;
    wide_from_real(x, &w);
    wide_gamma_to_real(wide_ln_abs_gamma(&w, &w), &w, x);
}
