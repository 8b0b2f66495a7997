/* Exact conversions from unsigned 8-, 16- and 32-bit integers and from signed 16- and 32-bit
 * ones.
 * The value, placed at the top of a 32-bit word, is shifted up until its top bit is set; the
 * bits below it become the highest fraction bits and the shift count fixes the exponent.
 * Negative values convert their magnitude and negate, so no conversion yields a signed zero. */
#include "number/real.h"

#include <string.h>

/* value holds the integer in its top bits; e is the exponent when bit 31 is already set. */
static void from_top_bits(uint32_t value, uint16_t e, Real* result) {
    memset(result, 0, sizeof *result);
    if (value == 0) return;

    while (!(value & 0x80000000u)) {
        value <<= 1;
        e--;
    }
    result->b[4] = (uint8_t)value;
    result->b[5] = (uint8_t)(value >> 8);
    result->b[6] = (uint8_t)(value >> 16);
    result->b[7] = (uint8_t)((value >> 24) & 0x7F);
    real_set_exponent(result, e);
}

void real_from_uint8(uint8_t value, Real* result) {
    from_top_bits((uint32_t)value << 24, 0x8007, result);
}

void real_from_uint16(uint16_t value, Real* result) {
    from_top_bits((uint32_t)value << 16, 0x800F, result);
}

void real_from_uint32(uint32_t value, Real* result) {
    from_top_bits(value, 0x801F, result);
}

void real_from_int16(int16_t value, Real* result) {
    if (value >= 0) {
        real_from_uint16((uint16_t)value, result);
        return;
    }
    real_from_uint16((uint16_t)(0u - (uint16_t)value), result);
    real_neg(result);
}

void real_from_int32(int32_t value, Real* result) {
    if (value >= 0) {
        real_from_uint32((uint32_t)value, result);
        return;
    }
    real_from_uint32((uint32_t)0 - (uint32_t)value, result);
    real_neg(result);
}
