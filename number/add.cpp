/* Addition and subtraction on unpacked significands.
 *
 * Both significands are unpacked to eight bytes. The one with the smaller exponent is shifted
 * right by the exponent difference d as it is added: a whole-byte offset plus a bit shift,
 * each of its bytes made from two byte products by 2^(8 - bits). Its first dropped bit (the
 * guard bit, read directly from its byte) rounds the addend onto the larger operand's grid,
 * halfway toward plus infinity: a positive addend rounds a half up, a negative one rounds it
 * toward zero (up only when a bit below the guard is set). No sticky bit enters the sum.
 * The magnitudes are then added, or the smaller one subtracted from the larger; a carry out
 * halves the sum once more, its dropped bit rounding away from zero; after cancellation the
 * top nonzero byte, then its top bit, fixes the normalising shift.
 *
 * Special cases: b zero gives a byte copy of a, else a zero gives a byte copy of b; an addend
 * 64 or more places below the other leaves it unchanged. A carry out of the top exponent
 * saturates to the largest magnitude with the range error; underflow and exact cancellation
 * give ten zero bytes.
 *
 * Bounds: one pass over eight bytes that aligns and adds (or subtracts), at most one one-bit
 * shift and increment, at most one normalising scan and one shift by whole bytes and bits. */
#include "number/pack.h"
#include "number/real.h"

#include <string.h>

/* 0x80 >> j for j = 0..7: a table, since the 8-bit target shifts one place per step. */
static const uint8_t top_bit_shifted[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};

/* m = m << k for k in 1..63, modulo 2^64. */
static void shift_left(uint8_t* m, uint8_t k) {
    uint8_t q = (uint8_t)(k >> 3);
    uint8_t f = top_bit_shifted[7 - (k & 7)]; /* 2^(k mod 8) */
    uint16_t p = mant_byte_product(m[7 - q], f);
    for (uint8_t i = 7; i > q; i--) {
        uint16_t next = mant_byte_product(m[i - q - 1], f);
        m[i] = (uint8_t)((uint8_t)p | (next >> 8));
        p = next;
    }
    m[q] = (uint8_t)p;
    memset(m, 0, q);
}

/* One byte of y + ((x >> d) ^ flip) + c: r = yb + (hi | low byte of xb * f) ^ flip + c, hi
 * becomes the high byte of xb * f for the next byte. Returns the carry, 0 or 1. */
static inline uint8_t sum_step(uint8_t* r, uint8_t yb, uint8_t xb, uint8_t f, uint8_t flip,
                               uint8_t* hi, uint8_t c) {
    uint16_t next = mant_byte_product(xb, f);
    uint16_t t = (uint16_t)(c + yb + (uint8_t)((*hi | (uint8_t)next) ^ flip));
    *hi = (uint8_t)(next >> 8);
    *r = (uint8_t)t;
    return (uint8_t)(t >> 8);
}

void real_add(const Real* a, const Real* b, Real* result) {
    uint16_t ea = exponent_of(a);
    uint16_t eb = exponent_of(b);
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
    uint16_t ey = ea;
    uint16_t dd = (uint16_t)(ea - eb);
    if (ea < eb) {
        x = a;
        y = b;
        ey = eb;
        dd = (uint16_t)(eb - ea);
    }
    if (dd > 63) {
        real_copy(y, result);
        return;
    }

    uint8_t d = (uint8_t)dd;
    uint8_t sx = x->b[9] >> 7;
    uint8_t s = y->b[9] >> 7;
    uint8_t px[17]; /* x's significand in px[1..8], a zero byte below and zeros above */
    uint8_t sum[8];
    px[0] = 0;
    mant_unpack(x, px + 1);

    /* byte i of x >> d: high byte of px[i + o] * f, low byte of px[i + o + 1] * f */
    uint8_t o = (uint8_t)((d + 7) >> 3);
    uint8_t f = top_bit_shifted[(uint8_t)(d - 1) & 7];
    for (uint8_t i = 9; i <= o + 8; i++) px[i] = 0; /* read up to px[o + 8] */
    uint16_t p = mant_byte_product(px[o], f);
    uint8_t round = (uint8_t)p >> 7; /* the guard bit, bit d - 1 of x */
    if (round && sx) {               /* a negative addend's half rounds toward zero */
        uint8_t rest = (uint8_t)p & 0x7F;
        for (uint8_t i = 1; i < o; i++) rest |= px[i];
        if (rest == 0) round = 0;
    }

    uint8_t* m = sum;
    uint8_t top = 0;
    uint8_t below = 0;
    if (sx != s && d == 0) {
        mant_unpack(y, sum);
        below = mant_bytes_less(sum, px + 1);
    }
    if (below) {
        m = px + 1;
        mant_bytes_sub(m, sum, 0);
        s = sx;
    } else { /* y + (x >> d) + round, or y + ~(x >> d) + 1 - round */
        uint8_t flip = sx != s ? 0xFF : 0;
        const uint8_t* xp = px + o + 1;
        uint8_t hi = (uint8_t)(p >> 8);
        uint8_t c = (uint8_t)(round ^ (flip & 1));
        const uint8_t* yb = y->b;
        c = sum_step(&sum[0], yb[0], xp[0], f, flip, &hi, c);
        c = sum_step(&sum[1], yb[1], xp[1], f, flip, &hi, c);
        c = sum_step(&sum[2], yb[2], xp[2], f, flip, &hi, c);
        c = sum_step(&sum[3], yb[3], xp[3], f, flip, &hi, c);
        c = sum_step(&sum[4], yb[4], xp[4], f, flip, &hi, c);
        c = sum_step(&sum[5], yb[5], xp[5], f, flip, &hi, c);
        c = sum_step(&sum[6], yb[6], xp[6], f, flip, &hi, c);
        c = sum_step(&sum[7], (uint8_t)(yb[7] | 0x80), xp[7], f, flip, &hi, c);
        top = (uint8_t)(c & ~flip);
    }

    int32_t e = ey;
    if (top) { /* carry out of the significand */
        if (mant_bytes_halve(m, 1)) mant_bytes_increment(m);
        e++;
    } else if ((m[7] & 0x80) == 0) {
        uint8_t k = mant_bytes_leading_zeros(m);
        if (k == 64) { /* exact cancellation */
            e = 0;
        } else {
            shift_left(m, k);
            e -= k;
        }
    }

    real_pack(m, e, s, result);
}

void real_sub(const Real* a, const Real* b, Real* result) {
    Real nb;
    real_copy(b, &nb);
    real_neg(&nb);
    real_add(&nb, a, result);
}
