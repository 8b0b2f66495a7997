/* ln x and ln(1 + w) in extra precision. x = 2^n m with 0.75 <= m < 1.5, and with f = m - 1
 * (exact) ln m = 2 (u + u^3/3 + u^5/5 + ...) at u = f / (2 + f), |u| <= 0.2, summed until a
 * term falls 98 binary places below the sum (wide_series_done; at most 22 terms, bound 40); ln x =
 * n ln 2 + ln m with the 128-bit ln 2. ln(1 + w) for -0.25 <= w < 0.5 runs the same series on w
 * itself, u = w / (2 + w), so a tiny w keeps every digit and 1 + w is never formed. Error
 * below 2^-90 of the result. */
#include "functions/wide/wide_exp_ln.h"
#include "platform/compiler.h"

namespace real10 {

/* w += k, in a frame of its own. */
static REAL10_NOINLINE void add_int(Wide* w, int32_t k) {
    Wide t;
    wide_from_int32(k, &t);
    wide_add(w, &t, w);
}

/* r = ln((1 + u) / (1 - u)) for |u| <= 0.2; r is not u. */
static void odd_series(const Wide* u, Wide* r) {
    Wide q, p = *u;
    *r = *u;
    wide_mul(u, u, &q);
    for (uint8_t d = 3; d < 2 * WIDE_SERIES_TERMS; d = (uint8_t)(d + 2)) {
        Wide t;
        wide_mul(&p, &q, &p);
        t = p;
        wide_div_small(&t, d);
        wide_add(r, &t, r);
        if (wide_series_done(r, &t)) break;
    }
    r->e++;
}

/* r = ln(1 + f) through u = f / (2 + f). */
static void ln_of_one_plus(const Wide* f, Wide* r) {
    Wide u = *f;
    add_int(&u, 2);
    wide_div(f, &u, &u);
    odd_series(&u, r);
}

/* r += n ln 2. */
static REAL10_NOINLINE void add_ln2_times(int32_t n, Wide* r) {
    Wide nw, ln2;
    wide_from_int32(n, &nw);
    wide_ln2(&ln2);
    wide_mul(&nw, &ln2, &nw);
    wide_add(&nw, r, r);
}

void wide_ln(const Wide* x, Wide* r) {
    if (wide_is_zero(x)) {
        wide_zero(r);
        return;
    }
    Wide f = *x;
    f.sign = 0;
    int32_t n = f.e;
    f.e = 0;
    if (f.m[WIDE_BYTES - 1] >= 0xC0) {
        f.e = -1;
        n++;
    }
    add_int(&f, -1);
    ln_of_one_plus(&f, r);
    if (n != 0) add_ln2_times(n, r);
}

void wide_ln1p(const Wide* w, Wide* r) {
    bool near = wide_is_zero(w) || w->e <= -3 || (w->e == -2 && !w->sign);
    if (near) {
        ln_of_one_plus(w, r);
        return;
    }
    Wide x = *w;
    add_int(&x, 1);
    wide_ln(&x, r);
}

} // namespace real10
