/* Internal header: the body that y^x and the x-th root of y share, and the error bound of
 * the exponentials of the power family. */
#ifndef REAL10_FUNCTIONS_POWERS_EXP_LN_POWER_H
#define REAL10_FUNCTIONS_POWERS_EXP_LN_POWER_H

#include "number/real.h"
#include "platform/compiler.h"

namespace real10 {

/* What ln |y| is combined with: multiplied by x (y^x) or divided by x (the x-th root). */
enum PowerKind : uint8_t { POWER_OF_Y, ROOT_OF_Y };

/* result = e^(x ln |y|) (POWER_OF_Y) or e^(ln |y| / x) (ROOT_OF_Y), correctly rounded
 * (halfway away from zero, exact values and ties included), for y and x nonzero and
 * c_inv_ln2 filled. A negative y gives a negative result when x is an odd integer; the
 * range error (the domain's reason) is set for a negative y when x is not an integer, and
 * for a root also when x is an even integer. Overflow and underflow as wide_to_real. result
 * may be y or x. */
void real_exp_ln_power(const Real* y, const Real* x, PowerKind kind, Real* result);

/* The bound lost of wide_round_correctly for the exponentials of this family, e^t with t a
 * product or quotient of a Real and a logarithm or constant, whose error is below 45 + 128
 * |t| units of the last bit at every length (exp_ln_power.cpp): bits + 8 for 2^(bits - 5) <=
 * |t| < 2^bits, at least 7, at most 27 (from 2^15 on the result lies beyond the Reals and
 * saturates or underflows whichever way it rounds). */
REAL10_PURE uint8_t power_lost(int32_t bits);

} // namespace real10

#endif
