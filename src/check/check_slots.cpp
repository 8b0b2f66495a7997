/* The constant slots that only the constant table has: e, 2 pi and the angle factors. All
 * start as ten zero bytes; init_constants (or load_constants) fills them once. */
#include "check/constants.h"

Real c_e;
Real c_two_pi;
Real c_rad_to_deg;
Real c_deg_to_rad;
Real c_rad_to_grad;
Real c_grad_to_rad;
