/* Wide division. By a byte: short division from the top byte, one mant_divide_step per byte
 * (the real_div of a one-byte divisor uses the same), 16 bits of quotient below the 8n before
 * normalizing. By a Wide: the Real quotient 1 / b, within 2^-64, as the start of Newton steps
 * y (2 - b y), each of which squares the error, until it is below 2^-8n (one step up to
 * sixteen bytes, two beyond); then the product a y. Error, with u = 2^-(8n-1): the two
 * products of the last step (u (1 + 2^-10) each) raise y by at most 2u of it, its difference
 * truncates y by at most u and the squared error lowers it by at most u/2, the product a y
 * truncates by u (1 + 2^-10) more: within 2.6u, below 4u = 2^-(8n-3) of the result. */
#include "functions/wide/wide.h"
#include "platform/compiler.h"

#include <string.h>

namespace real10 {

void wide_div_small(Wide* w, uint8_t d) {
    if (wide_is_zero(w)) return;
    uint8_t n = wide_bytes;
    const uint8_t* num = w->m + (WIDE_MAX_BYTES - n) - 2; /* w's bytes from num[2] up */
    uint8_t q[WIDE_MAX_BYTES + 2];
#if REAL10_AVR_ASM
    wide_avr_divide_row(q, num + 2, n, d);
#else
    uint8_t rem = 0;
    for (uint8_t i = (uint8_t)(n + 2); i-- != 0;)
        q[i] = mant_divide_step(&rem, i >= 2 ? num[i] : 0, d);
#endif
    wide_normalize(q, (uint8_t)(n + 2), w->e, w->sign, w);
}

/* y = the Real quotient 1 / m for b's significand m (1 <= m < 2, its top 64 bits), in a
 * frame of its own. */
static REAL10_NOINLINE void reciprocal_start(const Wide* b, Wide* y) {
    Real approx;
    memcpy(approx.b, b->m + (WIDE_MAX_BYTES - 8), 8);
    approx.b[7] &= 0x7F;
    approx.b[9] = 0;
    real_set_exponent(&approx, 0x8000);
    real_div(&c_one, &approx, &approx);
    wide_from_real(&approx, y);
}

void wide_div(const Wide* a, const Wide* b, Wide* r) {
    if (wide_is_zero(b)) {
        wide_zero(r);
        return;
    }
    int32_t e = b->e;
    uint8_t sign = b->sign;
    Wide y, t;
    reciprocal_start(b, &y);
    for (uint16_t bits = 64; bits < 8 * wide_bytes; bits = (uint16_t)(2 * bits)) {
        wide_mul(b, &y, &t);
        t.e -= e;
        t.sign = 0;
        wide_mul(&t, &y, &t);
        y.e++;
        wide_sub(&y, &t, &y); /* y (2 - m y) = 2 y - m y^2 */
    }

    wide_mul(a, &y, r);
    r->e -= e;
    r->sign ^= sign;
}

} // namespace real10
