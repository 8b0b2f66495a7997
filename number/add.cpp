/* Addition and subtraction on unpacked significands.
 *
 * Both significands are unpacked to eight bytes. The one with the smaller exponent is shifted
 * right by the exponent difference d in one pass: a whole-byte offset plus a bit shift, done
 * with byte products by 2^(8 - bits). Its first dropped bit (the guard bit) rounds the addend
 * onto the larger operand's grid, halfway toward plus infinity: a positive addend rounds a
 * half up, a negative one rounds it toward zero (up only when a bit below the guard is set).
 * No sticky bit enters the sum itself. The magnitudes are then added, or the smaller one
 * subtracted from the larger; a carry out halves the sum once more, its dropped bit rounding
 * away from zero; after cancellation the top nonzero byte, then its top bit, fixes the
 * normalising shift.
 *
 * Special cases: b zero gives a byte copy of a, else a zero gives a byte copy of b; an addend
 * 64 or more places below the other leaves it unchanged. A carry out of the top exponent
 * saturates to the largest magnitude with the range error; underflow and exact cancellation
 * give ten zero bytes.
 *
 * Bounds: one aligning pass and one add or subtract pass over eight bytes, at most one
 * one-bit shift and increment, at most one normalising scan and shift. */
#include "number/pack.h"
#include "number/real.h"

#include <string.h>

/* out = m >> d for d in 1..63. Returns the byte just below the kept bits: the
 * guard bit (bit d-1 of m) as bit 7, the bits under it below. */
static uint8_t align(const uint8_t* m, uint8_t d, uint8_t* out) {
    uint8_t q = (uint8_t)((d - 1) >> 3);
    uint8_t f = (uint8_t)(0x80 >> ((d - 1) & 7));
    uint16_t p = mant_byte_product(m[q], f);
    uint8_t below = (uint8_t)p;
    uint8_t i = 0;
    for (; i < 7 - q; i++) {
        uint16_t next = mant_byte_product(m[i + q + 1], f);
        out[i] = (uint8_t)((p >> 8) | (uint8_t)next);
        p = next;
    }
    out[i] = (uint8_t)(p >> 8);
    while (++i < 8) out[i] = 0;
    return below;
}

/* m = m << k for k in 1..63, modulo 2^64. */
static void shift_left(uint8_t* m, uint8_t k) {
    uint8_t q = (uint8_t)(k >> 3);
    uint8_t f = (uint8_t)(1 << (k & 7));
    uint16_t p = mant_byte_product(m[7 - q], f);
    for (uint8_t i = 7; i > q; i--) {
        uint16_t next = mant_byte_product(m[i - q - 1], f);
        m[i] = (uint8_t)((uint8_t)p | (next >> 8));
        p = next;
    }
    m[q] = (uint8_t)p;
    memset(m, 0, q);
}

void real_add(const Real* a, const Real* b, Real* result) {
    uint16_t ea = real_exponent(a);
    uint16_t eb = real_exponent(b);
    if (eb == 0) {
        real_copy(a, result);
        return;
    }
    if (ea == 0) {
        real_copy(b, result);
        return;
    }

    const Real* x = b;
    const Real* y = a;
    if (ea < eb) {
        x = a;
        y = b;
    }
    uint16_t ey = real_exponent(y);
    uint16_t dd = (uint16_t)(ey - real_exponent(x));
    if (dd > 63) {
        real_copy(y, result);
        return;
    }

    uint8_t d = (uint8_t)dd;
    uint8_t sx = real_sign(x);
    uint8_t s = real_sign(y);
    uint8_t mx[8], my[8], xs[8];
    mant_unpack(x, mx);
    mant_unpack(y, my);
    const uint8_t* addend = mx;
    uint8_t round = 0;
    if (d != 0) {
        uint8_t below = align(mx, d, xs);
        addend = xs;
        round = below >> 7;
        if (round && sx) { /* a negative addend's half rounds toward zero */
            uint8_t rest = below & 0x7F;
            for (uint8_t i = 0; i < (uint8_t)((d - 1) >> 3); i++) rest |= mx[i];
            if (rest == 0) round = 0;
        }
    }

    uint8_t* sum = my;
    uint8_t top = 0;
    if (sx == s) {
        top = mant_bytes_add(sum, addend, 8, round);
    } else {
        if (d == 0 && mant_bytes_less(my, mx)) {
            sum = mx;
            addend = my;
            s = sx;
        }
        mant_bytes_sub(sum, addend, 8, round);
    }

    int32_t e = ey;
    if (top) { /* carry out of the significand */
        if (mant_bytes_halve(sum, 1)) mant_bytes_increment(sum);
        e++;
    } else if ((sum[7] & 0x80) == 0) {
        uint8_t k = mant_bytes_leading_zeros(sum);
        if (k == 64) { /* exact cancellation */
            e = 0;
        } else {
            shift_left(sum, k);
            e -= k;
        }
    }

    real_pack(sum, e, s, result);
}

void real_sub(const Real* a, const Real* b, Real* result) {
    Real nb;
    real_copy(b, &nb);
    real_neg(&nb);
    real_add(&nb, a, result);
}
