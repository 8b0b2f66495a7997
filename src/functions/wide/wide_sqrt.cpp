/* Square root in Wide precision: the correctly rounded 64-bit root s0 of s (real_square_root,
 * relative error at most 2^-64), refined by one Newton step (s0 + s/s0) / 2, which squares
 * that error below 2^-127, beyond the 96 bits of a Wide. The quotient's 2^-93 weighs half in
 * the mean and the sum's truncation adds 2^-95: below 2^-93 of the result. */
#include "functions/powers.h"
#include "functions/wide/wide.h"

#include <string.h>

namespace real10 {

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
    real_square_root(&x);
    wide_from_real(&x, &q);
    wide_div(&a, &q, r);
    wide_add(r, &q, r);
    r->e += half - 1;
}

} // namespace real10
