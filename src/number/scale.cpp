/* Exact scaling by two through the exponent. Doubling saturates at exponent 0xFFFF with the
 * range error; halving has no range check: exponent 1 becomes zero, stored as ten zero bytes
 * like every zero an operation computes. */
#include "number/error.h"

#include <string.h>

using namespace real10;

void real_double(Real* x) {
    uint16_t e = real_exponent(x);
    if (e == 0) return;
    if (e == 0xFFFF) {
        uint8_t sign = real_sign(x);
        real_set_error(REAL_REASON_OVERFLOW);
        real_set_max(x);
        x->b[9] |= (uint8_t)(sign << 7);
        return;
    }
    real_set_exponent(x, (uint16_t)(e + 1));
}

void real_halve(Real* x) {
    uint16_t e = real_exponent(x);
    if (e == 1) {
        memset(x->b, 0, sizeof x->b);
    } else if (e != 0) {
        real_set_exponent(x, (uint16_t)(e - 1));
    }
}
