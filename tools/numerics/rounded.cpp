/*
 * Holds the table of correctly rounded functions and the arithmetic that judges a result against
 * an exact MPFR value. rounded and rounded_functions hand out the one static table, so their
 * pointers and references stay good while the program runs. nearest_away does the rounding with
 * halfway cases away from zero, and ulps_of_result falls back on it for a unit when the result is
 * zero.
 */
#include "rounded.h"

#include <cmath>

#include "functions/elementary.h"
#include "support/accuracy_functions.h"

namespace {

// The bounds as the families' opening comments prove them (the pending mark is for a family
// whose bound is not yet in the tree).
const std::vector<RoundedFunction> kRounded = {
    {"sin", "cr-circular", "6", false, true},
    {"cos", "cr-circular", "6", false, true},
    {"tan", "cr-circular", "7", false, true},
    {"sin_degrees", "cr-circular", "6", false, true},
    {"arcsin", "cr-circular", "8", false, true},
    {"arccos", "cr-circular", "8", false, true},
    {"arctan", "cr-circular", "8", false, true},
    {"arcsin_degrees", "cr-circular", "8", false, true},
    {"to_polar", "cr-circular", "8 (angle), 5 (radius)", false, false},
    {"to_rect", "cr-circular", "6 (the pair decided together)", false, false},
    {"convert_angle", "cr-circular", "5", false, false},
    {"sinh", "cr-exp", "max(10, k + 8)", false, true},
    {"cosh", "cr-exp", "max(8, k + 5)", false, true},
    {"tanh", "cr-exp", "8", false, true},
    {"arsinh", "cr-exp", "8", false, true},
    {"arcosh", "cr-exp", "8", false, true},
    {"artanh", "cr-exp", "8", false, true},
    {"ln1p", "cr-exp", "8", false, true},
    {"expm1", "cr-exp", "8 for x < 0, max(9, k + 7) above", false, true},
    {"ln_nearest", "cr-exp", "8", false, true},
    {"exp_nearest", "cr-exp", "max(7, k + 5)", false, true},
    {"log10", "cr-powers", "7", false, true},
    {"exp10", "cr-powers", "max(7, b + 8) up to 27, b the bits of |t|, t = x ln 10", false, true},
    {"pow", "cr-powers", "max(7, b + 8) up to 27, b the bits of |t|, t = x ln y", false, true},
    {"root", "cr-powers", "max(7, b + 8) up to 27, b the bits of |t|, t = ln y / x", false, true},
    {"square_root", "cr-powers", "exact: the root digit by digit, rounded on the remainder", false,
     true},
    {"gamma", "cr-gamma", "max(18, b + 9) + 1, b the bits of a bound on |ln Gamma|", false,
     true},
    {"lngamma", "cr-gamma", "absolute: 2^(max(18, b + 10) + 1 - N), b as gamma's, N the bits",
     false, true},
    {"factorial", "cr-gamma", "gamma's at x + 1; k! exact", false, false},
    {"ncr", "cr-gamma",
     "bits(r) + 4 (r <= 255), else by Stirling's formula 21 (e <= 11), e + 9 (e <= 13), e + 8, "
     "2^e <= n; exact counts",
     false, false},
    {"npr", "cr-gamma", "bits(r) + 4 (r <= 255), else e + 12 + bits(e + 2), 2^e <= n; exact counts",
     false, false},
};

} // namespace

const std::vector<RoundedFunction>& rounded_functions() {
    return kRounded;
}

const RoundedFunction* rounded(const std::string& name) {
    for (const RoundedFunction& f : kRounded)
        if (name == f.name) return &f;
    return nullptr;
}

#ifdef REAL10_NUMERICS_NEAREST
namespace {

// Turns a function that overwrites its argument into one that returns its result. F is a template
// parameter, so each instance is a plain function whose address fits the run parameter of renamed.
template <void (*F)(Real*)> Real in_place(Real x) {
    F(&x);
    return x;
}

// Works on a copy of a catalogue entry: the regions and whatever else is not assigned here stay
// those of the original function, while the bound becomes half an ulp.
AccuracyFunction renamed(AccuracyFunction f, const char* name, Real (*run)(Real), uint64_t seed) {
    f.name = name;
    f.run = one(run);
    f.bound = [](const Args&) { return 0.5; };
    f.bound_text = "correctly rounded";
    f.seed = seed;
    return f;
}

} // namespace

std::vector<AccuracyFunction> nearest_accuracy() {
    // The entries are taken by position: e[0] must be ln and e[1] exp, or the new functions would
    // be measured over the wrong regions.
    std::vector<AccuracyFunction> e = elementary_accuracy();
    return {renamed(e[0], "ln_nearest", in_place<real_ln_nearest>, 0x1011),
            renamed(e[1], "exp_nearest", in_place<real_exp_nearest>, 0x1012)};
}
#else
std::vector<AccuracyFunction> nearest_accuracy() {
    return {};
}
#endif

bool nearest_away(const mpfr_t v, Real* out) {
    mpfr_t r, t;
    mpfr_init2(r, 64);
    mpfr_init2(t, 65);
    // MPFR_RNDN breaks ties to even, so ties need a second look. A set returns 0 when it was
    // exact: v is halfway just when it does not fit in 64 bits but does in 65. For v = 1 + 2^-64
    // the first set gives 1, the second is exact, and rounding away gives 1 + 2^-63.
    if (mpfr_set(r, v, MPFR_RNDN) != 0 && mpfr_set(t, v, MPFR_RNDN) == 0)
        mpfr_set(r, v, MPFR_RNDA); /* exactly halfway */
    bool ok = nearest_real(r, out);
    mpfr_clears(r, t, (mpfr_ptr)0);
    return ok;
}

UlpsOfResult ulps_of_result(const Real& got, const mpfr_t v) {
    Real unit = got;
    // A zero has no last place, so the unit then comes from v. When that fails too, the default
    // result with ulps = -1 is returned.
    if (real_is_zero(&got) && !nearest_away(v, &unit)) return {};
    mpfr_t d;
    mpfr_init2(d, mpfr_get_prec(v) + 64);
    to_mpfr(got, d);
    mpfr_sub(d, d, v, MPFR_RNDN);
    mpfr_abs(d, d, MPFR_RNDN);
    // The last place of unit is worth 2^(e - 63) for binary exponent e. With got = 1 and v = 1 +
    // 2^-64 the difference 2^-64 is scaled by 2^63 to 0.5, which leaves from_half at 0.
    mpfr_mul_2si(d, d, 63 - binary_exponent(unit), MPFR_RNDN);
    UlpsOfResult u;
    u.ulps = mpfr_get_d(d, MPFR_RNDN);
    // One half is subtracted before the conversion to double: a distance such as 0.5 + 2^-80 would
    // round to 0.5 as a double, and the closeness to the halfway point would be lost.
    mpfr_sub_d(d, d, 0.5, MPFR_RNDN);
    u.from_half = std::fabs(mpfr_get_d(d, MPFR_RNDN));
    mpfr_clear(d);
    return u;
}
