/* Wide division. By a byte: long division from the top byte, 16 bits of quotient below the
 * 96 before normalizing. By a Wide: the Real quotient 1 / b as the start of one Newton step
 * y (2 - b y), which squares its 2^-64 error, then the product a y. */
#include "functions/wide/wide.h"

#include <string.h>

namespace real10 {

/* The quotient digit of (rem * 256 + byte) / d, rem < d, by eight shift-and-subtract steps
 * (the 8-bit target has no divider); rem becomes the remainder. */
static uint8_t divide_step(uint8_t* rem, uint8_t byte, uint8_t d) {
    uint16_t cur = (uint16_t)(*rem << 8 | byte);
    uint16_t shifted = (uint16_t)(d << 7);
    uint8_t q = 0;
    for (uint8_t bit = 0x80; bit != 0; bit = (uint8_t)(bit >> 1), shifted >>= 1) {
        if (cur >= shifted) {
            cur = (uint16_t)(cur - shifted);
            q = (uint8_t)(q | bit);
        }
    }
    *rem = (uint8_t)cur;
    return q;
}

void wide_div_small(Wide* w, uint8_t d) {
    if (wide_is_zero(w)) return;
    uint8_t num[WIDE_BYTES + 2] = {0};
    memcpy(num + 2, w->m, WIDE_BYTES);
    uint8_t q[WIDE_BYTES + 2];
    uint8_t rem = 0;
    for (uint8_t i = WIDE_BYTES + 2; i-- != 0;) q[i] = divide_step(&rem, num[i], d);
    wide_normalize(q, sizeof q, w->e, w->sign, w);
}

void wide_div(const Wide* a, const Wide* b, Wide* r) {
    if (wide_is_zero(b)) {
        wide_zero(r);
        return;
    }
    int32_t e = b->e;
    uint8_t sign = b->sign;
    Real approx; /* the top 64 bits of b's significand, as 1 <= m < 2 */
    memcpy(approx.b, b->m + 4, 8);
    approx.b[7] &= 0x7F;
    approx.b[9] = 0;
    real_set_exponent(&approx, 0x8000);
    real_div(&c_one, &approx, &approx);

    Wide y, t;
    wide_from_real(&approx, &y);
    wide_mul(b, &y, &t);
    t.e -= e;
    t.sign = 0;
    wide_mul(&t, &y, &t);
    y.e++;
    wide_sub(&y, &t, &y); /* y (2 - m y) = 2 y - m y^2 */

    wide_mul(a, &y, r);
    r->e -= e;
    r->sign ^= sign;
}

} // namespace real10
