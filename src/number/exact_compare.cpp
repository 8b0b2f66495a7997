/* Exact three-way comparison on the stored bytes, with no arithmetic. A zero (exponent 0,
 * whatever its other bits) is below every positive value and above every negative one. Two
 * nonzero values of one sign are ordered by magnitude, and the magnitude bits lie in the
 * bytes from the top down: exponent bits 15..1 in bytes 9..8 below the sign, exponent bit 0
 * and the fraction in bytes 7..0. So the first byte, from byte 9 down, in which a and b
 * differ decides. */
#include "number/real.h"

int8_t real_compare(const Real* a, const Real* b) {
    bool a_zero = real_is_zero(a), b_zero = real_is_zero(b);
    if (a_zero && b_zero) return 0;
    if (a_zero) return real_sign(b) ? (int8_t)1 : (int8_t)-1;
    if (b_zero || real_sign(a) != real_sign(b)) return real_sign(a) ? (int8_t)-1 : (int8_t)1;
    int8_t above = real_sign(a) ? (int8_t)-1 : (int8_t)1; /* a's magnitude the larger */
    for (uint8_t i = 10; i-- > 0;) {
        uint8_t x = a->b[i], y = b->b[i];
        if (i == 9) {
            x &= 0x7F;
            y &= 0x7F;
        }
        if (x != y) return x > y ? above : (int8_t)-above;
    }
    return 0;
}
