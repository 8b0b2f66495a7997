/* Guard of the operations that read constant slots. Every slot holds ten zero bytes until
 * init_working_constants or init_constants fills it, and no filled slot is zero, so a zero
 * exponent in the slot an operation reads last tells that it would compute with missing
 * constants; the operation then returns at once instead of looping on zeros. */
#include "number/error.h"

using namespace real10;

bool real_unfilled(const Real* slot) {
    if (!real_is_zero(slot)) return false;
    real_set_error(REAL_REASON_UNFILLED);
    return true;
}
