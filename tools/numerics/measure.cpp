/*
 * Measures how a function rounds by handing the sampler a wrapped copy of it. The wrapper keeps
 * the last exact value and result, and the visit callback turns them into ulps, bound ratios and
 * plot lines as the search goes. A region's tallies then go into a Record under text keys, and
 * combine reads two such records per region back into one Measurement. The keys written while
 * saving must therefore match those read back, and an exact value must be computed before the run
 * it is compared with.
 */
#include "measure.h"

#include <algorithm>
#include <cmath>

#include "functions/wide/wide_round.h"
#include "rounded.h"

void BoundCheck::note(const Real& arg, double err, double allowance) {
    samples++;
    double r = err / allowance;
    if (r > 1) over++;
    // ratio starts at -1, so even a first sample with no error is kept, with its allowance and
    // argument. On a tie the earlier sample stays.
    if (r > ratio) ratio = r, error = err, allowed = allowance, x = arg;
}

void BoundCheck::add(const BoundCheck& c) {
    samples += c.samples;
    over += c.over;
    // The four fields move together, so that they describe one sample. bound is not merged;
    // combine sets it from the function.
    if (c.ratio > ratio) ratio = c.ratio, error = c.error, allowed = c.allowed, x = c.x;
}

// Sums the counts and keeps the extremes. Adding a default Rounding changes nothing, since its
// largest is 0 and its nearest_half is 1.
void Rounding::add(const Rounding& r) {
    runs += r.runs;
    fallbacks += r.fallbacks;
    misrounded += r.misrounded;
    if (r.largest > largest) largest = r.largest, largest_at = r.largest_at;
    nearest_half = std::min(nearest_half, r.nearest_half);
}

// Computes lo * (hi / lo)^u, so lo must be positive: with lo 1, hi 100 and u 0.5 it gives 10. The
// clamp keeps floating-point error in pow from leaving the range.
int log_uniform(SplitMix& rng, int lo, int hi) {
    // The top 53 bits fit a double exactly, so u lies in [0, 1).
    double u = static_cast<double>(rng.next() >> 11) * 0x1p-53;
    int v = static_cast<int>(std::lround(lo * std::pow(static_cast<double>(hi) / lo, u)));
    return v < lo ? lo : v > hi ? hi : v;
}

namespace {

// A pseudo-random choice of one argument in n, by its bytes, so that no stratum is skipped.
bool chosen(const Args& a, size_t n) {
    uint64_t h = 0;
    for (const Real& x : a)
        for (uint8_t b : x.b) h = (h ^ b) * 0x100000001B3;
    // Low bits of a product depend only on low bits of its factors, so the high half is folded in
    // before the remainder. n must not be 0; n = 1 chooses every argument.
    return (h ^ (h >> 29)) % n == 0;
}

bool same(const Args& a, const Args& b) {
    return a[0] == b[0] && a[1] == b[1];
}

// f with its calls counted and its last result and exact value kept, so that the sampler's
// visit can measure the result in ulps of itself without evaluating anything again.
struct Observed {
    AccuracyFunction f;
    Rounding rounding;
    Args args{};
    Real result{};
    mpfr_t exact;
    bool seen = false;

    explicit Observed(const AccuracyFunction& inner) : f(inner) {
        mpfr_init2(exact, kWide);
        f.run = [this, run = inner.run](const Args& a) {
            // The counter is compared modulo 65536, so a wrap during the run does no harm: 65535
            // before and 1 after count as 2.
            uint16_t before = real10::wide_fallbacks;
            Real r = run(a);
            rounding.runs++;
            rounding.fallbacks += static_cast<uint16_t>(real10::wide_fallbacks - before);
            args = a, result = r, seen = true;
            return r;
        };
        f.exact = [this, ex = inner.exact](mpfr_ptr out, const mpfr_srcptr* a) {
            ex(out, a);
            // Taking over out's precision makes the copy below exact. mpfr_set_prec discards the
            // old value, so it has to come first.
            mpfr_set_prec(exact, mpfr_get_prec(out));
            mpfr_set(exact, out, MPFR_RNDN);
            // An older result does not belong to this exact value; note returns -1 until run is
            // called again.
            seen = false;
        };
    }
    // The lambdas hold this, and the destructor frees exact; a copy would write into the original
    // and clear the same number twice.
    Observed(const Observed&) = delete;
    ~Observed() {
        mpfr_clear(exact);
    }

    // The last result in ulps of itself, counted; -1 where a is not the last argument run.
    double note(const Args& a) {
        if (!seen || !same(a, args)) return -1;
        UlpsOfResult u = ulps_of_result(result, exact);
        Real nearest;
        if (nearest_away(exact, &nearest) && !(nearest == result)) rounding.misrounded++;
        if (u.ulps > rounding.largest) rounding.largest = u.ulps, rounding.largest_at = a;
        // A negative ulps means no measure, and is kept out of the minimum. It cannot raise
        // largest either, which starts at 0.
        if (u.ulps >= 0) rounding.nearest_half = std::min(rounding.nearest_half, u.from_half);
        return u.ulps;
    }
};

void save_region(const RegionResult& g, const BoundCheck& c, Record* out) {
    out->put("spread.count", g.summary.count);
    out->put("spread.max", g.summary.max);
    out->put("spread.p999", g.summary.p999);
    out->put("spread.p50", g.summary.p50);
    out->put("spread.zero_share", g.summary.zero_share);
    // Both slots are written, but only the one of the record's own seed set is filled; combine
    // reads just that one.
    out->put("max0", g.max[0]);
    out->put("max1", g.max[1]);
    out->put("worst.a", g.worst.args[0]);
    out->put("worst.b", g.worst.args[1]);
    out->put("worst.error", g.worst.error);
    out->put("evaluated", g.evaluated);
    out->put("bound_ratio", g.bound_ratio);
    save(g.rounding, "rounding", out);
    out->put("check.samples", c.samples);
    out->put("check.over", c.over);
    out->put("check.ratio", c.ratio);
    out->put("check.error", c.error);
    out->put("check.allowed", c.allowed);
    out->put("check.x", c.x);
}

} // namespace

void save(const Rounding& r, const std::string& prefix, Record* out) {
    out->put(prefix + ".runs", r.runs);
    out->put(prefix + ".fallbacks", r.fallbacks);
    out->put(prefix + ".misrounded", r.misrounded);
    out->put(prefix + ".largest", r.largest);
    out->put(prefix + ".largest_a", r.largest_at[0]);
    out->put(prefix + ".largest_b", r.largest_at[1]);
    out->put(prefix + ".nearest_half", r.nearest_half);
}

Rounding load_rounding(const Record& in, const std::string& prefix) {
    Rounding r;
    r.runs = in.count(prefix + ".runs");
    r.fallbacks = in.count(prefix + ".fallbacks");
    r.misrounded = in.count(prefix + ".misrounded");
    r.largest = in.number(prefix + ".largest");
    r.largest_at = {in.real(prefix + ".largest_a"), in.real(prefix + ".largest_b")};
    r.nearest_half = in.number(prefix + ".nearest_half");
    return r;
}

void measure_region(const AccuracyFunction& inner, size_t r, int set, const Budget& budget,
                    FILE* data, Record* out) {
    Observed o(inner);
    const AccuracyFunction& f = o.f;
    BoundCheck check;
    size_t arity = f.regions[r].axes.size();
    // Indexed by Phase: each drawing phase is taken as half the samples. With 2000000 samples the
    // divisor is 1000000 / 20000 + 1 = 51, about 19600 points. Adding 1 keeps it from being 0 on
    // small budgets.
    const size_t one_in[] = {budget.samples / 2 / 20000 + 1, budget.samples / 2 / 20000 + 1,
                             budget.climbers * (8 * arity + 12 * budget.rounds) / 5000 + 1};
    RegionResult g{f.regions[r].name, f.regions[r].range, {}, {}, {}, 0, 0, {}};
    // The search must go through o.f, not inner, or note would find nothing recorded.
    RegionSearch s = search_region(f, r, set, budget, [&](const Args& a, double e, Phase p) {
        double u = o.note(a);
        double allowance = f.bound(a);
        check.note(a[0], e, allowance);
        g.bound_ratio = std::max(g.bound_ratio, e / allowance);
        // Set 1 plots nothing and leaves data untouched, so points are not drawn twice.
        if (set == 0 && chosen(a, one_in[static_cast<int>(p)])) plot_point(f, r, a, e, u, data);
    });
    g.summary = summarize(s.spread);
    g.max[set] = s.drawn;
    g.evaluated = s.evaluated;
    g.worst = s.worst;
    g.rounding = o.rounding;
    save_region(g, check, out);
}

void plot_point(const AccuracyFunction& f, size_t r, const Args& a, double e, double u,
                FILE* data) {
    // A function without an abscissa gets no plot line; one without series is written as series 0.
    if (f.abscissa)
        std::fprintf(data, "%zu %d %.9g %.9g %.9g\n", r, f.series ? f.series(a) : 0,
                     f.abscissa(a, r), e, u);
}

void plot_worst(const AccuracyFunction& inner, size_t r, const Found& worst, FILE* data) {
    Observed o(inner);
    // Called for its effect on o: note needs the result and exact value of these very arguments.
    // The error plotted is still the one the search found.
    error_at(o.f, worst.args);
    plot_point(inner, r, worst.args, worst.error, o.note(worst.args), data);
}

// sets must hold two records for each region of f, which must be the function they were measured
// from, as names and ranges come from f.
Measurement combine(const AccuracyFunction& f, const std::vector<Record>& sets) {
    Measurement m;
    m.function = f.name;
    m.seed = f.seed;
    m.check.bound = f.bound_text;
    for (size_t r = 0; r < f.regions.size(); r++) {
        RegionResult g{f.regions[r].name, f.regions[r].range, {}, {}, {}, 0, 0, {}};
        for (int set = 0; set < 2; set++) {
            // Region 3, set 1 is sets[7].
            const Record& in = sets[2 * r + static_cast<size_t>(set)];
            // The spread describes the first set alone; quantiles of two sets could not be merged
            // from their summaries.
            if (set == 0) {
                g.summary.count = in.count("spread.count");
                g.summary.max = in.number("spread.max");
                g.summary.p999 = in.number("spread.p999");
                g.summary.p50 = in.number("spread.p50");
                g.summary.zero_share = in.number("spread.zero_share");
            }
            g.max[set] = in.number(set == 0 ? "max0" : "max1");
            Found worst{{in.real("worst.a"), in.real("worst.b")}, in.number("worst.error")};
            if (worst.error > g.worst.error) g.worst = worst;
            g.evaluated += in.count("evaluated");
            g.bound_ratio = std::max(g.bound_ratio, in.number("bound_ratio"));
            g.rounding.add(load_rounding(in, "rounding"));
            BoundCheck c;
            c.samples = in.count("check.samples");
            c.over = in.count("check.over");
            c.ratio = in.number("check.ratio");
            c.error = in.number("check.error");
            c.allowed = in.number("check.allowed");
            c.x = in.real("check.x");
            // The check runs over all regions, while bound_ratio stays per region.
            m.check.add(c);
        }
        m.rounding.add(g.rounding);
        m.regions.push_back(g);
    }
    return m;
}

Rounding random_rounding(const AccuracyFunction& inner, size_t r, size_t part, size_t n) {
    Observed o(inner);
    Budget budget{n, 0, 0, 0, 0};
    // Each part has a seed set of its own, so parts draw separately and their results can be
    // joined with Rounding::add. The visit only tallies; the error and phase are ignored.
    search_region(o.f, r, static_cast<int>(16 + part), budget,
                  [&](const Args& a, double, Phase) { o.note(a); });
    return o.rounding;
}
