/* Integer part toward zero and floor, in place.
 *
 * Truncation clears the fraction bits below the binary point without arithmetic: with
 * n = exponent - 0x8000 bits above the point, the lowest 63 - n fraction bits go. |x| < 1
 * gives ten zero bytes; n >= 63 leaves x unchanged. The floor of a negative value adds -1
 * when truncation removed something; the sum stays below 2^63 in magnitude and is exact.
 * Without c_minus_one the floor sets the range error and leaves x as it is. */
#include "number/real.h"

#include <string.h>

void real_trunc(Real* x) {
    uint16_t e = real_exponent(x);
    if (e < 0x8000) {
        memset(x, 0, sizeof *x);
        return;
    }
    uint16_t n = (uint16_t)(e - 0x8000);
    if (n >= 63) return;

    uint8_t bits = (uint8_t)(63 - n);
    uint8_t i = 0;
    for (; bits >= 8; bits = (uint8_t)(bits - 8)) x->b[i++] = 0;
    x->b[i] = (uint8_t)(x->b[i] & (0xFF << bits));
}

void real_floor(Real* x) {
    if (real_unfilled(&c_minus_one)) return;
    if (!real_sign(x)) {
        real_trunc(x);
        return;
    }
    Real y;
    real_copy(x, &y);
    real_trunc(x);
    if (real_cmp(x, &y) != 0) real_add(&c_minus_one, x, x);
}
