/* The error state of the core. Only the range error is ever stored; 2 is a held state that
 * no operation overwrites. Beside it, one byte that nothing outside this file writes: the
 * reason of the last range error. */
#include "number/error.h"

uint8_t g_error = 0;

static uint8_t reason = REAL_REASON_NONE;

void real_set_range_error() {
    if (g_error != 2) g_error = 1;
}

namespace real10 {

void real_set_error(uint8_t why) {
    reason = why;
    real_set_range_error();
}

} // namespace real10

uint8_t real_error_reason() {
    return reason;
}

void real_clear_error_reason() {
    reason = REAL_REASON_NONE;
}
