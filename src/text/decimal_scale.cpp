/* Decimal scaling: brings a positive x into [1, 10) and returns its decimal exponent d.
 *
 * The estimate n = |(b + 2) log10 2| for x >= 1, or |(b - 1) log10 2| below, with b the
 * unbiased binary exponent, is floor(log10 x) or one more. x is multiplied by 10^-d bit by bit
 * from the power-of-ten table (n <= 9864, 14 bits); a result below 1 takes one more factor 10.
 * x is not compared with 10 afterwards: the table's rounding may leave it at 10 or just above,
 * which the formatter's rounding carry absorbs. At most 14 bits of n are applied, so a garbage
 * c_log2 cannot reach past the table; with c_log2 not filled yet the range error is set, x is
 * left unchanged and d is 0. */
#include "number/decimal_tables.h"
#include "text/decimal.h"

using namespace real10;

int16_t real_decimal_scale(Real* x) {
    if (real_unfilled(&c_log2)) return 0;
    uint16_t e = real_exponent(x);
    Real bias, l;
    real_from_int16(-32768, &bias);
    real_from_uint16(e, &l);
    real_add(&bias, &l, &l);
    real_add(e >= 0x8000 ? &c_two : &c_minus_one, &l, &l);
    real_mul(&c_log2, &l, &l);

    uint8_t below_one = real_sign(&l);
    real_abs(&l);
    uint16_t n = real_to_uint16(&l);
    int16_t d = (int16_t)(below_one ? -n : n);

    int k = 14;
    int step = below_one ? 1 : -1;
    for (uint8_t bit = 0; n && bit < 14; bit++, n >>= 1) { /* k stays within 0..28 */
        k += step;
        Real p;
        if (n & 1) real_mul(c_pow10_at(k, &p), x, x);
    }

    if (real_exponent(x) < 0x8000) {
        real_mul(&c_ten, x, x);
        d--;
    }
    return d;
}
