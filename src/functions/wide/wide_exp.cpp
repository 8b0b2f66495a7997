/* e^t and e^t - 1 in extra precision, at the working length of n bytes; U = 2^-(8n-1) below.
 * t = k ln 2 + r with k the integer nearest t / ln 2 (from the Real quotient; any k off by one
 * only widens r a little) and r = t - k ln 2 in Wide arithmetic with ln 2 truncated to 8n bits,
 * |r| <= 0.35 or a little more. The Taylor series s = e^(r/16) - 1 = r/16 + (r/16)^2/2! + ... is
 * summed without its 1 until a term falls 8n + 2 binary places below the sum
 * (wide_series_done; at most n + 1 sums after the first term: 13 at twelve bytes, 22 at 24;
 * bound 80), then squared up four times as s (2 + s) = 2 s + s^2, which keeps the form
 * e^x - 1; e^t = 2^k (1 + s), written into the Wide exponent, and e^t - 1 = s for k = 0,
 * 2^k (1 + s) - 1 otherwise. Error: each sum truncates by at most 1.02U of s and the terms'
 * own truncations add 0.03U, the four squarings raise that by 1.17 and add 1.2U each: s,
 * e^t - 1 for k = 0 (where r = t exactly), is within (1.19 (n + 1) + 5.6) U, below
 * (4n + 16) 2^-8n (2^-90 at twelve bytes). 1 + s weighs that by |s| / (1 + s) <= 0.42 and
 * truncates once more: (n + 6) 2^-8n. The reduction's k ln 2 (ln 2 to 0.73U, the product to
 * U: k has 24 bits) and the difference (U of r) move r by under 1.73U (|t| + 0.35) + 0.35U,
 * a relative error of e^t as large: e^t within (n + 20) 2^-8n + |t| 2^-(8n-2) (2^-91 +
 * |t| 2^-94 at twelve bytes). 2^k (1 + s) - 1 multiplies that by e^t / |e^t - 1| and
 * truncates once more. */
#include "functions/elementary.h"
#include "functions/elementary/series.h"
#include "functions/wide/wide_exp_ln.h"
#include "number/decimal_tables.h"
#include "platform/compiler.h"

#include <string.h>

namespace real10 {

/* The integer nearest x, saturated to +-2^24 (only slots holding garbage reach it). */
static int32_t nearest_int32(const Real* x) {
    Real half;
    real_copy(c_round_at(0, &half), &half);
    if (real_sign(x)) real_neg(&half);
    Real y;
    real_add(x, &half, &y);
    int16_t e = (int16_t)(real_exponent(&y) - 0x8000u);
    if (real_is_zero(&y) || e < 0) return 0;
    if (e > 23) return real_sign(&y) ? -0x1000000 : 0x1000000;
    uint32_t v = (uint32_t)y.b[7] << 24 | (uint32_t)y.b[6] << 16 | (uint32_t)y.b[5] << 8 | y.b[4];
    v = (v | 0x80000000u) >> (31 - e);
    return real_sign(&y) ? -(int32_t)v : (int32_t)v;
}

/* r = t - k ln 2 for the k nearest t / ln 2, r not t; its own frame, off the stack of the
 * series. */
static REAL10_NOINLINE void reduce(const Wide* t, Wide* r, int32_t* k) {
    Real tr;
    wide_to_real(t, &tr);
    real_mul(&tr, &c_inv_ln2, &tr);
    *k = nearest_int32(&tr);

    Wide kw;
    wide_from_int32(*k, &kw);
    wide_ln2(r);
    wide_mul(&kw, r, &kw);
    wide_sub(t, &kw, r);
}

/* e^t = 2^k (1 + s); false when |t| >= 2^16. */
static bool exp_parts(const Wide* t, Wide* s, int32_t* k) {
    if (!wide_is_zero(t) && t->e >= 16) return false;
    Wide r, p;
    reduce(t, &r, k);

    r.e -= 4;
    p = r;
    *s = r;
    for (uint8_t j = 2; j < WIDE_SERIES_TERMS; j++) {
        wide_mul(&p, &r, &p);
        wide_div_small(&p, j);
        wide_add(s, &p, s);
        if (wide_series_done(s, &p)) break;
    }

    for (uint8_t i = 0; i < 4; i++) { /* s (2 + s) = 2 s + s^2 */
        wide_mul(s, s, &p);
        s->e++;
        wide_add(s, &p, s);
    }
    return true;
}

static void beyond_range(uint8_t negative, Wide* r) {
    wide_from_int32(1, r);
    r->e = negative ? -0x1000000 : 0x1000000;
}

/* r = e^t, or e^t - 1 when minus_one. */
static void exp_value(const Wide* t, Wide* r, bool minus_one) {
    Wide s;
    int32_t k;
    uint8_t negative = t->sign;
    if (!exp_parts(t, &s, &k)) {
        beyond_range(negative, r);
        if (minus_one && negative) wide_from_int32(-1, r);
        return;
    }
    *r = s;
    if (minus_one && k == 0) return;
    wide_add_int(r, 1);
    r->e += k;
    if (minus_one) wide_add_int(r, -1);
}

void wide_exp(const Wide* t, Wide* r) {
    exp_value(t, r, false);
}

void wide_expm1(const Wide* t, Wide* r) {
    exp_value(t, r, true);
}

} // namespace real10
