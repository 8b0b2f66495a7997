/* Internal header: the missing-constant guards, one for each family that needs them. */
#ifndef REAL10_FUNCTIONS_COMMON_GUARDS_H
#define REAL10_FUNCTIONS_COMMON_GUARDS_H

namespace real10 {

/* True, with the range error set, when c_pi, the last slot the circular functions read, is not
 * filled yet. */
bool circular_unfilled();

/* True, with the range error set, when a slot that the hyperbolic functions read (through
 * the extra-precision exp and ln) is not filled yet. */
bool hyperbolic_unfilled();

} // namespace real10

#endif
