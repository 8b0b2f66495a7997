/* Division by bit-serial restoring division.
 *
 * The partial remainder is a's significand as a 71-bit two's-complement number (an integer
 * byte above the 63 fraction bits). 66 steps each subtract b's significand, restore it when
 * the remainder turns negative, and shift the quotient bit in: bits 1..64 into the result,
 * bits 65 and 66 into a separate byte. The significand ratio lies in (1/2, 2), so at most one
 * normalising shift follows; the next quotient bit then rounds, halfway away from zero. The
 * quotient never rounds up to 2.
 *
 * Special cases: b zero sets the range error and gives the largest magnitude with the sign
 * clear, or 1.0 when a is zero too; a zero gives ten zero bytes. Overflow saturates to the
 * largest magnitude with the range error; underflow gives ten zero bytes. */
#include "number/pack.h"
#include "number/real.h"

#include <string.h>

void real_div(const Real* a, const Real* b, Real* result) {
    uint16_t ea = real_exponent(a);
    uint16_t eb = real_exponent(b);
    if (eb == 0) {
        real_set_range_error();
        if (ea != 0) {
            real_set_max(result);
        } else {
            memset(result, 0, sizeof *result);
            result->b[9] = 0x40; /* 1.0 */
        }
        return;
    }
    if (ea == 0) {
        memset(result, 0, sizeof *result);
        return;
    }

    uint8_t sign = real_sign(a) ^ real_sign(b);
    Real rem, div, quo;
    real_copy(a, &rem);
    real_copy(b, &div);
    memset(&quo, 0, sizeof quo);
    uint8_t r = 1;
    uint8_t h = 0;
    uint8_t t = 0;

    for (int step = 1; step <= 66; step++) {
        r = (uint8_t)(r - 1 - mant_sub(&rem, &div));
        uint8_t bit = 1;
        if (r & 0x80) {
            r = (uint8_t)(r + 1 + mant_add(&rem, &div, 0));
            bit = 0;
        }
        if (step <= 64) {
            h = (uint8_t)((h << 1) | mant_shift_left(&quo, bit));
        } else {
            t = (uint8_t)((t << 1) | bit);
        }
        r = (uint8_t)((r << 1) | mant_shift_left(&rem, 0));
    }

    int32_t e = (int32_t)ea - eb + 0x8000;
    for (int i = 0; i < 63 && h == 0; i++) {
        h = mant_shift_left(&quo, (t >> 1) & 1);
        t = (uint8_t)(t << 1);
        e--;
    }
    if (t & 2) mant_increment(&quo);

    real_pack(quo.b, e, sign, result);
}
