// Fuzz target for the elementary functions, the square root, the powers, the circular and the
// hyperbolic functions. Input: the argument (10 bytes), the error state before each call (one
// byte, taken modulo 3), a second operand for pow and root and the second coordinate of the
// polar conversions (10 bytes) and g_angle for the circular functions (one byte); shorter
// inputs are padded with zeros. Each of
// real_ln, real_exp, real_sqrt and real_asin runs on the argument and must end (libFuzzer's
// -timeout catches a hang), keep g_error at 0, 1 or 2 by the range-error rule, give ten zero
// bytes for any zero it computes, and stay within an error bound derived from its method
// against MPFR:
//   ln:   2^-59 for the series, (|n| + 1) * 2^-62 for n * ln 2 with n the binary exponent
//         (c_ln2 is within one unit of ln 2), and 2^-61 relative for the final sum;
//   exp:  2^-58 relative for the series and the product, plus |x| * 2^-61 for the rounding of
//         the remainder x - k ln 2; saturation and underflow are accepted next to the bounds;
//   sqrt: the ln bound, halved, carried through exp as a relative error, plus exp's bound;
//   asin: 2^-54 relative where the series runs on the argument itself (|x| <= 0.75); the
//         reflected branch and |x| >= 1 are checked only to stay within pi/2;
//   log10, exp10, ln1p, expm1: 2 ulps (2^-62 relative) wherever the true result is a normal
//         Real, the range error exactly outside the domain; saturation and underflow are
//         accepted where the true result lies within 2^-60 of the end of the range;
//   gamma, factorial: 4 ulps (2^-61) by the same rules, the poles with the range error and
//         the largest magnitude; lngamma for x > 0: 4 ulps or 2^-70 absolute (next to its
//         zeros at 1 and 2), saturation beyond the largest magnitude;
//   ncr, npr: on integers up to 3000 against GMP's exact counts, 2 ulps and the range rules;
//   pow, root: the same on y^x and y^(1/x) (of |y| with the range error where y < 0 has no
//         real power), both operands from the input;
//   square_root: exactly MPFR's root of |x| rounded to 64 bits;
//   the circular and hyperbolic functions: see circular_checks.cpp and hyperbolic_checks.cpp.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gmp.h>

#include "circular_checks.h"
#include "functions/elementary.h"
#include "functions/powers.h"
#include "harness.h"

namespace {

struct Input {
    Real x;
    Real y;
    uint8_t error;
    const uint8_t* data;
    size_t size;

    void require(bool ok, const char* what, const Real& got) const {
        if (ok) return;
        std::fprintf(stderr, "result:");
        for (uint8_t byte : got.b) std::fprintf(stderr, " %02X", byte);
        std::fprintf(stderr, "  g_error %u (before: %u)\n", g_error, error);
        fuzz_fail(what, data, size);
    }

    uint8_t after_range_error() const {
        return error == 2 ? 2 : 1;
    }
};

bool within(const Real& got, const mpfr_t want, double absolute, double relative) {
    Big v, err, bound;
    to_mpfr(got, v);
    mpfr_sub(err, v, want, MPFR_RNDA);
    mpfr_abs(err, err, MPFR_RNDU);
    mpfr_abs(bound, want, MPFR_RNDU);
    mpfr_mul_d(bound, bound, relative, MPFR_RNDU);
    mpfr_add_d(bound, bound, absolute, MPFR_RNDU);
    return mpfr_cmp(err, bound) <= 0;
}

long binary_exponent(const Real& x) {
    return long(real_exponent(&x)) - 0x8000;
}

double ln_bound(const Real& x, const mpfr_t ln_value) {
    long n = binary_exponent(x);
    if (n < 0) n = -n;
    return 0x1p-59 + double(n + 1) * 0x1p-62 + 0x1p-61 * std::fabs(mpfr_get_d(ln_value, MPFR_RNDN));
}

double exp_bound(double argument) {
    return 0x1p-58 + std::fabs(argument) * 0x1p-61;
}

void check_ln(const Input& in) {
    Real got = in.x;
    g_error = in.error;
    real_ln(&got);
    bool zero = real_exponent(&in.x) == 0;
    bool negative = real_sign(&in.x) == 1;
    in.require(g_error == (zero || negative ? in.after_range_error() : in.error),
               "real_ln: wrong g_error", got);
    if (zero) {
        in.require(got == R("FF FF FF FF FF FF FF FF FF FF"), "real_ln(0) is not -largest", got);
        return;
    }
    in.require(real_exponent(&got) != 0 || is_clean_zero(got), "real_ln: unclean zero", got);
    Big want;
    to_mpfr(in.x, want);
    mpfr_abs(want, want, MPFR_RNDN);
    mpfr_log(want, want, MPFR_RNDN);
    in.require(within(got, want, ln_bound(in.x, want), 0), "real_ln: outside the bound", got);
}

void check_exp(const Input& in) {
    Real got = in.x;
    g_error = in.error;
    real_exp(&got);
    in.require(g_error == in.error || g_error == in.after_range_error(), "real_exp: wrong g_error",
               got);
    in.require(real_sign(&got) == 0, "real_exp: negative result", got);
    in.require(real_exponent(&got) != 0 || is_clean_zero(got), "real_exp: unclean zero", got);

    Big want, limit;
    to_mpfr(in.x, want);
    double argument = mpfr_get_d(want, MPFR_RNDN);
    if (argument > 30000) argument = 30000;
    if (argument < -30000) argument = -30000;
    double bound = exp_bound(argument);
    mpfr_exp(want, want, MPFR_RNDN);

    set_largest(limit);
    widen(limit, limit, -bound);
    if (mpfr_cmp(want, limit) > 0) {
        if (got == R("FF FF FF FF FF FF FF FF FF 7F")) return;
    } else {
        in.require(g_error == in.error, "real_exp: range error below the largest magnitude", got);
    }
    set_smallest(limit);
    widen(limit, limit, bound);
    if (mpfr_cmp(want, limit) < 0 && is_clean_zero(got)) return;
    in.require(within(got, want, 0, bound), "real_exp: outside the bound", got);
}

void check_sqrt(const Input& in) {
    g_x = in.x;
    g_error = in.error;
    real_sqrt();
    const Real got = g_x;
    bool zero = real_exponent(&in.x) == 0;
    bool negative = !zero && real_sign(&in.x) == 1;
    in.require(g_error == (negative ? in.after_range_error() : in.error),
               "real_sqrt: wrong g_error", got);
    if (zero) {
        in.require(is_clean_zero(got), "real_sqrt(0) is not ten zero bytes", got);
        return;
    }
    in.require(real_sign(&got) == 0, "real_sqrt: negative result", got);
    Big want, ln_value;
    to_mpfr(in.x, want);
    mpfr_abs(want, want, MPFR_RNDN);
    mpfr_log(ln_value, want, MPFR_RNDN);
    mpfr_sqrt(want, want, MPFR_RNDN);
    double half_ln = mpfr_get_d(ln_value, MPFR_RNDN) / 2;
    double bound = ln_bound(in.x, ln_value) / 2 * 1.01 + exp_bound(half_ln);
    in.require(within(got, want, 0, bound), "real_sqrt: outside the bound", got);
}

void check_asin(const Input& in) {
    g_x = in.x;
    g_error = in.error;
    real_asin();
    const Real got = g_x;
    if (real_exponent(&in.x) == 0) {
        in.require(got == in.x && g_error == in.error, "real_asin(0) changed g_x", got);
        return;
    }
    Big magnitude, want, half_pi;
    to_mpfr(in.x, magnitude);
    mpfr_abs(magnitude, magnitude, MPFR_RNDN);
    bool above_one = mpfr_cmp_ui(magnitude, 1) > 0;
    in.require(g_error == (above_one ? in.after_range_error() : in.error),
               "real_asin: wrong g_error", got);
    in.require(real_exponent(&got) != 0 || is_clean_zero(got), "real_asin: unclean zero", got);

    mpfr_const_pi(half_pi, MPFR_RNDU);
    mpfr_div_2ui(half_pi, half_pi, 1, MPFR_RNDU);
    widen(half_pi, half_pi, 0x1p-58);
    Big v;
    to_mpfr(got, v);
    mpfr_abs(v, v, MPFR_RNDN);
    in.require(mpfr_cmp(v, half_pi) <= 0, "real_asin: result beyond pi/2", got);
    in.require(real_sign(&got) == real_sign(&in.x) || real_exponent(&got) == 0,
               "real_asin: sign differs from the argument's", got);
    if (mpfr_cmp_d(magnitude, 0.75) > 0) return;

    to_mpfr(in.x, want);
    mpfr_asin(want, want, MPFR_RNDN);
    in.require(within(got, want, 0, 0x1p-54), "real_asin: outside the bound", got);
}

void check_square_root(const Input& in) {
    Real got = in.x;
    g_error = in.error;
    real_square_root(&got);
    bool zero = real_exponent(&in.x) == 0;
    bool negative = !zero && real_sign(&in.x) == 1;
    in.require(g_error == (negative ? in.after_range_error() : in.error),
               "real_square_root: wrong g_error", got);
    if (zero) {
        in.require(is_clean_zero(got), "real_square_root(0) is not ten zero bytes", got);
        return;
    }
    mpfr_t want;
    mpfr_init2(want, 64);
    to_mpfr(in.x, want);
    mpfr_abs(want, want, MPFR_RNDN);
    mpfr_sqrt(want, want, MPFR_RNDN);
    const Real rounded = from_mpfr(want);
    mpfr_clear(want);
    in.require(got == rounded, "real_square_root: not the correctly rounded root", got);
}

using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// Accepts the result of a power whose exact value is want: within 2^-62 where that is a normal
// Real, saturated or zero next to the ends of the range. True where want is a normal Real.
bool check_in_range(const Input& in, const char* name, const Real& got, const mpfr_t want,
                    double bound = 0x1p-62) {
    if (mpfr_zero_p(want)) {
        in.require(is_clean_zero(got), name, got);
        return false;
    }
    Big magnitude, limit;
    mpfr_abs(magnitude, want, MPFR_RNDN);
    set_largest(limit);
    widen(limit, limit, -0x1p-60);
    bool beyond = mpfr_cmp(magnitude, limit) > 0;
    set_smallest(limit);
    widen(limit, limit, 0x1p-60);
    bool below = mpfr_cmp(magnitude, limit) < 0;
    bool saturated = (beyond && is_largest(got)) || (below && is_clean_zero(got));
    in.require(saturated || within(got, want, 0, bound), name, got);
    return !beyond && !below;
}

// One of log10, exp10, ln1p, expm1. outside: the argument lies outside the domain, where the
// function of |x| (log10) or of |1 + x| (ln1p) is taken with the range error.
void check_power(const Input& in, const char* name, void (*f)(Real*), MpfrUnary g, bool outside,
                 bool of_magnitude, double bound = 0x1p-62) {
    Real got = in.x;
    g_error = in.error;
    f(&got);
    in.require(real_exponent(&got) != 0 || is_clean_zero(got), name, got);

    Big want;
    to_mpfr(in.x, want);
    if (of_magnitude) mpfr_abs(want, want, MPFR_RNDN);
    g(want, want, MPFR_RNDN);
    if (mpfr_zero_p(want)) {
        in.require(is_clean_zero(got), name, got);
        return;
    }
    if (!mpfr_regular_p(want)) {
        in.require(g_error == in.after_range_error() && is_largest(got), name, got);
        return;
    }
    if (check_in_range(in, name, got, want, bound))
        in.require(g_error == (outside ? in.after_range_error() : in.error), name, got);
}

void check_pow_and_root(const Input& in) {
    if (real_is_zero(&in.x) || real_is_zero(&in.y)) return; /* the table tests cover these */
    for (bool root : {false, true}) {
        const char* name = root ? "real_root" : "real_pow";
        Real got;
        g_error = in.error;
        (root ? real_root : real_pow)(&in.y, &in.x, &got);
        in.require(real_exponent(&got) != 0 || is_clean_zero(got), name, got);

        Big y, x, half, want;
        to_mpfr(in.y, y);
        to_mpfr(in.x, x);
        mpfr_div_2ui(half, x, 1, MPFR_RNDN);
        bool odd = mpfr_integer_p(x) && !mpfr_integer_p(half);
        bool allowed = root ? odd : mpfr_integer_p(x) != 0;
        bool negative = real_sign(&in.y) == 1;
        if (root) mpfr_ui_div(x, 1, x, MPFR_RNDN);
        mpfr_abs(y, y, MPFR_RNDN);
        mpfr_pow(want, y, x, MPFR_RNDN);
        if (negative && odd) mpfr_neg(want, want, MPFR_RNDN);
        bool normal = check_in_range(in, name, got, want);
        if (negative && !allowed) {
            in.require(g_error == in.after_range_error(), name, got);
        } else if (normal) {
            in.require(g_error == in.error, name, got);
        }
    }
}

int ln_abs_gamma(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
    int sign;
    return mpfr_lgamma(r, &sign, x, rnd);
}

int factorial(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
    Big y;
    mpfr_add_ui(y, x, 1, MPFR_RNDN);
    return mpfr_gamma(r, y, rnd);
}

void check_gamma(const Input& in) {
    check_power(in, "real_gamma", real_gamma, mpfr_gamma, false, false, 0x1p-61);
    check_power(in, "real_factorial", real_factorial, factorial, false, false, 0x1p-61);
    if (real_is_zero(&in.x) || real_sign(&in.x)) return;
    /* x > 0: 4 ulps, or 2^-70 absolute next to the zeros at 1 and 2 */
    Real got = in.x;
    g_error = in.error;
    real_lngamma(&got);
    Big want;
    to_mpfr(in.x, want);
    ln_abs_gamma(want, want, MPFR_RNDN);
    bool saturated = is_largest(got) && g_error == in.after_range_error();
    in.require(saturated || within(got, want, 0x1p-70, 0x1p-61), "real_lngamma", got);
}

// nCr and nPr of two integers below 2^16 against GMP: exact where the count is a Real, within
// 2 ulps otherwise; for other operands only a clean result.
void check_combinations(const Input& in) {
    for (bool choose : {true, false}) {
        const char* name = choose ? "real_ncr" : "real_npr";
        Real got;
        g_error = in.error;
        (choose ? real_ncr : real_npr)(&in.x, &in.y, &got);
        in.require(real_exponent(&got) != 0 || is_clean_zero(got), name, got);
        Big n, r;
        to_mpfr(in.x, n);
        to_mpfr(in.y, r);
        if (!mpfr_integer_p(n) || !mpfr_integer_p(r) || real_sign(&in.x) || real_sign(&in.y) ||
            mpfr_cmp_ui(n, 3000) > 0 || mpfr_cmp(r, n) > 0)
            continue;
        unsigned long nu = mpfr_get_ui(n, MPFR_RNDN), ru = mpfr_get_ui(r, MPFR_RNDN);
        mpz_t z;
        mpz_init(z);
        if (choose) {
            mpz_bin_uiui(z, nu, ru);
        } else {
            mpz_set_ui(z, 1);
            for (unsigned long i = nu - ru + 1; i <= nu; i++) mpz_mul_ui(z, z, i);
        }
        mpfr_t want;
        mpfr_init2(want, 40000);
        mpfr_set_z(want, z, MPFR_RNDN);
        mpz_clear(z);
        check_in_range(in, name, got, want);
        mpfr_clear(want);
    }
}

void check_powers(const Input& in) {
    bool nonpositive = real_exponent(&in.x) == 0 || real_sign(&in.x) == 1;
    Big x;
    to_mpfr(in.x, x);
    bool below_minus_one = mpfr_cmp_si(x, -1) <= 0;
    check_power(in, "real_log10", real_log10, mpfr_log10, nonpositive, true);
    check_power(in, "real_exp10", real_exp10, mpfr_exp10, false, false);
    check_power(in, "real_expm1", real_expm1, mpfr_expm1, false, false);
    if (below_minus_one) return; /* ln |1 + x| has its own table test */
    check_power(in, "real_ln1p", real_ln1p, mpfr_log1p, false, false);
}

} // namespace

void FuzzCase::fail(const char* what, const Real& got) const {
    std::fprintf(stderr, "result:");
    for (uint8_t byte : got.b) std::fprintf(stderr, " %02X", byte);
    std::fprintf(stderr, "  g_error %u (before: %u), g_angle %u\n", g_error, error, angle);
    fuzz_fail(what, data, size);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_init();
    uint8_t bytes[22] = {};
    if (size > 0) std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const Input in{fuzz_real(bytes), fuzz_real(bytes + 11), uint8_t(bytes[10] % 3), data, size};
    check_ln(in);
    check_exp(in);
    check_sqrt(in);
    check_asin(in);
    check_square_root(in);
    check_powers(in);
    check_pow_and_root(in);
    check_gamma(in);
    check_combinations(in);
    const FuzzCase both{in.x, in.error, bytes[21], fuzz_real(bytes + 11), data, size};
    check_circular(both);
    check_hyperbolic(both);
    return 0;
}
