// Sampling of one function region by region against a correctly rounded MPFR reference,
// with the summary of each region and the comparison with the bound a test asserts.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "stats.h"
#include "ulps.h"

// One named part of a domain and how to draw an argument from it (false: draw again).
struct Region {
    std::string name;
    std::string range;
    std::function<bool(SplitMix&, Real*)> draw;
};

struct RegionResult {
    std::string name;
    std::string range;
    Summary summary;
};

// The sample that came closest to a test's allowance, or passed it by the most.
struct BoundCheck {
    std::string bound;
    size_t samples = 0;
    size_t over = 0;   /* samples beyond their allowance */
    double ratio = -1; /* largest error / allowance */
    double error = 0;
    double allowed = 0;
    Real x{};

    void note(const Real& arg, double err, double allowance);
};

struct Measurement {
    std::string function;
    uint64_t seed = 0;
    std::vector<RegionResult> regions;
    BoundCheck check;
};

struct FunctionUnderTest {
    std::string name;
    MpfrOp oracle;
    Real (*run)(Real);
    double (*abscissa)(const Real& x, size_t region); /* the plot's x value */
    int (*series)(const Real& x);                     /* which point set of the plot */
    double (*allowance)(const Real& x);               /* the bound the accuracy test asserts */
    std::string bound;
};

// Draws per_region arguments from each region, measures the error in ulps of each against
// the correctly rounded value (arguments whose value leaves the range are drawn again),
// and writes "region series abscissa error" lines to data.
Measurement measure(const FunctionUnderTest& f, const std::vector<Region>& regions, uint64_t seed,
                    size_t per_region, FILE* data);

// |e| drawn log-uniformly from [lo, hi].
int log_uniform(SplitMix& rng, int lo, int hi);
