/* ln |Gamma(x)| in extra precision (wide_gamma.cpp), correctly rounded next to its zeros too:
 * for x > 0 Stirling's series at x + n and the recurrence below, for x < 0 ln(pi / |sin(pi
 * x)|) - ln Gamma(1 - x). The differences cancel next to the zeros (1 and 2, and next to the
 * negative integers down to about -20), so the bound is absolute (wide_ln_gamma_bound,
 * rounding.cpp: 2^(21 - N) for 0.5 <= |x| < 128 at N bits) and wide_round_absolute turns it
 * into units of the result: next to 1 and 2, where |ln Gamma(x)| falls to 2^-65, the first
 * length cannot decide and the longest one runs, still 45 bits beyond the rounding bit there
 * at 24 bytes. 1 and 2 themselves give exactly zero. Poles at 0 and the negative integers:
 * the largest magnitude and the range error; beyond the largest magnitude (x above about
 * 2^32752) the same. With c_stirling[11] not filled yet the range error is set and x is left
 * unchanged. */
#include "functions/common/integer_kind.h"
#include "functions/gamma/wide_gamma.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"

#include <string.h>

using namespace real10;

namespace real10 {

void wide_ln_gamma_of(const void* x, Wide* v) {
    wide_from_real(static_cast<const Real*>(x), v);
    wide_ln_abs_gamma(v, v);
}

} // namespace real10

void real_lngamma(Real* x) {
    if (real_unfilled(gamma_guard())) return;
    if (memcmp(x, &c_one, sizeof *x) == 0 || memcmp(x, &c_two, sizeof *x) == 0) {
        memset(x->b, 0, sizeof x->b);
        return;
    }
    if (real_is_zero(x) || (real_sign(x) && real_integer_kind(x) != NOT_INTEGER)) {
        wide_gamma_to_real(false, nullptr, x);
        return;
    }
    wide_round_absolute(wide_ln_gamma_of, x, wide_ln_gamma_bound(x), x);
}
