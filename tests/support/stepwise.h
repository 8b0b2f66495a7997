/* The step algorithms of addition, subtraction, multiplication, division and comparison,
 * transcribed step for step: bit-serial loops of significand primitives, as the library
 * computed them before its byte-at-a-time arithmetic. They serve as an independent oracle for
 * the library (tests/number/differential_test.cpp) and as the "before" side of the
 * benchmarks (bench/, which also compiles them into a renamed second copy of the library).
 *
 * Each function has the signature, aliasing rules and error behaviour of its library
 * counterpart: the result may be the same storage as an operand, a range error stores 1 in
 * g_error unless it holds 2.
 *
 * Two behaviours here are deliberate and shared with the library:
 *   - stepwise_mul: when the rounding increment carries out of the fraction (significand
 *     products in [2^127 - 2^62, 2^127)), the significand is 2^64: the fraction is then 0 and
 *     the exponent one higher, so the result is the correctly rounded product.
 *   - stepwise_cmp: a difference with exponent 0 compares equal whatever its sign bit, which
 *     a signed zero operand copies into it.
 *
 * Only the field functions of number/real.h and the mant_ primitives are used, so a change to
 * the library's own add, mul or div never reaches these. */
#ifndef REAL10_TESTS_SUPPORT_STEPWISE_H
#define REAL10_TESTS_SUPPORT_STEPWISE_H

#include "number/real.h"
#include "support/bit_serial.h"

void stepwise_add(const Real* a, const Real* b, Real* result);
void stepwise_sub(const Real* a, const Real* b, Real* result);
void stepwise_mul(const Real* a, const Real* b, Real* result);
void stepwise_div(const Real* a, const Real* b, Real* result);
int8_t stepwise_cmp(const Real* a, const Real* b);

#endif
