/* 10^x = e^(x ln 10), the product with ln 10 (to the working length) and the exponential in
 * Wide arithmetic (wide/wide_exp.cpp), correctly rounded by wide_round_correctly. 10^x is a
 * Real for the integers x = 0..27 only (10^k = 2^k 5^k, 5^27 < 2^63), which the evaluation
 * decides, a Real being as far from a midpoint as a value can be; it is never halfway
 * between two Reals (5^28 has 66 bits, and 10^x is irrational for any other x). Overflow
 * gives the largest magnitude with the range error; underflow ten zero bytes, silently.
 * With c_ln10 not filled yet the range error is set and x is left unchanged.
 *
 * Error at the length n, N = 8n bits: ln 10 truncated to N bits (within 2^-(N-1)) and the
 * product within 2^-(N-1) (1 + 2^-10) put t = x ln 10 within 4.01 2^-N |t| of its value, and
 * e^t adds (n + 20) 2^-N + 2^-(N-2) |t|: below the 45 + 128 |t| units of power_lost
 * (exp_ln_power.h) at every length up to 24 bytes, with |t| < 2^(E_x + 3) and above
 * 2^(E_x - 2) for x in [2^E_x, 2^(E_x + 1)). */
#include "functions/powers.h"
#include "functions/powers/exp_ln_power.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"

using namespace real10;

namespace {

void evaluate_exp10(const void* x, Wide* v) {
    Wide f;
    wide_from_real(static_cast<const Real*>(x), v);
    wide_ln10(&f);
    wide_mul(v, &f, v);
    wide_exp(v, v);
}

} // namespace

void real_exp10(Real* x) {
    if (real_unfilled(&c_ln10)) return;
    int32_t e = (int32_t)real_exponent(x) - 0x8000;
    wide_round_correctly(evaluate_exp10, x, power_lost(e + 3), x);
}
