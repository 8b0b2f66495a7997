/* Gamma and ln |Gamma| of any Wide argument. x > 0: Gamma(x) = Gamma(x + n) / (x (x + 1) ...
 * (x + n - 1)) with e^(ln Gamma(x + n)) from Stirling's continued fraction
 * (wide_lngamma.cpp), the product and the quotient in Wide arithmetic; no exponent
 * limit, so Gamma of 3300 is still a Wide. x < 0: the reflection Gamma(x) = pi / (sin(pi x)
 * Gamma(1 - x)), with the extra-precision sin(pi x) of wide_sin_pi.cpp; ln |Gamma(x)| =
 * ln(pi / |sin(pi x)|) - ln Gamma(1 - x). Zero and the negative integers are poles. Error:
 * ln Gamma(y) at the shifted argument y is within 2^-78 + 2^-93 |ln Gamma(y)|, which e^ turns
 * into a relative error, plus e^'s own 2^-88 + 2^-95 |ln Gamma(y)|; the product, the quotient
 * and the reflection add below 2^-88: below 2^-77 + 2^-92 |ln Gamma(y)| of the result. The
 * Real functions give a pole as the largest magnitude with the range error
 * (wide_gamma_to_real). */
#include "functions/gamma/wide_gamma.h"
#include "functions/wide/wide_exp_ln.h"
#include "number/error.h"

namespace real10 {

/* Gamma(x) for x > 0. */
static void gamma_positive(const Wide* x, Wide* r) {
    Wide y = *x, p;
    wide_shift_up(&y, &p);
    wide_stirling(&y, r);
    wide_exp(r, r);
    wide_div(r, &p, r);
}

/* 1 - x, and sin(pi x); false at a pole (sin(pi x) zero). */
static bool reflect(const Wide* x, Wide* one_minus_x, Wide* sine) {
    wide_sin_pi(x, sine);
    if (wide_is_zero(sine)) return false;
    wide_from_int32(1, one_minus_x);
    wide_sub(one_minus_x, x, one_minus_x);
    return true;
}

bool wide_gamma(const Wide* x, Wide* r) {
    if (wide_is_zero(x)) return false;
    if (!x->sign) {
        gamma_positive(x, r);
        return true;
    }
    Wide y, s;
    if (!reflect(x, &y, &s)) return false;
    gamma_positive(&y, &y);
    wide_mul(&s, &y, &s);
    wide_pi(&y);
    wide_div(&y, &s, r);
    return true;
}

bool wide_ln_abs_gamma(const Wide* x, Wide* r) {
    if (wide_is_zero(x)) return false;
    if (!x->sign) {
        wide_lngamma(x, r);
        return true;
    }
    Wide y, s;
    if (!reflect(x, &y, &s)) return false;
    wide_lngamma(&y, &y);
    s.sign = 0;
    Wide pi;
    wide_pi(&pi);
    wide_div(&pi, &s, &s);
    wide_ln(&s, &s);
    wide_sub(&s, &y, r);
    return true;
}

void wide_gamma_to_real(bool found, const Wide* w, Real* x) {
    if (!found) {
        real_set_error(REAL_REASON_POLE);
        real_set_max(x);
        return;
    }
    wide_to_real(w, x);
}

} // namespace real10
