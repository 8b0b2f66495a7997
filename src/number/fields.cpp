/* Field access on the stored bytes: exponent bit 0 is bit 7 of byte 7, exponent bits 15..1
 * are bits 14..0 of the little-endian word in bytes 8 and 9, whose bit 15 is the sign. */
#include "number/pack.h"
#include "number/real.h"

#include <string.h>

using namespace real10;

uint16_t real_exponent(const Real* x) {
    return exponent_of(x);
}

void real_set_exponent(Real* x, uint16_t e) {
    x->b[7] = (uint8_t)((x->b[7] & 0x7F) | ((e & 1) << 7));
    x->b[8] = (uint8_t)(e >> 1);
    x->b[9] = (uint8_t)((x->b[9] & 0x80) | (e >> 9));
}

bool real_is_zero(const Real* x) {
    return real_exponent(x) == 0;
}

uint8_t real_sign(const Real* x) {
    return x->b[9] >> 7;
}

void real_abs(Real* x) {
    x->b[9] &= 0x7F;
}

void real_neg(Real* x) {
    if (!real_is_zero(x)) x->b[9] ^= 0x80;
}

void real_set_max(Real* x) {
    memset(x->b, 0xFF, 9);
    x->b[9] = 0x7F;
}

void real_copy(const Real* src, Real* dst) {
    memmove(dst, src, sizeof *dst);
}
