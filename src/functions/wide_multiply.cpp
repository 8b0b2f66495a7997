/* Wide multiplication and division. The product is the schoolbook product of the two 80-bit
 * integers, one row of byte products per byte of a, truncated to its leading 80 bits. The
 * quotient is restoring division, one bit per step, 88 bits, truncated; division by a byte is
 * long division by bytes, the remainder and the next byte in a 16-bit intermediate. */
#include "functions/rom.h"
#include "functions/wide.h"

#include <string.h>

void wide_mul(const Wide* a, const Wide* b, Wide* r) {
    if (wide_is_zero(a) || wide_is_zero(b)) {
        wide_zero(r);
        return;
    }
    uint8_t p[2 * WIDE_BYTES];
    memset(p, 0, sizeof p);
    for (uint8_t i = 0; i < WIDE_BYTES; i++) {
        uint8_t k = a->m[i];
        if (k == 0) continue;
        uint16_t c = 0;
        for (uint8_t j = 0; j < WIDE_BYTES; j++) c = mant_row_step(p + i + j, k, b->m[j], c);
        p[i + WIDE_BYTES] = (uint8_t)c;
    }
    uint8_t sign = (uint8_t)(a->sign ^ b->sign);
    wide_from_bytes(p, sizeof p, a->e + b->e, r);
    r->sign = sign;
}

void wide_div(const Wide* a, const Wide* b, Wide* r) {
    if (wide_is_zero(a) || wide_is_zero(b)) {
        wide_zero(r);
        return;
    }
    uint8_t rem[WIDE_BYTES + 1], d[WIDE_BYTES + 1], q[WIDE_BYTES + 1];
    memcpy(rem, a->m, WIDE_BYTES);
    rem[WIDE_BYTES] = 0;
    memcpy(d, b->m, WIDE_BYTES);
    d[WIDE_BYTES] = 0;
    memset(q, 0, sizeof q);

    for (uint8_t bit = 0; bit < 8 * (WIDE_BYTES + 1); bit++) {
        uint8_t ge = 1;
        for (uint8_t i = WIDE_BYTES + 1; i-- != 0;) {
            if (rem[i] != d[i]) {
                ge = rem[i] > d[i];
                break;
            }
        }
        uint8_t carry = ge;
        for (uint8_t i = 0; i < WIDE_BYTES + 1; i++) {
            uint8_t out = (uint8_t)(q[i] >> 7);
            q[i] = (uint8_t)((q[i] << 1) | carry);
            carry = out;
        }
        unsigned c = 0;
        carry = 0;
        for (uint8_t i = 0; i < WIDE_BYTES + 1; i++) {
            unsigned v = ge ? rem[i] - d[i] - c : rem[i];
            c = (v >> 8) & 1;
            uint8_t out = (uint8_t)(v >> 7 & 1);
            rem[i] = (uint8_t)((uint8_t)(v << 1) | carry);
            carry = out;
        }
    }
    uint8_t sign = (uint8_t)(a->sign ^ b->sign);
    wide_from_bytes(q, sizeof q, a->e - b->e + 1, r);
    r->sign = sign;
}

void wide_div_small(Wide* w, uint8_t d) {
    if (wide_is_zero(w)) return;
    uint8_t q[WIDE_BYTES + 1];
    uint16_t rem = 0;
    for (uint8_t i = WIDE_BYTES; i-- != 0;) {
        uint16_t cur = (uint16_t)((rem << 8) | w->m[i]);
        q[i + 1] = (uint8_t)(cur / d);
        rem = (uint16_t)(cur % d);
    }
    q[0] = (uint8_t)((uint16_t)(rem << 8) / d);
    uint8_t sign = w->sign;
    wide_from_bytes(q, sizeof q, w->e, w);
    w->sign = sign;
}

void wide_polynomial(const Wide* c, uint8_t n, const Wide* x, Wide* r) {
    Wide acc, k;
    rom_copy(&acc, &c[n - 1], sizeof acc);
    for (uint8_t i = (uint8_t)(n - 1); i-- != 0;) {
        wide_mul(&acc, x, &acc);
        rom_copy(&k, &c[i], sizeof k);
        wide_add(&acc, &k, &acc);
    }
    memcpy(r, &acc, sizeof acc);
}
