/* The domain of the logarithms: they are defined for x > 0 only. A negative x is taken as
 * |x| and flagged with the range error; zero, the pole, gives the negative largest magnitude
 * with the range error. */
#include "functions/elementary/series.h"

bool real_log_domain(Real* x) {
    if (real_sign(x) || real_is_zero(x)) real_set_range_error();
    if (!real_is_zero(x)) return false;
    real_set_max(x);
    real_neg(x);
    return true;
}
