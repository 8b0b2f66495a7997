/* The domain of the logarithms: they are defined for x > 0 only. Zero, the pole, gives the
 * negative largest magnitude and the range error with the pole's reason; a negative x is
 * taken as |x| and flagged with the range error and the domain's reason. */
#include "functions/elementary/series.h"
#include "number/error.h"

namespace real10 {

bool real_log_domain(Real* x) {
    if (real_is_zero(x)) {
        real_set_error(REAL_REASON_POLE);
        real_set_max(x);
        real_neg(x);
        return true;
    }
    if (real_sign(x)) real_set_error(REAL_REASON_DOMAIN);
    return false;
}

} // namespace real10
