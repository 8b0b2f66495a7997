/* Wide addition and subtraction. The smaller magnitude is shifted onto the larger one's grid
 * with sixteen guard bits below the 8n, added or subtracted, and the sum normalized and
 * truncated: an error below 2^-(8n-1) of the result, and exact when the operands are within
 * 16 binary places of each other and their sum fits 8n bits. */
#include "functions/wide/wide.h"

#include <string.h>

namespace real10 {

enum { FRAME_MAX = WIDE_MAX_BYTES + 3 }; /* two guard bytes, the significand, a carry byte */

void wide_add(const Wide* a, const Wide* b, Wide* r) {
    if (wide_is_zero(b)) {
        *r = *a;
        return;
    }
    if (wide_is_zero(a)) {
        *r = *b;
        return;
    }
    const Wide* big = a;
    const Wide* small = b;
    if (wide_cmp_magnitude(a, b) < 0) {
        big = b;
        small = a;
    }

    uint8_t n = wide_bytes;
    uint8_t frame = (uint8_t)(n + 3);
    int32_t d = big->e - small->e;
    if (d >= 8 * (frame - 1)) { /* nothing of small reaches the frame */
        *r = *big;
        return;
    }
    /* Frame byte j: big's byte j - 2 plus small's bytes x = j + d/8 - 2 and x + 1 shifted
     * right by s = d % 8, taken as the high byte of x 2^(8-s) and the low byte of x + 1
     * 2^(8-s) (for s = 0 small's byte x itself: the factor 1, x one lower). A difference adds
     * the complement of small's bytes and 1: big - small modulo 2^(8 frame), which is big -
     * small itself, big being the larger. */
    uint8_t acc[FRAME_MAX];
    acc[0] = acc[1] = acc[n + 2] = 0;
    memcpy(acc + 2, big->m + (WIDE_MAX_BYTES - n), n);
    const uint8_t* sm = small->m + (WIDE_MAX_BYTES - n);
    uint32_t shift = (uint32_t)d; /* d >= 0, big's exponent being the larger: no division */
    uint8_t s = (uint8_t)(shift & 7);
    uint8_t f = (uint8_t)(1u << ((8 - s) & 7));
    int8_t x = (int8_t)((shift >> 3) - 2 - (s == 0)); /* the byte of high for j = 0 */
#if REAL10_AVR_ASM
    wide_avr_add_window(acc, sm, x, n, f, big->sign != small->sign ? 0xFF : 0);
#else
    uint8_t high = (uint8_t)x < n ? (uint8_t)(mant_byte_product(sm[x], f) >> 8) : 0;
    uint8_t flip = big->sign != small->sign ? 0xFF : 0;
    uint16_t carry = flip & 1;
    for (uint8_t j = 0; j < frame; j++) {
        x++;
        uint16_t w = (uint8_t)x < n ? mant_byte_product(sm[x], f) : 0;
        uint8_t addend = (uint8_t)(((uint8_t)w | high) ^ flip);
        high = (uint8_t)(w >> 8);
        carry = (uint16_t)(acc[j] + addend + carry);
        acc[j] = (uint8_t)carry;
        carry >>= 8;
    }
#endif
    wide_normalize(acc, frame, big->e + 8, big->sign, r);
}

void wide_add_int(Wide* w, int32_t k) {
    Wide t;
    wide_from_int32(k, &t);
    wide_add(w, &t, w);
}

void wide_sub(const Wide* a, const Wide* b, Wide* r) {
    Wide minus_b = *b;
    wide_neg(&minus_b);
    wide_add(a, &minus_b, r);
}

} // namespace real10
