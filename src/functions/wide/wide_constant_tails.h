/* Internal header: the bits of the Wide constants beyond their table slots (program memory),
 * generated from MPFR by tools/tables: each is the true constant minus its slot's bytes as
 * init_constants leaves them, WIDE_MAX_BYTES significand bytes truncated toward zero, so that
 * slot plus tail holds the constant to 64 more bits than the longest length. pi's tail is
 * that of pi/2, (pi - c_pi) / 2. */
#ifndef REAL10_FUNCTIONS_WIDE_WIDE_CONSTANT_TAILS_H
#define REAL10_FUNCTIONS_WIDE_WIDE_CONSTANT_TAILS_H

#include "functions/wide/wide.h"

namespace real10 {

extern const Wide wide_half_pi_tail;
extern const Wide wide_ln2_tail;
extern const Wide wide_ln10_tail;
extern const Wide wide_inv_ln10_tail;
extern const Wide wide_half_ln_two_pi_tail;

} // namespace real10

#endif
