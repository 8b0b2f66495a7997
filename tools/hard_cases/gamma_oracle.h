// The gamma family against MPFR, for the hard-case generator and its test: the true value of
// each function at 256 bits (the counts exactly), its Real rounded to nearest with halfway
// cases away from zero, the distance of the true value from the nearest midpoint, and the
// lines of tests/data/hard_cases/cr-gamma.txt ("name a [b] result", each Real as 20 hex
// digits, lowest byte first).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <gmp.h>
#include <mpfr.h>

#include "functions/powers.h"
#include "support/mpfr_real.h"

namespace gamma_oracle {

constexpr mpfr_prec_t kPrecision = 320;

// The functions of the family by name; binary ones take two arguments.
inline bool binary(const std::string& name) {
    return name == "ncr" || name == "npr";
}

inline bool known(const std::string& name) {
    return name == "gamma" || name == "lngamma" || name == "factorial" || binary(name);
}

// The Real k.
inline Real integer_real(uint64_t k) {
    if (k == 0) return Real{};
    mpfr_t v;
    mpfr_init2(v, 64);
    mpfr_set_ui(v, k, MPFR_RNDN);
    Real x = from_mpfr(v);
    mpfr_clear(v);
    return x;
}

// The library's result.
inline Real library(const std::string& name, const Real& a, const Real& b) {
    Real r = a;
    if (name == "gamma") real_gamma(&r);
    if (name == "lngamma") real_lngamma(&r);
    if (name == "factorial") real_factorial(&r);
    if (name == "ncr") real_ncr(&a, &b, &r);
    if (name == "npr") real_npr(&a, &b, &r);
    return r;
}

// z = the integer x (x a non-negative integer Real).
inline void to_mpz(const Real& x, mpz_t z) {
    mpfr_t v;
    mpfr_init2(v, 64);
    to_mpfr(x, v);
    mpfr_get_z(z, v, MPFR_RNDN);
    mpfr_clear(v);
}

// v = the true value at v's precision (the counts exact when v is wide enough); false for a
// count of more than 100000 steps (not generated).
inline bool true_value(const std::string& name, const Real& a, const Real& b, mpfr_t v) {
    mpfr_t x;
    mpfr_init2(x, kPrecision);
    to_mpfr(a, x);
    bool ok = true;
    if (name == "gamma") mpfr_gamma(v, x, MPFR_RNDN);
    if (name == "factorial") {
        mpfr_add_ui(x, x, 1, MPFR_RNDN);
        mpfr_gamma(v, x, MPFR_RNDN);
    }
    if (name == "lngamma") {
        int sign;
        mpfr_lgamma(v, &sign, x, MPFR_RNDN);
    }
    if (binary(name)) {
        mpz_t n, c;
        mpz_inits(n, c, nullptr);
        to_mpz(a, n);
        mpfr_t r;
        mpfr_init2(r, 64);
        to_mpfr(b, r);
        unsigned long k = mpfr_get_ui(r, MPFR_RNDN);
        mpfr_clear(r);
        ok = k <= 100000;
        if (ok && name == "ncr") mpz_bin_ui(c, n, k);
        if (ok && name == "npr") {
            mpz_set_ui(c, 1);
            for (unsigned long i = 0; i < k; i++) {
                mpz_mul(c, c, n);
                mpz_sub_ui(n, n, 1);
            }
        }
        mpfr_set_z(v, c, MPFR_RNDN);
        mpz_clears(n, c, nullptr);
    }
    mpfr_clear(x);
    return ok;
}

// v rounded to 64 bits, halfway away from zero; false when zero or beyond the Real range.
inline bool nearest_away(const mpfr_t v, Real* out) {
    if (mpfr_zero_p(v) || !mpfr_number_p(v)) return false;
    mpfr_t r;
    mpfr_init2(r, 64);
    mpfr_round_nearest_away(mpfr_set, r, v);
    long e = mpfr_get_exp(r) - 1;
    bool ok = e >= 1 - 0x8000 && e <= 0x7FFF;
    if (ok) *out = from_mpfr(r); // exact: r has 64 bits
    mpfr_clear(r);
    return ok;
}

// log2 of the distance of v from the nearest midpoint between two Reals, in ulps of v's
// binade (-1 far from one, -inf on one).
inline double log2_midpoint_distance(const mpfr_t v) {
    mpfr_t u, f;
    mpfr_inits2(mpfr_get_prec(v) + 64, u, f, nullptr);
    mpfr_abs(u, v, MPFR_RNDN);
    mpfr_mul_2si(u, u, 64 - mpfr_get_exp(v), MPFR_RNDN); // [2^63, 2^64): units of an ulp
    mpfr_frac(f, u, MPFR_RNDN);
    mpfr_sub_d(f, f, 0.5, MPFR_RNDN);
    mpfr_abs(f, f, MPFR_RNDN);
    double d = mpfr_zero_p(f) ? -INFINITY : mpfr_get_d(f, MPFR_RNDN);
    mpfr_clears(u, f, nullptr);
    return d == -INFINITY ? d : std::log2(d);
}

// The Real nearest the zero of ln |Gamma| in (-n - 1, -n) next to -n (upper) or to -n - 1,
// for n >= 2 (ln |Gamma(-n - 1/2)| < 0 there, and each half holds one zero), by bisection.
inline Real negative_zero(int n, bool upper) {
    mpfr_t lo, hi, mid, y;
    mpfr_inits2(kPrecision, lo, hi, mid, y, nullptr);
    mpfr_set_si(lo, upper ? -2 * n - 1 : -2 * n - 2, MPFR_RNDN);
    mpfr_set_si(hi, upper ? -2 * n : -2 * n - 1, MPFR_RNDN);
    mpfr_div_2ui(lo, lo, 1, MPFR_RNDN);
    mpfr_div_2ui(hi, hi, 1, MPFR_RNDN); // the half next to the chosen integer, lo < hi
    int sign;
    for (int i = 0; i < 200; i++) {
        mpfr_add(mid, lo, hi, MPFR_RNDN);
        mpfr_div_2ui(mid, mid, 1, MPFR_RNDN);
        mpfr_lgamma(y, &sign, mid, MPFR_RNDN);
        bool below_zero = mpfr_sgn(y) < 0; // the side of the half-integer
        mpfr_set(below_zero == upper ? lo : hi, mid, MPFR_RNDN);
    }
    mpfr_t r;
    mpfr_init2(r, 64);
    mpfr_set(r, lo, MPFR_RNDN);
    Real x = from_mpfr(r);
    mpfr_clears(lo, hi, mid, y, r, nullptr);
    return x;
}

inline std::string hex_of(const Real& x) {
    char s[21];
    for (int i = 0; i < 10; i++) std::snprintf(s + 2 * i, 3, "%02x", x.b[i]);
    return s;
}

inline bool from_hex(const std::string& s, Real* x) {
    if (s.size() != 20) return false;
    for (int i = 0; i < 10; i++)
        x->b[i] = static_cast<uint8_t>(std::stoul(s.substr(2 * i, 2), nullptr, 16));
    return true;
}

} // namespace gamma_oracle
