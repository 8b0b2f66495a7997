/* 10^x = e^(x ln 10), the product with the 128-bit ln 10 and the exponential in extra
 * precision (wide/wide_exp.cpp), rounded once: exact where 10^x is a Real (x = 0..27).
 * Overflow gives the largest magnitude with the range error; underflow ten zero bytes,
 * silently. Measured: 0 ulps, every sample correctly rounded (docs/numerics.md). With c_ln10
 * not filled yet the range error is set and x is left unchanged. */
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"

using namespace real10;

void real_exp10(Real* x) {
    if (real_unfilled(&c_ln10)) return;
    Wide t, f;
    wide_from_real(x, &t);
    wide_ln10(&f);
    wide_mul(&t, &f, &t);
    wide_exp(&t, &t);
    wide_to_real(&t, x);
}
