/* Internal header: the powers and roots whose value is a dyadic rational, found and computed
 * exactly (their ties between two Reals included). */
#ifndef REAL10_FUNCTIONS_POWERS_EXACT_POWER_H
#define REAL10_FUNCTIONS_POWERS_EXACT_POWER_H

#include "functions/powers/exp_ln_power.h"
#include "functions/wide/wide.h"

namespace real10 {

/* True when |y|^x (POWER_OF_Y) or |y|^(1/x) (ROOT_OF_Y), y and x nonzero, is k 2^j for an
 * odd integer 3 <= k < 2^96; v is then that value exactly, sign clear, for wide_to_real to
 * round (halfway away from zero). Every such power with k < 2^65 is found, so every exact
 * value and every tie between two Reals; false for every other power (and for some with a
 * larger k). Touches neither g_error nor wide_bytes. */
bool power_exactly(const Real* y, const Real* x, PowerKind kind, Wide* v);

} // namespace real10

#endif
