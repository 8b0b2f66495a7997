/* Whether a Real is an integer, and its parity: for the sign of a power of a negative number
 * and the domain of roots. Internal to functions/. */
#ifndef REAL10_FUNCTIONS_INTEGRAL_H
#define REAL10_FUNCTIONS_INTEGRAL_H

#include "number/real.h"

enum IntegerKind { NOT_INTEGER, EVEN_INTEGER, ODD_INTEGER };

/* The kind of x: zero and every magnitude of 2^64 or more are even integers. */
IntegerKind real_integer_kind(const Real* x);

#endif
