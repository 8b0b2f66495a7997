// The accuracy catalogue of functions/powers.h: square_root, log10, exp10, ln1p, expm1, pow,
// root, Gamma and ln Gamma, their regions and the bounds the tests assert (square_root
// correctly rounded; 2 ulps; 4 for the gamma functions, ln Gamma also 2^-70 absolute next to
// its zeros at 1 and 2). Integer powers of
// negative bases and odd roots of negative numbers, whose integers no stratum draws, are
// sampled in tests/functions/powers_accuracy_test.cpp.
#include <cmath>

#include "functions/powers.h"
#include "support/accuracy_functions.h"

namespace {

Real power_of_two(int e) {
    return make_real(0, static_cast<uint16_t>(0x8000 + e), false);
}

Real from_double(double d) {
    mpfr_t v;
    mpfr_init2(v, 64);
    mpfr_set_d(v, d, MPFR_RNDN);
    Real r = from_mpfr(v);
    mpfr_clear(v);
    return r;
}

template <void (*F)(Real*)> Real in_place(Real x) {
    F(&x);
    return x;
}

// |x| for the plot, within 1e-300 to 1e300 (the double range, with room for the log scale).
double abs_x(const Args& a, size_t) {
    double d = std::fabs(to_double(a[0]));
    return !std::isfinite(d) || d > 1e300 ? 1e300 : d < 1e-300 ? 1e-300 : d;
}

int sign_of_x(const Args& a) {
    return real_sign(&a[0]);
}

// |x ln y| (pow) or |ln y / x| (root), the abscissa of their plot.
double ln_of_result(const Args& a, bool root) {
    double l = std::log(std::fabs(to_double(a[0])));
    if (!std::isfinite(l)) l = (binary_exponent(a[0]) + 0.5) * std::log(2.0);
    double x = to_double(a[1]);
    return std::fabs(root ? l / x : l * x);
}

double two_ulps(const Args&) {
    return 2;
}

double four_ulps(const Args&) {
    return 4;
}

// Over the regions of sqrt, both signs of the exponent; correctly rounded, so no ulp off
// (an allowance of one half: any step off exceeds it).
AccuracyFunction square_root_accuracy() {
    auto exponents = [](int lo, int hi) {
        return binades(-hi, -lo) | binades(lo, hi);
    };
    return {"square_root",
            one(in_place<real_square_root>),
            exact(mpfr_sqrt),
            {{"|e| < 16", "2^-15 <= x < 2^16", {binades(-15, 15)}},
             {"16 <= |e| < 256", "2^-255 <= x < 2^-15, 2^16 <= x < 2^256", {exponents(16, 255)}},
             {"256 <= |e| < 4096", "2^-4095 <= x < 2^-255, 2^256 <= x < 2^4096",
              {exponents(256, 4095)}},
             {"4096 <= |e|", "x < 2^-4095, x >= 2^4096", {exponents(4096, 32767)}}},
            [](const Args&) { return 0.5; },
            "correctly rounded",
            0x1005,
            [](const Args& a, size_t) { return std::fabs(binary_exponent(a[0]) + 0.0); },
            [](const Args& a) { return binary_exponent(a[0]) < 0 ? 1 : 0; }};
}

AccuracyFunction log10_accuracy() {
    return {"log10",
            one(in_place<real_log10>),
            exact(mpfr_log10),
            {{"below 1/2", "2^-32767 <= x < 1/2", {binades(-32767, -2)}},
             {"near 1, below", "1 - 2^-2 < x < 1", {toward(power_of_two(0), true, 1, 62)}},
             {"near 1, above", "1 < x < 1 + 2^-1", {toward(power_of_two(0), false, 0, 61)}},
             {"above 2", "2 <= x", {binades(1, 32767)}}},
            two_ulps, "2", 0x2110, abs_x, nullptr};
}

AccuracyFunction exp10_accuracy() {
    return {"exp10",
            one(in_place<real_exp10>),
            exact(mpfr_exp10),
            {{"small", "2^-80 <= |x| < 1", {binades(-80, -1, Signs::both)}},
             {"moderate", "1 <= |x| < 256", {binades(0, 7, Signs::both)}},
             {"large", "256 <= |x|, result within range", {binades(8, 13, Signs::both)}}},
            two_ulps, "2", 0x2120, abs_x, sign_of_x};
}

AccuracyFunction ln1p_accuracy() {
    return {"ln1p",
            one(in_place<real_ln1p>),
            exact(mpfr_log1p),
            {{"tiny", "2^-80 <= |x| < 2^-5", {binades(-80, -6, Signs::both)}},
             {"toward -1", "-1 < x <= -2^-5", {between(power_of_two(-5), power_of_two(0),
                                                        Signs::negative)}},
             {"moderate", "2^-5 <= x < 2^64", {binades(-5, 63)}},
             {"huge", "x >= 2^64", {binades(64, 32767)}}},
            two_ulps, "2", 0x2130, abs_x, sign_of_x};
}

AccuracyFunction expm1_accuracy() {
    return {"expm1",
            one(in_place<real_expm1>),
            exact(mpfr_expm1),
            {{"tiny", "2^-80 <= |x| < 1/2", {binades(-80, -2, Signs::both)}},
             {"moderate", "1/2 <= |x| < 64", {binades(-1, 5, Signs::both)}},
             {"large", "64 <= x, result within range", {binades(6, 14)}}},
            two_ulps, "2", 0x2140, abs_x, sign_of_x};
}

AccuracyFunction pow_accuracy() {
    return {"pow",
            two(real_pow),
            exact(mpfr_pow),
            {{"ordinary", "2^-10 <= y < 2^11, 2^-10 <= |x| < 32",
              {binades(-10, 10), binades(-10, 4, Signs::both)}},
             {"large |x ln y|", "2^-320 <= y < 2^320, 8 <= |x| < 64",
              {binades(-320, 319), binades(3, 5, Signs::both)}},
             {"y next to 1", "|y - 1| < 1/4, 2^10 <= |x| < 2^70, result within range",
              {toward(power_of_two(0), true, 1, 61) | toward(power_of_two(0), false, 0, 60),
               binades(10, 69, Signs::both)}}},
            two_ulps, "2", 0x2150, [](const Args& a, size_t) { return ln_of_result(a, false); },
            nullptr};
}

// |y|^(1/x), negated for a negative y: the root of real_root.
int root_of(mpfr_ptr r, mpfr_srcptr y, mpfr_srcptr x, mpfr_rnd_t rnd) {
    mpfr_t inverse, magnitude;
    mpfr_inits2(kWide + 64, inverse, magnitude, (mpfr_ptr)0);
    mpfr_ui_div(inverse, 1, x, rnd);
    mpfr_abs(magnitude, y, rnd);
    int t = mpfr_pow(r, magnitude, inverse, rnd);
    if (mpfr_signbit(y)) mpfr_neg(r, r, rnd);
    mpfr_clears(inverse, magnitude, (mpfr_ptr)0);
    return t;
}

AccuracyFunction root_accuracy() {
    return {"root",
            two(real_root),
            exact(root_of),
            {{"small order", "2^-1000 <= y < 2^1001, 1/4 <= |x| < 16",
              {binades(-1000, 1000), binades(-2, 3, Signs::both)}},
             {"large order", "2^-10000 <= y < 2^10001, 16 <= |x| < 512",
              {binades(-10000, 10000), binades(4, 8, Signs::both)}}},
            two_ulps, "2", 0x2160, [](const Args& a, size_t) { return ln_of_result(a, true); },
            nullptr};
}

AccuracyFunction gamma_accuracy() {
    return {"gamma",
            one(in_place<real_gamma>),
            exact(mpfr_gamma),
            {{"0 to 10", "2^-1 <= x < 10", {between(power_of_two(-1), from_double(10))}},
             {"10 to 3211", "10 <= x < 3211.05", {between(from_double(10), from_double(3211.05))}},
             {"tiny", "2^-80 <= |x| < 1/2", {binades(-80, -2, Signs::both)}},
             {"negative", "-3250 < x <= -1/2", {between(power_of_two(-1), from_double(3250),
                                                         Signs::negative)}}},
            four_ulps, "4", 0x2170, abs_x, sign_of_x};
}

int ln_abs_gamma(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
    int sign;
    return mpfr_lgamma(r, &sign, x, rnd);
}

// The Real that lies steps places after x (before it for negative steps).
Real moved(const Real& x, Ordinal steps) {
    return from_ordinal(ordinal(x) + steps);
}

// 1/2 <= x < 10 but next to the zeros at 1 and 2, where the relative error that counts in
// ulps is unbounded: there the regions draw by the binade of the distance, so that both
// seed sets reach the Reals nearest the zero and agree on the region's maximum.
AccuracyFunction lngamma_accuracy() {
    const Real x1 = power_of_two(0), x2 = power_of_two(1);
    const Ordinal below = Ordinal{1} << 56, above = Ordinal{1} << 55;
    return {"lngamma",
            one(in_place<real_lngamma>),
            exact(ln_abs_gamma),
            {{"0 to 10", "2^-1 <= x < 10, |x - 1| >= 2^-8, |x - 2| >= 2^-7",
              {between(power_of_two(-1), moved(x1, 1 - below)) |
               between(moved(x1, above), moved(x2, 1 - below)) |
               between(moved(x2, above), from_double(10))}},
             {"next to 1", "0 < |x - 1| < 2^-8",
              {toward(x1, true, 0, 55) | toward(x1, false, 0, 54)}},
             {"next to 2", "0 < |x - 2| < 2^-7",
              {toward(x2, true, 0, 55) | toward(x2, false, 0, 54)}},
             {"tiny", "2^-80 <= x < 1/2", {binades(-80, -2)}},
             {"large", "10 <= x", {between(from_double(10), power_of_two(32752))}}},
            [](const Args& a) {
                Real want;
                mpfr_t v;
                mpfr_init2(v, kWide);
                to_mpfr(a[0], v);
                ln_abs_gamma(v, v, MPFR_RNDN);
                bool ok = nearest_real(v, &want);
                mpfr_clear(v);
                return ok ? 4 + std::ldexp(1.0, -7 - binary_exponent(want)) : 4.0;
            },
            "4, or 2^-70 absolute next to the zeros at 1 and 2", 0x2180, abs_x, nullptr};
}

} // namespace

std::vector<AccuracyFunction> powers_accuracy() {
    return {square_root_accuracy(), log10_accuracy(), exp10_accuracy(),
            ln1p_accuracy(),        expm1_accuracy(), pow_accuracy(),
            root_accuracy(),        gamma_accuracy(), lngamma_accuracy()};
}
