/* Decimal texts of the Stirling continued-fraction coefficients: a_k = numerator_k /
 * denominator_k, k = 0..11. The numerators of a7..a11 exceed 2^64 and are rounded when
 * parsed; the longest text has 69 digits. */
#ifndef REAL10_CHECK_STIRLING_H
#define REAL10_CHECK_STIRLING_H

extern const char* const stirling_numerators[12];
extern const char* const stirling_denominators[12];

#endif
