// The hard cases of the rounding (tests/data/hard_cases/*.txt), each line run through the
// library and checked against MPFR: arguments whose true value lies within a tiny fraction
// of an ulp of a midpoint, exact ties and exact results.
//
// A line is a name (the C name without real_), the arguments and last the expected result,
// each a Real as 20 hexadecimal digits, lowest byte first; anything after the result (a
// distance, a comment after #) is left alone, but a comment's text up to its first comma is
// taken as the line's kind ("exactly a midpoint", "next to the zero at 1"). Lines starting
// with # are comments.
#pragma once

#include <string>
#include <vector>

#include "record.h"

struct HardCaseCount {
    std::string function;
    std::string kinds; /* "24 exactly a Real, 24 exactly a midpoint", or "" */
    size_t cases = 0;
    size_t uncalled = 0;     /* lines of a name the tool has no call for */
    size_t unchecked = 0;    /* not checked against MPFR: no call or exact value here */
    size_t misrounded = 0;   /* library result other than the table's */
    size_t disputed = 0;     /* table's result other than MPFR's */
    size_t first_length = 0; /* misrounded with the fallback switched off */
    size_t fallbacks = 0;
};

struct HardCaseFamily {
    std::string family;             /* the file name without .txt */
    std::string header;             /* its first comment line */
    std::vector<std::string> built; /* the bullets of its generator's opening comment */
    std::vector<HardCaseCount> functions;
};

// Reads and checks every table in dir, in the order of their names; the generator of
// <family>.txt is generators/<family>.cpp.
std::vector<HardCaseFamily> check_hard_cases(const std::string& dir, const std::string& generators);

void save(const std::vector<HardCaseFamily>& families, Record* out);
std::vector<HardCaseFamily> load_hard_cases(const Record& in);
