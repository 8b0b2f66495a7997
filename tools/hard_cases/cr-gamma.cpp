// real10-hard-cases-cr-gamma [per-region [seed]]: hard cases of gamma, lngamma, the factorial,
// nCr and nPr for tests/data/hard_cases/cr-gamma.txt, one line each, MPFR's correctly rounded
// result (to nearest, halfway away from zero) last:
//  - random arguments per region whose true value lies within 2^-20 ulp of a midpoint
//    (filtered at 100 bits, confirmed at 320), per-region of them (default 6);
//  - ln Gamma next to its zeros at 1 and 2 (1 +- j 2^-k, k from 20 to 63), where the first
//    length never decides, and within 2 ulps of the Real nearest each of its two zeros in
//    (-n - 1, -n), n from 2 to 18;
//  - nCr and nPr whose value is exactly a midpoint (odd part of 65 bits) or exactly a Real
//    beyond 2^64.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "check/constants.h"
#include "support/ulps.h"
#include "tools/hard_cases/gamma_oracle.h"

namespace {

using namespace gamma_oracle;

std::mutex out_mutex;

void emit(const std::string& name, const Real& a, const Real* b, const char* note) {
    mpfr_t v;
    mpfr_init2(v, kPrecision);
    Real want{};
    bool ok = true_value(name, a, b ? *b : Real{}, v) && nearest_away(v, &want);
    double d = log2_midpoint_distance(v);
    mpfr_clear(v);
    if (!ok) return;
    std::lock_guard<std::mutex> lock(out_mutex);
    std::printf("%s %s %s%s # %s, 2^%.1f ulp from a midpoint\n", name.c_str(), hex_of(a).c_str(),
                b ? (hex_of(*b) + " ").c_str() : "", hex_of(want).c_str(), note, d);
}

struct Region {
    const char* name;
    const char* note;
    std::function<Real(SplitMix&)> draw;
};

Real in_range(SplitMix& rng, double lo, double hi) {
    for (;;) {
        int e = static_cast<int>(rng.range(-1, 12));
        Real x = random_real(rng, static_cast<uint16_t>(0x8000 + e), lo < 0 && (rng.next() & 1));
        double d = to_double(x);
        if (d > lo && d < hi) return x;
    }
}

// Random arguments of a region until `count` lie within 2^-20 ulp of a midpoint.
void search(const Region& r, int count, uint64_t seed) {
    SplitMix rng{seed};
    mpfr_t v;
    mpfr_init2(v, 100);
    for (int found = 0; found < count;) {
        Real x = r.draw(rng);
        if (!true_value(r.name, x, Real{}, v) || !mpfr_number_p(v) || mpfr_zero_p(v)) continue;
        if (log2_midpoint_distance(v) > -18) continue;
        mpfr_t w;
        mpfr_init2(w, kPrecision);
        true_value(r.name, x, Real{}, w);
        bool hard = log2_midpoint_distance(w) < -20;
        mpfr_clear(w);
        if (!hard) continue;
        emit(r.name, x, nullptr, r.note);
        found++;
    }
    mpfr_clear(v);
}

// Counts that are exactly a midpoint or exactly a Real beyond 2^64.
void exact_counts(int count, uint64_t seed) {
    SplitMix rng{seed};
    int ties = 0, exact = 0;
    mpz_t n, c;
    mpz_inits(n, c, nullptr);
    while (ties < count || exact < count) {
        bool choose = rng.next() & 1;
        unsigned long k = static_cast<unsigned long>(rng.range(2, 4));
        double lg = 65.0 / k + std::log2(choose ? 2.0 * k : 1.0) * (k > 2 ? 1.0 : 0.5);
        uint64_t lo = static_cast<uint64_t>(std::exp2(lg - 0.3)),
                 hi = static_cast<uint64_t>(std::exp2(lg + 0.3));
        uint64_t nn = lo + rng.next() % (hi - lo);
        if (rng.next() % 4 == 0) nn &= ~uint64_t{0xFF}; // more powers of 2
        mpz_set_ui(n, nn);
        if (choose) {
            mpz_bin_ui(c, n, k);
        } else {
            mpz_set_ui(c, 1);
            for (unsigned long i = 0; i < k; i++) mpz_mul_ui(c, c, nn - i);
        }
        size_t odd = mpz_sizeinbase(c, 2) - mpz_scan1(c, 0);
        bool tie = odd == 65, real = odd <= 64 && mpz_sizeinbase(c, 2) > 64;
        if ((tie && ties >= count) || (real && exact >= count) || (!tie && !real)) continue;
        (tie ? ties : exact)++;
        Real a = integer_real(nn), b = integer_real(k);
        emit(choose ? "ncr" : "npr", a, &b, tie ? "exactly a midpoint" : "exactly a Real");
    }
    mpz_clears(n, c, nullptr);
}

// ln Gamma at 1 +- j 2^-k and 2 +- j 2^-k.
void next_to_zeros(int count, uint64_t seed) {
    SplitMix rng{seed};
    for (int i = 0; i < count; i++) {
        bool below = rng.next() & 1;
        Real d = near_one(rng, 0, 40, below), x; // 1 - j 2^-64 or 1 + j 2^-63
        if (i % 2) {
            real_add(&d, &c_one, &x); // next to 2
        } else {
            x = d;
        }
        emit("lngamma", x, nullptr, i % 2 ? "next to the zero at 2" : "next to the zero at 1");
    }
}

// ln Gamma within 2 ulps of the Real nearest each zero in (-n - 1, -n).
void next_to_negative_zeros() {
    for (int n = 2; n <= 18; n++) {
        for (bool upper : {false, true}) {
            Ordinal k = ordinal(negative_zero(n, upper));
            std::string note = "next to the zero in (" + std::to_string(-n - 1) + ", " +
                               std::to_string(-n) + ")";
            for (int j = -2; j <= 2; j++) emit("lngamma", from_ordinal(k + j), nullptr, note.c_str());
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    int per_region = argc > 1 ? std::atoi(argv[1]) : 6;
    uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 26;
    init_constants();
    const Region regions[] = {
        {"gamma", "random in (0, 10)", [](SplitMix& r) { return in_range(r, 0, 10); }},
        {"gamma", "random in (10, 3211)", [](SplitMix& r) { return in_range(r, 10, 3211); }},
        {"gamma", "random in (-40, 0)", [](SplitMix& r) { return in_range(r, -40, 0); }},
        {"lngamma", "random in (0, 10)", [](SplitMix& r) { return in_range(r, 0, 10); }},
        {"lngamma", "random in (10, 3211)", [](SplitMix& r) { return in_range(r, 10, 3211); }},
        {"lngamma", "random in (-40, 0)", [](SplitMix& r) { return in_range(r, -40, 0); }},
        {"factorial", "random in (-1, 10)", [](SplitMix& r) { return in_range(r, -1, 10); }},
        {"factorial", "random in (10, 1700)", [](SplitMix& r) { return in_range(r, 10, 1700); }},
    };
    std::printf("# real10-hard-cases-cr-gamma %d %llu\n", per_region,
                static_cast<unsigned long long>(seed));
    std::vector<std::thread> threads;
    uint64_t s = seed;
    for (const Region& r : regions) threads.emplace_back(search, std::cref(r), per_region, s++);
    threads.emplace_back(exact_counts, 2 * per_region, s++);
    threads.emplace_back(next_to_zeros, 4 * per_region, s++);
    threads.emplace_back(next_to_negative_zeros);
    for (auto& t : threads) t.join();
}
