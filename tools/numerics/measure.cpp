/*
 * Searches each region of a function with two seed sets and condenses what comes back. Every
 * measured argument passes through one callback, which feeds the bound check and the region's
 * ratio and thins the plot points of the first set. The worst argument and the count cover both
 * sets, the summary only the first.
 */
#include "measure.h"

#include <algorithm>
#include <cmath>

void BoundCheck::note(const Real& arg, double err, double allowance) {
    samples++;
    double r = err / allowance;
    if (r > 1) over++;
    // ratio starts at -1, so the first sample is kept even when its error is 0; on a tie the
    // earlier sample stays.
    if (r > ratio) ratio = r, error = err, allowed = allowance, x = arg;
}

int log_uniform(SplitMix& rng, int lo, int hi) {
    double u = static_cast<double>(rng.next() >> 11) * 0x1p-53;
    // With lo = 1, hi = 10000 and u = 0.5 this gives 100. lo has to be positive.
    int v = static_cast<int>(std::lround(lo * std::pow(static_cast<double>(hi) / lo, u)));
    return v < lo ? lo : v > hi ? hi : v;
}

namespace {

// A pseudo-random choice of one argument in n, by its bytes, so that no stratum is skipped.
bool chosen(const Args& a, size_t n) {
    uint64_t h = 0;
    for (const Real& x : a)
        for (uint8_t b : x.b) h = (h ^ b) * 0x100000001B3;
    return (h ^ (h >> 29)) % n == 0;
}

} // namespace

Measurement measure(const AccuracyFunction& f, const Budget& budget, FILE* data) {
    Measurement m;
    m.function = f.name;
    m.seed = f.seed;
    m.check.bound = f.bound_text;
    size_t arity = f.regions.empty() ? 1 : f.regions[0].axes.size();
    // Whole-number division plus 1 keeps each divisor at 1 or more: 100000 samples give 50000 /
    // 20000 + 1 = 3, so about one argument in three is plotted.
    const size_t one_in[] = {budget.samples / 2 / 20000 + 1, budget.samples / 2 / 20000 + 1,
                             budget.climbers * (8 * arity + 12 * budget.rounds) / 5000 + 1};
    auto plot = [&](size_t r, const Args& a, double e) {
        if (f.abscissa)
            std::fprintf(data, "%zu %d %.9g %.9g\n", r, f.series ? f.series(a) : 0,
                         f.abscissa(a, r), e);
    };
    for (size_t r = 0; r < f.regions.size(); r++) {
        RegionResult out{f.regions[r].name, f.regions[r].range, {}, {}, {}, 0};
        for (int set = 0; set < 2; set++) {
            RegionSearch s = search_region(f, r, set, budget, [&](const Args& a, double e, Phase p) {
                double allowance = f.bound(a);
                m.check.note(a[0], e, allowance);
                out.bound_ratio = std::max(out.bound_ratio, e / allowance);
                if (set == 0 && chosen(a, one_in[static_cast<int>(p)])) plot(r, a, e);
            });
            if (set == 0) out.summary = summarize(s.spread);
            out.max[set] = s.drawn;
            out.evaluated += s.evaluated;
            if (s.worst.error > out.worst.error) out.worst = s.worst;
        }
        plot(r, out.worst.args, out.worst.error);
        m.regions.push_back(out);
    }
    return m;
}
