/* An integer has no fraction bit below its binary point, so real_trunc leaves it as it is: for
 * binary exponent e, 0 <= e < 63, fraction bits 0 to 62 - e are zero, and bit 63 - e of the
 * significand (the hidden bit for e = 0) is the units bit. From e = 64 on the units bit lies
 * below the significand. */
#include "functions/common/integer_kind.h"
#include "number/significand.h"

#include <string.h>

namespace real10 {

IntegerKind real_integer_kind(const Real* x) {
    if (real_is_zero(x)) return EVEN_INTEGER;
    int16_t e = (int16_t)(real_exponent(x) - 0x8000u);
    if (e < 0) return NOT_INTEGER;
    if (e > 63) return EVEN_INTEGER;

    Real whole;
    real_copy(x, &whole);
    real_trunc(&whole);
    if (memcmp(whole.b, x->b, 8) != 0) return NOT_INTEGER; /* a fraction bit is set */

    uint8_t m[8];
    mant_unpack(x, m);
    uint8_t units = (uint8_t)(63 - e); /* significand bit of weight 1 */
    return (m[units / 8] >> (units % 8)) & 1 ? ODD_INTEGER : EVEN_INTEGER;
}

} // namespace real10
