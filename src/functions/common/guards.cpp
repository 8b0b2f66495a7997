/* Each guard tests the last slot that init_constants fills among those its family reads:
 * an unfilled slot (ten zero bytes) sets the range error, and the caller returns. */
#include "functions/common/guards.h"
#include "functions/elementary.h"

namespace real10 {

bool circular_unfilled() {
    return real_unfilled(&c_pi);
}

bool hyperbolic_unfilled() {
    return real_unfilled(&c_exp_min);
}

} // namespace real10
