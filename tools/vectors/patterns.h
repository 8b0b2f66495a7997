// Boundary operands shared by both generation levels: exponents at the ends of the range and
// around 2^0, significands whose low bits steer the rounding of the adder and multiplier,
// zeros with stray bits, and the bounds of the functions.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "number/real.h"

// The hidden leading bit of a 64-bit significand.
constexpr uint64_t kHidden = uint64_t{1} << 63;

// A Real from its parts; `significand` is the 64-bit significand, its top (hidden) bit
// ignored.
Real make_real(bool negative, uint16_t exponent, uint64_t significand);

uint16_t exponent_of(const Real& x);
uint64_t significand_of(const Real& x); // hidden bit included

// Exponents 1, 2, 0x7FFE..0x8002, 0xFFFE, 0xFFFF and a few ordinary ones.
std::span<const uint16_t> boundary_exponents();

// Exponents where integer conversion and the integer part change behaviour (2^0 .. 2^64).
std::span<const uint16_t> integer_exponents();

// 1.0, one unit above, all ones, single bits, alternating bits, and patterns with a half in
// the low bits or at the 32-bit split.
std::span<const uint64_t> boundary_significands();

// The few significands crossed with every boundary exponent: 1.0, one unit above, all ones,
// alternating bits.
std::span<const uint64_t> cross_significands();

// Ten zero bytes, zero with the sign bit, zero with every fraction bit and the sign, zero with
// stray bits in every byte but the exponent.
std::span<const Real> zeros();

// Every exponent in `exponents` with every significand in `significands`, both signs.
std::vector<Real> grid(std::span<const uint16_t> exponents, std::span<const uint64_t> significands);

// x moved by `units` units in the last place of its fraction (wrapping within the fraction).
Real nudge(const Real& x, int64_t units);

// -x by real_neg (a zero stays as it is).
Real negated(Real x);

// The exact value of v.
Real uint_value(uint32_t v);

// The exact value of v, v nonzero.
Real uint64_value(uint64_t v);

// The square of v, exact (v nonzero).
Real square_of(uint32_t v);

// The value of a decimal text, through the library's parser.
Real parsed(const char* text);

// Integers where the conversions change behaviour: 0, 1, powers of two and their neighbours,
// all ones, alternating bits, within [min, max].
std::vector<int64_t> boundary_integers(int64_t min, int64_t max);
