// Errors of Reals against MPFR: positions on the line of representable values, distances in
// units in the last place, correctly rounded references, and the construction of arguments.
#pragma once

#include <cstdint>

#include "support/splitmix.h"
#include "support/bytes.h"
#include "support/mpfr_real.h"

// Precision of every exact or reference value.
constexpr mpfr_prec_t kWide = 256;

// A Real from its parts: 63 fraction bits, biased exponent, sign.
Real make_real(uint64_t fraction, uint16_t exponent, bool negative);

// A Real with the given exponent, a random fraction and the given sign.
Real random_real(SplitMix& rng, uint16_t exponent, bool negative);

// 1 - j 2^-64 (below) or 1 + j 2^-63 (above), the neighbours of 1 on its two grids, for a
// random j of bits+1 bits, bits drawn uniformly from [lo, hi] (0 to 62 below, 0 to 61 above).
Real near_one(SplitMix& rng, int lo, int hi, bool below);

__extension__ typedef __int128 Ordinal;

// Position of x on the line of representable values: neighbours differ by one, zero is 0,
// negative values mirror positive ones. A nonzero magnitude lies at 2^63 or above.
Ordinal ordinal(const Real& x);

// The Real at position k (|k| below 2^63 gives zero; |k| at most ordinal of the largest).
Real from_ordinal(Ordinal k);

// Number of representable steps between a and b (zero and both signs included).
double ulps(const Real& a, const Real& b);

// v rounded to the nearest Real; false when v is zero or outside the range of a Real.
bool nearest_real(const mpfr_t v, Real* out);

// f(x) correctly rounded; false when it falls outside the range of a Real.
using MpfrOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
bool reference(MpfrOp f, const Real& x, Real* out);

// |got - exact| / |exact| in units of 2^-63 (exact nonzero).
double relative_error(const Real& got, const mpfr_t exact);

// log2 |x| as a double (x nonzero).
double log2_abs(const Real& x);

int binary_exponent(const Real& x);
