/*
 * Measures log10, exp10, ln1p, expm1, pow, root, gamma and ln Gamma against MPFR over named
 * regions of arguments. For functions of one argument, each region carries a draw function, and
 * the code under test is bundled with its MPFR counterpart, plot abscissa and allowance before
 * both go to measure. pow and root take pairs, so measure_pairs does the drawing, comparison and
 * summary itself. Each function has its own fixed seed.
 */
#include "powers.h"

#include <cmath>

#include "functions/powers.h"

namespace {

// The exponent field is offset by 0x8000: e = -1 gives 0x7FFF and e = 0 gives 0x8000. e has to
// stay within -32767 to 32767, as both -32768 and 32768 would end up as 0.
uint16_t biased(int e) {
    return static_cast<uint16_t>(0x8000 + e);
}

// A Real uniform within a binade drawn uniformly from [lo, hi]: every binade of a region is
// sampled alike, and within each the significand is uniform.
Real in_binades(SplitMix& rng, int lo, int hi, bool negative = false) {
    return random_real(rng, biased(static_cast<int>(rng.range(lo, hi))), negative);
}

Real from_double(double d) {
    mpfr_t v;
    mpfr_init2(v, 64);
    mpfr_set_d(v, d, MPFR_RNDN);
    Real r{};
    nearest_real(v, &r);
    mpfr_clear(v);
    return r;
}

double uniform(SplitMix& rng, double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(rng.next() >> 11) * 0x1p-53;
}

// |x| for the plot, clamped to 1e300 beyond the double range.
double abs_of(const Real& x, size_t) {
    double d = std::fabs(to_double(x));
    return std::isfinite(d) && d < 1e300 ? d : 1e300;
}

int sign_series(const Real& x) {
    return real_sign(&x);
}

// Adapts a function that works in place to one that returns its result. x is a copy, so the
// caller's argument survives for the reference.
template <void (*F)(Real*)> Real run(Real x) {
    F(&x);
    return x;
}

double two(const Real&) {
    return 2;
}

double four(const Real&) {
    return 4;
}

int ln_abs_gamma(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
    int sign;
    return mpfr_lgamma(r, &sign, x, rnd);
}

// 4 ulps, or 2^-70 absolute where ln Gamma is near its zeros.
double lngamma_allowance(const Real& x) {
    Real want;
    if (!reference(ln_abs_gamma, x, &want)) return 4;
    // One ulp of a result with exponent e is 2^(e-63), so 2^-70 is 2^(-70-e+63) ulps. For e = -20
    // that adds 2^13 = 8192 ulps, for e = 0 only 1/128.
    return 4 + std::ldexp(1.0, -70 - binary_exponent(want) + 63);
}

Region binades(const char* name, const char* range, int lo, int hi, bool negative = false) {
    // Captures by value, because the lambda is called after the parameters have gone out of scope.
    // hi names the last binade included, so -2 ends a region just below 2^-1.
    return {name, range, [=](SplitMix& rng, Real* x) {
                *x = in_binades(rng, lo, hi, negative);
                return true;
            }};
}

Region interval(const char* name, const char* range, double lo, double hi) {
    return {name, range, [=](SplitMix& rng, Real* x) {
                *x = from_double(uniform(rng, lo, hi));
                return !real_is_zero(x);
            }};
}

// Binary functions: the argument pairs of a region and their measurement.
struct PairRegion {
    std::string name;
    std::string range;
    std::function<void(SplitMix&, Real*, Real*)> draw;
};

using MpfrBinaryOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

bool pair_reference(MpfrBinaryOp f, const Real& y, const Real& x, Real* out) {
    mpfr_t a, b, r;
    // Works at kWide bits and rounds to a Real once, at the end. A false result makes
    // measure_pairs drop the pair.
    mpfr_inits2(kWide, a, b, r, (mpfr_ptr)0);
    to_mpfr(y, a);
    to_mpfr(x, b);
    f(r, a, b, MPFR_RNDN);
    bool ok = nearest_real(r, out);
    mpfr_clears(a, b, r, (mpfr_ptr)0);
    return ok;
}

// |y|^(1/x), negated for a negative y: the reference of real_root.
int root_of(mpfr_ptr r, mpfr_srcptr y, mpfr_srcptr x, mpfr_rnd_t rnd) {
    // The 64 extra bits absorb the rounding of 1/x, which the power multiplies by |ln y / x|; for
    // a result within a Real's range that factor is below 2^15. The power is taken of |y| and the
    // sign put back after it: y = -8 and x = 3 give 8^(1/3) = 2, then -2.
    mpfr_t inverse, magnitude;
    mpfr_inits2(kWide + 64, inverse, magnitude, (mpfr_ptr)0);
    mpfr_ui_div(inverse, 1, x, rnd);
    mpfr_abs(magnitude, y, rnd);
    int t = mpfr_pow(r, magnitude, inverse, rnd);
    if (mpfr_signbit(y)) mpfr_neg(r, r, rnd);
    mpfr_clears(inverse, magnitude, (mpfr_ptr)0);
    return t;
}

// |ln| of the result, the plot's abscissa: |x ln y| for pow, |ln y / x| for root.
double log_of_result(const Real& want) {
    mpfr_t v;
    mpfr_init2(v, 128);
    to_mpfr(want, v);
    mpfr_abs(v, v, MPFR_RNDN);
    mpfr_log(v, v, MPFR_RNDN);
    double d = std::fabs(mpfr_get_d(v, MPFR_RNDN));
    mpfr_clear(v);
    return d;
}

Measurement measure_pairs(const char* name, void (*f)(const Real*, const Real*, Real*),
                          MpfrBinaryOp oracle, int series, const std::vector<PairRegion>& regions,
                          uint64_t seed, size_t per_region, FILE* data) {
    Measurement m;
    m.function = name;
    m.seed = seed;
    m.check.bound = "2";
    SplitMix rng{seed};
    for (size_t r = 0; r < regions.size(); r++) {
        std::vector<double> errors;
        // Counts accepted pairs, so a draw without a reference is repeated and does not lower the
        // count. The loop ends only if the region yields enough pairs that have one.
        while (errors.size() < per_region) {
            Real y, x, want, got;
            regions[r].draw(rng, &y, &x);
            if (!pair_reference(oracle, y, x, &want)) continue;
            f(&y, &x, &got);
            double err = ulps(got, want);
            errors.push_back(err);
            m.check.note(y, err, 2);
            std::fprintf(data, "%zu %d %.9g %.9g\n", r, series, log_of_result(want), err);
        }
        m.regions.push_back({regions[r].name, regions[r].range, summarize(errors)});
    }
    return m;
}

double ln_of(const Real& y) {
    mpfr_t v;
    mpfr_init2(v, 128);
    to_mpfr(y, v);
    mpfr_log(v, v, MPFR_RNDN);
    double d = mpfr_get_d(v, MPFR_RNDN);
    mpfr_clear(v);
    return d;
}

} // namespace

Measurement measure_log10(size_t per_region, FILE* data) {
    std::vector<Region> regions = {
        binades("below 1", "2^-32767 <= x < 1/2", -32767, -2),
        {"next to 1", "1/2 <= x < 2, x != 1",
         [](SplitMix& rng, Real* x) {
             *x = near_one(rng, 0, 62, rng.coin());
             return true;
         }},
        binades("above 1", "2 <= x < 2^32768", 1, 32767),
    };
    // The bound is given twice, as the function two for the check and as "2" for the table, and
    // both have to change together.
    FunctionUnderTest f{"log10", mpfr_log10, run<real_log10>, abs_of,
                        [](const Real&) { return 0; }, two, "2"};
    return measure(f, regions, 0x1101, per_region, data);
}

Measurement measure_exp10(size_t per_region, FILE* data) {
    // 10^x leaves the Real's range at x = 32768 log10 2, about 9864.15, just above the end of the
    // large region.
    std::vector<Region> regions = {
        binades("small", "2^-80 <= |x| < 1", -80, -1, false),
        interval("moderate", "-100 < x < 100", -100, 100),
        interval("large", "-9860 < x < 9864", -9860, 9864),
    };
    FunctionUnderTest f{"exp10", mpfr_exp10, run<real_exp10>, abs_of,
                        [](const Real&) { return 1; }, two, "2"};
    return measure(f, regions, 0x1102, per_region, data);
}

Measurement measure_ln1p(size_t per_region, FILE* data) {
    std::vector<Region> regions = {
        {"tiny", "2^-80 <= |x| < 2^-5",
         [](SplitMix& rng, Real* x) {
             *x = in_binades(rng, -80, -6, rng.coin());
             return true;
         }},
        binades("toward -1", "-1 < x <= -2^-5", -5, -1, true),
        binades("moderate", "2^-5 <= x < 2^64", -5, 63),
        binades("huge", "x >= 2^64", 64, 32767),
    };
    FunctionUnderTest f{"ln1p", mpfr_log1p, run<real_ln1p>, abs_of,
                        [](const Real&) { return 2; }, two, "2"};
    return measure(f, regions, 0x1103, per_region, data);
}

Measurement measure_expm1(size_t per_region, FILE* data) {
    std::vector<Region> regions = {
        {"tiny", "2^-80 <= |x| < 1/2",
         [](SplitMix& rng, Real* x) {
             *x = in_binades(rng, -80, -2, rng.coin());
             return true;
         }},
        interval("moderate", "-45 < x < 45", -45, 45),
        interval("large", "45 <= x < 11356", 45, 11356),
    };
    FunctionUnderTest f{"expm1", mpfr_expm1, run<real_expm1>, abs_of,
                        [](const Real&) { return 3; }, two, "2"};
    return measure(f, regions, 0x1104, per_region, data);
}

Measurement measure_pow(size_t per_region, FILE* data) {
    // Draws t = x ln y evenly and divides by ln y, so the result is e^t whatever y is; 22000 stays
    // under the limit of 32768 ln 2, about 22713. For y = 2 and t = 20000, x is about 28853.9. y
    // has to be set already, positive and other than 1.
    auto huge = [](SplitMix& rng, const Real& y, Real* x) {
        *x = from_double(uniform(rng, -22000, 22000) / ln_of(y));
    };
    std::vector<PairRegion> regions = {
        {"ordinary", "2^-10 <= y < 2^11, |x| < 30",
         [](SplitMix& rng, Real* y, Real* x) {
             *y = in_binades(rng, -10, 10);
             *x = from_double(uniform(rng, -30, 30));
         }},
        {"huge |x ln y|", "2^-100 <= y < 2^101, |x ln y| < 22000",
         [=](SplitMix& rng, Real* y, Real* x) {
             *y = in_binades(rng, -100, 100);
             huge(rng, *y, x);
         }},
        {"y next to 1", "|y - 1| < 1/4, |x ln y| < 22000",
         [=](SplitMix& rng, Real* y, Real* x) {
             *y = near_one(rng, 1, 61, rng.coin());
             huge(rng, *y, x);
         }},
        {"integer x", "2^-20 <= |y| < 2^21, x integer, |x| <= 200",
         [](SplitMix& rng, Real* y, Real* x) {
             *y = in_binades(rng, -20, 20, rng.coin());
             *x = from_double(static_cast<double>(rng.range(0, 400)) - 200);
         }},
    };
    return measure_pairs("pow", real_pow, mpfr_pow, 0, regions, 0x1105, per_region, data);
}

Measurement measure_root(size_t per_region, FILE* data) {
    // A negative y has a real root only for an odd whole x: 2k + 1 with k from 0 to 49 gives 1 to
    // 99. In the first region a small |x| can push the result out of range, and measure_pairs
    // draws again when pair_reference returns false.
    std::vector<PairRegion> regions = {
        {"any order", "2^-10000 <= y < 2^10001, |x| < 100",
         [](SplitMix& rng, Real* y, Real* x) {
             *y = in_binades(rng, -10000, 10000);
             *x = from_double(uniform(rng, -100, 100));
         }},
        {"odd order of y < 0", "-2^10001 < y <= -2^-10000, x odd, 1 <= x <= 99",
         [](SplitMix& rng, Real* y, Real* x) {
             *y = in_binades(rng, -10000, 10000, true);
             *x = from_double(static_cast<double>(2 * rng.range(0, 49) + 1));
         }},
    };
    return measure_pairs("root", real_root, root_of, 1, regions, 0x1106, per_region, data);
}

Measurement measure_gamma(size_t per_region, FILE* data) {
    // Gamma(3211.05) is about e^22712.98, just under the Real's limit of 2^32768, about
    // e^22713.05.
    std::vector<Region> regions = {
        interval("0 to 10", "0 < x < 10", 0, 10),
        interval("10 to 170", "10 <= x < 170", 10, 170),
        interval("170 to 3211", "170 <= x < 3211.05", 170, 3211.05),
        {"tiny", "2^-80 <= |x| < 1/2",
         [](SplitMix& rng, Real* x) {
             *x = in_binades(rng, -80, -2, rng.coin());
             return true;
         }},
        interval("-30 to 0", "-30 < x < 0", -30, 0),
        interval("down to -3250", "-3250 < x <= -30", -3250, -30),
    };
    FunctionUnderTest f{"gamma", mpfr_gamma, run<real_gamma>, abs_of, sign_series, four, "4"};
    return measure(f, regions, 0x1107, per_region, data);
}

Measurement measure_lngamma(size_t per_region, FILE* data) {
    // The zeros of ln Gamma at 1 and 2 lie in the first region, where the absolute part of the
    // allowance counts. ln Gamma grows like x ln x, so near 2^32000 the result is about 22180
    // times x and still fits below 2^32768.
    std::vector<Region> regions = {
        interval("0 to 10", "0 < x < 10", 0, 10),
        binades("tiny", "2^-80 <= x < 1/2", -80, -2),
        binades("large", "2^4 <= x < 2^32000", 4, 31999),
    };
    FunctionUnderTest f{"lngamma",
                        ln_abs_gamma,
                        run<real_lngamma>,
                        abs_of,
                        [](const Real&) { return 2; },
                        lngamma_allowance,
                        "4, or 2^-70 absolute next to the zeros"};
    return measure(f, regions, 0x1108, per_region, data);
}
