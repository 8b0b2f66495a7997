#include "functions.h"

#include <cmath>

#include "functions/elementary.h"
#include "functions/powers.h"
#include "page.h"
#include "support/function_calls.h"

namespace {

uint16_t biased(int e) {
    return static_cast<uint16_t>(0x8000 + e);
}

// A random Real whose binary exponent is drawn uniformly from [lo, hi].
Real with_exponent(SplitMix& rng, int lo, int hi, bool negative = false) {
    return random_real(rng, biased(static_cast<int>(rng.range(lo, hi))), negative);
}

// A random Real with |binary exponent| log-uniform in [lo, hi], of the given exponent sign.
Real with_far_exponent(SplitMix& rng, int lo, int hi, bool negative_exponent) {
    int e = log_uniform(rng, lo, hi);
    return random_real(rng, biased(negative_exponent ? -e : e), false);
}

double magnitude_of(MpfrOp f, const Real& x) {
    mpfr_t v, r;
    mpfr_inits2(kWide, v, r, (mpfr_ptr)0);
    to_mpfr(x, v);
    f(r, v, MPFR_RNDN);
    double d = std::fabs(mpfr_get_d(r, MPFR_RNDN));
    mpfr_clears(v, r, (mpfr_ptr)0);
    return d;
}

int below_one(const Real& x) {
    return real_cmp(&x, &c_one) < 0 ? 0 : 1;
}

int negative(const Real& x) {
    return real_sign(&x);
}

int exp_k(const Real& x) {
    Real k;
    real_mul(&c_inv_ln2, &x, &k);
    return std::abs(real_to_int16(&k));
}

bool exp_k_within(const Real& x, int lo, int hi) {
    if (real_cmp(&x, &c_exp_max) > 0 || real_cmp(&x, &c_exp_min) < 0) return false;
    int k = exp_k(x);
    return k >= lo && k <= hi;
}

// Draws an argument of exp with |k| in [lo, hi] from binary exponents [elo, ehi].
Region exp_region(const char* name, const char* range, int lo, int hi, int elo, int ehi) {
    return {name, range, [=](SplitMix& rng, Real* x) {
                *x = with_exponent(rng, elo, ehi, rng.coin());
                return exp_k_within(*x, lo, hi);
            }};
}

Region sqrt_region(const char* name, const char* range, int lo, int hi) {
    return {name, range, [=](SplitMix& rng, Real* x) {
                *x = lo == 0 ? with_exponent(rng, -hi, hi)
                             : with_far_exponent(rng, lo, hi, rng.coin());
                return true;
            }};
}

std::vector<Region> sqrt_regions() {
    return {
        sqrt_region("|e| < 16", "2^-15 <= x < 2^16", 0, 15),
        sqrt_region("16 <= |e| < 256", "2^-255 <= x < 2^-15, 2^16 <= x < 2^256", 16, 255),
        sqrt_region("256 <= |e| < 4096", "2^-4095 <= x < 2^-255, 2^256 <= x < 2^4096", 256, 4095),
        sqrt_region("4096 <= |e|", "x < 2^-4095, x >= 2^4096", 4096, 32767),
    };
}

double one_minus(const Real& x) {
    Real a = x, d;
    real_abs(&a);
    real_sub(&c_one, &a, &d);
    return to_double(d);
}

} // namespace

Measurement measure_ln(size_t per_region, FILE* data) {
    Real low = make_real(0x7F00000000000000, biased(-1), false); /* 1 - 2^-8 */
    Real high = make_real(0x0080000000000000, biased(0), false); /* 1 + 2^-8 */
    std::vector<Region> regions = {
        {"tiny", "x < 2^-64",
         [](SplitMix& rng, Real* x) { return *x = with_far_exponent(rng, 65, 32767, true), true; }},
        {"below 1", "2^-64 <= x <= 1 - 2^-8",
         [=](SplitMix& rng, Real* x) {
             *x = with_exponent(rng, -64, -1);
             return real_cmp(x, &low) <= 0;
         }},
        {"near 1, below", "1 - 2^-8 < x < 1 - 2^-64",
         [](SplitMix& rng, Real* x) {
             *x = near_one(rng, 1, 55, true);
             return true;
         }},
        {"near 1, above", "1 < x < 1 + 2^-8",
         [](SplitMix& rng, Real* x) {
             *x = near_one(rng, 0, 54, false);
             return true;
         }},
        {"above 1", "1 + 2^-8 <= x < 2^64",
         [=](SplitMix& rng, Real* x) {
             *x = with_exponent(rng, 0, 63);
             return real_cmp(x, &high) >= 0;
         }},
        {"huge", "x >= 2^64",
         [](SplitMix& rng, Real* x) {
             return *x = with_far_exponent(rng, 64, 32767, false), true;
         }},
    };
    FunctionUnderTest f{"ln",
                        mpfr_log,
                        run_ln,
                        [](const Real& x, size_t) { return magnitude_of(mpfr_log, x); },
                        below_one,
                        [](const Real& x) {
                            if (binary_exponent(x) >= 0) return 6.0;
                            return 6 + 1 / magnitude_of(mpfr_log, x);
                        },
                        "6 for x >= 1; 6 + 1 / |ln x| below 1"};
    return measure(f, regions, 0x1001, per_region, data);
}

Measurement measure_exp(size_t per_region, FILE* data) {
    std::vector<Region> regions = {
        exp_region("k = 0", "2^-80 <= |x| < ln 2", 0, 0, -80, -1),
        exp_region("1 <= |k| < 16", "ln 2 <= |x| < 16 ln 2", 1, 15, -1, 3),
        exp_region("16 <= |k| < 256", "16 ln 2 <= |x| < 256 ln 2", 16, 255, 3, 7),
        exp_region("256 <= |k| < 4096", "256 ln 2 <= |x| < 4096 ln 2", 256, 4095, 7, 11),
        exp_region("4096 <= |k|", "4096 ln 2 <= |x|, result within range", 4096, 32767, 11, 14),
    };
    FunctionUnderTest f{"exp",      mpfr_exp,
                        run_exp,    [](const Real& x, size_t) { return std::fabs(to_double(x)); },
                        negative,   [](const Real& x) { return 8.0 + 2 * exp_k(x); },
                        "8 + 2 |k|"};
    return measure(f, regions, 0x1002, per_region, data);
}

Measurement measure_sqrt(size_t per_region, FILE* data) {
    std::vector<Region> regions = sqrt_regions();
    FunctionUnderTest f{"sqrt",
                        mpfr_sqrt,
                        run_sqrt,
                        [](const Real& x, size_t) { return std::fabs(binary_exponent(x) + 0.0); },
                        [](const Real& x) { return binary_exponent(x) < 0 ? 1 : 0; },
                        [](const Real& x) { return 14.0 + std::abs(binary_exponent(x)); },
                        "14 + |e|"};
    return measure(f, regions, 0x1003, per_region, data);
}

Real run_square_root(Real x) {
    real_square_root(&x);
    return x;
}

// The same regions as sqrt; the test asserts the correctly rounded root, no step off.
Measurement measure_square_root(size_t per_region, FILE* data) {
    std::vector<Region> regions = sqrt_regions();
    FunctionUnderTest f{"square_root",
                        mpfr_sqrt,
                        run_square_root,
                        [](const Real& x, size_t) { return std::fabs(binary_exponent(x) + 0.0); },
                        [](const Real& x) { return binary_exponent(x) < 0 ? 1 : 0; },
                        [](const Real&) { return 0.5; },
                        "correctly rounded"};
    return measure(f, regions, 0x1005, per_region, data);
}

Measurement measure_asin(size_t per_region, FILE* data) {
    Real low = make_real(0x7F00000000000000, biased(-1), false); /* 1 - 2^-8 */
    std::vector<Region> regions = {
        {"series", "2^-64 <= |x| <= 0.75",
         [](SplitMix& rng, Real* x) {
             *x = with_exponent(rng, -64, -1);
             bool ok = real_cmp(x, &c_three_quarters) <= 0;
             if (rng.coin()) real_neg(x);
             return ok;
         }},
        {"reflected", "0.75 < |x| <= 1 - 2^-8",
         [=](SplitMix& rng, Real* x) {
             *x = with_exponent(rng, -1, -1);
             bool ok = real_cmp(x, &c_three_quarters) > 0 && real_cmp(x, &low) <= 0;
             if (rng.coin()) real_neg(x);
             return ok;
         }},
        {"near 1", "1 - 2^-8 < |x| < 1 - 2^-64",
         [](SplitMix& rng, Real* x) {
             *x = near_one(rng, 1, 55, true);
             if (rng.coin()) real_neg(x);
             return true;
         }},
    };
    FunctionUnderTest f{"asin",
                        mpfr_asin,
                        run_asin,
                        [](const Real& x, size_t region) {
                            return region == 0 ? std::fabs(to_double(x)) : one_minus(x);
                        },
                        negative,
                        [](const Real& x) {
                            double a = std::fabs(to_double(x));
                            return a <= 0.75 ? 8 : 8 + 4 / std::sqrt((1 - a) * (1 + a));
                        },
                        "8 up to 0.75; 8 + 4 / sqrt(1 - x^2) above"};
    return measure(f, regions, 0x1004, per_region, data);
}

std::string below_one_results() {
    Real x = make_real(0x7FFFFFFFFFFFFFFF, 0x7FFF, false), ln_ref, asin_ref;
    reference(mpfr_log, x, &ln_ref);
    reference(mpfr_asin, x, &asin_ref);
    return format("`real_ln` gives `%s` where the nearest is `%s`, and `real_asin` gives `%s` "
                  "(pi/2) where the nearest is `%s`",
                  hex(run_ln(x)).c_str(), hex(ln_ref).c_str(), hex(run_asin(x)).c_str(),
                  hex(asin_ref).c_str());
}

SquaresResult measure_squares(Real (*root)(Real)) {
    SquaresResult s;
    for (uint32_t n = 1; n <= 10000; n++) {
        Real x, exact;
        real_from_uint32(n * n, &x);
        real_from_uint32(n, &exact);
        Real got = root(x);
        double e = ulps(got, exact);
        s.count++;
        if (e == 0) {
            s.exact++;
            continue;
        }
        int order = real_cmp(&got, &exact);
        if (e == 1 && order < 0) s.one_low++;
        if (e == 1 && order > 0) s.one_high++;
        if (e > s.max) s.max = e, s.worst = n;
        if (n <= 24)
            s.examples +=
                format("%s%u (%s)", s.examples.empty() ? "" : ", ", n, order < 0 ? "low" : "high");
    }
    return s;
}
