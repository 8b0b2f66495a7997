// Exact conversions between Reals and MPFR numbers, for tests that take MPFR as the oracle.
#pragma once

#include <cstdint> // before mpfr.h, for its intmax_t functions

#include <mpfr.h>

#include "number/real.h"

// The exact value of x into v (v needs at least 64 bits; a zero gives +0).
void to_mpfr(const Real& x, mpfr_t v);

// v rounded to the nearest Real, halfway cases to even (v nonzero and within range).
Real from_mpfr(const mpfr_t v);

// x as the nearest double (for allowances and plot positions; x within the double range).
double to_double(const Real& x);
