/* Internal header: the bits of the Wide constants beyond their table slots (program memory),
 * generated from MPFR by tools/tables: each is the true constant minus its slot's bytes as
 * init_constants leaves them, WIDE_TAIL_BYTES significand bytes truncated toward zero, so that
 * slot plus tail holds the constant to 8 WIDE_MAX_BYTES + 32 bits. pi's tail is that of pi/2,
 * (pi - c_pi) / 2. */
#ifndef REAL10_FUNCTIONS_WIDE_WIDE_CONSTANT_TAILS_H
#define REAL10_FUNCTIONS_WIDE_WIDE_CONSTANT_TAILS_H

#include "functions/wide/wide.h"

namespace real10 {

const uint8_t WIDE_TAIL_BYTES = WIDE_MAX_BYTES - 4;

/* A tail: its significand's top byte at m[WIDE_TAIL_BYTES - 1], as a Wide's. */
struct WideTail {
    uint8_t m[WIDE_TAIL_BYTES]; /* significand, lowest byte first */
    int8_t e;                   /* binary exponent of the top bit of m */
    uint8_t sign;               /* 0 or 1 */
};

extern const WideTail wide_half_pi_tail;
extern const WideTail wide_ln2_tail;
extern const WideTail wide_ln10_tail;
extern const WideTail wide_inv_ln10_tail;
extern const WideTail wide_half_ln_two_pi_tail;

} // namespace real10

#endif
