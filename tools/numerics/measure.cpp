#include "measure.h"

#include <cmath>

void BoundCheck::note(const Real& arg, double err, double allowance) {
    samples++;
    double r = err / allowance;
    if (r > 1) over++;
    if (r > ratio) ratio = r, error = err, allowed = allowance, x = arg;
}

int log_uniform(SplitMix& rng, int lo, int hi) {
    double u = static_cast<double>(rng.next() >> 11) * 0x1p-53;
    int v = static_cast<int>(std::lround(lo * std::pow(static_cast<double>(hi) / lo, u)));
    return v < lo ? lo : v > hi ? hi : v;
}

Measurement measure(const FunctionUnderTest& f, const std::vector<Region>& regions, uint64_t seed,
                    size_t per_region, FILE* data) {
    Measurement m;
    m.function = f.name;
    m.seed = seed;
    m.check.bound = f.bound;
    SplitMix rng{seed};
    for (size_t r = 0; r < regions.size(); r++) {
        std::vector<double> errors;
        while (errors.size() < per_region) {
            Real x, want;
            if (!regions[r].draw(rng, &x) || !reference(f.oracle, x, &want)) continue;
            Real got = f.run(x);
            double err = ulps(got, want);
            errors.push_back(err);
            m.check.note(x, err, f.allowance(x));
            std::fprintf(data, "%zu %d %.9g %.9g\n", r, f.series(x), f.abscissa(x, r), err);
        }
        m.regions.push_back({regions[r].name, regions[r].range, summarize(errors)});
    }
    return m;
}
