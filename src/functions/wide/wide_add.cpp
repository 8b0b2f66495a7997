/* Wide addition and subtraction. The smaller magnitude is shifted onto the larger one's grid
 * with sixteen guard bits below the 96, added or subtracted, and the sum normalized and
 * truncated: an error below 2^-95 of the result, and exact when the operands are within 16
 * binary places of each other and their sum fits 96 bits. */
#include "functions/wide/wide.h"

#include <string.h>

namespace real10 {

enum { FRAME = WIDE_BYTES + 3 }; /* two guard bytes, the significand, a carry byte */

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

    uint8_t acc[FRAME] = {0};
    uint8_t addend[FRAME] = {0};
    memcpy(acc + 2, big->m, WIDE_BYTES);
    int32_t d = big->e - small->e;
    if (d < 8 * (FRAME - 1)) { /* addend[j] = bits 8 j + d.. of small->m placed at byte 2 */
        uint8_t q = (uint8_t)(d / 8);
        uint8_t s = (uint8_t)(d % 8);
        for (uint8_t j = 0; j + q < FRAME - 1; j++) {
            uint8_t i = (uint8_t)(j + q);
            uint8_t lo = i >= 2 && i < WIDE_BYTES + 2 ? small->m[i - 2] : 0;
            uint8_t hi = i + 1 >= 2 && i + 1 < WIDE_BYTES + 2 ? small->m[i - 1] : 0;
            addend[j] = (uint8_t)((uint16_t)(lo | (uint16_t)hi << 8) >> s);
        }
    }

    if (big->sign == small->sign) {
        uint16_t carry = 0;
        for (uint8_t i = 0; i < FRAME; i++) {
            carry = (uint16_t)(carry + acc[i] + addend[i]);
            acc[i] = (uint8_t)carry;
            carry >>= 8;
        }
    } else {
        uint8_t borrow = 0;
        for (uint8_t i = 0; i < FRAME; i++) {
            uint16_t diff = (uint16_t)(acc[i] - addend[i] - borrow);
            acc[i] = (uint8_t)diff;
            borrow = (uint8_t)((diff >> 8) & 1);
        }
    }
    wide_normalize(acc, FRAME, big->e + 8, big->sign, r);
}

void wide_sub(const Wide* a, const Wide* b, Wide* r) {
    Wide minus_b = *b;
    wide_neg(&minus_b);
    wide_add(a, &minus_b, r);
}

} // namespace real10
