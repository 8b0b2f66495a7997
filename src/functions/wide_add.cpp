/* Wide addition and subtraction. The operand of larger magnitude is placed in a 13-byte sum,
 * two guard bytes below its 80 bits and a carry byte above; the other is shifted right by the
 * exponent difference into the same grid (bits beyond the guard bytes dropped) and added or,
 * for unlike signs, subtracted, which never borrows. The sum is normalised and truncated. */
#include "functions/wide.h"

#include <string.h>

static void add_signed(const Wide* a, const Wide* b, uint8_t b_sign, Wide* r) {
    if (wide_is_zero(b)) {
        memmove(r, a, sizeof *r);
        return;
    }
    if (wide_is_zero(a)) {
        memmove(r, b, sizeof *r);
        r->sign = b_sign;
        return;
    }
    const Wide* big = a;
    const Wide* small = b;
    uint8_t sign = a->sign;
    uint8_t small_sign = b_sign;
    if (wide_cmp_magnitude(a, b) < 0) {
        big = b, small = a;
        sign = b_sign, small_sign = a->sign;
    }

    uint8_t sum[WIDE_BYTES + 3];
    sum[0] = sum[1] = 0;
    memcpy(sum + 2, big->m, WIDE_BYTES);
    sum[WIDE_BYTES + 2] = 0;
    int32_t e = big->e;

    int32_t d = big->e - small->e;
    if (d < 8 * (WIDE_BYTES + 2)) {
        uint8_t src[WIDE_BYTES + 2], t[WIDE_BYTES + 2];
        src[0] = src[1] = 0;
        memcpy(src + 2, small->m, WIDE_BYTES);
        uint8_t q = (uint8_t)(d >> 3), s = (uint8_t)(d & 7);
        for (uint8_t i = 0; i < WIDE_BYTES + 2; i++) {
            uint8_t j = (uint8_t)(i + q);
            uint8_t here = j < WIDE_BYTES + 2 ? src[j] : 0;
            uint8_t above = j + 1 < WIDE_BYTES + 2 ? src[j + 1] : 0;
            t[i] = s ? (uint8_t)((here >> s) | (above << (8 - s))) : here;
        }
        unsigned c = 0;
        if (sign == small_sign) {
            for (uint8_t i = 0; i < WIDE_BYTES + 2; i++) {
                c += (unsigned)(sum[i] + t[i]);
                sum[i] = (uint8_t)c;
                c >>= 8;
            }
            sum[WIDE_BYTES + 2] = (uint8_t)c;
        } else {
            for (uint8_t i = 0; i < WIDE_BYTES + 2; i++) {
                unsigned v = sum[i] - t[i] - c;
                sum[i] = (uint8_t)v;
                c = (v >> 8) & 1;
            }
        }
    }

    wide_from_bytes(sum, WIDE_BYTES + 3, e + 8, r);
    r->sign = sign;
}

void wide_add(const Wide* a, const Wide* b, Wide* r) {
    add_signed(a, b, b->sign, r);
}

void wide_sub(const Wide* a, const Wide* b, Wide* r) {
    add_signed(a, b, (uint8_t)(b->sign ^ 1), r);
}
