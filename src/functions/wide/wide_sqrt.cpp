/* Square root in Wide precision: the correctly rounded 64-bit root s0 of s (real_square_root,
 * relative error at most 2^-64), refined by Newton steps (s0 + s/s0) / 2, each of which squares
 * the error and halves it, as many as wide_div takes (one up to sixteen bytes, where 2^-129 is
 * below 2^-8n, two beyond). With u = 2^-(8n-1): the last step's quotient's 4u weighs half in
 * the mean, the sum's truncation adds u and the squared error at most u/4: below 4u =
 * 2^-(8n-3) of the result. */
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
    wide_from_real(&x, r);
    for (uint16_t bits = 64; bits < 8 * wide_bytes; bits = (uint16_t)(2 * bits)) {
        wide_div(&a, r, &q);
        wide_add(&q, r, r);
        r->e--;
    }
    r->e += half;
}

} // namespace real10
