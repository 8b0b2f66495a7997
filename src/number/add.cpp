/* Addition and subtraction, a byte at a time, straight into the result.
 *
 * The operand with the smaller exponent, x, is shifted right by the exponent difference d as
 * it is added to the other, y: x's bytes from byte o = ceil(d / 8) upward are multiplied by
 * f = 2^(8o - d), and each sum byte takes y's byte, the byte product and the high byte of the
 * last 16-bit running sum, so the alignment costs one byte product per byte. The bytes of x
 * below byte o only give the rounding: the guard bit (bit d - 1) and the bits below it enter
 * as the first carry, a half rounding up for a positive addend and toward zero for a negative
 * one (up only when a bit below the guard is set); no sticky bit enters the sum. With unlike
 * signs the same pass subtracts, the borrow carried as 0x80 minus the high byte of a running
 * sum offset by 0x8000. y is the larger magnitude (on equal exponents the larger fraction), so
 * nothing is negated afterwards. A carry out halves the sum once more, its dropped bit
 * rounding away from zero; after cancellation the top nonzero byte, then its top bit, fixes
 * the normalising shift. Every byte of the operands is read before the same byte of the
 * result is written, so the result may be either operand.
 *
 * Special cases: b zero gives a byte copy of a, else a zero gives a byte copy of b; an addend
 * 64 or more places below the other leaves it unchanged. real_sub is the same addition with
 * the sign of a nonzero subtrahend flipped on reading, the subtrahend as first operand. A
 * carry out of the top exponent saturates to the largest magnitude with the range error;
 * underflow and exact cancellation give ten zero bytes.
 *
 * Bounds: one pass over eight bytes that aligns and adds (or subtracts), each step an 8 x 8
 * byte product and a 16-bit running sum below 2^16; at most one one-bit shift and increment,
 * at most one normalising scan and one shift by whole bytes and bits. */
#include "number/pack.h"
#include "number/real.h"
#include "number/significand.h"

#include <string.h>

using namespace real10;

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

/* *r = low byte of c + y + p; returns the carry into the next byte. */
static inline uint16_t add_byte(uint8_t* r, uint8_t y, uint16_t p, uint16_t c) {
    c = (uint16_t)(c + y + p);
    *r = (uint8_t)c;
    return (uint16_t)(c >> 8);
}

/* *r = low byte of y - p - borrow, the borrow passed as 0x80 - c; returns the next c. */
static inline uint16_t sub_byte(uint8_t* r, uint8_t y, uint16_t p, uint16_t c) {
    c = (uint16_t)(c + 0x7F80 + y - p);
    *r = (uint8_t)c;
    return (uint16_t)(c >> 8);
}

/* One pass of step over the result r: y's bytes against x's bytes o..7 times f, then y's
 * bytes above them, from the carry c into byte 0. Returns the carry out of byte 7. */
typedef uint16_t (*ByteStep)(uint8_t* r, uint8_t y, uint16_t p, uint16_t c);
template <ByteStep step>
static inline uint16_t aligned_pass(uint8_t* r, const uint8_t* yb, const uint8_t* xb, uint8_t o,
                                    uint8_t f, uint16_t c) {
    const uint8_t* y7 = yb + 7;
    uint8_t ytop = o ? 0 : 0x80; /* y's hidden bit joins x's top byte when d is 0 */
    switch (o) {
    case 0:
        c = step(r++, *yb++, mant_byte_product(xb[0], f), c); /* fall through */
    case 1:
        c = step(r++, *yb++, mant_byte_product(xb[1], f), c); /* fall through */
    case 2:
        c = step(r++, *yb++, mant_byte_product(xb[2], f), c); /* fall through */
    case 3:
        c = step(r++, *yb++, mant_byte_product(xb[3], f), c); /* fall through */
    case 4:
        c = step(r++, *yb++, mant_byte_product(xb[4], f), c); /* fall through */
    case 5:
        c = step(r++, *yb++, mant_byte_product(xb[5], f), c); /* fall through */
    case 6:
        c = step(r++, *yb++, mant_byte_product(xb[6], f), c); /* fall through */
    case 7:
        c = step(r++, (uint8_t)(*yb++ | ytop), mant_byte_product((uint8_t)(xb[7] | 0x80), f), c);
    }
    while (yb < y7) c = step(r++, *yb++, 0, c);
    if (o) c = step(r, (uint8_t)(*yb | 0x80), 0, c);
    return c;
}

/* a + b, with the sign bit of a nonzero a flipped first when flip is 0x80 (0: none). */
static void add_signed(const Real* a, const Real* b, uint8_t flip, Real* result) {
    uint16_t ea = exponent_of(a);
    uint16_t eb = exponent_of(b);
    if (eb == 0) {
        real_copy(a, result);
        if (ea != 0) result->b[9] ^= flip;
        return;
    }
    if (ea == 0) {
        real_copy(b, result);
        return;
    }

    uint8_t sa = (uint8_t)((a->b[9] ^ flip) & 0x80);
    uint8_t sb = (uint8_t)(b->b[9] & 0x80);
    const Real* x = b;
    const Real* y = a;
    uint16_t ey = ea;
    uint16_t dd = (uint16_t)(ea - eb);
    uint8_t s = sa; /* the sign of y, and of the sum */
    uint8_t sx = sb;
    uint8_t swap = ea < eb;
    if (ea == eb) swap = mant_bytes_less(a->b, b->b); /* exponent bits equal: fractions decide */
    if (swap) {
        x = a;
        y = b;
        ey = eb;
        dd = (uint16_t)(eb - ea);
        s = sb;
        sx = sa;
    }
    uint8_t* r0 = result->b;
    if (dd > 63) {
        real_copy(y, result);
        r0[9] = (uint8_t)((r0[9] & 0x7F) | s);
        return;
    }

    const uint8_t* xb = x->b;
    const uint8_t* yb = y->b;
    uint8_t d = (uint8_t)dd;
    uint8_t o = (uint8_t)((uint8_t)(d + 7) >> 3);
    uint8_t f = top_bit_shifted[(uint8_t)(d - 1) & 7]; /* 2^(8o - d); 1 when d is 0 */
    uint8_t g = 0;                                     /* byte o - 1 of x: the guard bit on top */
    if (o) g = xb[o - 1];
    if (o == 8) g = (uint8_t)(g | 0x80);
    uint8_t half = 0x80;
    if (sx) { /* a negative addend's half rounds toward zero */
        uint8_t sticky = 0;
        for (uint8_t k = 1; k < o; k++) sticky |= xb[k - 1];
        half = (uint8_t)(0x7F + (sticky != 0));
    }
    uint8_t hi = (uint8_t)((mant_byte_product(g, f) + half) >> 8); /* carry into byte 0 */

    uint8_t top = 0;
    if (s == sx)
        top = (uint8_t)aligned_pass<add_byte>(r0, yb, xb, o, f, hi);
    else
        aligned_pass<sub_byte>(r0, yb, xb, o, f, (uint16_t)(0x80 - hi)); /* y is the larger */

    uint16_t e = ey;
    if (top) { /* carry out of the significand */
        if (ey == 0xFFFF) {
            real_pack_out_of_range(0x10000, s >> 7, result);
            return;
        }
        if (mant_bytes_halve(r0, 1)) mant_bytes_increment(r0);
        e++;
    } else if ((r0[7] & 0x80) == 0) {
        uint8_t k = mant_bytes_leading_zeros(r0);
        if (k == 64 || k >= e) { /* exact cancellation or underflow */
            memset(result, 0, sizeof *result);
            return;
        }
        shift_left(r0, k);
        e = (uint16_t)(e - k);
    }

    r0[7] = (uint8_t)((r0[7] & 0x7F) | ((uint8_t)e << 7));
    r0[8] = (uint8_t)(e >> 1);
    r0[9] = (uint8_t)((e >> 9) | s);
}

void real_add(const Real* a, const Real* b, Real* result) {
    add_signed(a, b, 0, result);
}

void real_sub(const Real* a, const Real* b, Real* result) {
    add_signed(b, a, 0x80, result);
}
