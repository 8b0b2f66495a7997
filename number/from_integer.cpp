/* Exact conversions from unsigned 8-, 16- and 32-bit integers and from signed 16-bit ones.
 * The value is shifted up until its top bit is set; the bits below it become the highest
 * fraction bits and the shift count fixes the exponent. Negative values convert their
 * magnitude and negate, so no conversion yields a signed zero. */
#include "number/real.h"

#include <string.h>

void real_from_uint8(uint8_t value, Real* result) {
    memset(result, 0, sizeof *result);
    if (value == 0) return;

    uint16_t e = 0x8007;
    while (!(value & 0x80)) {
        value = (uint8_t)(value << 1);
        e--;
    }
    result->b[7] = value & 0x7F;
    real_set_exponent(result, e);
}

void real_from_uint16(uint16_t value, Real* result) {
    memset(result, 0, sizeof *result);
    if (value == 0) return;

    uint16_t e = 0x800F;
    while (!(value & 0x8000)) {
        value = (uint16_t)(value << 1);
        e--;
    }
    result->b[6] = (uint8_t)value;
    result->b[7] = (uint8_t)((value >> 8) & 0x7F);
    real_set_exponent(result, e);
}

void real_from_uint32(uint32_t value, Real* result) {
    memset(result, 0, sizeof *result);
    if (value == 0) return;

    uint16_t e = 0x801F;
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

void real_from_int16(int16_t value, Real* result) {
    if (value >= 0) {
        real_from_uint16((uint16_t)value, result);
        return;
    }
    real_from_uint16((uint16_t)(0u - (uint16_t)value), result);
    real_neg(result);
}
