/* Multiplication by bit-serial shift-and-add.
 *
 * 64 steps, each taking the next bit of b's significand (lowest first, the hidden bit last)
 * out of the bottom of a copy of b, adding a's significand into the accumulator when the bit
 * is one, and shifting the accumulator right into the top of that copy. Afterwards the
 * accumulator holds the high half of the 128-bit product and the copy of b its low half.
 *
 * The product is normalised to 64 bits and rounded on the next bit, halfway away from zero;
 * this is the correctly rounded product. When the rounding carries out of the fraction the
 * significand is 2^64: the fraction is then 0 and the exponent one higher.
 *
 * Special cases: a zero operand gives ten zero bytes; an exponent above 0xFFFF saturates to
 * the largest magnitude with the range error; an exponent of 0 or below gives ten zero bytes. */
#include "number/pack.h"
#include "number/real.h"

#include <string.h>

void real_mul(const Real* a, const Real* b, Real* result) {
    uint16_t ea = real_exponent(a);
    uint16_t eb = real_exponent(b);
    if (ea == 0 || eb == 0) {
        memset(result, 0, sizeof *result);
        return;
    }

    uint8_t sign = real_sign(a) ^ real_sign(b);
    Real p, q, acc;
    real_copy(a, &p);
    real_copy(b, &q);
    memset(&acc, 0, sizeof acc);
    uint8_t h = 0;
    uint8_t bit = 1;

    for (int step = 0; step < 64; step++) {
        if (mant_shift_right(&q, bit)) h = (uint8_t)(h + mant_add(&acc, &p, 0) + 1);
        bit = mant_shift_right(&acc, h & 1);
        h >>= 1;
    }

    int32_t e = (int32_t)ea + eb - 0x7FFF;
    uint8_t round = bit;
    if (h == 0) {
        mant_shift_left(&acc, bit);
        round = mant_shift_left(&q, 0);
        e--;
    }
    if (round && mant_increment(&acc)) e++;

    real_pack(acc.b, e, sign, result);
}
