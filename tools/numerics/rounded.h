// The correctly rounded functions: their proven bounds, the families they belong to, and the
// rounding of an exact value to the nearest Real with halfway cases away from zero (the
// library's rule).
#pragma once

#include <string>
#include <vector>

#include "support/sampler.h"

// A function that rounds through wide_round_correctly: the bound its evaluation proves, as
// LOST, the argument to wide_round_correctly, written as in the function's opening comment.
struct RoundedFunction {
    const char* name;   /* as in the accuracy catalogue and the hard-case tables */
    const char* family; /* the hard-case table tests/data/hard_cases/<family>.txt */
    const char* lost;   /* "8", "the larger of 10 and k + 8 for 2^k <= |x| < 2^(k+1)", ... */
    bool pending;       /* the family's bounds are not in this tree yet: lost is a placeholder */
    bool sampled;       /* measured over regions of the catalogue (else hard cases only) */
};

// Every correctly rounded function, by family, in the order of the page.
const std::vector<RoundedFunction>& rounded_functions();

// The entry of name, or null for a function that is not correctly rounded (ln, exp, sqrt
// and asin, whose methods are fixed).
const RoundedFunction* rounded(const std::string& name);

// real_ln_nearest and real_exp_nearest over the regions of ln and exp, where this tree has
// them; empty otherwise.
std::vector<AccuracyFunction> nearest_accuracy();

// v (nonzero) rounded to 64 bits, halfway cases away from zero; false beyond the range of
// a Real.
bool nearest_away(const mpfr_t v, Real* out);

// |got - v| in units of the last place of got (of v's nearest Real where got is zero), and
// how far that lies from one half, |ulps - 1/2|, to the full precision of v; ulps is -1
// where neither has a last place (v zero or beyond the range).
struct UlpsOfResult {
    double ulps = -1;
    double from_half = 0;
};
UlpsOfResult ulps_of_result(const Real& got, const mpfr_t v);
