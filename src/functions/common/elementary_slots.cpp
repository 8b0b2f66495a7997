/* The working register and the constant slots read by the elementary functions. All start
 * as ten zero bytes; init_constants fills them once. */
#include "functions/elementary.h"

Real g_x;
Real c_ln2;
Real c_inv_ln2;
Real c_exp_max;
Real c_exp_min;
Real c_pi;
