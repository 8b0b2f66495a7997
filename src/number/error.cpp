/* The error state of the core. Only the range error is ever stored; 2 is a held state that
 * no operation overwrites. */
#include "number/real.h"

uint8_t g_error = 0;

void real_set_range_error() {
    if (g_error != 2) g_error = 1;
}
