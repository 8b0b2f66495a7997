// Accuracy against MPFR for the tests: distances in units in the last place, correctly
// rounded references of one- and two-argument functions, and arguments drawn uniformly within
// one binade.
#pragma once

#include <cstdint> // before mpfr.h, for its intmax_t functions
#include <random>

#include <mpfr.h>

#include "number/real.h"

// Number of representable steps between a and b (both signs and zero included).
uint64_t ulps_between(const Real& a, const Real& b);

using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using MpfrBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// v rounded to the nearest Real (ties to even); false when v is zero, NaN, infinite or outside
// the normal range of a Real.
bool nearest_real(const mpfr_t v, Real* out);

// f(x), f(a, b) at 320 bits, rounded to the nearest Real; false as nearest_real.
bool mpfr_reference(MpfrUnary f, const Real& x, Real* out);
bool mpfr_reference(MpfrBinary f, const Real& a, const Real& b, Real* out);

// A Real uniform in [2^e, 2^(e+1)), negated when negative is set.
Real in_binade(std::mt19937_64& rng, int e, bool negative = false);
