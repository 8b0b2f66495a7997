/* nPr = n (n - 1) ... (n - r + 1) and nCr = nPr / r! for integers 0 <= r <= n, in extra
 * precision, correctly rounded (wide_round_correctly), exact whenever the result is a Real.
 *
 * nCr runs over the smaller of r and n - r, call it k: c = c (n - k + i) / i for i = 1..k,
 * an integer after every step. Up to k = 255 the steps run as they stand (byte divisors);
 * beyond, for n below 2^20, both come from ln Gamma: e^(ln Gamma(n + 1) - ln Gamma(k + 1) -
 * ln Gamma(n - k + 1)) (the differences keep an absolute error below 2^-70); for larger n
 * the steps go on with Wide quotients and stop as soon as the product passes the largest
 * magnitude (at most a few thousand steps). nPr likewise with the factors n - i.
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
 * longest length alone). The bound is read from r rather than from the steps (at least k, as
 * r >= k); with r above 255 and n below 2^20 it is the ln Gamma one, which covers the steps of
 * a k = n - r below 256 as well.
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

enum { BYTE_STEPS = 255, GAMMA_BELOW_EXPONENT = 20, PAST_LARGEST = 0x8000 };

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

/* p = e^(ln (base + k)! - ln base! [- ln k!]). */
static REAL10_NOINLINE void through_gamma(const Wide* base, const Wide* k, bool dividing, Wide* p) {
    wide_zero(p);
    add_ln_factorial(base, k, 0, p);
    add_ln_factorial(base, nullptr, 1, p);
    if (dividing) add_ln_factorial(k, nullptr, 1, p);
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
 * p has passed the largest magnitude. */
static REAL10_NOINLINE void in_steps(const Wide* base, uint16_t steps, bool dividing, Wide* p) {
    Wide factor, i;
    wide_from_int32(1, p);
    wide_zero(&i);
    for (uint16_t s = 1; s <= steps && p->e < PAST_LARGEST; s++) {
        wide_from_int32(s, &i);
        wide_add(base, &i, &factor);
        wide_mul(p, &factor, p);
        if (!dividing) continue;
        if (s <= BYTE_STEPS) {
            wide_div_small(p, (uint8_t)s);
        } else {
            wide_div(p, &i, p);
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
