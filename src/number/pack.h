/* Internal to the library: reading the exponent and writing a rounded sum, product or quotient
 * (and wide_to_real's rounded Wide). */
#ifndef REAL10_NUMBER_PACK_H
#define REAL10_NUMBER_PACK_H

#include "number/real.h"

#include <string.h>

namespace real10 {

/* The 16-bit biased exponent of x; real_exponent, inline for the arithmetic's entry. */
inline uint16_t exponent_of(const Real* x) {
    uint16_t word = (uint16_t)(x->b[8] | ((uint16_t)x->b[9] << 8)); /* no sign bit: 16-bit int */
    return (uint16_t)((uint16_t)(word << 1) | (x->b[7] >> 7));
}

/* Writes ten zero bytes to result for e of 0 or below; for e above 0xFFFF, sets the range
 * error and writes the largest magnitude with the given sign (0 or 1). */
void real_pack_out_of_range(int32_t e, uint8_t sign, Real* result);

/* Writes the significand m[0..7] (bit 7 of m[7], the hidden bit, is ignored) with the exact
 * exponent e and sign (0 or 1) to result. e above 0xFFFF saturates to the largest magnitude
 * with that sign and sets the range error; e of 0 or below gives ten zero bytes. */
inline void real_pack(const uint8_t* m, int32_t e, uint8_t sign, Real* result) {
    if (e <= 0 || e > 0xFFFF) {
        real_pack_out_of_range(e, sign, result);
        return;
    }
    memcpy(result->b, m, 7);
    result->b[7] = (uint8_t)((m[7] & 0x7F) | ((uint8_t)e << 7));
    uint16_t ue = (uint16_t)e;
    result->b[8] = (uint8_t)(ue >> 1);
    result->b[9] = (uint8_t)((ue >> 9) | (sign << 7));
}

/* real_pack as a call, for a caller whose own loops lose more to the inline body than they
 * gain (multiplication on the 8-bit target: 2134 against 1770 cycles). */
void real_pack_call(const uint8_t* m, int32_t e, uint8_t sign, Real* result);

} // namespace real10

#endif
