/* Wide numbers to and from Reals and integers, normalization and comparison. A Real becomes
 * the top 64 bits of the 96, exactly; the way back rounds on bit 31, halfway away from zero,
 * and saturates or underflows as the core does. */
#include "functions/wide/wide.h"
#include "number/error.h"

#include <string.h>

namespace real10 {

void wide_zero(Wide* w) {
    memset(w, 0, sizeof *w);
}

void wide_from_real(const Real* x, Wide* w) {
    wide_zero(w);
    if (real_is_zero(x)) return;
    mant_unpack(x, w->m + 4);
    w->e = (int32_t)real_exponent(x) - 0x8000;
    w->sign = real_sign(x);
}

void wide_from_int32(int32_t k, Wide* w) {
    Real x;
    uint32_t magnitude = k < 0 ? 0u - (uint32_t)k : (uint32_t)k;
    real_from_uint32(magnitude, &x);
    wide_from_real(&x, w);
    w->sign = k < 0;
}

void wide_to_real(const Wide* w, Real* x) {
    memset(x->b, 0, sizeof x->b);
    if (wide_is_zero(w)) return;

    uint8_t m[8];
    memcpy(m, w->m + 4, 8);
    int32_t e = w->e + 0x8000;
    if ((w->m[3] & 0x80) && mant_bytes_increment(m)) {
        m[7] = 0x80;
        e++;
    }
    if (e > 0xFFFF) {
        real_set_error(REAL_REASON_OVERFLOW);
        real_set_max(x);
        if (w->sign) real_neg(x);
        return;
    }
    if (e < 1) return;

    memcpy(x->b, m, 8);
    x->b[7] &= 0x7F;
    real_set_exponent(x, (uint16_t)e);
    if (w->sign) x->b[9] |= 0x80;
}

static uint8_t byte_at(const uint8_t* buf, uint8_t len, int16_t i) {
    return i >= 0 && i < len ? buf[i] : 0;
}

void wide_normalize(const uint8_t* buf, uint8_t len, int32_t e, uint8_t sign, Wide* r) {
    int16_t top = len;
    while (top > 0 && buf[top - 1] == 0) top--;
    if (top == 0) {
        wide_zero(r);
        return;
    }
    uint8_t zeros = 0;
    for (uint8_t v = buf[top - 1]; (v & 0x80) == 0; v = (uint8_t)(v << 1)) zeros++;

    int16_t lead = (int16_t)(8 * top - 1 - zeros);
    int16_t base = (int16_t)(lead - 95 + 256); /* bit of buf below the kept 96, plus 256 */
    int16_t q = (int16_t)(base / 8 - 32);
    uint8_t s = (uint8_t)(base % 8);
    uint8_t out[WIDE_BYTES];
    for (int16_t j = 0; j < WIDE_BYTES; j++) {
        uint16_t pair = (uint16_t)(byte_at(buf, len, (int16_t)(q + j)) |
                                   (uint16_t)byte_at(buf, len, (int16_t)(q + j + 1)) << 8);
        out[j] = (uint8_t)(pair >> s);
    }
    memcpy(r->m, out, WIDE_BYTES);
    r->e = e - (int32_t)(8 * len - 1 - lead);
    r->sign = sign;
}

int8_t wide_cmp_magnitude(const Wide* a, const Wide* b) {
    if (wide_is_zero(a) || wide_is_zero(b)) return (int8_t)(!wide_is_zero(a) - !wide_is_zero(b));
    if (a->e != b->e) return a->e < b->e ? -1 : 1;
    for (uint8_t i = WIDE_BYTES; i-- != 0;) {
        if (a->m[i] != b->m[i]) return a->m[i] < b->m[i] ? -1 : 1;
    }
    return 0;
}

} // namespace real10
