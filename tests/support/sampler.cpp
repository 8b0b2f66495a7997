/*
 * Hunts for the arguments where a function's result strays furthest from the correctly rounded
 * value. search_region sets up one Search and runs it in a fixed order: even sampling, weighted
 * sampling, climbing, then the candidates. Measurements go through evaluate, which updates the
 * shared result and podium, so return values steer the walk while the findings gather there.
 * Positions are ordinals, integers that number neighbouring Reals, so steps and strata work alike
 * at every magnitude. A single generator feeds the random choices, so adding or reordering draws
 * changes which arguments a seed yields.
 */
#include "support/sampler.h"

#include <algorithm>
#include <cmath>

namespace {

__extension__ typedef unsigned __int128 u128;

// The stored fraction has 63 bits, so adding 2^63 to an ordinal raises the exponent by one and
// keeps the significand.
constexpr Ordinal kBinade = Ordinal{1} << 63;

Ordinal binade_start(int e) {
    return static_cast<Ordinal>(e + 0x8000) << 63;
}

// Uniform in [0, span), span > 0.
Ordinal random_below(SplitMix& rng, Ordinal span) {
    // Two draws are joined because a stratum of several binades can span more than 2^64 ordinals.
    u128 r = static_cast<u128>(rng.next()) << 64 | rng.next();
    return static_cast<Ordinal>(r % static_cast<u128>(span));
}

// [lo, hi) cut into eighths of binades, then merged into at most max_strata strata.
std::vector<Stratum> split(Ordinal lo, Ordinal hi, size_t max_strata) {
    constexpr Ordinal kEighth = kBinade / 8;
    std::vector<Stratum> cut;
    for (Ordinal a = lo; a < hi;) {
        // Cuts fall on multiples of an eighth, so the first and last pieces are shorter when lo or
        // hi lies between two multiples.
        Ordinal b = std::min(hi, (a / kEighth + 1) * kEighth);
        cut.push_back({a, b});
        a = b;
    }
    if (cut.size() <= max_strata || max_strata == 0) return cut;
    std::vector<Stratum> merged;
    // Rounds up so that the limit holds: 1000 pieces with a limit of 512 give groups of 2 and 500
    // strata.
    size_t group = (cut.size() + max_strata - 1) / max_strata;
    for (size_t i = 0; i < cut.size(); i += group)
        merged.push_back({cut[i].lo, cut[std::min(cut.size(), i + group) - 1].hi});
    return merged;
}

bool negative(SplitMix& rng, Signs s) {
    // The coin is drawn for Signs::both alone; a one-signed axis uses up no random number.
    return s == Signs::negative || (s == Signs::both && rng.coin());
}

bool inside(const Axis& axis, Ordinal magnitude) {
    for (const Stratum& s : axis.strata)
        if (magnitude >= s.lo && magnitude < s.hi) return true;
    return false;
}

// The region's strata as a grid: stratum i of a two-argument region is the pair
// (i mod n0, i / n0).
struct Grid {
    const Region& region;

    size_t count() const {
        size_t n = 1;
        for (const Axis& a : region.axes) n *= a.strata.size();
        return n;
    }

    // An argument drawn from stratum i that the region accepts; false after 64 refusals.
    bool draw(SplitMix& rng, size_t i, Args* out) const {
        for (int attempt = 0; attempt < 64; attempt++) {
            // The index is read as mixed-radix digits, first axis lowest: with 3 strata on axis 0,
            // i = 7 picks stratum 1 there and stratum 2 on axis 1.
            size_t rest = i;
            for (size_t k = 0; k < region.axes.size(); k++) {
                const Axis& a = region.axes[k];
                const Stratum& s = a.strata[rest % a.strata.size()];
                rest /= a.strata.size();
                Ordinal m = s.lo + random_below(rng, s.hi - s.lo);
                (*out)[k] = from_ordinal(negative(rng, a.signs) ? -m : m);
            }
            // A refused argument is redrawn from the same stratum, so refusals do not shift
            // samples to other strata.
            if (!region.accept || region.accept(*out)) return true;
        }
        return false;
    }

    bool contains(const Args& a) const {
        for (size_t k = 0; k < region.axes.size(); k++) {
            Ordinal o = ordinal(a[k]);
            Signs s = region.axes[k].signs;
            if ((o < 0 && s == Signs::positive) || (o > 0 && s == Signs::negative)) return false;
            if (!inside(region.axes[k], o < 0 ? -o : o)) return false;
        }
        return !region.accept || region.accept(a);
    }

    // a with argument k moved by step ordinals of its magnitude; false outside the region.
    bool move(const Args& a, size_t k, Ordinal step, Args* out) const {
        // The step applies to the magnitude and the sign is put back afterwards, so a positive
        // step moves away from zero for negative arguments too. The target may lie in a different
        // stratum of the axis, but not in a gap between strata.
        Ordinal o = ordinal(a[k]);
        Ordinal m = (o < 0 ? -o : o) + step;
        if (!inside(region.axes[k], m)) return false;
        *out = a;
        (*out)[k] = from_ordinal(o < 0 ? -m : m);
        return !region.accept || region.accept(*out);
    }
};

// The worst arguments so far, distinct, worst first.
struct Podium {
    size_t size;
    std::vector<Found> places;

    void note(const Args& a, double error) {
        // A size of 0 turns the podium off. Once it is full, a newcomer must beat the last place;
        // a tie is dropped.
        if (size == 0 || (places.size() == size && error <= places.back().error)) return;
        // Without this check, repeated visits to one argument could fill the places and make
        // several climbs start from the same spot. Both arguments are compared; one-argument
        // functions leave the second at its zero initial value.
        for (const Found& f : places)
            if (f.args[0] == a[0] && f.args[1] == a[1]) return;
        places.push_back({a, error});
        std::sort(places.begin(), places.end(),
                  [](const Found& x, const Found& y) { return x.error > y.error; });
        if (places.size() > size) places.pop_back();
    }
};

// Holds references to the function, its region and the visitor, so these must outlive the search.
// It is filled by aggregate initialization, so the order of the fields matters to search_region.
struct Search {
    const AccuracyFunction& f;
    Grid grid;
    SplitMix rng;
    const Visit& visit;
    RegionSearch result;
    Podium podium;

    double evaluate(const Args& a, Phase phase) {
        double e = error_at(f, a);
        // A negative error means there is no value to compare with; such arguments are not
        // counted, recorded or shown to the visitor.
        if (e < 0) return e;
        result.evaluated++;
        if (e > result.worst.error) result.worst = {a, e};
        podium.note(a, e);
        if (visit) visit(a, e, phase);
        return e;
    }

    void sample(size_t stratum, Phase phase, std::vector<double>* worst) {
        Args a{};
        // If the region keeps refusing, the sample is skipped and the stratum's worst error stays
        // as it was.
        if (!grid.draw(rng, stratum, &a)) return;
        double e = evaluate(a, phase);
        if (e < 0) return;
        (*worst)[stratum] = std::max((*worst)[stratum], e);
        if (phase == Phase::spread) result.spread.push_back(e);
    }

    void weighted_round(size_t samples, std::vector<double>* worst) {
        std::vector<double> cumulative;
        double total = 0;
        // A stratum without a measurement weighs 1, as if its error were 0, so it can still be
        // chosen; an error of 1 weighs 16. The weights are fixed before the draws, so errors found
        // in this round count from the next one.
        for (double w : *worst) cumulative.push_back(total += w < 0 ? 1 : std::pow(w + 1, 4));
        for (size_t n = 0; n < samples; n++) {
            // The top 53 bits make a fraction in [0, 1) that a double holds exactly.
            double u = static_cast<double>(rng.next() >> 11) * 0x1p-53 * total;
            size_t i = static_cast<size_t>(
                std::upper_bound(cumulative.begin(), cumulative.end(), u) - cumulative.begin());
            // Weights 1 and 16 give sums 1 and 17, so u = 5 selects index 1. The clamp keeps the
            // index valid should u ever reach the total.
            sample(std::min(i, cumulative.size() - 1), Phase::weighted, worst);
        }
    }

    // Moves to the best of 12 random steps while its error does not fall.
    Found climb(Found start, int rounds) {
        Found here = start;
        size_t arity = grid.region.axes.size();
        for (size_t k = 0; k < arity; k++)
            for (Ordinal d = -4; d <= 4; d++) {
                Args a{};
                // Neighbours are taken around start, not here, so a gain does not shift the points
                // still to be probed.
                if (d == 0 || !grid.move(start.args, k, d, &a)) continue;
                double e = evaluate(a, Phase::search);
                if (e > here.error) here = {a, e};
            }
        int scale = 62; /* bits of the steps that follow the slope; shrinks while none gains */
        for (int r = 0; r < rounds; r++) {
            Found best;
            int best_bits = scale;
            for (int t = 0; t < 12; t++) {
                size_t k = static_cast<size_t>(rng.range(0, static_cast<int64_t>(arity) - 1));
                // Tries take turns between any size, small steps and sizes near scale, so a
                // shrinking scale does not stop long jumps.
                int bits = t % 3 == 0   ? static_cast<int>(rng.range(0, 62))
                           : t % 3 == 1 ? static_cast<int>(rng.range(0, 16))
                                        : static_cast<int>(rng.range(std::max(0, scale - 4), scale));
                Ordinal step = 1 + random_below(rng, Ordinal{1} << bits);
                Args a{};
                if (!grid.move(here.args, k, rng.coin() ? -step : step, &a)) continue;
                double e = evaluate(a, Phase::search);
                // best starts at -1, so refused moves and unmeasurable arguments cannot win. If
                // all 12 fail, here stays put.
                if (e > best.error) best = {a, e}, best_bits = bits;
            }
            if (best.error > here.error) {
                here = best;
                scale = best_bits;
                continue;
            }
            // An equal error moves the walk along a plateau but is no gain, so scale shrinks all
            // the same.
            if (best.error == here.error) here = best;
            // Without gains scale runs 62, 59, down to 2, then starts again at 62.
            scale = scale >= 3 ? scale - 3 : 62;
        }
        return here;
    }

    // Walks along argument k in direction dir (+1 or -1) with a step that doubles after each
    // gain, stays after an equal error (up to 4 in a row: a plateau, not a slope) and halves
    // after each loss, to the top of the slope.
    Found gallop(Found here, size_t k, int dir) {
        Ordinal step = 1;
        int flat = 0;
        for (int n = 0; n < 160 && step > 0 && flat < 4; n++) {
            Args a{};
            // A refused move counts as a loss, so the step halves and the walk can close in on the
            // region's edge. here must already have a measured error: with -1 there, a refusal
            // would pass as a tie.
            double e = grid.move(here.args, k, dir * step, &a) ? evaluate(a, Phase::search) : -1;
            if (e > here.error) {
                here = {a, e};
                // After gains at steps 1, 2 and 4, a loss at 8 leads to tries at 4, 2 and 1; if
                // those lose too, the step becomes 0 and the loop ends.
                step = std::min(step * 2, Ordinal{1} << 62);
                flat = 0;
            } else if (e == here.error) {
                here = {a, e};
                flat++;
            } else {
                step /= 2;
            }
        }
        return here;
    }

    // Gallops both ways along each argument until a pass gains nothing (at most 8 passes).
    Found polish(Found here) {
        for (int pass = 0; pass < 8; pass++) {
            double before = here.error;
            for (size_t k = 0; k < grid.region.axes.size(); k++)
                for (int dir : {1, -1}) here = gallop(here, k, dir);
            // A pass that only drifted along a plateau also ends the loop, though its new position
            // is kept.
            if (here.error <= before) break;
        }
        return here;
    }

    // Hops from the top of a slope to a random point near it and polishes from there, staying
    // where the error is not lower: a jump within the binade (up to 2^16 or 2^62 ulps) or to
    // the same significand 1 to 4 binades away, where a region spans several.
    Found hop(Found here, int hops) {
        size_t arity = grid.region.axes.size();
        for (int h = 0; h < hops; h++) {
            size_t k = static_cast<size_t>(rng.range(0, static_cast<int64_t>(arity) - 1));
            int kind = static_cast<int>(rng.range(0, 2));
            // The third kind moves by whole binades, which leaves the significand unchanged. In a
            // region narrower than that, move refuses it and the hop is used up.
            Ordinal step = kind == 0   ? 1 + random_below(rng, Ordinal{1} << 16)
                           : kind == 1 ? 1 + random_below(rng, Ordinal{1} << rng.range(17, 62))
                                       : kBinade * rng.range(1, 4);
            Args a{};
            if (!grid.move(here.args, k, rng.coin() ? -step : step, &a)) continue;
            double e = evaluate(a, Phase::search);
            // polish needs a measured starting error, so an unmeasurable landing point is dropped
            // here.
            if (e < 0) continue;
            Found there = polish({a, e});
            if (there.error >= here.error) here = there;
        }
        return here;
    }

    // Climbs from each start, then polishes and hops from the best of the climbs' ends.
    void climb_all(const std::vector<Found>& starts, const Budget& budget) {
        Podium ends{budget.polished, {}};
        for (const Found& p : starts) {
            Found end = climb(p, budget.rounds);
            ends.note(end.args, end.error);
        }
        // The returned end is not needed, since evaluate has already recorded each argument met on
        // the way. With budget.polished at 0, ends stays empty and this step does nothing.
        for (const Found& p : ends.places) hop(polish(p), budget.hops);
    }
};

} // namespace

Axis binades(int elo, int ehi, Signs signs, size_t max_strata) {
    // Strata exclude their upper end, so the range runs to the start of binade ehi + 1 to take in
    // all of ehi.
    return {split(binade_start(elo), binade_start(ehi + 1), max_strata), signs};
}

Axis between(const Real& lo, const Real& hi, Signs signs, size_t max_strata) {
    return {split(ordinal(lo), ordinal(hi), max_strata), signs};
}

Axis toward(const Real& point, bool below, int lo_bits, int hi_bits, Signs signs) {
    Axis a{{}, signs};
    Ordinal p = ordinal(point);
    for (int b = lo_bits; b <= hi_bits; b++) {
        Ordinal near = Ordinal{1} << b, far = Ordinal{1} << (b + 1);
        // The added 1s keep d in [near, far) on both sides despite the half-open strata. For b =
        // 3, d runs from 8 to 15: [p - 15, p - 7) below and [p + 8, p + 16) above.
        a.strata.push_back(below ? Stratum{p - far + 1, p - near + 1} : Stratum{p + near, p + far});
    }
    return a;
}

Axis operator|(Axis a, const Axis& b) {
    // Strata are appended without merging, so magnitudes covered by both axes are sampled from
    // each.
    a.strata.insert(a.strata.end(), b.strata.begin(), b.strata.end());
    return a;
}

Candidates known(std::vector<const char*> bytes) {
    // The capture copies the pointers, not the text, so the strings must live as long as the
    // returned function; literals do. Parsing happens at each call, and a malformed string aborts
    // then.
    return [bytes] {
        std::vector<Args> out;
        for (const char* b : bytes) {
            std::string text = b;
            size_t split = text.find(';');
            Args a{R(text.substr(0, split).c_str())};
            // Without a semicolon the second argument stays zero. The space after one is harmless
            // because strtoul skips it.
            if (split != std::string::npos) a[1] = R(text.substr(split + 1).c_str());
            out.push_back(a);
        }
        return out;
    };
}

Candidates operator+(Candidates a, Candidates b) {
    // Both functions are called without a check, so neither may be empty.
    return [a, b] {
        std::vector<Args> out = a(), more = b();
        out.insert(out.end(), more.begin(), more.end());
        return out;
    };
}

Exact exact(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
    // MPFR rounds to the precision of out, so the caller's choice of precision sets how exact the
    // reference is.
    return [f](mpfr_ptr out, const mpfr_srcptr* args) { f(out, args[0], MPFR_RNDN); };
}

Exact exact(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)) {
    return [f](mpfr_ptr out, const mpfr_srcptr* args) { f(out, args[0], args[1], MPFR_RNDN); };
}

Run one(Real (*f)(Real)) {
    return [f](const Args& a) { return f(a[0]); };
}

Run two(void (*f)(const Real*, const Real*, Real*)) {
    return [f](const Args& a) {
        Real r;
        f(&a[0], &a[1], &r);
        return r;
    };
}

double error_at(const AccuracyFunction& f, const Args& a) {
    mpfr_t in[2], out;
    // 64 bits hold a Real's whole significand, so the inputs carry no rounding error. The cast
    // null pointer ends the variable argument list.
    mpfr_inits2(64, in[0], in[1], (mpfr_ptr)0);
    mpfr_init2(out, kWide);
    to_mpfr(a[0], in[0]);
    to_mpfr(a[1], in[1]);
    const mpfr_srcptr args[2] = {in[0], in[1]};
    f.exact(out, args);
    Real want;
    // The number test comes first, so NaN and infinity do not reach nearest_real.
    bool ok = mpfr_number_p(out) && nearest_real(out, &want);
    mpfr_clears(in[0], in[1], out, (mpfr_ptr)0);
    // The function under test runs only when there is a value to compare with.
    return ok ? ulps(f.run(a), want) : -1;
}

RegionSearch search_region(const AccuracyFunction& f, size_t r, int seed_set,
                           const Budget& budget, const Visit& visit) {
    // For seed 0x1005, set 1 and region 2 this gives 0x1107. Regions of one function get separate
    // streams as long as there are at most 256.
    uint64_t seed = f.seed + 0x100 * static_cast<uint64_t>(seed_set) + r;
    Search s{f, {f.regions[r]}, {seed}, visit, {}, {budget.climbers, {}}};
    s.result.seed = seed;
    size_t strata = s.grid.count();
    std::vector<double> worst(strata, -1);

    size_t spread = budget.samples / 2;
    // Strata are visited in turn; with fewer samples than strata, the later ones go unmeasured and
    // keep -1.
    for (size_t n = 0; n < spread; n++) s.sample(n % strata, Phase::spread, &worst);

    size_t weighted = budget.samples - spread;
    for (int round = 0; round < 4; round++) s.weighted_round(weighted / 4, &worst);

    // A copy is needed because climbing calls evaluate, which alters the podium's places while
    // climb_all would be looping over them.
    std::vector<Found> start = s.podium.places;
    s.climb_all(start, budget);
    // Taken before the candidates are measured, so that drawn shows what the random search found
    // unaided.
    s.result.drawn = s.result.worst.error;

    if (!f.regions[r].candidates) return s.result;
    // A fresh podium lets candidates compete among themselves, so the best are climbed from even
    // when the random search found larger errors.
    Podium best{budget.climbers, {}};
    for (const Args& a : f.regions[r].candidates()) {
        if (!s.grid.contains(a)) continue;
        double e = s.evaluate(a, Phase::search);
        if (e >= 0) best.note(a, e);
    }
    s.climb_all(best.places, budget);
    return s.result;
}
