/* ln Gamma(x) for x > 0 in extra precision. At WIDE_BYTES, from x = 10 on, Stirling's series
 * as the continued fraction of functions/powers.h:
 *   ln Gamma(x) = (x - 1/2) ln x - x + ln(2 pi)/2 + a0/(x + a1/(x + ... a11/x)),
 * the logarithm, the products and the sums in Wide arithmetic with the 128-bit ln(2 pi)/2,
 * the continued fraction in Real arithmetic from a11 up to a1 and its last quotient
 * a0 / (x + ...) = 1 / (12 (x + ...)) in Wide arithmetic, so that its rounding stays under
 * 2^-80 (its truncation is under 2^-79). At the longer lengths the continued
 * fraction stops short, and from x = 40 on the sum of the first 24 terms of the series takes
 * its place (wide_stirling_series.cpp). Below the length's bound t (10 or 40), x + n >= t for
 * the smallest n and ln Gamma(x) = ln Gamma(x + n) - ln(x (x + 1) ... (x + n - 1)), the
 * product in Wide arithmetic. Error at the length n (N = 8 n): ln Gamma(x + n) is within
 * 2^(17.6-N) + 2^(8-N) of itself; the bounds with the product are derived in rounding.cpp. */
#include "functions/gamma/wide_gamma.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"
#include "platform/compiler.h"

namespace real10 {

/* a0/(x + a1/(x + ... a11/x)) for x >= 10: the tail t = a1/(x + ... a11/x) in Real
 * arithmetic (t < 1/300, its rounding weighs 1/1200 in the result), the last quotient
 * 1 / (12 (x + t)) in Wide arithmetic with a0 = 1/12 exact. */
static REAL10_NOINLINE void continued_fraction(const Wide* x, Wide* r) {
    Real xr, t, a;
    wide_to_real(x, &xr);
    real_div(c_stirling_at(11, &a), &xr, &t);
    for (uint8_t k = 11; --k != 0;) {
        real_add(&xr, &t, &t);
        real_div(c_stirling_at(k, &a), &t, &t);
    }
    Wide u, one;
    wide_from_real(&t, &u);
    wide_add(x, &u, &u);
    wide_from_int32(1, &one);
    wide_div(&one, &u, r);
    wide_div_small(r, 12);
}

void wide_stirling(const Wide* x, Wide* r) {
    Wide a, b;
    wide_ln(x, &a);
    wide_from_int32(1, &b);
    b.e = -1;
    wide_sub(x, &b, &b);
    wide_mul(&a, &b, &a);
    wide_sub(&a, x, &a);
    wide_half_ln_two_pi(&b);
    wide_add(&a, &b, &a);
    wide_stirling_correction(x, &b);
    wide_add(&a, &b, r);
}

void wide_stirling_correction(const Wide* x, Wide* r) {
    /* cppcheck-suppress knownConditionTrueFalse ; false on parts without the longer paths */
    if (wide_long()) {
        wide_stirling_series(x, r);
    } else {
        continued_fraction(x, r);
    }
}

void wide_shift_up(Wide* x, Wide* p) {
    /* cppcheck-suppress knownConditionTrueFalse ; false on parts without the longer paths */
    uint8_t from = wide_long() ? STIRLING_LONG_FROM : STIRLING_FROM;
    Wide bound, one;
    wide_from_int32(from, &bound);
    wide_from_int32(1, &one);
    wide_from_int32(1, p);
    for (uint8_t n = 0; n < from + 2 && wide_cmp_magnitude(x, &bound) < 0; n++) {
        wide_mul(p, x, p);
        wide_add(x, &one, x);
    }
}

void wide_lngamma(const Wide* x, Wide* r) {
    Wide y = *x, p;
    wide_shift_up(&y, &p);
    wide_stirling(&y, r);
    wide_ln(&p, &p);
    wide_sub(r, &p, r);
}

} // namespace real10
