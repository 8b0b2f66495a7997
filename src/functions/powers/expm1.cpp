/* e^x - 1 in extra precision (wide/wide_exp.cpp: the series of e^r - 1 summed without its
 * leading 1), rounded once, so that a tiny x keeps all its digits: expm1 2^-60 is 2^-60 +
 * 2^-121 to the last bit. Overflow gives the largest magnitude with the range error; below
 * about -45 the result is -1. Measured: 0 ulps, every sample correctly rounded
 * (docs/numerics.md). With c_inv_ln2 not filled yet the range error is set and x is left
 * unchanged. */
#include "functions/elementary.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"

using namespace real10;

void real_expm1(Real* x) {
    if (real_unfilled(&c_inv_ln2)) return;
    Wide t;
    wide_from_real(x, &t);
    wide_expm1(&t, &t);
    wide_to_real(&t, x);
}
