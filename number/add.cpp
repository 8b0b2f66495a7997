/* Addition and subtraction.
 *
 * Each significand is held as a 71-bit two's-complement number: a signed integer byte above
 * the 63 fraction bits. The operand with the smaller exponent is shifted onto the larger one's
 * grid; the last bit shifted out (the guard bit) enters the sum as the carry, so the addend is
 * rounded halfway toward plus infinity before the sum is formed. No sticky bit is kept.
 *
 * Special cases: b zero gives a byte copy of a, else a zero gives a byte copy of b; an addend
 * 64 or more places below the other leaves it unchanged. A carry out of the top exponent
 * saturates to the largest magnitude with the range error; underflow and exact cancellation
 * give ten zero bytes. */
#include "number/real.h"

#include <string.h>

/* Two's complement of the significand of x in place; returns its integer byte. */
static int8_t to_signed(Real* x) {
    if (!real_sign(x)) return 1;
    return mant_negate(x) ? (int8_t)-1 : (int8_t)-2;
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

    const Real* small = b;
    const Real* large = a;
    if (ea < eb) {
        small = a;
        large = b;
    }
    uint16_t ey = real_exponent(large);
    uint16_t d = (uint16_t)(ey - real_exponent(small));
    if (d > 63) {
        real_copy(large, result);
        return;
    }

    Real x, y;
    real_copy(small, &x);
    real_copy(large, &y);
    int8_t xi = to_signed(&x);
    int8_t yi = to_signed(&y);

    uint8_t g = 0;
    for (uint16_t i = 0; i < d; i++) {
        g = mant_shift_right(&x, (uint8_t)(xi & 1));
        xi = (int8_t)(xi >> 1);
    }

    uint8_t carry = mant_add(&x, &y, g);
    uint8_t s = (uint8_t)(xi + yi + carry);
    uint8_t negative = s >> 7;
    if (negative) s = (uint8_t)((uint8_t)~s + mant_negate(&x));

    uint16_t e = ey;
    if (s >= 2) { /* carry out of the significand */
        uint8_t r = mant_shift_right(&x, s & 1);
        s = 1;
        if (ey == 0xFFFF) {
            real_set_range_error();
            real_set_max(result);
            result->b[9] |= (uint8_t)(negative << 7);
            return;
        }
        e++;
        if (r) mant_increment(&x);
    }

    for (int i = 0; i < 63 && s == 0; i++) {
        s = mant_shift_left(&x, 0);
        if (--e == 0) break;
    }
    if (s == 0 || e == 0) { /* underflow or exact cancellation */
        memset(result, 0, sizeof *result);
        return;
    }

    real_set_exponent(&x, e);
    x.b[9] = (uint8_t)((x.b[9] & 0x7F) | (negative << 7));
    real_copy(&x, result);
}

void real_sub(const Real* a, const Real* b, Real* result) {
    Real nb;
    real_copy(b, &nb);
    real_neg(&nb);
    real_add(&nb, a, result);
}
