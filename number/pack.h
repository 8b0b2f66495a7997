/* Internal to number/: reading the exponent and writing a rounded sum, product or quotient. */
#ifndef REAL10_NUMBER_PACK_H
#define REAL10_NUMBER_PACK_H

#include "number/real.h"

/* The 16-bit biased exponent of x; real_exponent, inline for the arithmetic's entry. */
inline uint16_t exponent_of(const Real* x) {
    uint16_t word = (uint16_t)(x->b[8] | (x->b[9] << 8));
    return (uint16_t)((uint16_t)(word << 1) | (x->b[7] >> 7));
}

/* Writes the significand m[0..7] (bit 7 of m[7], the hidden bit, is ignored) with the exact
 * exponent e and sign (0 or 1) to result. e above 0xFFFF saturates to the largest magnitude
 * with that sign and sets the range error; e of 0 or below gives ten zero bytes. */
void real_pack(const uint8_t* m, int32_t e, uint8_t sign, Real* result);

#endif
