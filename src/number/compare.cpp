/* Three-way comparison by the sign and zero test of real_sub(a, b). Two values whose
 * difference underflows compare equal; a difference with exponent 0 is equal whatever its
 * sign bit (a zero operand's bytes are copied into the difference unchanged). */
#include "number/real.h"

int8_t real_cmp(const Real* a, const Real* b) {
    Real d;
    real_sub(a, b, &d);
    if (real_is_zero(&d)) return 0;
    return real_sign(&d) ? (int8_t)-1 : (int8_t)1;
}
