// The hard cases of e^x, ln x, ln(1 + x), e^x - 1 and the hyperbolic functions, shared by their
// generator (tools/hard_cases/cr-exp.cpp) and their test: the functions with their MPFR
// counterparts, MPFR's verdict (the Real nearest the true value, halfway away from zero, and
// how far the true value lies from the nearest midpoint), and the line format of
// tests/data/hard_cases/cr-exp.txt.
#pragma once

#include <string>
#include <vector>

#include "support/mpfr_real.h"

using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

struct ExpFamilyFunction {
    const char* name; // the line's name: the C name without real_
    void (*f)(Real*);
    MpfrUnary mpfr;
};

// sinh cosh tanh arsinh arcosh artanh ln1p expm1 ln_nearest exp_nearest.
const std::vector<ExpFamilyFunction>& exp_family();

// The entry named name, or nullptr.
const ExpFamilyFunction* exp_family_function(const std::string& name);

struct Verdict {
    Real nearest;     // f(x) to 64 bits, halfway away from zero
    double distance;  // |f(x) - nearest midpoint| in ulps of the result, 0 to 0.5
};

// MPFR's verdict on f(x), from 400 bits; false when f(x) is not a number, zero, or outside the
// range of a Real (after the rounding).
bool mpfr_verdict(MpfrUnary f, const Real& x, Verdict* v);

// A line "name argument result distance" (the Reals as 20 hex digits, lowest byte first; the
// distance as log2 of the ulps), and its reading; false on a comment, a blank or a bad line.
std::string hard_case_line(const char* name, const Real& x, const Verdict& v);
struct HardCase {
    std::string name;
    Real x, want;
    double log2_distance;
};
bool read_hard_case(const std::string& line, HardCase* c);
