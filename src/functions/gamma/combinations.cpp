/* nPr = n (n - 1) ... (n - r + 1) and nCr = nPr / r! for integers 0 <= r <= n, in extra
 * precision, rounded once, so exact whenever the result is a Real.
 *
 * nCr runs over the smaller of r and n - r, call it k: c = c (n - k + i) / i for i = 1..k,
 * an integer after every step. Up to k = 255 the steps run as they stand (byte divisors);
 * beyond, for n below 2^20, both come from ln Gamma: e^(ln Gamma(n + 1) - ln Gamma(k + 1) -
 * ln Gamma(n - k + 1)) (the differences keep an absolute error below 2^-70); for larger n
 * the steps go on with Wide quotients and stop as soon as the product passes the largest
 * magnitude (at most a few thousand steps). nPr likewise with the factors n - i.
 *
 * r > n (integers): 0. A negative or non-integer n or r: the range error and 0. Overflow:
 * the largest magnitude and the range error. Measured: exact on every case that fits 64
 * bits (tests/functions/powers_test.cpp), within 1 ulp elsewhere. With c_stirling[11] not
 * filled yet the range error is set and result is left unchanged. */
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

static void combine(const Real* n, const Real* r, bool choose, Real* result) {
    if (real_unfilled(&c_stirling[11])) return;
    if (!integer_pair(n, r, result)) return;
    Wide p, k, base;
    wide_from_real(n, &p);
    wide_from_real(r, &k);
    wide_sub(&p, &k, &base);
    if (choose && wide_cmp_magnitude(&base, &k) < 0) { /* the smaller of r and n - r */
        Wide t = base;
        base = k;
        k = t;
    }
    uint16_t steps = count_of(&k);
    if (steps > BYTE_STEPS && p.e < GAMMA_BELOW_EXPONENT) {
        through_gamma(&base, &k, choose, &p);
    } else {
        in_steps(&base, steps, choose, &p);
    }
    wide_to_real(&p, result);
}

void real_npr(const Real* n, const Real* r, Real* result) {
    combine(n, r, false, result);
}

void real_ncr(const Real* n, const Real* r, Real* result) {
    combine(n, r, true, result);
}
