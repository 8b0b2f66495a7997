/* Internal to number/: writing a rounded product or quotient. */
#ifndef REAL10_NUMBER_PACK_H
#define REAL10_NUMBER_PACK_H

#include "number/real.h"

/* Writes fraction's 63 fraction bits with the exact exponent e and sign (0 or 1) to result.
 * e above 0xFFFF saturates to the largest magnitude with that sign and sets the range error;
 * e of 0 or below gives ten zero bytes. fraction is used as scratch; it may not be result. */
void real_pack(Real* fraction, int32_t e, uint8_t sign, Real* result);

#endif
