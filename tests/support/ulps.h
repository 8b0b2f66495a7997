// Distances between Reals in units in the last place, and samples for accuracy tests.
#pragma once

#include <cstdint>
#include <random>

#include "number/real.h"

// The number of representable steps between a and b (signed values; zero is step 0).
uint64_t ulps_between(const Real& a, const Real& b);

// A Real whose binary exponent is drawn uniformly from [lo, hi] (unbiased) and whose 63
// fraction bits are uniform: uniform within each binade, every binade equally often.
Real sample_binades(std::mt19937_64& rng, int lo, int hi, bool random_sign);

// The Real n steps above x (below for negative n), across binades.
Real step_real(const Real& x, int n);
