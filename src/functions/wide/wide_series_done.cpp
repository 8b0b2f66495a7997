/* The stop rule of every Wide series, in one place: out of line, the 32-bit comparison is
 * one copy in the firmware rather than one in each series that inlines it. */
#include "functions/wide/wide.h"
#include "platform/compiler.h"

namespace real10 {

REAL10_NOINLINE bool wide_series_done(const Wide* s, const Wide* t) {
    return wide_is_zero(t) || s->e - t->e > (int16_t)(8 * wide_bytes + 2);
}

} // namespace real10
