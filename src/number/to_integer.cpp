/* Truncating conversions to 16- and 32-bit integers. The top 16 or 32 significand bits (the
 * hidden one above fraction bits 62..48, or 62..32) are shifted down to the binary point;
 * everything below it is dropped. Results outside the type saturate; g_error is never touched. */
#include "number/real.h"

uint16_t real_to_uint16(const Real* x) {
    if (real_sign(x)) return 0;
    uint16_t e = real_exponent(x);
    if (e < 0x8000) return 0; /* |x| < 1, zero included */
    uint16_t u = (uint16_t)(e - 0x8000);
    if (u >= 16) return 0xFFFF; /* x >= 65536 */

    uint16_t top = (uint16_t)(((uint16_t)(x->b[7] | 0x80) << 8) | x->b[6]); /* into bit 15 */
    return (uint16_t)(top >> (15 - u));
}

int16_t real_to_int16(const Real* x) {
    if (!real_sign(x)) {
        uint16_t v = real_to_uint16(x);
        return v <= 32767 ? (int16_t)v : (int16_t)32767;
    }

    Real m;
    real_copy(x, &m);
    real_neg(&m);
    uint16_t v = real_to_uint16(&m);
    if (v >= 32768) return (int16_t)-32768;
    return (int16_t) - (int16_t)v;
}

/* The integer part of |x|: 0 for |x| < 1, 0xFFFFFFFF for |x| >= 2^32. */
static uint32_t magnitude32(const Real* x) {
    uint16_t e = real_exponent(x);
    if (e < 0x8000) return 0;
    uint16_t u = (uint16_t)(e - 0x8000);
    if (u >= 32) return 0xFFFFFFFFu;

    uint32_t top = (uint32_t)(x->b[7] | 0x80) << 24 | (uint32_t)x->b[6] << 16 |
                   (uint32_t)x->b[5] << 8 | x->b[4];
    return top >> (31 - u);
}

int32_t real_to_int32(const Real* x) {
    uint32_t v = magnitude32(x);
    if (!real_sign(x)) return v <= 0x7FFFFFFFu ? (int32_t)v : (int32_t)0x7FFFFFFF;
    if (v >= 0x80000000u) return (int32_t)(-0x7FFFFFFF - 1);
    return -(int32_t)v;
}
