/* ln x and ln(1 + w) in extra precision, at the working length of n bytes; U = 2^-(8n-1)
 * below. x = 2^j m with 0.75 <= m < 1.5, and with f = m - 1 (exact) ln m = 2 (u + u^3/3 +
 * u^5/5 + ...) at u = f / (2 + f), |u| <= 0.2, summed until a term falls 8n + 2 binary places
 * below the sum (wide_series_done; at most 21 terms at twelve bytes, 41 at 24; bound 80);
 * ln x = j ln 2 + ln m with ln 2 truncated to 8n bits. ln(1 + w) for -0.25 <= w < 0.5 runs
 * the same series on w itself, u = w / (2 + w), so a tiny w keeps every digit and 1 + w is
 * never formed. Error: u is within 2.5U below and 3U above (2 + f truncated, the quotient),
 * which the series carries to ln m times 1.04; the terms all have u's sign, their truncations
 * take below 0.05U, and each sum truncates by one unit of the partial sum's last place,
 * together at most 1.4n U of ln m: ln m within (1.4n + 3.2) U. j ln 2 is low by at most 2U
 * (ln 2 and the product), the sum truncates by U: at its worst, j = -1 and m next to 1.5,
 * where ln x is near -0.288 and ln m 1.41 times as large but the errors of j ln 2 and ln m
 * work against each other, within (1.5n + 4.5) U; ln(1 + w) for w beyond the series forms
 * 1 + w first (truncated by 0.67U of it, 2.4U of the result). Below (4n + 16) 2^-8n of the
 * result (2^-90 at twelve bytes). */
#include "functions/wide/wide_exp_ln.h"
#include "platform/compiler.h"

namespace real10 {

/* r = ln((1 + u) / (1 - u)) for u = r on entry, |u| <= 0.2. */
static REAL10_NOINLINE void odd_series(Wide* r) {
    Wide q, p = *r;
    wide_mul(r, r, &q);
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

/* r = f / (2 + f), in a frame of its own. */
static REAL10_NOINLINE void series_argument(const Wide* f, Wide* r) {
    Wide u = *f;
    wide_add_int(&u, 2);
    wide_div(f, &u, r);
}

/* r = ln(1 + f) through u = f / (2 + f). */
static void ln_of_one_plus(const Wide* f, Wide* r) {
    series_argument(f, r);
    odd_series(r);
}

/* r += j ln 2. */
static REAL10_NOINLINE void add_ln2_times(int32_t j, Wide* r) {
    Wide nw, ln2;
    wide_from_int32(j, &nw);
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
    int32_t j = f.e;
    f.e = 0;
    if (f.m[WIDE_MAX_BYTES - 1] >= 0xC0) {
        f.e = -1;
        j++;
    }
    wide_add_int(&f, -1);
    ln_of_one_plus(&f, r);
    if (j != 0) add_ln2_times(j, r);
}

void wide_ln1p(const Wide* w, Wide* r) {
    bool near = wide_is_zero(w) || w->e <= -3 || (w->e == -2 && !w->sign);
    if (near) {
        ln_of_one_plus(w, r);
        return;
    }
    Wide x = *w;
    wide_add_int(&x, 1);
    wide_ln(&x, r);
}

} // namespace real10
