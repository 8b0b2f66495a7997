/* The constant slots read by the functions of functions/powers.h. All start as ten zero
 * bytes; init_constants fills them once. */
#include "functions/powers.h"

Real c_ln10;
Real c_inv_ln10;
Real c_half_ln_two_pi;
#if !REAL10_CONSTANT_ARRAYS_IN_ROM
Real c_stirling[12];
#endif
