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
 * the normalising shift (mant_add_aligned; on AVR an assembly kernel that shifts x in
 * registers instead, the same bytes). Every byte of the operands is read before the same byte of
 * the result is written, so the result may be either operand.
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

    uint8_t op = (uint8_t)((uint8_t)dd | sx); /* sx is MANT_X_NEGATIVE or 0 */
    if (s != sx) op = (uint8_t)(op | MANT_SUBTRACT);
    uint8_t k = mant_add_aligned(y->b, x->b, op, r0);

    uint16_t e = ey;
    if ((op & MANT_SUBTRACT) == 0) {
        if (k) { /* carry out of the significand */
            if (ey == 0xFFFF) {
                real_pack_out_of_range(0x10000, s >> 7, result);
                return;
            }
            e++;
        }
    } else if (k) {
        if (k == 64 || k >= e) { /* exact cancellation or underflow */
            memset(result, 0, sizeof *result);
            return;
        }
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
