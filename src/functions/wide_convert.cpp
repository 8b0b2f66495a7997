/* Wide numbers to and from Reals and byte strings. A Real's 64-bit significand becomes the top
 * eight bytes of M with two zero bytes below; back, M is rounded on its bit 15, halfway away
 * from zero, and a carry out of the top renormalises to 2^63 with the exponent one higher. */
#include "functions/wide.h"

#include <string.h>

bool wide_is_zero(const Wide* w) {
    return (w->m[WIDE_BYTES - 1] & 0x80) == 0;
}

void wide_zero(Wide* w) {
    memset(w, 0, sizeof *w);
}

void wide_from_real(const Real* x, Wide* w) {
    wide_zero(w);
    if (real_is_zero(x)) return;
    w->m[0] = 0;
    w->m[1] = 0;
    mant_unpack(x, w->m + 2);
    w->e = (int32_t)real_exponent(x) - 0x8000 + 1;
    w->sign = real_sign(x);
}

void wide_from_uint16(uint16_t value, Wide* w) {
    Real x;
    real_from_uint16(value, &x);
    wide_from_real(&x, w);
}

void wide_to_real(const Wide* w, Real* x) {
    memset(x->b, 0, sizeof x->b);
    if (wide_is_zero(w)) return;

    uint8_t m[8];
    memcpy(m, w->m + 2, 8);
    int32_t e = w->e - 1 + 0x8000;
    if ((w->m[1] & 0x80) && mant_bytes_increment(m)) {
        m[7] = 0x80;
        e++;
    }
    if (e <= 0) return;
    if (e > 0xFFFF) {
        real_set_max(x);
        if (w->sign) real_neg(x);
        real_set_range_error();
        return;
    }
    memcpy(x->b, m, 8);
    real_set_exponent(x, (uint16_t)e);
    if (w->sign) x->b[9] |= 0x80;
}

void wide_from_bytes(const uint8_t* n, uint8_t count, int32_t e, Wide* w) {
    uint8_t top = count;
    do {
        if (top == 0) {
            wide_zero(w);
            return;
        }
        top--;
    } while (n[top] == 0);

    uint8_t shift = 0;
    for (uint8_t v = n[top]; (v & 0x80) == 0; v = (uint8_t)(v << 1)) shift++;

    int16_t lo = (int16_t)(top - (WIDE_BYTES - 1));
    for (uint8_t i = 0; i < WIDE_BYTES; i++) {
        int16_t j = (int16_t)(lo + i);
        uint8_t here = j >= 0 ? n[j] : 0;
        uint8_t below = j >= 1 ? n[j - 1] : 0;
        w->m[i] = shift ? (uint8_t)((here << shift) | (below >> (8 - shift))) : here;
    }
    w->e = e + 8 * ((int32_t)top + 1 - count) - shift;
    w->sign = 0;
}

int8_t wide_cmp_magnitude(const Wide* a, const Wide* b) {
    bool za = wide_is_zero(a), zb = wide_is_zero(b);
    if (za || zb) return (int8_t)(zb - za);
    if (a->e != b->e) return a->e < b->e ? -1 : 1;
    for (uint8_t i = WIDE_BYTES; i-- != 0;) {
        if (a->m[i] != b->m[i]) return a->m[i] < b->m[i] ? -1 : 1;
    }
    return 0;
}
