/* log10 x = ln x * (1 / ln 10) in Wide arithmetic (wide/wide_ln.cpp, the constant to the
 * working length), correctly rounded by wide_round_correctly. Zero gives the negative largest
 * magnitude and a negative x gives log10 |x|, both with the range error; exactly 1 gives zero.
 * log10 10^k = k exactly for 0 <= k <= 27: a Real, as far from a midpoint as a value can be,
 * which the evaluation decides. No other Real has a rational logarithm (10^(p/q) is no dyadic
 * rational unless q = 1), so there are no ties. With c_inv_ln10 not filled yet the range error
 * is set and x is left unchanged.
 *
 * Error at the length n, N = 8n bits, in units u of v's last bit: ln x within (4n + 16)
 * 2^-N of itself, 1 / ln 10 truncated to N bits (within 2^-(N-1)), the product within
 * 2^-(N-1) (1 + 2^-10): a relative error below 2^-N (4n + 20.01), and with |log10 x| < 2^N u
 * (1 + 2^-80), under (4n + 21) u: 117 u at 24 bytes, the longest length; lost 7. */
#include "functions/elementary/series.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"

using namespace real10;

namespace {

void evaluate_log10(const void* x, Wide* v) {
    Wide f;
    wide_from_real(static_cast<const Real*>(x), v);
    wide_ln(v, v);
    wide_inv_ln10(&f);
    wide_mul(v, &f, v);
}

} // namespace

void real_log10(Real* x) {
    if (real_unfilled(&c_inv_ln10)) return;
    if (real_log_domain(x)) return;
    wide_round_correctly(evaluate_log10, x, 7, x);
}
