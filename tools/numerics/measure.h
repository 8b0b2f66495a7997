// The accuracy of one function region by region, searched twice with the shared sampler
// (support/sampler.h), and the comparison with the bound its test asserts.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "stats.h"
#include "support/sampler.h"

struct RegionResult {
    std::string name;
    std::string range;
    Summary summary;      /* of the spread samples of the first seed set */
    double max[2] = {};   /* the maximum each seed set finds, without the candidates */
    Found worst;          /* the worst argument of both */
    size_t evaluated = 0; /* arguments measured, both seed sets */
    double bound_ratio = 0; /* largest error / the test's allowance */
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

// Searches every region of f with both seed sets, checks every argument measured against
// the test's bound, and writes "region series abscissa error" lines to data for the plots:
// of the first seed set about 20000 arguments of each drawing phase and 5000 of the climb
// per region, chosen by their bytes, and the worst argument of both.
Measurement measure(const AccuracyFunction& f, const Budget& budget, FILE* data);

// |e| drawn log-uniformly from [lo, hi].
int log_uniform(SplitMix& rng, int lo, int hi);
