// The accuracy of one function region by region, searched twice with the shared sampler
// (support/sampler.h), and the comparison with the bound its test asserts; each region can
// be measured in a process of its own and handed back as a Record.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "record.h"
#include "stats.h"
#include "support/sampler.h"

// How a function rounds on the arguments measured: the error of each result in units of its
// own last place, against MPFR's value, and how often the rounding needed the fallback.
struct Rounding {
    size_t runs = 0;       /* calls of the function */
    size_t fallbacks = 0;  /* of which ran again at the longest length (wide_fallbacks) */
    size_t misrounded = 0; /* results other than the nearest, halfway cases away from zero */
    double largest = 0;    /* the largest |result - exact| / ulp(result) */
    Args largest_at{};
    double nearest_half = 1; /* the least | |result - exact| / ulp(result) - 1/2 | */

    void add(const Rounding& r);
};

struct RegionResult {
    std::string name;
    std::string range;
    Summary summary;        /* of the spread samples of the first seed set */
    double max[2] = {};     /* the maximum each seed set finds, without the candidates */
    Found worst;            /* the worst argument of both */
    size_t evaluated = 0;   /* arguments measured, both seed sets */
    double bound_ratio = 0; /* largest error / the test's allowance */
    Rounding rounding;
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
    void add(const BoundCheck& c); /* c measured after this one */
};

struct Measurement {
    std::string function;
    uint64_t seed = 0;
    std::vector<RegionResult> regions;
    BoundCheck check;
    Rounding rounding; /* of all regions */
};

// Searches region r of f with seed set 0 or 1 (support/sampler.h), checks every argument
// measured against the test's bound, and, for seed set 0, writes "region series abscissa
// error fraction" lines to data for the plots (error in ulps, fraction the error in ulps of
// the result): about 20000 arguments of each drawing phase and 5000 of the climb, chosen by
// their bytes. The search's result and bound check go into out.
void measure_region(const AccuracyFunction& f, size_t r, int set, const Budget& budget, FILE* data,
                    Record* out);

// The function's measurement from the records of its regions' two seed sets, in order
// (region 0 set 0, region 0 set 1, region 1 set 0, ...).
Measurement combine(const AccuracyFunction& f, const std::vector<Record>& sets);

// A plot line for the arguments a of region r; plot_worst measures the worst argument of a
// region again for it.
void plot_point(const AccuracyFunction& f, size_t r, const Args& a, double e, double u, FILE* data);
void plot_worst(const AccuracyFunction& f, size_t r, const Found& worst, FILE* data);

// Draws n arguments spread over the strata of region r of f (seed set 16 + part, apart from
// the page's two and the tests' third) and counts how they round; no climbing.
Rounding random_rounding(const AccuracyFunction& f, size_t r, size_t part, size_t n);

void save(const Rounding& r, const std::string& prefix, Record* out);
Rounding load_rounding(const Record& in, const std::string& prefix);

// |e| drawn log-uniformly from [lo, hi].
int log_uniform(SplitMix& rng, int lo, int hi);
