/* sin(pi x) in extra precision for the reflection of Gamma. x = m + f with m the nearest
 * integer and |f| <= 1/2 (exact), sin(pi x) = (-1)^m sin(pi f), and sin y for y = pi f,
 * |y| <= pi/2, by its Taylor series y - y^3/3! + y^5/5! - ... until a term falls 98 binary
 * places below the sum (wide_series_done; at most 16 terms, bound 40). An integer x gives exactly
 * zero. */
#include "functions/gamma/wide_gamma.h"
#include "functions/wide/wide_exp_ln.h"

namespace real10 {

/* The integer nearest w and its parity, |w| < 2^31: f = w - m, odd = m & 1. */
static void split(const Wide* w, Wide* f, uint8_t* odd) {
    Wide m = *w;
    *odd = 0;
    if (m.e < 0) {
        wide_zero(&m);
    } else {
        uint8_t* bits = m.m + (WIDE_MAX_BYTES - wide_bytes); /* the significand's 8n */
        int32_t drop = 8 * (int32_t)wide_bytes - 1 - m.e;   /* its fraction bits */
        for (int32_t bit = 0; bit < drop; bit++) bits[bit / 8] &= (uint8_t)~(1u << (bit % 8));
        if (drop >= 0) *odd = (bits[drop / 8] >> (drop % 8)) & 1;
    }
    wide_sub(w, &m, f);
    if (!wide_is_zero(f) && f->e >= -1) { /* |f| >= 1/2: the other neighbour */
        Wide one;
        wide_from_int32(f->sign ? -1 : 1, &one);
        wide_sub(f, &one, f);
        *odd ^= 1;
    }
}

void wide_sin_pi(const Wide* x, Wide* r) {
    Wide f;
    uint8_t odd;
    split(x, &f, &odd);
    if (wide_is_zero(&f)) {
        wide_zero(r);
        return;
    }

    Wide y, q, p;
    wide_pi(&y);
    wide_mul(&y, &f, &y);
    wide_mul(&y, &y, &q);
    p = y;
    *r = y;
    for (uint8_t d = 2; d < 2 * WIDE_SERIES_TERMS; d = (uint8_t)(d + 2)) {
        wide_mul(&p, &q, &p);
        wide_div_small(&p, d);
        wide_div_small(&p, (uint8_t)(d + 1));
        wide_neg(&p);
        wide_add(r, &p, r);
        if (wide_series_done(r, &p)) break;
    }
    if (odd) wide_neg(r);
}

} // namespace real10
