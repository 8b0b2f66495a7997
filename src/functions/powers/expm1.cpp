/* e^x - 1 in extra precision (wide/wide_exp.cpp: the series of e^r - 1 summed without its
 * leading 1), correctly rounded (wide_round_correctly), so that a tiny x keeps all its
 * digits: expm1 2^-60 is 2^-60 + 2^-121 to the last bit. Overflow gives the largest magnitude
 * with the range error; below about -45 the result is -1. With c_inv_ln2 not filled yet the
 * range error is set and x is left unchanged.
 * Bound (units of hyperbolic/exp_lost.h): wide_expm1 within 64 for |x| < 0.34; beyond,
 * e^x / |e^x - 1| (32 + 4 |x|) + 2, which is under 2.49 32 + 4 0.85 + 2 < 2^7 for x < 0 and
 * under 114 + 14 x for x > 0: under 2^8 for x < 4, under 2^(k + 6) for 2^k <= x < 2^(k + 1),
 * k >= 2. LOST, a bit above: 8 for x < 0, 9 for 0 <= x < 4, k + 7 beyond. */
#include "functions/elementary.h"
#include "functions/hyperbolic/exp_lost.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"

using namespace real10;

static void expm1_eval(const void* args, Wide* v) {
    wide_from_real(static_cast<const Real*>(args), v);
    wide_expm1(v, v);
}

void real_expm1(Real* x) {
    if (real_unfilled(&c_inv_ln2)) return;
    uint8_t lost = real_sign(x) ? 8 : exp_lost(x, 9, 7);
    wide_round_correctly(expm1_eval, x, lost, x);
}
