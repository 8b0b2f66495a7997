/* Internal to number/: writing a rounded sum, product or quotient. */
#ifndef REAL10_NUMBER_PACK_H
#define REAL10_NUMBER_PACK_H

#include "number/real.h"

/* Writes the significand m[0..7] (bit 7 of m[7], the hidden bit, is ignored) with the exact
 * exponent e and sign (0 or 1) to result. e above 0xFFFF saturates to the largest magnitude
 * with that sign and sets the range error; e of 0 or below gives ten zero bytes. */
void real_pack(const uint8_t* m, int32_t e, uint8_t sign, Real* result);

#endif
