/* Internal header: the significand primitives on unpacked bytes (the mant_ functions).
 *
 * They work on a whole significand unpacked into bytes, lowest byte first, with the hidden
 * bit as bit 7 of byte 7: byte additions and subtractions, the increment, and the
 * byte-product row of multiplication and division. Step kinds are those of an 8-bit machine:
 * 8-bit sums with a carry, the 8 x 8 -> 16-bit byte product, 16-bit intermediates for a carry
 * or a running byte sum. A significand is never held in a wider integer.
 *
 * Not installed, C++ only; defined inline because they are the inner loop of everything.
 */
#ifndef REAL10_NUMBER_SIGNIFICAND_H
#define REAL10_NUMBER_SIGNIFICAND_H

#include <stdint.h>
#include <string.h>

#include "number/real.h"
#include "platform/avr/kernels.h"
#include "platform/compiler.h"

namespace real10 {

/* m[0..7] = the 64-bit significand of x: the fraction bytes with the hidden bit set in m[7]. */
inline void mant_unpack(const Real* x, uint8_t* m) {
    memcpy(m, x->b, 8);
    m[7] = static_cast<uint8_t>(m[7] | 0x80);
}

/* The 16-bit product of two bytes. */
inline uint16_t mant_byte_product(uint8_t x, uint8_t y) {
    return static_cast<uint16_t>(static_cast<uint16_t>(x) * static_cast<uint16_t>(y));
}

/* r[0..7] += m[0..7] + carry (0 or 1), modulo 2^64. Returns the carry out, 0 or 1. */
inline uint8_t mant_bytes_add(uint8_t* r, const uint8_t* m, uint8_t carry) {
    unsigned c = carry;
    for (uint8_t i = 0; i < 8; i++) {
        c += static_cast<unsigned>(r[i] + m[i]);
        r[i] = static_cast<uint8_t>(c);
        c >>= 8;
    }
    return static_cast<uint8_t>(c);
}

/* r[0..7] -= m[0..7] + borrow (0 or 1), modulo 2^64. Returns the borrow out, 0 or 1. */
inline uint8_t mant_bytes_sub(uint8_t* r, const uint8_t* m, uint8_t borrow) {
    unsigned c = borrow;
    for (uint8_t i = 0; i < 8; i++) {
        unsigned d = r[i] - m[i] - c;
        r[i] = static_cast<uint8_t>(d);
        c = (d >> 8) & 1;
    }
    return static_cast<uint8_t>(c);
}

/* r[0..7] += 1, modulo 2^64. Returns 1 when r was all ones (it wrapped to 0), else 0. */
inline uint8_t mant_bytes_increment(uint8_t* r) {
    for (uint8_t i = 0; i < 8; i++) {
        if (++r[i] != 0) return 0;
    }
    return 1;
}

/* One step of a product row: r = low byte of r + k * m + carry; returns the high byte. The
 * sum is at most 255 + 255 * 255 + 255 = 65535. */
inline uint16_t mant_row_step(uint8_t* r, uint8_t k, uint8_t m, uint16_t carry) {
    uint16_t t = static_cast<uint16_t>(*r + mant_byte_product(k, m) + carry);
    *r = static_cast<uint8_t>(t);
    return static_cast<uint16_t>(t >> 8);
}

/* One row of a schoolbook product: r[0..7] += k * m[0..7], modulo 2^64. Returns the high byte
 * of the row, the carry into r[8]. Unrolled: the loop count would cost as much as the step. */
inline uint8_t mant_row_add(uint8_t* r, const uint8_t* m, uint8_t k) {
    uint16_t c = mant_row_step(r, k, m[0], 0);
    c = mant_row_step(r + 1, k, m[1], c);
    c = mant_row_step(r + 2, k, m[2], c);
    c = mant_row_step(r + 3, k, m[3], c);
    c = mant_row_step(r + 4, k, m[4], c);
    c = mant_row_step(r + 5, k, m[5], c);
    c = mant_row_step(r + 6, k, m[6], c);
    c = mant_row_step(r + 7, k, m[7], c);
    return static_cast<uint8_t>(c);
}

/* One step of a subtracted product row: r = r - low byte of (k * m + carry); returns the
 * high byte plus the borrow, at most 256. */
inline uint16_t mant_row_sub_step(uint8_t* r, uint8_t k, uint8_t m, uint16_t carry) {
    uint16_t p = static_cast<uint16_t>(mant_byte_product(k, m) + carry);
    uint16_t t = static_cast<uint16_t>(*r - (p & 0xFF));
    *r = static_cast<uint8_t>(t);
    return static_cast<uint16_t>((p >> 8) + ((t >> 8) & 1));
}

/* r[0..7] -= k * m[0..7], modulo 2^64. Returns what is still to be taken from r[8]: the high
 * byte of the row plus the last borrow, 0 to 256. */
inline uint16_t mant_row_sub(uint8_t* r, const uint8_t* m, uint8_t k) {
    uint16_t c = 0;
    for (uint8_t j = 0; j < 8; j++) c = mant_row_sub_step(r + j, k, m[j], c);
    return c;
}

/* One digit of a short division: returns floor((256 rem + byte) / d) for rem < d (a digit
 * below 256) and leaves the remainder in rem: eight shift-and-subtract steps, one per
 * quotient bit, where they beat the target's division (REAL10_DIVIDE_BY_LOOP), else that
 * division. The C++ path of mant_divide_step. */
inline uint8_t mant_divide_step_bits(uint8_t* rem, uint8_t byte, uint8_t d) {
    uint16_t cur = static_cast<uint16_t>(*rem << 8 | byte);
#if REAL10_DIVIDE_BY_LOOP
    uint16_t shifted = static_cast<uint16_t>(d << 7);
    uint8_t q = 0;
    for (uint8_t bit = 0x80; bit != 0; bit = static_cast<uint8_t>(bit >> 1), shifted >>= 1) {
        if (cur >= shifted) {
            cur = static_cast<uint16_t>(cur - shifted);
            q = static_cast<uint8_t>(q | bit);
        }
    }
    *rem = static_cast<uint8_t>(cur);
    return q;
#else
    *rem = static_cast<uint8_t>(cur % d);
    return static_cast<uint8_t>(cur / d);
#endif
}

/* mant_divide_step_bits, by the assembly kernel where there is one (REAL10_AVR_ASM). */
inline uint8_t mant_divide_step(uint8_t* rem, uint8_t byte, uint8_t d) {
#if REAL10_AVR_ASM
    return mant_avr_divide_step(rem, byte, d);
#else
    return mant_divide_step_bits(rem, byte, d);
#endif
}

/* floor(0xFFFF / t) - 256 for t in 128..255, the divide digit's reciprocal: one short
 * division step, since 0xFFFF - 256 t = 256 (255 - t) + 255 and 255 - t is below t. */
inline uint8_t mant_reciprocal(uint8_t t) {
    uint8_t rem = static_cast<uint8_t>(255 - t);
    return mant_divide_step(&rem, 0xFF, t);
}

/* One byte of a right shift by one: the low bit of hi above the top seven bits of lo. Each
 * shift is cast to a byte before the or: on the 8-bit target the 16-bit shift would take
 * several times the instructions. */
inline uint8_t mant_shifted_byte(uint8_t lo, uint8_t hi) {
    return static_cast<uint8_t>(static_cast<uint8_t>(lo >> 1) | static_cast<uint8_t>(hi << 7));
}

/* m = floor(m / 2) + bit_in * 2^63 for the 64-bit m[0..7]. Returns the former bit 0. */
inline uint8_t mant_bytes_halve(uint8_t* m, uint8_t bit_in) {
    uint8_t out = m[0] & 1;
    m[0] = mant_shifted_byte(m[0], m[1]);
    m[1] = mant_shifted_byte(m[1], m[2]);
    m[2] = mant_shifted_byte(m[2], m[3]);
    m[3] = mant_shifted_byte(m[3], m[4]);
    m[4] = mant_shifted_byte(m[4], m[5]);
    m[5] = mant_shifted_byte(m[5], m[6]);
    m[6] = mant_shifted_byte(m[6], m[7]);
    m[7] = mant_shifted_byte(m[7], bit_in);
    return out;
}

/* One byte of a left shift by one: lo's top bit below the low seven bits of hi (byte shifts,
 * as in mant_shifted_byte). */
inline uint8_t mant_doubled_byte(uint8_t hi, uint8_t lo) {
    return static_cast<uint8_t>(static_cast<uint8_t>(hi << 1) | static_cast<uint8_t>(lo >> 7));
}

/* m = 2m + (top bit of below), modulo 2^64, for the 64-bit m[0..7]: a shift left by one that
 * takes in the top bit of the byte below m. */
inline void mant_bytes_double(uint8_t* m, uint8_t below) {
    m[7] = mant_doubled_byte(m[7], m[6]);
    m[6] = mant_doubled_byte(m[6], m[5]);
    m[5] = mant_doubled_byte(m[5], m[4]);
    m[4] = mant_doubled_byte(m[4], m[3]);
    m[3] = mant_doubled_byte(m[3], m[2]);
    m[2] = mant_doubled_byte(m[2], m[1]);
    m[1] = mant_doubled_byte(m[1], m[0]);
    m[0] = mant_doubled_byte(m[0], below);
}

/* 1 when the 64-bit x[0..7] is below y[0..7], else 0. */
inline uint8_t mant_bytes_less(const uint8_t* x, const uint8_t* y) {
    for (uint8_t i = 8; i-- != 0;) {
        if (x[i] != y[i]) return x[i] < y[i];
    }
    return 0;
}

/* The number of leading zero bits of the 64-bit m[0..7]: 64 when m is 0. Scans for the top
 * nonzero byte, then for its top bit. */
inline uint8_t mant_bytes_leading_zeros(const uint8_t* m) {
    uint8_t i = 8;
    uint8_t n = 0;
    while (m[i - 1] == 0) {
        n = static_cast<uint8_t>(n + 8);
        if (--i == 0) return 64;
    }
    for (uint8_t v = m[i - 1]; (v & 0x80) == 0; v = static_cast<uint8_t>(v << 1)) n++;
    return n;
}

/* 0x80 >> j for j = 0..7: a table, since the 8-bit target shifts one place per step. */
inline uint8_t mant_top_bit_shifted(uint8_t j) {
    static const uint8_t table[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
    return table[j];
}

/* m = m << k for k in 1..63, modulo 2^64. */
inline void mant_bytes_shift_left(uint8_t* m, uint8_t k) {
    uint8_t q = static_cast<uint8_t>(k >> 3);
    uint8_t f = mant_top_bit_shifted(static_cast<uint8_t>(7 - (k & 7))); /* 2^(k mod 8) */
    uint16_t p = mant_byte_product(m[7 - q], f);
    for (uint8_t i = 7; i > q; i--) {
        uint16_t next = mant_byte_product(m[i - q - 1], f);
        m[i] = static_cast<uint8_t>(static_cast<uint8_t>(p) | (next >> 8));
        p = next;
    }
    m[q] = static_cast<uint8_t>(p);
    memset(m, 0, q);
}

/* *r = low byte of c + y + p; returns the carry into the next byte. */
inline uint16_t mant_sum_byte(uint8_t* r, uint8_t y, uint16_t p, uint16_t c) {
    c = static_cast<uint16_t>(c + y + p);
    *r = static_cast<uint8_t>(c);
    return static_cast<uint16_t>(c >> 8);
}

/* *r = low byte of y - p - borrow, the borrow passed as 0x80 - c; returns the next c. */
inline uint16_t mant_difference_byte(uint8_t* r, uint8_t y, uint16_t p, uint16_t c) {
    c = static_cast<uint16_t>(c + 0x7F80 + y - p);
    *r = static_cast<uint8_t>(c);
    return static_cast<uint16_t>(c >> 8);
}

/* One pass of step over r: y's bytes against x's bytes o..7 times f, then y's bytes above
 * them, from the carry c into byte 0 (the hidden bits supplied here). Returns the carry out
 * of byte 7. */
typedef uint16_t (*MantByteStep)(uint8_t* r, uint8_t y, uint16_t p, uint16_t c);
template <MantByteStep step>
inline uint16_t mant_aligned_pass(uint8_t* r, const uint8_t* yb, const uint8_t* xb, uint8_t o,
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
        c = step(r++, static_cast<uint8_t>(*yb++ | ytop),
                 mant_byte_product(static_cast<uint8_t>(xb[7] | 0x80), f), c);
    }
    while (yb < y7) c = step(r++, *yb++, 0, c);
    if (o) c = step(r, static_cast<uint8_t>(*yb | 0x80), 0, c);
    return c;
}

/* Flags of mant_add_aligned's op byte, beside the shift d in its bits 0..5. */
enum { MANT_SUBTRACT = 0x40, MANT_X_NEGATIVE = 0x80 };

/* The aligned sum or difference of two significands, y and x given as the bytes 0..7 of a
 * Real (hidden bits supplied here), x's exponent d = op & 63 below y's, y not below x when d
 * is 0. X' is X / 2^d rounded on its guard bit (bit d - 1 of X): halfway up, or with
 * MANT_X_NEGATIVE in op toward zero (up only when a bit below the guard is set). Without
 * MANT_SUBTRACT, r[0..7] = Y + X', halved when it reaches 2^64 (the dropped bit rounding
 * up); returns 1 when halved, else 0. With it, r[0..7] = Y - X' shifted left until its top
 * bit is set; returns the shift, 0 to 63, or 64 when the difference is 0 (r is then 0). r
 * may be y or x. The C++ path: one pass of byte products by 2^(8 ceil(d / 8) - d). */
inline uint8_t mant_add_aligned_bytes(const uint8_t* yb, const uint8_t* xb, uint8_t op,
                                      uint8_t* r) {
    uint8_t d = static_cast<uint8_t>(op & 63);
    uint8_t o = static_cast<uint8_t>(static_cast<uint8_t>(d + 7) >> 3);
    uint8_t f = mant_top_bit_shifted(static_cast<uint8_t>((d - 1) & 7)); /* 1 when d is 0 */
    uint8_t g = 0; /* byte o - 1 of x: the guard bit on top */
    if (o) g = xb[o - 1];
    if (o == 8) g = static_cast<uint8_t>(g | 0x80);
    uint8_t rounding = 0x80;
    if (op & MANT_X_NEGATIVE) { /* a negative addend's half rounds toward zero */
        uint8_t sticky = 0;
        for (uint8_t k = 1; k < o; k++) sticky = static_cast<uint8_t>(sticky | xb[k - 1]);
        rounding = static_cast<uint8_t>(0x7F + (sticky != 0));
    }
    uint8_t hi = static_cast<uint8_t>((mant_byte_product(g, f) + rounding) >> 8); /* into byte 0 */

    if ((op & MANT_SUBTRACT) == 0) {
        if (mant_aligned_pass<mant_sum_byte>(r, yb, xb, o, f, hi) == 0) return 0;
        if (mant_bytes_halve(r, 1)) mant_bytes_increment(r); /* carry out of the significand */
        return 1;
    }
    mant_aligned_pass<mant_difference_byte>(r, yb, xb, o, f, static_cast<uint16_t>(0x80 - hi));
    if (r[7] & 0x80) return 0;
    uint8_t k = mant_bytes_leading_zeros(r);
    if (k != 64) mant_bytes_shift_left(r, k);
    return k;
}

/* mant_add_aligned_bytes, by the assembly kernel where there is one (REAL10_AVR_ASM). */
inline uint8_t mant_add_aligned(const uint8_t* yb, const uint8_t* xb, uint8_t op, uint8_t* r) {
#if REAL10_AVR_ASM
    return mant_avr_add_aligned(yb, xb, op, r);
#else
    return mant_add_aligned_bytes(yb, xb, op, r);
#endif
}

/* The rounded product of two significands, a and b given as the bytes 0..7 of a Real (their
 * hidden bits are supplied here): m[0..7] = the 128-bit product's top 64 bits after a product
 * below 2^127 is shifted one place left, rounded on the next bit, halfway up. Returns the
 * exponent's increment: 1 for a product of 2^127 or more, else 0, plus 1 when the rounding
 * carries out (m is then 0). The C++ path: one schoolbook row per nonzero byte of a. */
inline uint8_t mant_product_rounded_rows(const uint8_t* a, const uint8_t* b, uint8_t* m) {
    uint8_t ma[8], mb[8], p[16];
    memcpy(ma, a, 8);
    memcpy(mb, b, 8);
    ma[7] = static_cast<uint8_t>(ma[7] | 0x80);
    mb[7] = static_cast<uint8_t>(mb[7] | 0x80);
    memset(p, 0, sizeof p);
    for (uint8_t i = 0; i < 8; i++) {
        if (ma[i] != 0) p[i + 8] = mant_row_add(p + i, mb, ma[i]);
    }
    uint8_t k = 1;
    uint8_t round = p[7] >> 7;
    if ((p[15] & 0x80) == 0) { /* product below 2: one place left */
        round = (p[7] >> 6) & 1;
        mant_bytes_double(p + 8, p[7]);
        k = 0;
    }
    memcpy(m, p + 8, 8);
    if (round && mant_bytes_increment(m)) k++;
    return k;
}

/* mant_product_rounded_rows, by the assembly kernel where there is one (REAL10_AVR_ASM). */
inline uint8_t mant_product_rounded(const uint8_t* a, const uint8_t* b, uint8_t* m) {
#if REAL10_AVR_ASM
    return mant_avr_product_rounded(a, b, m);
#else
    return mant_product_rounded_rows(a, b, m);
#endif
}

/* One digit of a long division by the 64-bit m[0..7] (top bit set): for the 72-bit w[0..8]
 * below 256 m (256 R plus a byte, R below m), returns the digit floor(w / m) and leaves the
 * remainder in w[0..7] (w[8] is not written); v is floor(0xFFFF / m[7]) - 256
 * (mant_reciprocal). The digit is estimated from w's top two bytes and m[7] (the byte
 * quotient or one less, fixed by one compare), lowered while m[6] shows it too large (at
 * most twice), then w - digit * m is formed with byte products and m added back when it
 * went below zero. */
inline uint8_t mant_divide_digit_rows(uint8_t* w, const uint8_t* m, uint8_t v) {
    uint16_t top = static_cast<uint16_t>(static_cast<uint16_t>(w[8]) << 8 | w[7]);
    uint8_t q = 255;
    uint16_t rest;
    if (w[8] >= m[7]) { /* top / m[7] would exceed 255 */
        rest = static_cast<uint16_t>(top - mant_byte_product(255, m[7]));
    } else { /* top * (v + 256) / 2^16 is top / m[7] or one less */
        uint16_t t = static_cast<uint16_t>(top + mant_byte_product(w[8], v) +
                                           (mant_byte_product(w[7], v) >> 8));
        q = static_cast<uint8_t>(t >> 8);
        rest = static_cast<uint16_t>(top - mant_byte_product(q, m[7]));
        if (rest >= m[7]) {
            q++;
            rest = static_cast<uint16_t>(rest - m[7]);
        }
    }
    while (rest < 256 && mant_byte_product(q, m[6]) > static_cast<uint16_t>(rest << 8 | w[6])) {
        q--;
        rest = static_cast<uint16_t>(rest + m[7]);
    }

    if (mant_row_sub(w, m, q) > w[8]) { /* one too high */
        mant_bytes_add(w, m, 0);
        q--;
    }
    return q;
}

/* The rounded quotient of two significands, a and b given as the bytes 0..7 of a Real (their
 * hidden bits are supplied here): q[0..7] = the fraction of A / B, or of 2A / B when A < B
 * (then 1 <= quotient < 2), rounded on its next bit, halfway away from zero; bit 7 of q[7] is
 * the fraction's top bit, not the quotient's integer bit. Returns the exponent's decrement: 1
 * when A < B, else 0. The quotient never rounds up to 2. The C++ path: the remainder
 * R = A - B (or 2A - B) in eight base-256 digits D = floor(R * 2^64 / B), by
 * mant_divide_digit_rows, or by mant_divide_step when B's bytes 0..6 are zero; q = D / 2
 * rounded on D's low bit. */
inline uint8_t mant_quotient_rounded_rows(const uint8_t* a, const uint8_t* b, uint8_t* q) {
    uint8_t u[16], m[8];
    uint8_t* r = u + 8;
    memcpy(r, a, 8);
    memcpy(m, b, 8);
    r[7] = static_cast<uint8_t>(r[7] | 0x80);
    m[7] = static_cast<uint8_t>(m[7] | 0x80);
    uint8_t down = 0;
    if (mant_bytes_less(r, m)) {
        mant_bytes_add(r, r, 0);
        down = 1;
    }
    uint8_t low = static_cast<uint8_t>(m[0] | m[1] | m[2] | m[3] | m[4] | m[5] | m[6]);
    uint8_t prev = 0; /* the digit above, whose low bit enters bit 7 of the fraction byte */
    if (low == 0) {   /* one-byte divisor: B = d * 2^56 */
        uint8_t d = m[7];
        r[7] = static_cast<uint8_t>(r[7] - d); /* R = A - B */
        u[7] = 0;
        uint8_t rest = r[7];
        for (uint8_t i = 8; i-- != 0;) {
            uint8_t digit = mant_divide_step(&rest, u[7 + i], d); /* byte i - 1 of R */
            q[i] = mant_shifted_byte(digit, prev);
            prev = digit;
        }
    } else {
        mant_bytes_sub(r, m, 0); /* R = A - B */
        memset(u, 0, 8);
        uint8_t v = mant_reciprocal(m[7]);
        for (uint8_t j = 8; j-- != 0;) {
            uint8_t digit = mant_divide_digit_rows(u + j, m, v);
            q[j] = mant_shifted_byte(digit, prev);
            prev = digit;
        }
    }
    if (prev & 1) mant_bytes_increment(q); /* D / 2 rounded on D's low bit */
    return down;
}

/* mant_quotient_rounded_rows, by the assembly kernel where there is one (REAL10_AVR_ASM). */
inline uint8_t mant_quotient_rounded(const uint8_t* a, const uint8_t* b, uint8_t* q) {
#if REAL10_AVR_ASM
    return mant_avr_quotient_rounded(a, b, q);
#else
    return mant_quotient_rounded_rows(a, b, q);
#endif
}

} // namespace real10

#endif
