/* g_x = sqrt |g_x| as exp(ln(g_x) / 2), the halving done through the exponent. Zero gives
 * ten zero bytes; a negative g_x sets the range error and its magnitude is used. The
 * absolute error of the logarithm turns into a relative error of the root: a few units in
 * the last place plus about |e| for a binary exponent e. With c_exp_min not filled yet the
 * range error is set and g_x is left unchanged. */
#include "functions/elementary.h"
#include "number/error.h"

#include <string.h>

using namespace real10;

void real_sqrt() {
    if (real_unfilled(&c_exp_min)) return;
    if (real_is_zero(&g_x)) {
        memset(g_x.b, 0, sizeof g_x.b);
        return;
    }
    if (real_sign(&g_x)) {
        real_set_error(REAL_REASON_DOMAIN);
        real_abs(&g_x);
    }

    real_ln(&g_x);
    real_halve(&g_x);
    real_exp(&g_x);
}
