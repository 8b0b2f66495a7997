// Searched worst cases of a function's error against MPFR, region by region: the one sampler
// of the accuracy tests (functions_accuracy_test) and of real10-numerics (docs/numerics.md).
//
// A region is a list of strata, each a range of representable magnitudes drawn uniformly: an
// eighth of a binade each (|x| from 2^e to 2^(e+1), see binades and between; more than 512
// are merged into groups of equally many binades), or one binade of the distance to a point
// (x = 1 - d with d from 2^b to 2^(b+1) steps, see toward). A search of a region with a
// budget of n samples
//   1. spreads n/2 arguments evenly over the strata: log-uniform across the binades and
//      uniform within each;
//   2. draws n/2 more in four rounds, each stratum in proportion to (its worst error + 1)^4,
//      so that the binades where the error is largest get most of them;
//   3. climbs from the worst arguments found: their neighbours up to 4 ulps away, then rounds
//      of 12 random steps, moving to the best step whenever its error is not lower; of each
//      three steps one is of up to 2^62 ulps, one of up to 2^16 and one of up to 2^s (s - 4
//      to s bits), where s starts at 62, becomes the size of each step that gains and falls
//      by 3 after each round that gains nothing (back to 62 below 0), so that a slope is
//      followed down to the ulp;
//   4. polishes the best ends of those climbs: gallops both ways along each argument, the
//      step doubling after each gain and halving after each loss, to the top of the slope
//      (an error that grows steadily up to a cliff, as where a rounded intermediate steps,
//      has its worst at the cliff's edge); then hops from each: a jump of up to 2^16 or
//      2^62 ulps or to the same significand 1 to 4 binades away, a polish from there, kept
//      where the error is not lower;
//   5. measures the region's candidates, if it has any (the worst arguments that other
//      searches found, the ends of a reduction's intervals), and climbs, polishes and hops
//      from the worst of them as in 3 and 4;
// and its result is the worst argument of all five phases. Each argument of a function of
// two arguments has its own strata, and a stratum is then a pair of them.
//
// To add a function, write its AccuracyFunction beside the others of its family (as
// accuracy_elementary.cpp does for ln, exp, sqrt and asin) and list the family in
// accuracy_functions() (accuracy_functions.cpp):
//
//     {"sin", one(run_sin), exact(mpfr_sin),
//      {{"small", "2^-64 <= |x| < 1", {binades(-64, -1, Signs::both)}},
//       {"large", "1 <= |x| < 2^64", {binades(0, 63, Signs::both)}}},
//      [](const Args&) { return 2.0; }, "2", 0x1005}
//
// A region's fourth member, accept, rejects arguments (a pole, a result out of range), its
// fifth, candidates, adds arguments: known({"EB E1 1B 0C DC 84 03 BE FF BF"}).
//
// Then `cmake --build build/test --target numerics-doc` measures it into docs/numerics.md
// (fields @@sin_table@@ and @@sin_seed@@ for its section of the template, sin.dat for a plot)
// and into docs/numerics-summary.tsv with each region's maximum and worst argument; and
// functions_accuracy_test checks the bound on a seeded sample of every region and on the
// worst arguments of the summary, and that no sample exceeds the published maximum.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/ulps.h"

enum class Signs { positive, negative, both };

// Magnitudes whose ordinal lies in [lo, hi).
struct Stratum {
    Ordinal lo, hi;
};

// How one argument is drawn: the strata of its magnitude and its sign.
struct Axis {
    std::vector<Stratum> strata;
    Signs signs = Signs::positive;
};

// 2^elo <= |x| < 2^(ehi + 1), binary exponents from -32767 to 32767: one stratum per eighth
// of a binade, or at most max_strata strata of equally many binades.
Axis binades(int elo, int ehi, Signs signs = Signs::positive, size_t max_strata = 512);

// lo <= |x| < hi (lo, hi positive), split as binades() does.
Axis between(const Real& lo, const Real& hi, Signs signs = Signs::positive,
             size_t max_strata = 512);

// x = point - d (below) or point + d steps of the Reals next to point, d from 2^lo_bits to
// 2^(hi_bits + 1) - 1: one stratum per bit length of d.
Axis toward(const Real& point, bool below, int lo_bits, int hi_bits,
            Signs signs = Signs::positive);

// The strata of a and b together (signs of a).
Axis operator|(Axis a, const Axis& b);

using Args = std::array<Real, 2>;

struct Region {
    std::string name;       /* the page's row */
    std::string range;      /* its arguments as the page writes them */
    std::vector<Axis> axes; /* one per argument */
    std::function<bool(const Args&)> accept = nullptr; /* optional; false draws again */
    /* optional: arguments measured before the climb, such as the worst ones earlier searches
     * found or the ends of a reduction's intervals; those outside the region are left out */
    std::function<std::vector<Args>()> candidates = nullptr;
};

using Candidates = std::function<std::vector<Args>()>;

// Arguments as byte strings, "EB E1 1B 0C DC 84 03 BE FF BF" (two as "a; b").
Candidates known(std::vector<const char*> bytes);

// The arguments of both.
Candidates operator+(Candidates a, Candidates b);

// The exact value of a function at its arguments, into out (precision set by the caller).
using Exact = std::function<void(mpfr_ptr out, const mpfr_srcptr* args)>;
Exact exact(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t));
Exact exact(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t));

using Run = std::function<Real(const Args&)>;
Run one(Real (*f)(Real));                               /* x, value to value */
Run two(void (*f)(const Real*, const Real*, Real*)); /* (a, b, result) */

struct AccuracyFunction {
    std::string name; /* also the page's field prefix and the plot data file */
    Run run;
    Exact exact;
    std::vector<Region> regions;
    std::function<double(const Args&)> bound; /* the allowance the test asserts, in ulps */
    std::string bound_text;
    uint64_t seed; /* region r of seed set s draws from seed + 0x100 s + r */
    std::function<double(const Args&, size_t region)> abscissa = nullptr; /* plot x */
    std::function<int(const Args&)> series = nullptr;                    /* plot point set */
};

// Error in ulps of f at a against the correctly rounded exact value; -1 where that value
// is zero or outside the range of a Real (such arguments are drawn again).
double error_at(const AccuracyFunction& f, const Args& a);

struct Budget {
    size_t samples;  /* phases 1 and 2 */
    size_t climbers; /* worst arguments climbed from */
    int rounds;      /* hill-climbing rounds per climber */
    size_t polished = 0; /* best ends of the climbs polished and hopped from */
    int hops = 0;        /* hops from each of them */
};

enum class Phase { spread, weighted, search };

struct Found {
    Args args{};
    double error = -1;
};

struct RegionSearch {
    uint64_t seed = 0;
    size_t evaluated = 0;
    std::vector<double> spread; /* the errors of phase 1 */
    double drawn = -1;          /* the worst error of phases 1 to 4 */
    Found worst;                /* the worst argument, the region's candidates included */
};

// Every evaluated argument, with its error and the phase that drew it.
using Visit = std::function<void(const Args&, double error, Phase)>;

// Searches region r of f with the seeds of seed set s (0 or 1).
RegionSearch search_region(const AccuracyFunction& f, size_t r, int seed_set,
                           const Budget& budget, const Visit& visit = nullptr);
