/* Internal header: the rounding bounds of the exp, ln and hyperbolic evaluations.
 *
 * Each correctly rounded function of e^x, e^x - 1 or ln(1 + x) proves |v - y| <= 2^lost u for
 * its evaluation v of the true y, u a unit of v's last bit at the working length n bytes
 * (wide_round.h). A relative error c 2^-8n is at most c u. In these units the parts weigh,
 * at every length: a Wide truncation 2, wide_mul 2.01, wide_div and wide_sqrt 8 (each
 * relative to its own result); wide_exp 32 + 4 |t|, wide_expm1 64 for |t| < 0.34 and
 * e^t / |e^t - 1| (32 + 4 |t|) + 2 beyond, wide_ln and wide_ln1p 64 (wide_exp_ln.h). A sum of
 * two terms of one sign errs by at most the larger of their relative errors plus 2; a
 * relative error d of w moves ln(1 + w) by at most d of it (w / ((1 + w) ln(1 + w)) <= 1).
 * Every bound is taken one bit above the sum of its parts, a margin for the kernels' longer
 * series at the longer lengths.
 *
 * The 4 |t| of the exponentials, from the reduction t - k ln 2, makes their bounds grow by a
 * bit with each binade of the argument: exp_lost(x, fixed, offset) is the larger of fixed and
 * e + offset for 2^e <= |x| < 2^(e + 1); e stops at 16 (from |x| >= 2^16 on the kernels
 * answer beyond every range at once, exactly). */
#ifndef REAL10_FUNCTIONS_HYPERBOLIC_EXP_LOST_H
#define REAL10_FUNCTIONS_HYPERBOLIC_EXP_LOST_H

#include "number/real.h"
#include "platform/compiler.h"

namespace real10 {

REAL10_PURE inline uint8_t exp_lost(const Real* x, uint8_t fixed, uint8_t offset) {
    int16_t e = (int16_t)(real_exponent(x) - 0x8000u);
    if (e > 16) e = 16;
    int16_t lost = (int16_t)(e + offset);
    return lost > fixed ? (uint8_t)lost : fixed;
}

} // namespace real10

#endif
