/* The bit-serial primitives on the 63-bit fraction field of a Real, in place: bytes 0..6 and
 * bits 6..0 of byte 7. Bit 7 of byte 7 (exponent bit 0) and bytes 8..9 of the changed operand
 * keep their values; of a second operand they are ignored. Incoming bits and carries are 0 or
 * 1; every primitive returns 0 or 1. With a signed 8-bit integer byte kept above the fraction
 * by the caller, these give 71-bit two's-complement arithmetic: the carries and shifted-out
 * bits connect the two.
 *
 * The library computes byte at a time and does not use them; the step algorithms of
 * stepwise.h are built on them, and the tests use them to walk the fraction bit by bit. */
#ifndef REAL10_TESTS_SUPPORT_BIT_SERIAL_H
#define REAL10_TESTS_SUPPORT_BIT_SERIAL_H

#include <stdint.h>

#include "number/real.h"

/* f = (2f + bit_in) mod 2^63. Returns the former fraction bit 62. */
inline uint8_t mant_shift_left(Real* x, uint8_t bit_in) {
    uint8_t* b = x->b;
    uint8_t carry = bit_in;
    for (int i = 0; i < 7; i++) {
        uint8_t out = b[i] >> 7;
        b[i] = static_cast<uint8_t>((b[i] << 1) | carry);
        carry = out;
    }
    uint8_t top = b[7];
    b[7] = static_cast<uint8_t>((top & 0x80) | ((top << 1) & 0x7F) | carry);
    return (top >> 6) & 1;
}

/* f = floor(f/2) + bit_in * 2^62 (any nonzero bit_in counts as 1). Returns the former
 * fraction bit 0. */
inline uint8_t mant_shift_right(Real* x, uint8_t bit_in) {
    uint8_t* b = x->b;
    uint8_t top = b[7];
    b[7] = static_cast<uint8_t>((top & 0x80) | (bit_in ? 0x40 : 0) | ((top & 0x7F) >> 1));
    uint8_t carry = top & 1;
    for (int i = 6; i >= 0; i--) {
        uint8_t out = b[i] & 1;
        b[i] = static_cast<uint8_t>((b[i] >> 1) | (carry << 7));
        carry = out;
    }
    return carry;
}

/* f = (f + fraction of y + carry_in) mod 2^63. Returns 1 when the sum reached 2^63. */
inline uint8_t mant_add(Real* x, const Real* y, uint8_t carry_in) {
    uint8_t* b = x->b;
    const uint8_t* c = y->b;
    unsigned carry = carry_in;
    for (int i = 0; i < 7; i++) {
        unsigned s = b[i] + c[i] + carry;
        b[i] = static_cast<uint8_t>(s);
        carry = s >> 8;
    }
    unsigned s = (b[7] & 0x7Fu) + (c[7] & 0x7Fu) + carry;
    b[7] = static_cast<uint8_t>((b[7] & 0x80) | (s & 0x7F));
    return static_cast<uint8_t>(s >> 7);
}

/* f = f - fraction of y, modulo 2^63. Returns the borrow: 1 when y's fraction exceeded f. */
inline uint8_t mant_sub(Real* x, const Real* y) {
    uint8_t* b = x->b;
    const uint8_t* c = y->b;
    unsigned borrow = 0;
    for (int i = 0; i < 7; i++) {
        unsigned d = b[i] - c[i] - borrow;
        b[i] = static_cast<uint8_t>(d);
        borrow = (d >> 8) & 1;
    }
    unsigned d = (b[7] & 0x7Fu) - (c[7] & 0x7Fu) - borrow;
    b[7] = static_cast<uint8_t>((b[7] & 0x80) | (d & 0x7F));
    return static_cast<uint8_t>((d >> 7) & 1);
}

/* f = (f + 1) mod 2^63. Returns 1 when f was 2^63 - 1 (it wrapped to 0). */
inline uint8_t mant_increment(Real* x) {
    uint8_t* b = x->b;
    for (int i = 0; i < 7; i++) {
        if (++b[i] != 0) return 0;
    }
    unsigned s = (b[7] & 0x7Fu) + 1;
    b[7] = static_cast<uint8_t>((b[7] & 0x80) | (s & 0x7F));
    return static_cast<uint8_t>(s >> 7);
}

/* f = (2^63 - f) mod 2^63: the 63 bits complemented, then one added. Returns 1 when f was 0
 * (the added one carried out of bit 62). */
inline uint8_t mant_negate(Real* x) {
    uint8_t* b = x->b;
    unsigned carry = 1;
    for (int i = 0; i < 7; i++) {
        unsigned s = static_cast<uint8_t>(~b[i]) + carry;
        b[i] = static_cast<uint8_t>(s);
        carry = s >> 8;
    }
    unsigned s = (~b[7] & 0x7Fu) + carry;
    b[7] = static_cast<uint8_t>((b[7] & 0x80) | (s & 0x7F));
    return static_cast<uint8_t>(s >> 7);
}

#endif
