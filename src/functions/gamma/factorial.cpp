/* x! = Gamma(x + 1) for any real x. The integers 0 to 25 are exact products 1 * 2 * ... * k
 * (each k! has at most 64 significant bits: 25! = 2^22 times an odd number below 2^62).
 * Otherwise Gamma of x + 1, formed in Wide arithmetic so that a tiny x keeps its digits
 * (exact from 2^-31 on at WIDE_BYTES, and from 2^-127 on at 24 bytes; below, the argument's
 * truncation moves Gamma by less than 2^(1-N) of itself), correctly rounded as real_gamma
 * (gamma.cpp) rounds it, with the bound gamma_lost of x + 1. The negative integers are poles:
 * the largest magnitude and the range error. With c_stirling[11] not filled yet the range
 * error is set and x is left unchanged. */
#include "functions/common/integer_kind.h"
#include "functions/gamma/wide_gamma.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"
#include "platform/compiler.h"

using namespace real10;

namespace real10 {

bool real_small_factorial(const Real* k, Real* r) {
    if (real_sign(k) || real_integer_kind(k) == NOT_INTEGER) return false;
    uint16_t value = real_to_uint16(k);
    if (value > 25) return false;
    uint8_t n = (uint8_t)value;
    real_copy(&c_one, r);
    for (uint8_t i = 2; i <= n; i++) {
        Real f;
        real_from_uint8(i, &f);
        real_mul(r, &f, r);
    }
    return true;
}

} // namespace real10

/* v = x + 1, its 1 in a frame of its own, gone before Gamma's deeper one. */
static REAL10_NOINLINE void one_more(const Real* x, Wide* v) {
    Wide one;
    wide_from_real(x, v);
    wide_from_int32(1, &one);
    wide_add(v, &one, v);
}

namespace real10 {

void wide_factorial_of(const void* x, Wide* v) {
    one_more(static_cast<const Real*>(x), v);
    wide_gamma(v, v);
}

} // namespace real10

void real_factorial(Real* x) {
    if (real_unfilled(gamma_guard())) return;
    if (real_small_factorial(x, x)) return;
    if (real_sign(x) && !real_is_zero(x) && real_integer_kind(x) != NOT_INTEGER) {
        wide_gamma_to_real(false, nullptr, x);
        return;
    }
    Real y;
    real_add(x, &c_one, &y);
    wide_round_correctly(wide_factorial_of, x, gamma_lost(&y), x);
}
