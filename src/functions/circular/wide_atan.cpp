/* atan and the angle of a point in Wide precision at the length n = wide_bytes, u = 2^-(8n-1).
 * Above 1, atan t = pi/2 - atan(1/t).
 * At n = 12, t up to 1 is moved by the nearest sixteenth c = k/16: atan t = atan c + atan u with
 * u = (t - c) / (1 + t c), |u| <= 1/32 (t - c is exact), and atan u = u - u^3/3 + ... - u^19/19
 * by Horner's rule (the omitted terms below 2^-100 of u). atan c comes from the table. Error:
 * u within 2^-93 (the quotient, the product and the sum), atan u within 2^-94 more (Horner's
 * rule and the product), atan c within 2^-96, and |atan u| at most |a|: below 2^-92 (8 u) of
 * the result, also after pi/2 - atan(1/t) (at least pi/4 against 1/t's 2^-93).
 * Longer, without the table: t is halved as an angle, atan t = 2 atan(t / (1 + sqrt(1 + t^2))),
 * at most five times until t < 2^-5, and atan t = t - t^3/3 + ... summed as the leading term
 * and a correction until a term lies 8n + 2 places below t (wide_series_done; at most 20 terms
 * up to n = 24). Each halving is within 7.8 u (t^2 weighing 1/2 in 1 + t^2, the root's 4 u and
 * half the sum's, the root weighing 0.59 in 1 + the root, the quotient's 4 u), a relative error
 * that no later step enlarges; the series adds 1.01 u: atan within 40 u below 1, 47 u after
 * pi/2 - atan(1/t) (its 4 u quotient, pi/2 and the difference), and the angle of a point within
 * 50 u (its quotient, and pi - a). */
#include "functions/circular/circular.h"
#include "platform/compiler.h"

#include <string.h>

namespace real10 {

/* a = atan t for 0 < t <= 1 at a length beyond WIDE_BYTES. */
static REAL10_NOINLINE void atan_long(const Wide* t, Wide* a) {
    Wide x, w;
    x = *t;
    int32_t halvings = 0;
    while (x.e >= -5 && halvings < 8) {
        wide_mul(&x, &x, &w);
        wide_add_int(&w, 1);
        wide_sqrt(&w, &w);
        wide_add_int(&w, 1);
        wide_div(&x, &w, &x);
        halvings++;
    }
    Wide x2, p, c;
    wide_mul(&x, &x, &x2);
    p = x;
    wide_zero(&c);
    for (uint8_t k = 1; k <= WIDE_SERIES_TERMS; k++) {
        wide_mul(&p, &x2, &p);
        wide_neg(&p);
        w = p;
        wide_div_small(&w, (uint8_t)(2 * k + 1));
        wide_add(&c, &w, &c);
        if (wide_series_done(&x, &w)) break;
    }
    wide_add(&x, &c, a);
    a->e += halvings;
}

static void atan_unit(const Wide* t, Wide* a) {
    if (wide_is_zero(t)) { /* its exponent may hold anything */
        wide_zero(a);
        return;
    }
    if (circular_long()) {
        atan_long(t, a);
        return;
    }
    uint8_t k = 0;
    if (t->e >= 0) { /* t = 1, or above it through garbage slots: keep the index in the table */
        k = 16;
    } else if (t->e > -6) {
        uint16_t top = (uint16_t)((t->m[WIDE_MAX_BYTES - 1] << 8) | t->m[WIDE_MAX_BYTES - 2]);
        k = (uint8_t)(((top >> (10 - t->e)) + 1) >> 1);
    }
    Wide c, u;
    wide_from_int32(k, &c);
    c.e -= 4;
    wide_sub(t, &c, &u);
    wide_mul(t, &c, &c);
    wide_add_int(&c, 1);
    wide_div(&u, &c, &u);

    wide_mul(&u, &u, &c);
    wide_polynomial(atan_coefficients, ATAN_TERMS, &c, a);
    wide_mul(a, &u, a);
    wide_from_rom(&atan_sixteenths[k], &c);
    wide_add(&c, a, a);
}

void wide_atan(const Wide* t, Wide* a) {
    Wide x, h;
    memcpy(&x, t, sizeof x);
    uint8_t sign = x.sign;
    x.sign = 0;
    wide_from_int32(1, &h);
    bool inverted = wide_cmp_magnitude(&x, &h) > 0;
    if (inverted) wide_div(&h, &x, &x);
    atan_unit(&x, a);
    if (inverted) {
        wide_half_pi(&h);
        wide_sub(&h, a, a);
    }
    a->sign = sign;
}

void wide_atan2(const Wide* y, const Wide* x, Wide* a) {
    if (wide_is_zero(x) && wide_is_zero(y)) {
        wide_zero(a);
        return;
    }
    uint8_t x_sign = x->sign, y_sign = y->sign;
    Wide ax, ay;
    memcpy(&ax, x, sizeof ax);
    memcpy(&ay, y, sizeof ay);
    ax.sign = ay.sign = 0;
    bool steep = wide_cmp_magnitude(&ay, &ax) > 0;
    if (steep)
        wide_div(&ax, &ay, a);
    else
        wide_div(&ay, &ax, a);
    atan_unit(a, a);
    wide_half_pi(&ax);
    if (steep) wide_sub(&ax, a, a);
    if (x_sign) {
        ax.e++;
        wide_sub(&ax, a, a);
    }
    a->sign = wide_is_zero(a) ? 0 : y_sign;
}

} // namespace real10
