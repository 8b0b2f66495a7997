/* Gamma(x) in extra precision (wide_gamma.cpp: Stirling's series from 10 on, or from 40 on
 * at the longer lengths, the recurrence below, the reflection with sin(pi x) for x < 0),
 * correctly rounded: wide_round_correctly with the bound gamma_lost (rounding.cpp: 19 units
 * of the last bit below 128 in magnitude, 23 at most), evaluated again at the longest length
 * when that bound does not decide. The integers 1 to 26 are the exact products 0! to 25!;
 * from 27 on k! needs more than 65 significant bits (26! already 66 past its 23 trailing
 * zeros), so no factorial is a tie and the evaluation decides them. Poles at 0 and the
 * negative integers (all negative Reals from 2^63 on): the largest magnitude, sign clear, and
 * the range error; overflow (x above about 3211.06): the largest magnitude and the range
 * error; far down the negative axis the result underflows to zero. With c_stirling[11] not
 * filled yet the range error is set and x is left unchanged. */
#include "functions/common/integer_kind.h"
#include "functions/gamma/wide_gamma.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"

using namespace real10;

namespace real10 {

void wide_gamma_of(const void* x, Wide* v) {
    wide_from_real(static_cast<const Real*>(x), v);
    wide_gamma(v, v);
}

} // namespace real10

void real_gamma(Real* x) {
    if (real_unfilled(gamma_guard())) return;
    Real k;
    real_sub(x, &c_one, &k);
    if (real_small_factorial(&k, &k)) {
        real_copy(&k, x);
        return;
    }
    if (real_is_zero(x) || (real_sign(x) && real_integer_kind(x) != NOT_INTEGER)) {
        wide_gamma_to_real(false, nullptr, x);
        return;
    }
    wide_round_correctly(wide_gamma_of, x, gamma_lost(x), x);
}
