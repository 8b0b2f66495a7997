/* The final write shared by addition, multiplication and division: results out of the
 * exponent range, and the write as a call. */
#include "number/error.h"
#include "number/pack.h"

#include <string.h>

namespace real10 {

void real_pack_out_of_range(int32_t e, uint8_t sign, Real* result) {
    if (e <= 0) {
        memset(result, 0, sizeof *result);
        return;
    }
    real_set_error(REAL_REASON_OVERFLOW);
    real_set_max(result);
    result->b[9] = (uint8_t)(result->b[9] | (sign << 7));
}

void real_pack_call(const uint8_t* m, int32_t e, uint8_t sign, Real* result) {
    real_pack(m, e, sign, result);
}

} // namespace real10
