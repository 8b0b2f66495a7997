// The accuracy sampler (support/sampler.h) on made-up functions whose errors are known: every
// argument drawn lies in its region, with the signs asked for, each argument of a pair in
// its own strata, the climb finds a planted peak that no draw reaches, and the polish the
// edge of a cliff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/bytes.h"
#include "support/sampler.h"

namespace {

Real power_of_two(int e) {
    return make_real(0, static_cast<uint16_t>(0x8000 + e), false);
}

void identity(mpfr_ptr out, const mpfr_srcptr* args) {
    mpfr_set(out, args[0], MPFR_RNDN);
}

// A function exact everywhere but around x0, where its error rises to 64 ulps at x0 itself
// and falls by one for every doubling of the distance d: 64 - log2(1 + d) ulps.
AccuracyFunction peak(const Real& x0, std::vector<Region> regions) {
    return {"peak",
            [x0](const Args& a) {
                Ordinal d = ordinal(a[0]) - ordinal(x0);
                if (d < 0) d = -d;
                int bits = 0;
                while (d >> bits) bits++;
                return from_ordinal(ordinal(a[0]) + (bits < 64 ? 64 - bits : 0));
            },
            identity,
            std::move(regions),
            [](const Args&) { return 64.0; },
            "64",
            0x5001};
}

bool within(const Real& x, const Real& lo, const Real& hi) {
    Ordinal o = ordinal(x);
    if (o < 0) o = -o;
    return o >= ordinal(lo) && o < ordinal(hi);
}

} // namespace

TEST(Sampler, DrawsStayInTheirRegionWithTheSignsAskedFor) {
    const Real lo = power_of_two(-3), hi = make_real(0x4000000000000000, 0x7FFF, false); /* 0.75 */
    const Real one = power_of_two(0);
    AccuracyFunction f = peak(power_of_two(10), {
        {"between", "2^-3 <= |x| < 0.75", {between(lo, hi, Signs::both)}},
        {"below one", "1 - 2^-8 < x < 1 - 2^-63", {toward(one, true, 1, 55)}},
        {"negative", "-2^5 < x <= -2^2", {binades(2, 4, Signs::negative)}},
    });
    const Budget budget{2000, 4, 4};

    size_t negative = 0, count = 0;
    RegionSearch s = search_region(f, 0, 0, budget, [&](const Args& a, double, Phase) {
        EXPECT_TRUE(within(a[0], lo, hi)) << hex(a[0]);
        negative += real_sign(&a[0]);
        count++;
    });
    EXPECT_GE(s.evaluated, budget.samples);
    EXPECT_GT(negative, count / 3);
    EXPECT_LT(negative, count * 2 / 3);

    const Real near_lo = from_ordinal(ordinal(one) - (Ordinal{1} << 56) + 1);
    const Real near_hi = from_ordinal(ordinal(one) - 1);
    search_region(f, 1, 0, budget, [&](const Args& a, double, Phase) {
        EXPECT_TRUE(within(a[0], near_lo, near_hi)) << hex(a[0]);
        EXPECT_EQ(real_sign(&a[0]), 0);
    });

    search_region(f, 2, 0, budget, [&](const Args& a, double, Phase) {
        EXPECT_TRUE(within(a[0], power_of_two(2), power_of_two(5))) << hex(a[0]);
        EXPECT_EQ(real_sign(&a[0]), 1);
    });
}

TEST(Sampler, SpreadsOverEveryStratumAndWeightsTowardTheWorst) {
    const Real x0 = make_real(0x2345678901234567, 0x8000 + 10, false);
    AccuracyFunction f = peak(x0, {{"wide", "2^-20 <= x < 2^20", {binades(-20, 19)}}});
    std::vector<size_t> spread(40), weighted(40);
    search_region(f, 0, 0, {6400, 4, 4}, [&](const Args& a, double, Phase p) {
        size_t e = static_cast<size_t>(binary_exponent(a[0]) + 20);
        if (p == Phase::spread) spread[e]++;
        if (p == Phase::weighted) weighted[e]++;
    });
    for (size_t e = 0; e < 40; e++) EXPECT_EQ(spread[e], 80u) << "binade " << int(e) - 20;
    EXPECT_GT(weighted[30], 3200u / 2); /* the binade of x0, the only one with errors */
}

TEST(Sampler, ClimbsToAPeakThatNoDrawReaches) {
    const Real x0 = make_real(0x2345678901234567, 0x8000 - 2, false);
    AccuracyFunction f = peak(x0, {{"small", "2^-64 <= x < 1", {binades(-64, -1)}}});
    double drawn = 0;
    RegionSearch s = search_region(f, 0, 0, {3000, 4, 48}, [&](const Args&, double e, Phase p) {
        if (p != Phase::search) drawn = std::max(drawn, e);
    });
    EXPECT_LT(drawn, 40);
    EXPECT_GE(s.worst.error, 60) << hex(s.worst.args[0]);

    const Real next = from_ordinal(ordinal(x0) + 1);
    f.regions[0].candidates = [next] { return std::vector<Args>{{next}}; };
    s = search_region(f, 0, 0, {100, 1, 1});
    EXPECT_EQ(s.worst.error, 64); /* from the candidate, 63, to its neighbour x0 */
    EXPECT_EQ(s.worst.args[0], x0);
}

// An error that rises by one ulp every two Reals up to a cliff every 2^20 Reals, as where a
// rounded intermediate steps (sqrt's logarithm): worst, 2^19 - 1 ulps, on the two Reals
// before each cliff. Without the climb's random rounds, the polish alone must reach an edge.
TEST(Sampler, PolishesToTheEdgeOfACliff) {
    AccuracyFunction f{"sawtooth",
                       [](const Args& a) {
                           Ordinal o = ordinal(a[0]);
                           return from_ordinal(o + (o & 0xFFFFF) / 2);
                       },
                       identity,
                       {{"wide", "2^-20 <= x < 2^20", {binades(-20, 19)}}},
                       [](const Args&) { return 524287.0; },
                       "2^19 - 1",
                       0x5003};
    for (int set = 0; set < 2; set++) {
        RegionSearch s = search_region(f, 0, set, {2000, 4, 0, 2, 0});
        EXPECT_EQ(s.drawn, 524287) << "seed set " << set << " at " << hex(s.worst.args[0]);
    }
}

TEST(Sampler, DrawsEachArgumentOfAPairFromItsOwnStrata) {
    AccuracyFunction f{"sum",
                       [](const Args& a) {
                           Real r;
                           real_add(&a[0], &a[1], &r);
                           return r;
                       },
                       exact(mpfr_add),
                       {{"pair", "1 <= x < 2, -2^-3 < y <= -2^-5",
                         {binades(0, 0), binades(-5, -4, Signs::negative)}}},
                       [](const Args&) { return 1.0; },
                       "1",
                       0x5002};
    RegionSearch s = search_region(f, 0, 0, {1000, 2, 2}, [&](const Args& a, double, Phase) {
        EXPECT_EQ(binary_exponent(a[0]), 0);
        EXPECT_GE(binary_exponent(a[1]), -5);
        EXPECT_LE(binary_exponent(a[1]), -4);
        EXPECT_EQ(real_sign(&a[1]), 1);
    });
    EXPECT_LE(s.worst.error, 1); /* the adder rounds once */
    EXPECT_GE(s.evaluated, 1000u);

    std::vector<Args> pair = known({"00 00 00 00 00 00 00 00 00 40; 00 00 00 00 00 00 00 00 00 C0"})();
    ASSERT_EQ(pair.size(), 1u);
    EXPECT_EQ(pair[0][0], R("00 00 00 00 00 00 00 00 00 40"));
    EXPECT_EQ(pair[0][1], R("00 00 00 00 00 00 00 00 00 C0"));
}
