/*
 * Builds the sampler's entries for four functions, each pairing a routine under test with its MPFR
 * oracle, regions to draw from, an error bound and the functions that place an argument on a plot.
 * Nothing is measured here: the entries hold callables that a search runs later, argument by
 * argument. Bounds are functions of the argument, since the allowed error grows with the exponent
 * or near a point such as 1.
 */
#include <cmath>

#include "functions/elementary.h"
#include "support/accuracy_functions.h"
#include "support/function_calls.h"

// The regions of ln, exp, sqrt and asin. Each region's known arguments are the worst that
// searches with other seeds and budgets found, so that the page's maximum covers them.

namespace {

// The exponent word is e plus 0x8000, so 2^-3 has the word 0x7FFD; above e = 32767 the cast to 16
// bits wraps.
Real power_of_two(int e) {
    return make_real(0, static_cast<uint16_t>(0x8000 + e), false);
}

// The Real after x.
Real after(const Real& x) {
    // between leaves out its upper end, so passing after(x) there keeps x itself in the region.
    return from_ordinal(ordinal(x) + 1);
}

// n ln 2, and the largest x whose exp is a Real, as the nearest Reals.
Real ln2_times(long n) {
    mpfr_t v;
    mpfr_init2(v, kWide);
    mpfr_const_log2(v, MPFR_RNDN);
    mpfr_mul_si(v, v, n, MPFR_RNDN);
    Real x = from_mpfr(v);
    mpfr_clear(v);
    return x;
}

Real exp_limit() {
    mpfr_t v;
    mpfr_init2(v, kWide);
    to_mpfr(make_real(0x7FFFFFFFFFFFFFFF, 0xFFFF, false), v);
    mpfr_log(v, v, MPFR_RNDN);
    Real x = from_mpfr(v);
    mpfr_clear(v);
    return x;
}

// Takes the logarithm at kWide bits and only then rounds to double: x = 1 - 2^-60 converted first
// would become 1, and its logarithm 0.
double abs_ln(const Real& x) {
    mpfr_t v;
    mpfr_init2(v, kWide);
    to_mpfr(x, v);
    mpfr_log(v, v, MPFR_RNDN);
    double d = std::fabs(mpfr_get_d(v, MPFR_RNDN));
    mpfr_clear(v);
    return d;
}

// |k| for the bound of exp: x = 10 gives 10 / ln 2 = 14.43, so k = 14 and the bound is 10 + 2 * 14
// = 38.
int exp_k(const Real& x) {
    Real k;
    real_mul(&c_inv_ln2, &x, &k);
    return std::abs(real_to_int16(&k));
}

int negative(const Args& a) {
    return real_sign(&a[0]);
}

AccuracyFunction ln_accuracy() {
    // Reals lie 2^-64 apart just below 1 and 2^-63 apart above it, so a distance of 2^-8 is 2^56
    // steps below but 2^55 above. Hence the last exponents 55 and 54 passed to toward.
    const Real unit = power_of_two(0);
    const Real below = make_real(0x7F00000000000000, 0x7FFF, false); /* 1 - 2^-8 */
    const Real above = make_real(0x0080000000000000, 0x8000, false); /* 1 + 2^-8 */
    return {"ln",
            one(run_ln),
            exact(mpfr_log),
            {{"tiny", "x < 2^-64", {binades(-32767, -65)}},
             {"below 1", "2^-64 <= x <= 1 - 2^-8", {between(power_of_two(-64), after(below))}},
             {"near 1, below", "1 - 2^-8 < x < 1 - 2^-64", {toward(unit, true, 1, 55)}},
             {"near 1, above", "1 < x < 1 + 2^-8", {toward(unit, false, 0, 54)}},
             {"above 1", "1 + 2^-8 <= x < 2^64", {between(above, power_of_two(64))}, nullptr,
              known({"A1 3B 26 A9 D6 A2 B3 7B 00 40"})},
             {"huge", "x >= 2^64", {binades(64, 32767)}}},
            [](const Args& a) {
                // ln x goes to zero at 1, so the same absolute error counts for more ulps there: 1
                // - 2^-8 is allowed about 261. x = 1 takes the first branch, which avoids dividing
                // by zero.
                return binary_exponent(a[0]) >= 0 ? 10.0 : 6 + 1 / abs_ln(a[0]);
            },
            "10 for x >= 1; 6 + 1 / |ln x| below 1",
            0x1001,
            [](const Args& a, size_t) { return abs_ln(a[0]); },
            [](const Args& a) { return binary_exponent(a[0]) < 0 ? 0 : 1; }};
}

AccuracyFunction exp_accuracy() {
    auto k_between = [](long lo, long hi) {
        // hi = 0 stands for no upper multiple: the region then ends at exp_limit.
        return between(ln2_times(lo), hi ? ln2_times(hi) : exp_limit(), Signs::both);
    };
    // The top of each interval of k, where the result's significand nears 2.
    auto tops = [](long lo, long hi) -> Candidates {
        // Copies lo and hi, because the list is built after tops has returned.
        return [=] {
            std::vector<Args> c;
            for (long k = lo; k < hi; k++) {
                // The rounded multiple may lie above the true (k + 1) ln 2; one Real down is below
                // it in either case. For k = 16, x is just under 17 ln 2.
                Real x = from_ordinal(ordinal(ln2_times(k + 1)) - 1);
                c.push_back({x});
                real_neg(&x);
                c.push_back({x});
            }
            return c;
        };
    };
    return {"exp",
            one(run_exp),
            exact(mpfr_exp),
            {{"k = 0", "2^-80 <= |x| < ln 2", {between(power_of_two(-80), ln2_times(1), Signs::both)},
              nullptr, known({"C3 7A 53 28 97 11 9D B0 FF BF"})},
             {"1 <= |k| < 16", "ln 2 <= |x| < 16 ln 2", {k_between(1, 16)}, nullptr,
              known({"D4 B0 A1 EB 9A 9B FB 84 01 40"})},
             {"16 <= |k| < 256", "16 ln 2 <= |x| < 256 ln 2", {k_between(16, 256)}, nullptr,
              tops(16, 256)},
             {"256 <= |k| < 4096", "256 ln 2 <= |x| < 4096 ln 2", {k_between(256, 4096)},
              nullptr, tops(256, 4096)},
             {"4096 <= |k|", "4096 ln 2 <= |x|, result within range", {k_between(4096, 0)},
              nullptr,
              tops(4096, 32768) +
                  known({"F3 B2 B0 20 F2 9D 65 31 07 40", "9B 21 B1 20 F2 9D 65 31 07 40"})}},
            [](const Args& a) { return 10.0 + 2 * exp_k(a[0]); },
            "10 + 2 |k|",
            0x1002,
            [](const Args& a, size_t) { return std::fabs(to_double(a[0])); },
            negative};
}

AccuracyFunction sqrt_accuracy() {
    // Binade e runs from 2^e up to 2^(e + 1), so the two halves are not mirror images:
    // exponents(16, 255) covers 2^-255 to 2^-15 and 2^16 to 2^256.
    auto exponents = [](int lo, int hi) {
        return binades(-hi, -lo) | binades(lo, hi);
    };
    return {"sqrt",
            one(run_sqrt),
            exact(mpfr_sqrt),
            {{"|e| < 16", "2^-15 <= x < 2^16", {binades(-15, 15)}, nullptr,
              known({"AB 47 A7 27 FC C0 E9 EE 07 40"})},
             {"16 <= |e| < 256", "2^-255 <= x < 2^-15, 2^16 <= x < 2^256", {exponents(16, 255)},
              nullptr, known({"FE 8F 8E B8 BD 68 21 FD 79 40"})},
             {"256 <= |e| < 4096", "2^-4095 <= x < 2^-255, 2^256 <= x < 2^4096",
              {exponents(256, 4095)}, nullptr, known({"22 CE F9 6D D8 2E FF FF 7E 47"})},
             {"4096 <= |e|", "x < 2^-4095, x >= 2^4096", {exponents(4096, 32767)}, nullptr,
              known({"34 A0 C2 51 82 40 FE FF 33 6F"})}},
            [](const Args& a) { return 14 + 1.25 * std::abs(binary_exponent(a[0])); },
            "14 + 1.25 |e|",
            0x1003,
            [](const Args& a, size_t) { return std::fabs(binary_exponent(a[0]) + 0.0); },
            [](const Args& a) { return binary_exponent(a[0]) < 0 ? 1 : 0; }};
}

AccuracyFunction asin_accuracy() {
    const Real three_quarters = make_real(0x4000000000000000, 0x7FFF, false);
    const Real below = make_real(0x7F00000000000000, 0x7FFF, false); /* 1 - 2^-8 */
    return {"asin",
            one(run_asin),
            exact(mpfr_asin),
            {{"series", "2^-64 <= |x| <= 0.75",
              {between(power_of_two(-64), after(three_quarters), Signs::both)}, nullptr,
              known({"EB E1 1B 0C DC 84 03 BE FF BF", "00 70 DA B7 62 2A 91 BD FF BF"})},
             {"reflected", "0.75 < |x| <= 1 - 2^-8",
              {between(after(three_quarters), after(below), Signs::both)}, nullptr,
              known({"A7 72 A7 70 99 45 24 C1 FF BF"})},
             {"near 1", "1 - 2^-8 < |x| < 1 - 2^-64",
              {toward(power_of_two(0), true, 1, 55, Signs::both)}}},
            [](const Args& a) {
                // At x = 0.8 the root is 0.6, so the bound is 18 + 4 / 0.6, about 24.7.
                double x = std::fabs(to_double(a[0]));
                return x <= 0.75 ? 18 : 18 + 4 / std::sqrt((1 - x) * (1 + x));
            },
            "18 up to 0.75; 18 + 4 / sqrt(1 - x^2) above",
            0x1004,
            [](const Args& a, size_t region) {
                // Region 0 is plotted by |x|, the others by the distance 1 - |x|, so the series
                // region must stay first in the list. The subtraction is done in Reals because a
                // double would round an |x| such as 1 - 2^-60 to 1 and lose the distance.
                Real x = a[0], d;
                real_abs(&x);
                real_sub(&c_one, &x, &d);
                return region == 0 ? std::fabs(to_double(a[0])) : to_double(d);
            },
            negative};
}

} // namespace

std::vector<AccuracyFunction> elementary_accuracy() {
    return {ln_accuracy(), exp_accuracy(), sqrt_accuracy(), asin_accuracy()};
}
