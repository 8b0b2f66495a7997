/* nPr = n (n - 1) ... (n - r + 1) and nCr = nPr / r! for integers 0 <= r <= n, in extra
 * precision, correctly rounded (wide_round_correctly), exact whenever the result is a Real.
 *
 * nCr runs over the smaller of r and n - r, call it k: c = c (n - k + i) / i for i = 1..k,
 * an integer after every step. Up to k = 255 the steps run as they stand (byte divisors);
 * beyond, for n below 2^20, both come from Stirling's formula: nCr = e^t / sqrt(2 pi c)
 * with a = k + 1, b = n - k + 1 and c = n + 1 = a + b - 1 (so that c - 1/2 = (a - 1/2) +
 * (b - 1/2) - 1/2),
 *   t = (a - 1/2) ln(c/a) + (b - 1/2) ln(c/b) + 1 + S(c) - S(a) - S(b),
 * S Stirling's correction (wide_stirling_correction; a, b >= 257), which takes the large
 * terms (x - 1/2) ln x apart before they cancel, and nPr = e^(ln Gamma(n + 1) - ln Gamma(n -
 * r + 1)); for larger n
 * the steps go on with Wide quotients and stop as soon as the product passes the largest
 * magnitude (at most a few thousand steps). nPr likewise with the factors n - i. While the
 * factors are below 46341 they go two at a time, as their product (below 2^31), then the two
 * byte divisors: c (n - k + i) (n - k + i + 1) / i is an integer too, so the partial products
 * stay integers, and a pair takes one product and two quotients where two steps took more.
 *
 * r > n (integers): 0. A negative or non-integer n or r: the range error and 0. Overflow:
 * the largest magnitude and the range error. With c_stirling[11] not filled yet the range
 * error is set and result is left unchanged.
 *
 * Bounds at the length n (N = 8 n): a step's sum, product and quotient are each within
 * 2^(1-N) (a Wide quotient 2^(3-N)), and n - k within 2^(1-N): s steps stay within 7 s 2^(1-N)
 * of the count, 2^(bits(s) + 4) units of its last bit. Through ln Gamma (arguments from 257
 * on, below 2^20 = 2^(e+1)): each ln Gamma within 2^(17.6-N) + 2^(8-N) of itself, each below
 * (n + 1) ln(n + 1) < 2^(e+1) (e + 2), the sums 2^(1-N) and e^ 2^(5-N) + |t| 2^(2-N): a
 * relative error below 2^(19.2-N) + 2^(e + 10.5 + bits(e + 2) - N), 2^(e + 12 + bits(e + 2))
 * units at most (past the first length's 31 bits from n = 2^14 on, where the driver runs the
 * longest length alone). nCr through Stirling's formula: each ratio within 2^(3-N) and its
 * logarithm within 2^(6.81-N) of itself (wide_ln: (4n + 16) 2^-8n), so (a - 1/2) ln(c/a) is
 * within a 2^(3.01-N) + 2^(6.81-N) a ln(c/a) + 2^(1.01-N) of itself, and b's likewise; as
 * a + b = c + 1 <= 2^(e+1) + 2 and a ln(c/a) + b ln(c/b) <= (c + 1) ln(2c / (c + 1)) < (c + 1)
 * ln 2 < 2^(e + 0.48) (concave in a for a fixed sum), the two terms carry below 2^(e + 7.28 -
 * N) + 2^(e + 4.02 - N) + 2^(e + 1.5 - N); the three corrections 3 2^(17.6-N) (rounding.cpp),
 * the five sums of partial sums below 2^(e + 0.48) 5 2^(1-N) = 2^(e + 3.8 - N), e^ 2^(5-N) +
 * |t| 2^(2-N) < 2^(5-N) + 2^(e + 2.48 - N), and the quotient by sqrt(2 pi c) (pi and the
 * product 2^(1-N) each, the root 2^(3-N) and half of theirs, the quotient 2^(3-N)) 2^(4.2-N):
 * a relative error below 2^(19.2-N) + 2^(e + 7.64 - N): below 2^21 units up to n = 2^12
 * (2^19.95 at most), 2^(e + 9) for e = 12 and 13 (2^20.44, 2^21.09), and from e = 14 on,
 * where the first term is below 2^-2.44 of the second, 2^(e + 7.91) < 2^(e + 8) (27 at most).
 * The bound is read from r rather than from the steps (at least k, as r >= k); with r above
 * 255 and n below 2^20 it is the Stirling one, which covers the steps of a k = n - r below 256
 * as well.
 *
 * Exact results and ties are decided by the longest length: by Kummer's theorem the power of
 * 2 in nCr (k >= 2) is at most bits(n), and nCr >= n^2 / 4, so its odd part is at least n / 8:
 * a count whose odd part has at most 65 bits (a Real or a midpoint) has n < 2^68 and
 * nCr < 2^133. For nPr (r >= 2) the power of 2 is that of nCr plus that of r!, the odd part of
 * r! passes 2^65 from r = 26 on, and such an nPr is below 2^(65 + 68 + 22) = 2^155. Every
 * partial product and n - k are then exact at 24 bytes, so the count rounds from its exact
 * value (halfway away from zero); with k = 1 the count is n itself, and above 255 steps no
 * count is a Real or a tie. */
#include "functions/common/integer_kind.h"
#include "functions/gamma/wide_gamma.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"
#include "number/error.h"
#include "platform/compiler.h"

#include <string.h>

using namespace real10;

enum { BYTE_STEPS = 255, GAMMA_BELOW_EXPONENT = 20, PAST_LARGEST = 0x8000, PAIRS_BELOW = 46341 };

/* True when n and r are non-negative integers; otherwise the range error and result 0. With
 * r > n result is 0 too (and false). */
static bool integer_pair(const Real* n, const Real* r, Real* result) {
    bool valid = !real_sign(n) && !real_sign(r) && real_integer_kind(n) != NOT_INTEGER &&
                 real_integer_kind(r) != NOT_INTEGER;
    if (!valid) real_set_error(REAL_REASON_ARGUMENT);
    if (!valid || real_cmp(r, n) > 0) {
        memset(result->b, 0, sizeof result->b);
        return false;
    }
    return true;
}

/* ln Gamma(x + y + 1) (y may be null) added to (sign 0) or taken from (sign 1) t. */
static void add_ln_factorial(const Wide* x, const Wide* y, uint8_t negative, Wide* t) {
    Wide z;
    wide_from_int32(1, &z);
    wide_add(x, &z, &z);
    if (y) wide_add(&z, y, &z);
    wide_lngamma(&z, &z);
    z.sign = negative;
    wide_add(t, &z, t);
}

/* t += (x - 1/2) ln(c/x). */
static REAL10_NOINLINE void add_ratio_term(const Wide* x, const Wide* c, Wide* t) {
    Wide u, h;
    wide_div(c, x, &u);
    wide_ln(&u, &u);
    wide_from_int32(1, &h);
    h.e = -1;
    wide_sub(x, &h, &h);
    wide_mul(&u, &h, &u);
    wide_add(t, &u, t);
}

/* t += S(x) (sign 0) or t -= S(x) (sign 1). */
static REAL10_NOINLINE void add_correction(const Wide* x, uint8_t negative, Wide* t) {
    Wide s;
    wide_stirling_correction(x, &s);
    s.sign = (uint8_t)(s.sign ^ negative);
    wide_add(t, &s, t);
}

/* p = nCr by Stirling's formula, a = k + 1 and b = base + 1 both 257 or more: e^t over
 * sqrt(2 pi c). */
static REAL10_NOINLINE void choose_by_stirling(const Wide* base, const Wide* k, Wide* p) {
    Wide a = *k, b = *base, c, u;
    wide_add_int(&a, 1);
    wide_add_int(&b, 1);
    wide_add(&a, base, &c);
    wide_zero(p);
    add_ratio_term(&a, &c, p);
    add_ratio_term(&b, &c, p);
    wide_add_int(p, 1);
    add_correction(&c, 0, p);
    add_correction(&a, 1, p);
    add_correction(&b, 1, p);
    wide_exp(p, p);
    wide_pi(&u);
    wide_mul(&u, &c, &u);
    u.e++;
    wide_sqrt(&u, &u);
    wide_div(p, &u, p);
}

/* p = e^(ln (base + k)! - ln base!) (nPr), or nCr by Stirling's formula. */
static REAL10_NOINLINE void through_gamma(const Wide* base, const Wide* k, bool dividing, Wide* p) {
    if (dividing) {
        choose_by_stirling(base, k, p);
        return;
    }
    wide_zero(p);
    add_ln_factorial(base, k, 0, p);
    add_ln_factorial(base, nullptr, 1, p);
    wide_exp(p, p);
}

/* The bits of k: the least b with k < 2^b. */
static uint8_t bits_of(uint16_t k) {
    uint8_t b = 0;
    for (; k != 0; k = (uint16_t)(k >> 1)) b++;
    return b;
}

/* The integer k, saturated to 65535. */
static REAL10_NOINLINE uint16_t count_of(const Wide* k) {
    Real kr;
    wide_to_real(k, &kr);
    return real_to_uint16(&kr);
}

/* p = the product over i = 1..steps of (base + i), divided by i when dividing; stops once
 * p has passed the largest magnitude. Two factors at a time while they are below
 * PAIRS_BELOW (with byte divisors when dividing). */
static REAL10_NOINLINE void in_steps(const Wide* base, uint16_t steps, bool dividing, Wide* p) {
    Wide factor, i;
    uint16_t b = count_of(base);
    bool pairs = (uint32_t)b + steps < PAIRS_BELOW && (!dividing || steps <= BYTE_STEPS);
    wide_from_int32(1, p);
    for (uint16_t s = 1; s <= steps && p->e < PAST_LARGEST; s++) {
        bool two = pairs && s < steps;
        int32_t f = (int32_t)(b + s);
        wide_from_int32(s, &i);
        if (pairs) {
            wide_from_int32(two ? f * (f + 1) : f, &factor);
        } else {
            wide_add(base, &i, &factor);
        }
        wide_mul(p, &factor, p);
        if (!dividing) {
            s = (uint16_t)(s + two);
        } else if (s > BYTE_STEPS) {
            wide_div(p, &i, p);
        } else {
            wide_div_small(p, (uint8_t)s);
            if (two) wide_div_small(p, (uint8_t)++s);
        }
    }
}

/* The plan of a count: p = n as a Wide, k the number of steps (the smaller of r and n - r
 * for nCr), base = n - k; true when the count goes through ln Gamma. */
static bool plan(const WideCount* c, Wide* p, Wide* k, Wide* base, uint16_t* steps) {
    wide_from_real(&c->n, p);
    wide_from_real(&c->r, k);
    wide_sub(p, k, base);
    if (c->choose && wide_cmp_magnitude(base, k) < 0) { /* the smaller of r and n - r */
        Wide t = *base;
        *base = *k;
        *k = t;
    }
    *steps = count_of(k);
    return *steps > BYTE_STEPS && p->e < GAMMA_BELOW_EXPONENT;
}

namespace real10 {

void wide_count_of(const void* args, Wide* v) {
    const WideCount* c = static_cast<const WideCount*>(args);
    Wide k, base;
    uint16_t steps;
    if (plan(c, v, &k, &base, &steps)) {
        through_gamma(&base, &k, c->choose, v);
    } else {
        in_steps(&base, steps, c->choose, v);
    }
}

uint8_t wide_count_lost(const WideCount* c) {
    uint16_t r = real_to_uint16(&c->r);
    int16_t e = (int16_t)((int32_t)real_exponent(&c->n) - 0x8000);
    if (r <= (uint16_t)BYTE_STEPS || e >= (int16_t)GAMMA_BELOW_EXPONENT)
        return (uint8_t)(bits_of(r) + 4);
    if (c->choose) return (uint8_t)(e >= 14 ? e + 8 : e >= 12 ? e + 9 : 21);
    return (uint8_t)(e + 12 + bits_of((uint16_t)(e + 2))); /* 8 <= e: n >= r > 255 */
}

} // namespace real10

static void combine(const Real* n, const Real* r, bool choose, Real* result) {
    if (real_unfilled(gamma_guard())) return;
    if (!integer_pair(n, r, result)) return;
    WideCount c;
    real_copy(n, &c.n);
    real_copy(r, &c.r);
    c.choose = choose;
    wide_round_correctly(wide_count_of, &c, wide_count_lost(&c), result);
}

void real_npr(const Real* n, const Real* r, Real* result) {
    combine(n, r, false, result);
}

void real_ncr(const Real* n, const Real* r, Real* result) {
    combine(n, r, true, result);
}
