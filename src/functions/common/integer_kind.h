/* Internal header: whether a Real is an integer, and its parity.
 *
 * For the sign of a power of a negative number, the domain of roots and the combinations. */
#ifndef REAL10_FUNCTIONS_COMMON_INTEGER_KIND_H
#define REAL10_FUNCTIONS_COMMON_INTEGER_KIND_H

#include "number/real.h"

namespace real10 {

enum IntegerKind { NOT_INTEGER, EVEN_INTEGER, ODD_INTEGER };

/* The kind of x: zero and every magnitude of 2^64 or more are even integers. */
IntegerKind real_integer_kind(const Real* x);

} // namespace real10

#endif
