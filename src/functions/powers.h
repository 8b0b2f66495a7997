/* Powers and roots.
 *
 * real_square_root is the square root to use: correctly rounded (never more than half a unit
 * in the last place off, exact whenever the root fits 64 bits), fast, and in need of no
 * constant slot, so it works before init_constants. real_sqrt (functions/elementary.h) is
 * exp(ln(x) / 2) on g_x, a dozen or more units off and 46 times slower on AVR; it stays as it
 * is because the constant table and the arcsine are built on its exact results.
 *
 * Declarations only, with C linkage, so that C11 code can include this header too.
 */
#ifndef REAL10_FUNCTIONS_POWERS_H
#define REAL10_FUNCTIONS_POWERS_H

#include "number/real.h"

#ifdef __cplusplus
extern "C" {
#endif

/* x = sqrt x, rounded to nearest. Zero (either sign) gives ten zero bytes; a negative x sets
 * the range error and gives the root of its magnitude. Never overflows or underflows, reads no
 * constant slot. */
void real_square_root(Real* x);

#ifdef __cplusplus
}
#endif

#endif
