/* Series helpers. The stop rule ends a series once the last term added falls below the
 * sum's 64 significand bits and the two places after them (or is zero); at least one term
 * is always added. The odd-power series advances p by u^2, the odd denominator d by 2, and
 * adds p / d; with u <= 1/3 it takes at most 20 terms, the result doubled at the end. Every
 * series also stops after series_max_terms (255) terms, which only garbage slots reach. */
#include "functions/elementary/series.h"

#include <string.h>

namespace real10 {

void series_one(Real* x) {
    memset(x->b, 0, sizeof x->b);
    real_set_exponent(x, 0x8000);
}

bool series_done(const Real* s, const Real* t, uint8_t* terms) {
    if (++*terms >= series_max_terms) return true;
    if (real_is_zero(t)) return true;
    uint16_t es = real_exponent(s);
    return es > 66 && (uint16_t)(es - 66) > real_exponent(t);
}

void odd_power_series(Real* p, Real* s) {
    Real q, d, t;
    real_mul(p, p, &q);
    series_one(&d);

    uint8_t terms = 0;
    do {
        real_mul(&q, p, p);
        real_add(&c_two, &d, &d);
        real_div(p, &d, &t);
        real_add(&t, s, s);
    } while (!series_done(s, &t, &terms));

    real_double(s);
}

} // namespace real10
