// The circular functions in the accuracy catalogue: sin, cos and tan in radians and sin in
// degrees; arcsin, arccos and arctan in radians and arcsin in degrees. Each runs in its unit
// (g_angle set for the call, then back to radians); the degree oracles take the exact
// remainder modulo 360 before converting at 256 bits.
#include "functions/trigonometry.h"
#include "support/accuracy_functions.h"

namespace {

Real power_of_two(int e) {
    return make_real(0, static_cast<uint16_t>(0x8000 + e), false);
}

template <void (*f)(Real*), uint8_t unit> Real in_unit(Real x) {
    g_angle = unit;
    f(&x);
    g_angle = 0;
    return x;
}

// f of x degrees: x modulo 360 exactly, then in radians; a true zero of the degree unit (a
// multiple of 90 or 180 degrees) comes out of MPFR near 2^-250, so it is made zero.
Exact in_degrees(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
    return [f](mpfr_ptr out, const mpfr_srcptr* args) {
        mpfr_t a, pi;
        mpfr_inits2(kWide + 64, a, pi, (mpfr_ptr)0);
        mpfr_fmod_ui(a, args[0], 360, MPFR_RNDN);
        mpfr_const_pi(pi, MPFR_RNDN);
        mpfr_mul(a, a, pi, MPFR_RNDN);
        mpfr_div_ui(a, a, 180, MPFR_RNDN);
        f(out, a, MPFR_RNDN);
        if (!mpfr_zero_p(out) && mpfr_get_exp(out) < -200) mpfr_set_zero(out, 1);
        mpfr_clears(a, pi, (mpfr_ptr)0);
    };
}

// f(x) in degrees.
Exact to_degrees(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
    return [f](mpfr_ptr out, const mpfr_srcptr* args) {
        mpfr_t pi;
        mpfr_init2(pi, kWide + 64);
        mpfr_const_pi(pi, MPFR_RNDN);
        f(out, args[0], MPFR_RNDN);
        mpfr_mul_ui(out, out, 180, MPFR_RNDN);
        mpfr_div(out, out, pi, MPFR_RNDN);
        mpfr_clear(pi);
    };
}

// The plots' abscissa: the binary exponent of x, which spans the whole range.
double exponent_of(const Args& a, size_t) {
    return log2_abs(a[0]);
}

int negative(const Args& a) {
    return real_sign(&a[0]);
}

// The regions of sin, cos and tan in radians.
std::vector<Region> radian_regions(const Real& zero_point) {
    return {{"|x| < 1", "2^-64 <= |x| < 1", {binades(-64, -1, Signs::both)}},
            {"1 <= |x| < 2^20", "1 <= |x| < 2^20", {binades(0, 19, Signs::both)}},
            {"2^20 <= |x| < 2^64", "2^20 <= |x| < 2^64", {binades(20, 63, Signs::both)}},
            {"2^64 <= |x|", "2^64 <= |x|, up to the largest magnitude",
             {binades(64, 32767, Signs::both)}},
            {"next to a zero", "within 2^40 ulps of the Real nearest a zero",
             {toward(zero_point, true, 0, 40, Signs::both) |
              toward(zero_point, false, 0, 40, Signs::both)}}};
}

Real nearest(double quarter_turns) {
    mpfr_t v;
    mpfr_init2(v, kWide);
    mpfr_const_pi(v, MPFR_RNDN);
    mpfr_mul_d(v, v, quarter_turns / 2, MPFR_RNDN);
    Real x = from_mpfr(v);
    mpfr_clear(v);
    return x;
}

AccuracyFunction circular(const char* name, Real (*run)(Real),
                          int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), const Real& zero,
                          uint64_t seed) {
    return {name,   one(run),         exact(f), radian_regions(zero), [](const Args&) { return 2.0; },
            "2",    seed,             exponent_of,  negative};
}

AccuracyFunction sin_degrees() {
    return {"sin_degrees",
            one(in_unit<real_sin, 1>),
            in_degrees(mpfr_sin),
            {{"|x| < 360", "2^-64 <= |x| < 360", {between(power_of_two(-64), from_u32(360),
                                                          Signs::both)}},
             {"360 <= |x| < 2^64", "360 <= |x| < 2^64",
              {between(from_u32(360), power_of_two(64), Signs::both)}},
             {"2^64 <= |x|", "2^64 <= |x|, up to the largest magnitude",
              {binades(64, 32767, Signs::both)}},
             {"next to 180", "within 2^40 ulps of 180",
              {toward(from_u32(180), true, 0, 40, Signs::both) |
               toward(from_u32(180), false, 0, 40, Signs::both)}}},
            [](const Args&) { return 2.0; },
            "2",
            0x1105,
            exponent_of,
            negative};
}

AccuracyFunction inverse(const char* name, Real (*run)(Real), Exact oracle, bool domain_one,
                         double bound, uint64_t seed) {
    std::vector<Region> regions = {
        {"|x| < 1/2", "2^-64 <= |x| < 1/2", {binades(-64, -2, Signs::both)}},
        {"1/2 <= |x| < 1", "1/2 <= |x| < 1", {binades(-1, -1, Signs::both)}}};
    if (domain_one)
        regions.push_back({"next to 1", "1 - 2^-8 < |x| < 1",
                           {toward(power_of_two(0), true, 1, 55, Signs::both)}});
    else
        regions.push_back({"1 <= |x|", "1 <= |x|, up to the largest magnitude",
                           {binades(0, 32767, Signs::both)}});
    return {name,   one(run), oracle, regions,         [bound](const Args&) { return bound; },
            bound == 2 ? "2" : "3", seed, exponent_of, negative};
}

} // namespace

std::vector<AccuracyFunction> circular_accuracy() {
    return {circular("sin", in_unit<real_sin, 0>, mpfr_sin, nearest(2), 0x1101),
            circular("cos", in_unit<real_cos, 0>, mpfr_cos, nearest(1), 0x1102),
            circular("tan", in_unit<real_tan, 0>, mpfr_tan, nearest(2), 0x1103),
            sin_degrees(),
            inverse("arcsin", in_unit<real_arcsin, 0>, exact(mpfr_asin), true, 2, 0x1201),
            inverse("arccos", in_unit<real_arccos, 0>, exact(mpfr_acos), true, 2, 0x1202),
            inverse("arctan", in_unit<real_arctan, 0>, exact(mpfr_atan), false, 2, 0x1203),
            inverse("arcsin_degrees", in_unit<real_arcsin, 1>, to_degrees(mpfr_asin), true, 3,
                    0x1204)};
}
