/* Range check and final write shared by multiplication and division. */
#include "number/pack.h"

#include <string.h>

void real_pack(Real* fraction, int32_t e, uint8_t sign, Real* result) {
    if (e <= 0) {
        memset(result, 0, sizeof *result);
        return;
    }
    if (e > 0xFFFF) {
        real_set_range_error();
        real_set_max(fraction);
        e = 0xFFFF;
    }

    real_set_exponent(fraction, (uint16_t)e);
    fraction->b[9] = (uint8_t)((fraction->b[9] & 0x7F) | (sign << 7));
    real_copy(fraction, result);
}
