// The hyperbolic functions in the accuracy catalogue: sinh, cosh, tanh, arsinh, arcosh and
// artanh, each with its tiny arguments (2^-80 up, where a sum without cancellation matters),
// sinh and cosh up to the edge of overflow, arcosh and artanh next to 1. Bound: 3 ulps.
#include "functions/trigonometry.h"
#include "support/accuracy_functions.h"

namespace {

Real power_of_two(int e) {
    return make_real(0, static_cast<uint16_t>(0x8000 + e), false);
}

template <void (*f)(Real*)> Real in_place(Real x) {
    f(&x);
    return x;
}

// The plot's abscissa: the binary exponent of x.
double exponent_of(const Args& a, size_t) {
    return log2_abs(a[0]);
}

int negative(const Args& a) {
    return real_sign(&a[0]);
}

const Real three_quarters = make_real(0x4000000000000000, 0x7FFF, false);
const Real edge = from_u32(22700);

// The largest x whose sinh (and cosh) is a Real, arsinh of the largest Real rounded down:
// near 22713.7.
Real overflow_edge() {
    mpfr_t v;
    mpfr_init2(v, 64);
    to_mpfr(make_real(0x7FFFFFFFFFFFFFFF, 0xFFFF, false), v);
    mpfr_asinh(v, v, MPFR_RNDD);
    Real x = from_mpfr(v);
    mpfr_clear(v);
    return x;
}

Region tiny() {
    return {"tiny", "2^-80 <= |x| < 2^-20", {binades(-80, -21, Signs::both)}};
}

Region small() {
    return {"small", "2^-20 <= |x| < 1", {binades(-20, -1, Signs::both)}};
}

// sinh and cosh: the moderate and large arguments and the last ones before overflow.
std::vector<Region> growing(std::vector<Region> low) {
    low.push_back({"moderate", "1 <= |x| < 2^10", {binades(0, 9, Signs::both)}});
    low.push_back({"large", "2^10 <= |x| < 22700",
                   {between(power_of_two(10), edge, Signs::both)}});
    low.push_back({"overflow edge", "22700 <= |x|, result within range",
                   {between(edge, from_ordinal(ordinal(overflow_edge()) + 1), Signs::both)}});
    return low;
}

AccuracyFunction hyperbolic(const char* name, Real (*run)(Real),
                            int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t),
                            std::vector<Region> regions, uint64_t seed) {
    return {name,  one(run), exact(f), std::move(regions), [](const Args&) { return 3.0; },
            "3",   seed,     exponent_of, negative};
}

} // namespace

std::vector<AccuracyFunction> hyperbolic_accuracy() {
    const Real one = power_of_two(0);
    return {
        hyperbolic("sinh", in_place<real_sinh>, mpfr_sinh, growing({tiny(), small()}), 0x3110),
        hyperbolic("cosh", in_place<real_cosh>, mpfr_cosh,
                   growing({{"|x| < 1", "2^-80 <= |x| < 1", {binades(-80, -1, Signs::both)}}}),
                   0x3120),
        hyperbolic("tanh", in_place<real_tanh>, mpfr_tanh,
                   {tiny(), small(),
                    {"moderate", "1 <= |x| < 2^5", {binades(0, 4, Signs::both)}},
                    {"saturated", "2^5 <= |x|, up to the largest magnitude",
                     {binades(5, 32767, Signs::both)}}},
                   0x3130),
        hyperbolic("arsinh", in_place<real_arsinh>, mpfr_asinh,
                   {tiny(), small(),
                    {"moderate", "1 <= |x| < 2^32", {binades(0, 31, Signs::both)}},
                    {"huge", "2^32 <= |x|, up to the largest magnitude",
                     {binades(32, 32767, Signs::both)}}},
                   0x3140),
        hyperbolic("arcosh", in_place<real_arcosh>, mpfr_acosh,
                   {{"next to 1", "1 < x < 1 + 2^-1", {toward(one, false, 0, 61)}},
                    {"moderate", "1 + 2^-1 <= x < 2^32",
                     {between(make_real(0x4000000000000000, 0x8000, false), power_of_two(32))}},
                    {"huge", "2^32 <= x, up to the largest magnitude", {binades(32, 32767)}}},
                   0x3150),
        hyperbolic("artanh", in_place<real_artanh>, mpfr_atanh,
                   {tiny(),
                    {"small", "2^-20 <= |x| < 1/2", {binades(-20, -2, Signs::both)}},
                    {"middle", "1/2 <= |x| <= 3/4",
                     {between(power_of_two(-1), from_ordinal(ordinal(three_quarters) + 1),
                              Signs::both)}},
                    {"next to 1", "3/4 < |x| < 1", {toward(one, true, 0, 61, Signs::both)}}},
                   0x3160)};
}
