/* Range check and final write shared by addition, multiplication and division. */
#include "number/pack.h"

#include <string.h>

// Both range checks come first, since the exponent is then cut to 16 bits and split across bytes 7
// to 9.
void real_pack(const uint8_t* m, int32_t e, uint8_t sign, Real* result) {
    if (e <= 0) {
        memset(result, 0, sizeof *result);
        return;
    }
    if (e > 0xFFFF) {
        real_set_range_error();
        real_set_max(result);
        // real_set_max leaves the sign bit clear, so OR suffices.
        result->b[9] = (uint8_t)(result->b[9] | (sign << 7));
        return;
    }

    memcpy(result->b, m, 7);
    result->b[7] = (uint8_t)((m[7] & 0x7F) | ((uint8_t)e << 7));
    uint16_t ue = (uint16_t)e;
    // With e = 0x8000 and sign 0, bytes 8 and 9 become 0x00 and 0x40.
    result->b[8] = (uint8_t)(ue >> 1);
    result->b[9] = (uint8_t)((ue >> 9) | (sign << 7));
}
