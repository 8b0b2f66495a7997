/* Gamma(x) in extra precision (wide_gamma.cpp: Stirling's continued fraction from
 * 10 on, the recurrence below, the reflection with sin(pi x) for x < 0), rounded once. The
 * integers 1 to 26 are the exact products 0! to 25!. Poles at 0 and the negative integers:
 * the largest magnitude, sign clear, and the range error; overflow (x above about 3211.06):
 * the largest magnitude and the range error; far down the negative axis the result
 * underflows to zero. Measured: at most 1 ulp (docs/numerics.md). With c_stirling[11] not
 * filled yet the range error is set and x is left unchanged. */
#include "functions/gamma/wide_gamma.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"

using namespace real10;

void real_gamma(Real* x) {
    if (real_unfilled(&c_stirling[11])) return;
    Real k;
    real_sub(x, &c_one, &k);
    if (real_small_factorial(&k, &k)) {
        real_copy(&k, x);
        return;
    }
    Wide w;
    wide_from_real(x, &w);
    wide_gamma_to_real(wide_gamma(&w, &w), &w, x);
}
