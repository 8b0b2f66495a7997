/* Internal to the library (not installed, C++ only): the one way its operations report an
 * error. */
#ifndef REAL10_NUMBER_ERROR_H
#define REAL10_NUMBER_ERROR_H

#include "number/real.h"

namespace real10 {

/* Sets the range error as real_set_range_error does (1 unless g_error holds 2) and records
 * reason (a REAL_REASON_ value) as the error reason, whatever g_error holds. */
void real_set_error(uint8_t reason);

} // namespace real10

#endif
