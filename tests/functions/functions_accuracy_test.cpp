// Accuracy of the functions against MPFR, region by region, with the sampler and the regions
// that docs/numerics.md is measured with (support/accuracy_functions.h). Errors are counted
// in units in the last place: the distance between the library's result and the correctly
// rounded 64-bit value, in steps of the representation.
//
// Each region runs a search of the test's budget (kTestBudget: 3000 samples, a short climb
// from the 4 worst, a polish and 4 hops from the best 2, then the region's candidates) with
// a seed set of its own, 2, so that its arguments are not the page's, and asserts, for every
// argument measured, the test's bound and the maximum that the page publishes for the
// region; then it replays the region's worst argument of the page, read from
// docs/numerics-summary.tsv. The page's search is about seventy times larger; a region
// without published figures fails: rerun numerics-doc.
//
// The bounds (support/accuracy_elementary.cpp), each above the page's searched worst case:
// - ln: 10 for x >= 1, where the series and n ln 2 each round a little. It was 6, below the
//   searched worst 8 ulps at 1.966 (the old samples, log-uniform by exponent, rarely reached
//   the top of a binade). Below 1, 6 + 1 / |ln x|: the rounding of 1/x (up to 2^-64 absolute
//   after the logarithm) is amplified where ln x is near 0.
// - exp: 10 + 2 |k|. The reduction x - k ln 2 carries the error of c_ln2 (about one unit of
//   2^-64) and the rounding of k c_ln2, both times |k|. It was 8 + 2 |k|, which the searched
//   worst 8 ulps at k = 0 (x = -0.527) met with no room.
// - sqrt: 14 + 1.25 |e|. exp(ln(x) / 2): the absolute error of ln x, proportional to its size
//   |e| ln 2 for binary exponent e, becomes a relative error of the root, and exp adds its
//   |k| term for k near e/2. It was 14 + |e|, which 1,538 ulps at e = 1,477 exceed.
// - asin: 18 up to 0.75, where the series sums up to 68 rounded terms and their roundings add
//   up near 0.75. It was 8, below the 10 ulps at x = -0.7404963007937597208 and the searched
//   worst 15 at -0.742; 18 leaves room above that for arguments no search reaches. Above
//   0.75, 1 - x^2 loses up to 2^-64 absolutely, which the root turns into an absolute error
//   of about 2^-64 / y in the result, y = sqrt(1 - x^2): 18 + 4 / y (searched worst 17 at
//   -0.754, where 24 are allowed).
// - sin, cos, tan, arcsin, arccos, arctan (support/accuracy_circular.cpp): 2 in radians and
//   for sin in degrees, 3 for arcsin in degrees, as the functions promise. Computed in 96 bits
//   and rounded once, their searched worst is 0 ulps but for arccos next to 1 (1 ulp).
// - log10, exp10, ln1p, expm1, pow, root (support/accuracy_powers.cpp): 2; Gamma and ln Gamma
//   4, ln Gamma also 2^-70 absolute next to its zeros at 1 and 2; square_root correctly
//   rounded. sinh, cosh, tanh, arsinh, arcosh, artanh (support/accuracy_hyperbolic.cpp): 3.
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "check/constants.h"
#include "functions_fixture.h"
#include "support/accuracy_functions.h"
#include "support/mpfr_real.h"

namespace {

// A region's figures as docs/numerics-summary.tsv publishes them.
struct Published {
    double max = -1;
    Args worst{};
    std::vector<std::string> arguments; /* as written, "a; b" split */
    double worst_error = -1;
};

using Key = std::pair<std::string, std::string>; /* function, region */

std::map<Key, Published> read_summary() {
    std::map<Key, Published> out;
    std::ifstream in(REAL10_NUMERICS_SUMMARY);
    std::string line;
    std::getline(in, line); /* header */
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream s(line);
        for (std::string c; std::getline(s, c, '\t');) cells.push_back(c);
        if (cells.size() < 8) continue; /* the text tables' rows */
        Published p;
        p.max = std::strtod(cells[3].c_str(), nullptr);
        std::stringstream args(cells[6]);
        for (std::string a; std::getline(args, a, ';');) {
            if (!a.empty() && a[0] == ' ') a.erase(0, 1);
            if (p.arguments.size() < p.worst.size()) p.worst[p.arguments.size()] = R(a.c_str());
            p.arguments.push_back(a);
        }
        p.worst_error = std::strtod(cells[7].c_str(), nullptr);
        out[{cells[0], cells[1]}] = p;
    }
    return out;
}

const std::vector<AccuracyFunction>& catalogue() {
    static const std::vector<AccuracyFunction> all = accuracy_functions();
    return all;
}

const std::map<Key, Published>& published() {
    static const std::map<Key, Published> all = read_summary();
    return all;
}

struct Case {
    size_t function, region;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << catalogue()[c.function].name << ", " << catalogue()[c.function].regions[c.region].name;
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    const AccuracyFunction& f = catalogue()[info.param.function];
    std::string name = f.name + "_" + f.regions[info.param.region].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::vector<Case> all_cases() {
    std::vector<Case> cases;
    for (size_t i = 0; i < catalogue().size(); i++)
        for (size_t r = 0; r < catalogue()[i].regions.size(); r++) cases.push_back({i, r});
    return cases;
}

std::string arguments(const Args& a) {
    return hex(a[0]) + (real_is_zero(&a[1]) ? "" : "; " + hex(a[1]));
}

// The argument that exceeds its allowance the most, and the largest error.
struct Worst {
    double excess = -1e300;
    Args args{};
    double error = 0, allowed = 0;
    double max = 0;

    void note(const Args& a, double e, double allowance) {
        max = std::max(max, e);
        if (e - allowance > excess) excess = e - allowance, args = a, error = e, allowed = allowance;
    }
};

void PrintTo(const Worst& w, std::ostream* os) {
    *os << w.error << " ulps (allowed " << w.allowed << ") at " << arguments(w.args);
}

bool within(const Worst& w) {
    return w.excess <= 0;
}

class Accuracy : public ::testing::TestWithParam<Case> {
  protected:
    static void SetUpTestSuite() {
        init_constants();
        g_error = 0;
    }
};

} // namespace

TEST_P(Accuracy, BoundHoldsOnTheSearchedArguments) {
    const AccuracyFunction& f = catalogue()[GetParam().function];
    const Region& region = f.regions[GetParam().region];
    auto page = published().find({f.name, region.name});
    ASSERT_NE(page, published().end())
        << "no published figures for " << f.name << ", " << region.name << " in "
        << REAL10_NUMERICS_SUMMARY << ": run the numerics-doc target";

    Worst bound, figure;
    RegionSearch s = search_region(f, GetParam().region, 2, kTestBudget,
                                   [&](const Args& a, double e, Phase) {
                                       bound.note(a, e, f.bound(a));
                                       figure.note(a, e, page->second.max);
                                   });
    EXPECT_GE(s.evaluated, kTestBudget.samples * 9 / 10);
    EXPECT_PRED1(within, bound) << "test bound: " << f.bound_text;
    EXPECT_PRED1(within, figure) << "beyond the page's maximum";

    const Args& w = page->second.worst;
    ASSERT_EQ(page->second.arguments.size(), region.axes.size())
        << "the page's worst argument " << page->second.arguments.front();
    for (size_t k = 0; k < region.axes.size(); k++)
        ASSERT_EQ(hex(w[k]), page->second.arguments[k]) << "argument " << k << " misread";
    double e = error_at(f, w);
    EXPECT_EQ(e, page->second.worst_error) << "the page's worst argument " << arguments(w);
    EXPECT_LE(e, f.bound(w)) << "test bound " << f.bound_text << " at " << arguments(w);
    EXPECT_LE(page->second.worst_error, page->second.max);
}

INSTANTIATE_TEST_SUITE_P(Regions, Accuracy, ::testing::ValuesIn(all_cases()), case_name);

// Arguments found outside the page's search that any of its figures must cover.
TEST_F(Functions, KnownWorstArgumentsStayWithinTheFigures) {
    struct Known {
        const char* function;
        const char* region;
        const char* bytes;
        double error;
    };
    const Known known[] = {
        {"asin", "series", "00 70 DA B7 62 2A 91 BD FF BF", 10}, /* -0.7404963007937597208 */
    };
    for (const Known& k : known) {
        const AccuracyFunction* f = nullptr;
        for (const AccuracyFunction& c : catalogue())
            if (c.name == k.function) f = &c;
        ASSERT_NE(f, nullptr) << k.function;
        auto page = published().find({k.function, k.region});
        ASSERT_NE(page, published().end()) << k.function << ", " << k.region;
        Args a{R(k.bytes)};
        double e = error_at(*f, a);
        EXPECT_EQ(e, k.error) << k.function << " at " << k.bytes;
        EXPECT_LE(e, f->bound(a)) << k.function << " at " << k.bytes;
        EXPECT_LE(e, page->second.max) << k.function << " at " << k.bytes;
    }
}

TEST_F(Functions, AsinOfNineTenthsAgreesWithMpfr) {
    Real nine, ten, x, want;
    real_from_uint8(9, &nine);
    real_from_uint8(10, &ten);
    real_div(&nine, &ten, &x);
    ASSERT_TRUE(reference(mpfr_asin, x, &want));
    EXPECT_LE(ulps(run_asin(x), want), 1);
    EXPECT_EQ(g_error, 0);
}

// ln then exp: the absolute error of ln x (about |e| ln 2 times its relative error) becomes
// the relative error of the result, and exp adds its |k| term with k near e. Worst measured
// over 400000 samples: 20 ulps for |e| < 16, 1.4 |e| beyond; allowed 20 + 2 |e|.
TEST_F(Functions, ExpOfLnReturnsCloseToTheArgument) {
    AccuracyFunction round_trip{"exp of ln",
                                one([](Real x) { return run_exp(run_ln(x)); }),
                                [](mpfr_ptr out, const mpfr_srcptr* args) {
                                    mpfr_set(out, args[0], MPFR_RNDN);
                                },
                                {{"|e| < 16", "2^-15 <= x < 2^16", {binades(-15, 15)}},
                                 {"|e| >= 16", "x < 2^-15, x >= 2^16",
                                  {binades(-32767, -16) | binades(16, 32767)}}},
                                [](const Args& a) {
                                    return 20.0 + 2 * std::abs(binary_exponent(a[0]));
                                },
                                "20 + 2 |e|",
                                0x3001};
    for (size_t r = 0; r < round_trip.regions.size(); r++) {
        Worst w;
        search_region(round_trip, r, 0, kTestBudget,
                      [&](const Args& a, double e, Phase) { w.note(a, e, round_trip.bound(a)); });
        EXPECT_PRED1(within, w) << round_trip.regions[r].name;
    }
}
