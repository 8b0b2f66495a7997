/* Square root in Wide precision: the 64-bit root s0 of s rounded to a Real, refined by one
 * Newton step (s0 + s/s0) / 2, which squares the relative error of s0 (at most 2^-50) below
 * 2^-95. */
#include "functions/circular.h"
#include "functions/elementary.h"

#include <string.h>

static void seed(Real* x) {
    real_ln(x);
    real_halve(x);
    real_exp(x);
}

void wide_sqrt(const Wide* s, Wide* r) {
    if (wide_is_zero(s)) {
        wide_zero(r);
        return;
    }
    Wide a, q;
    memcpy(&a, s, sizeof a);
    a.sign = 0;
    int32_t half = a.e >> 1;
    a.e -= 2 * half;

    Real x;
    wide_to_real(&a, &x);
    seed(&x);
    wide_from_real(&x, &q);
    wide_div(&a, &q, r);
    wide_add(r, &q, r);
    r->e += half - 1;
}
