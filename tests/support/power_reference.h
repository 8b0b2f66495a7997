// The oracle of the power family's rounding: log10, 10^x, y^x, the x-th root and the square
// root of Reals in MPFR at 320 bits (exactly where the value is a dyadic rational: the ties
// of y^x and of the roots), rounded to 64 bits halfway away from zero; the distance of the
// exact value from the nearest midpoint between two Reals; and the lines of the hard-case
// table tests/data/hard_cases/cr-powers.txt.
#pragma once

#include <string>
#include <vector>

#include "support/mpfr_real.h"

enum class PowerFunction { log10, exp10, pow, root, square_root };

// The function's name in the table ("log10", "exp10", "pow", "root", "square_root").
const char* power_function_name(PowerFunction f);

// The number of arguments: 2 for pow and root (y, x), else 1.
int power_arity(PowerFunction f);

// The value at 320 bits into v (initialized by the caller at 320 bits); false outside the
// domain (zero or negative arguments of log10 and square_root, roots of negative y but of
// odd integer order). y^x and the roots are exact for the powers w^p 2^k whose odd part
// has at most 320 bits.
bool power_value(PowerFunction f, const Real& a, const Real& b, mpfr_t v);

// v rounded to 64 bits halfway away from zero, as a Real; false when that lies beyond the
// Reals (v zero, or rounding below 2^-32767 or to 2^32768 or above).
bool rounded_away(const mpfr_t v, Real* out);

// The distance of v from the nearest midpoint between two Reals, in units of the Real's last
// place, as log2 (-1000 for a midpoint itself).
double log2_distance_to_midpoint(const mpfr_t v);

// A line of the table: the function, its arguments and MPFR's result.
struct HardCase {
    PowerFunction f;
    Real a{}, b{};
    Real expected{};
    std::string line;
};

// "exp10 <x> <result>" or "pow <y> <x> <result>", each Real as 20 hex digits lowest byte
// first; '#' starts a comment line.
std::string hard_case_line(PowerFunction f, const Real& a, const Real& b, const Real& r);

// The table's cases, in order; aborts on a malformed line.
std::vector<HardCase> read_hard_cases(const char* path);
