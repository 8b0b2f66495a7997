/* Wide numbers to and from Reals, integers and table entries, normalization and comparison, and
 * the working length. A Real becomes the top 64 bits of the significand, exactly; the way back
 * rounds on the bit below them, halfway away from zero, and saturates or underflows as the
 * core does. Every result has its bytes below the working length zero. */
#include "functions/wide/wide.h"
#include "number/pack.h"
#include "platform/rom.h"

#include <string.h>

namespace real10 {

uint8_t wide_bytes = WIDE_BYTES;

enum { REAL_AT = WIDE_MAX_BYTES - 8 }; /* the byte of m where a Real's significand starts */

void wide_zero(Wide* w) {
    memset(w, 0, sizeof *w);
}

void wide_from_real(const Real* x, Wide* w) {
    wide_zero(w);
    if (real_is_zero(x)) return;
    mant_unpack(x, w->m + REAL_AT);
    w->e = (int32_t)real_exponent(x) - 0x8000;
    w->sign = real_sign(x);
}

void wide_from_int32(int32_t k, Wide* w) {
    uint32_t magnitude = k < 0 ? 0u - (uint32_t)k : (uint32_t)k;
    uint8_t b[4] = {(uint8_t)magnitude, (uint8_t)(magnitude >> 8), (uint8_t)(magnitude >> 16),
                    (uint8_t)(magnitude >> 24)};
    wide_normalize(b, 4, 31, k < 0, w); /* zero: wide_zero */
}

void wide_from_rom(const WideRom* c, Wide* w) {
    memset(w->m, 0, WIDE_MAX_BYTES - WIDE_BYTES);
    rom_copy(w->m + (WIDE_MAX_BYTES - WIDE_BYTES), c->m, WIDE_BYTES);
    w->e = (int8_t)rom_byte((const uint8_t*)&c->e);
    w->sign = rom_byte(&c->sign);
}

void wide_to_real(const Wide* w, Real* x) {
    if (wide_is_zero(w)) {
        memset(x->b, 0, sizeof x->b);
        return;
    }
    uint8_t m[8];
    memcpy(m, w->m + REAL_AT, 8);
    int32_t e = w->e + 0x8000;
    if ((w->m[REAL_AT - 1] & 0x80) && mant_bytes_increment(m)) {
        m[7] = 0x80;
        e++;
    }
    real_pack_call(m, e, w->sign, x); /* the core's range: saturated or zero */
}

void wide_normalize(const uint8_t* buf, uint8_t len, int32_t e, uint8_t sign, Wide* r) {
    uint8_t top = len;
    while (top > 0 && buf[top - 1] == 0) top--;
    if (top == 0) {
        wide_zero(r);
        return;
    }
    uint8_t zeros = 0;
    for (uint8_t v = buf[top - 1]; (v & 0x80) == 0; v = (uint8_t)(v << 1)) zeros++;

    /* out[j] = the bits of buf[x + 1] buf[x], x = top - n - 1 + j, shifted left by zeros: the
     * low byte of buf[x + 1] 2^zeros and the high byte of buf[x] 2^zeros (zero outside buf). */
    uint8_t n = wide_bytes;
    uint8_t low = (uint8_t)(WIDE_MAX_BYTES - n);
    uint8_t* out = r->m + low;
    uint8_t f = (uint8_t)(1u << zeros);
    int8_t x = (int8_t)(top - n - 1);
#if REAL10_AVR_ASM
    wide_avr_window(out, buf, x, n, f);
#else
    uint8_t high = x >= 0 ? (uint8_t)(mant_byte_product(buf[x], f) >> 8) : 0;
    for (uint8_t j = 0; j < n; j++) {
        x++;
        uint16_t w = x >= 0 ? mant_byte_product(buf[x], f) : 0;
        out[j] = (uint8_t)((uint8_t)w | high);
        high = (uint8_t)(w >> 8);
    }
#endif
    memset(r->m, 0, low);
    r->e = e - (int32_t)(8u * (unsigned)(len - top) + zeros); /* unsigned: 16 bits on AVR */
    r->sign = sign;
}

int8_t wide_cmp_magnitude(const Wide* a, const Wide* b) {
    if (wide_is_zero(a) || wide_is_zero(b)) return (int8_t)(!wide_is_zero(a) - !wide_is_zero(b));
    if (a->e != b->e) return a->e < b->e ? -1 : 1;
    for (uint8_t i = WIDE_MAX_BYTES; i-- != WIDE_MAX_BYTES - wide_bytes;) {
        if (a->m[i] != b->m[i]) return a->m[i] < b->m[i] ? -1 : 1;
    }
    return 0;
}

} // namespace real10
