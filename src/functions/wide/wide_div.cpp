/* Wide division. By a byte: short division from the top byte, one mant_divide_step per byte
 * (the real_div of a one-byte divisor uses the same), 16 bits of quotient below the 96 before
 * normalizing. By a Wide: the Real quotient 1 / b as the start of one Newton step
 * y (2 - b y), which squares its 2^-64 error, then the product a y. */
#include "functions/wide/wide.h"

#include <string.h>

namespace real10 {

void wide_div_small(Wide* w, uint8_t d) {
    if (wide_is_zero(w)) return;
    uint8_t num[WIDE_BYTES + 2] = {0};
    memcpy(num + 2, w->m, WIDE_BYTES);
    uint8_t q[WIDE_BYTES + 2];
    uint8_t rem = 0;
    for (uint8_t i = WIDE_BYTES + 2; i-- != 0;) q[i] = mant_divide_step(&rem, num[i], d);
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
