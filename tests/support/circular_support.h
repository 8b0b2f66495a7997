// Distances between Reals in units in the last place and samples by binade, for the tests of
// the circular functions.
#pragma once

#include <cstdint>
#include <random>

#include "number/real.h"

// The number of representable steps between a and b (signed values; zero is step 0).
uint64_t steps_between(const Real& a, const Real& b);

// A Real whose binary exponent is drawn uniformly from [lo, hi] (unbiased) and whose 63
// fraction bits are uniform: uniform within each binade, every binade equally often.
Real binade_sample(std::mt19937_64& rng, int lo, int hi, bool random_sign);

// Samples per region: REAL10_SAMPLES from the environment when set (for longer measuring
// runs), else fallback.
int samples_per_region(int fallback);

// The Real n steps above x (below for negative n), across binades.
Real stepped_real(const Real& x, int n);
