/* Decimal texts of the Stirling continued-fraction coefficients: a_k = numerator_k /
 * denominator_k, k = 0..11. The numerators of a7..a11 exceed 2^64 and are rounded when
 * parsed; the longest text has 69 digits. The texts lie in stirling_texts one after the
 * other, numerator_0, denominator_0, numerator_1, ..., each followed by a NUL, and are read
 * through platform/flash.h (program memory on AVR). */
#ifndef REAL10_CHECK_STIRLING_H
#define REAL10_CHECK_STIRLING_H

namespace real10 {

enum { STIRLING_TEXT_SIZE = 70 }; /* the longest text and its NUL */

extern const char stirling_texts[];

} // namespace real10

#endif
