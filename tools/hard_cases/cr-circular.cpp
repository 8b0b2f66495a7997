// real10-hard-cases-cr-circular: hard cases of the circular family's rounding, written in the
// line format of tests/data/hard_cases/cr-circular.txt:
//   op unit [to] a [b] result      (Reals as 20 hex digits, byte 0 first; to for convert_angle,
//                                   b for to_polar_* (y) and to_rect_* (theta))
// Three kinds, each line with MPFR's correctly rounded result at 320 bits (halfway away from
// zero):
// - near zero, where the first term of the series is exact and the next is a smooth
//   correction c(M) of the 64-bit significand M (sin, tan, arctan, arcsin: x + c; cos and
//   to_polar's r of (1, y): 1 + c): Newton's steps on c from random M find the M whose result
//   lies within 2^-40 of an ulp of a midpoint, binades 2^-32 to 2^-12, both signs;
// - random arguments of every function and unit, kept when MPFR puts them within 2^-20 of an
//   ulp of a midpoint;
// - exact ties and exact results (between degrees and grads the value is a Real, a midpoint
//   or a ninth or fifth of an ulp away from both: no random argument comes close): hypotenuses of 65 bits (to_polar), 9/10 of a grad value
//   that needs 65 bits (convert_angle to degrees), and exact conversions.
//   real10-hard-cases-cr-circular [threads [exact]] > tests/data/hard_cases/cr-circular.txt
// ("exact": the last kind alone, which runs in a second; the first two take about an hour.)
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/circular_truth.h"
#include "support/mpfr_real.h"

namespace {

struct Mp : MpfrValue {
    explicit Mp(mpfr_prec_t p = 192) : MpfrValue(p) {}
};

std::string hex(const Real& x) {
    std::string s;
    char buf[3];
    for (uint8_t byte : x.b) {
        std::snprintf(buf, sizeof buf, "%02x", byte);
        s += buf;
    }
    return s;
}

Real real_of(uint64_t m, int binade, bool negative) {
    Mp v(64);
    mpfr_set_uj(v.v, m, MPFR_RNDN);
    mpfr_mul_2si(v.v, v.v, binade - 63, MPFR_RNDN);
    if (negative) mpfr_neg(v.v, v.v, MPFR_RNDN);
    return from_mpfr(v.v);
}

std::string line(const CircularCase& c) {
    std::string s = circular_op_name(c.op);
    s += " " + std::to_string(c.unit);
    if (c.op == CircularOp::kConvert) s += " " + std::to_string(c.to);
    s += " " + hex(c.a);
    if (circular_op_binary(c.op)) s += " " + hex(c.b);
    return s + " " + hex(circular_rounded(c));
}

double distance(const CircularCase& c, mpfr_prec_t prec) {
    Mp v(prec);
    if (!circular_truth(c, v.v) || mpfr_zero_p(v.v)) return 0;
    return log2_midpoint_distance(v.v);
}

// A near-zero family: the case of the significand M in the binade, and its lead and unit.
struct NearZero {
    CircularOp op;
    bool one_lead; // 1 + c (cos, to_polar's r) rather than x + c
    int unit_exponent; // the result's ulp for a one lead: 2^-64 below 1, 2^-63 above
};

CircularCase near_zero_case(const NearZero& f, uint64_t m, int binade, bool negative) {
    CircularCase c{f.op, 0, 0, real_of(m, binade, negative), Real{}};
    if (f.op == CircularOp::kPolarR) {
        c.b = c.a;
        c.a = real_of(uint64_t{1} << 63, 0, false); // 1
    }
    return c;
}

// c(M) = (f(x) - lead) / unit, lead x (unit its ulp) or 1.
void correction(const NearZero& f, uint64_t m, int binade, bool negative, mpfr_t out) {
    CircularCase c = near_zero_case(f, m, binade, negative);
    Mp v(256);
    circular_truth(c, v.v);
    if (f.one_lead) {
        mpfr_sub_ui(out, v.v, 1, MPFR_RNDN);
        mpfr_mul_2si(out, out, -f.unit_exponent, MPFR_RNDN);
    } else {
        Mp x(64);
        to_mpfr(c.a, x.v);
        mpfr_sub(out, v.v, x.v, MPFR_RNDN);
        mpfr_mul_2si(out, out, 63 - binade, MPFR_RNDN);
    }
}

std::vector<std::string> near_zero_job(const NearZero& f, int binade, bool negative, int wanted,
                                       uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<std::string> out;
    std::vector<uint64_t> found;
    const uint64_t top = uint64_t{1} << 63;
    for (int trial = 0; trial < (1 << 18) && static_cast<int>(out.size()) < wanted; trial++) {
        uint64_t m = top | rng();
        bool ok = true;
        for (int step = 0; step < 4 && ok; step++) {
            Mp c0, c1, target, d;
            correction(f, m, binade, negative, c0.v);
            correction(f, m + 1, binade, negative, c1.v);
            mpfr_sub(c1.v, c1.v, c0.v, MPFR_RNDN); // slope
            mpfr_floor(target.v, c0.v);
            mpfr_add_d(target.v, target.v, 0.5, MPFR_RNDN);
            mpfr_sub(d.v, target.v, c0.v, MPFR_RNDN);
            mpfr_div(d.v, d.v, c1.v, MPFR_RNDN);
            mpfr_round(d.v, d.v);
            if (mpfr_zero_p(d.v)) break;
            if (mpfr_cmpabs_ui(d.v, 0) != 0 && mpfr_get_exp(d.v) > 63) {
                ok = false;
                break;
            }
            int64_t step_m = mpfr_get_sj(d.v, MPFR_RNDN);
            uint64_t next = m + static_cast<uint64_t>(step_m);
            if ((step_m > 0 && next < m) || (step_m < 0 && next > m) || !(next & top)) ok = false;
            m = next;
        }
        if (!ok) continue;
        for (uint64_t k : {m - 1, m, m + 1}) {
            if (!(k & top)) continue;
            CircularCase c = near_zero_case(f, k, binade, negative);
            if (distance(c, 320) > -40) continue;
            bool seen = false;
            for (uint64_t s : found) seen = seen || (k > s ? k - s : s - k) < 4096; // another crossing
            if (seen) continue;
            found.push_back(k);
            out.push_back(line(c));
        }
    }
    return out;
}

Real sample(std::mt19937_64& rng, int lo, int hi) {
    int e = std::uniform_int_distribution<int>(lo, hi)(rng);
    return real_of((uint64_t{1} << 63) | rng(), e, rng() & 1);
}

CircularCase random_case(CircularOp op, uint8_t unit, uint8_t to, std::mt19937_64& rng) {
    CircularCase c{op, unit, to, Real{}, Real{}};
    switch (op) {
    case CircularOp::kArcsin:
    case CircularOp::kArccos: c.a = sample(rng, -40, -1); break;
    case CircularOp::kArctan: c.a = sample(rng, -40, 40); break;
    case CircularOp::kConvert: c.a = sample(rng, -30, 60); break;
    case CircularOp::kPolarR:
    case CircularOp::kPolarTheta: {
        int e = std::uniform_int_distribution<int>(-200, 200)(rng);
        c.a = sample(rng, e, e + 40);
        c.b = sample(rng, e - 40, e);
        if (rng() & 1) std::swap(c.a, c.b);
        break;
    }
    case CircularOp::kRectX:
    case CircularOp::kRectY:
        c.a = sample(rng, -20, 20);
        c.b = sample(rng, -5, unit == 0 ? 20 : 30);
        break;
    default: c.a = sample(rng, unit == 0 ? -20 : -10, unit == 0 ? 80 : 70); break;
    }
    return c;
}

std::vector<std::string> random_job(CircularOp op, uint8_t unit, uint8_t to, int wanted,
                                    uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<std::string> out;
    for (long trial = 0; trial < (1L << 22) && static_cast<int>(out.size()) < wanted; trial++) {
        CircularCase c = random_case(op, unit, to, rng);
        if (distance(c, 160) > -19) continue;
        if (distance(c, 320) > -20) continue;
        out.push_back(line(c));
    }
    return out;
}

// k times factor (at most 2^64 times 10, even when above 2^64) times 2^shift.
Real integer(uint64_t k, unsigned factor, int shift, bool negative) {
    Mp t(80);
    mpfr_set_uj(t.v, k, MPFR_RNDN);
    mpfr_mul_ui(t.v, t.v, factor, MPFR_RNDN);
    mpfr_mul_2si(t.v, t.v, shift, MPFR_RNDN);
    if (negative) mpfr_neg(t.v, t.v, MPFR_RNDN);
    return from_mpfr(t.v);
}

// Exact ties and exact results.
std::vector<std::string> exact_cases(uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<std::string> out;
    // Primitive triples (p^2 - q^2, 2pq, p^2 + q^2) with legs below 2^64 and an odd
    // hypotenuse of 65 bits: a midpoint between two Reals. Scaled by powers of two too.
    int ties = 0;
    while (ties < 12) {
        uint64_t p = uint64_t{0xF0000000} | (rng() & 0x0FFFFFFF);
        uint64_t q = p / 3 + rng() % (p / 4);
        if ((p - q) % 2 == 0 || std::gcd(p, q) != 1) continue;
        __extension__ typedef unsigned __int128 U;
        U a = U{p} * p - U{q} * q, b = U{2} * p * q, h = U{p} * p + U{q} * q;
        if ((a >> 64) || (b >> 64) || !(h >> 64) || (h >> 65)) continue;
        int shift = ties * 37 % 200 - 100;
        CircularCase c{CircularOp::kPolarR, 0, 0,
                       integer(static_cast<uint64_t>(a), 1, shift, ties & 1),
                       integer(static_cast<uint64_t>(b), 1, shift, ties & 2)};
        if (distance(c, 400) > -1000) continue;
        out.push_back(line(c));
        ties++;
    }
    // 9/10 of grads 10k with 9k odd of 65 bits: a midpoint in degrees.
    for (int made = 0; made < 12;) {
        uint64_t lo = ~uint64_t{0} / 9 + 1, hi = ~uint64_t{0} / 5;
        uint64_t k = (lo + rng() % (hi - lo)) | 1;
        CircularCase c{CircularOp::kConvert, 2, 1, integer(k, 10, made * 29 % 120 - 60, made & 1),
                       Real{}};
        if (distance(c, 400) > -1000) continue;
        out.push_back(line(c));
        made++;
    }
    // Exact results: degrees to grads of 9k, grads to degrees of 10k.
    for (int i = 0; i < 6; i++) {
        uint64_t k = (uint64_t{1} << 59) + rng() % (~uint64_t{0} / 10 - (uint64_t{1} << 59));
        int shift = i * 17 - 50;
        out.push_back(line(CircularCase{CircularOp::kConvert, 1, 2, integer(k, 9, shift, i & 1), Real{}}));
        out.push_back(line(CircularCase{CircularOp::kConvert, 2, 1, integer(k, 10, shift, i & 2), Real{}}));
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    unsigned threads = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 8;
    bool exact_only = argc > 2 && std::string(argv[2]) == "exact";
    struct Job {
        std::string title;
        std::vector<std::string> lines;
        std::function<std::vector<std::string>()> run;
    };
    std::vector<Job> jobs;
    const NearZero near[] = {{CircularOp::kSin, false, 0},     {CircularOp::kTan, false, 0},
                             {CircularOp::kArctan, false, 0},  {CircularOp::kArcsin, false, 0},
                             {CircularOp::kCos, true, -64},    {CircularOp::kPolarR, true, -63}};
    uint64_t seed = 26;
    for (const NearZero& f : near) {
        for (int binade = -32; binade <= -12; binade++) {
            for (bool negative : {false, true}) {
                uint64_t s = seed++;
                jobs.push_back({"# " + std::string(circular_op_name(f.op)) + " near zero, binade 2^" +
                                    std::to_string(binade) + (negative ? ", negative" : ""),
                                {}, [f, binade, negative, s] {
                                    return near_zero_job(f, binade, negative, 2, s);
                                }});
            }
        }
    }
    for (int op = 0; op <= static_cast<int>(CircularOp::kConvert); op++) {
        CircularOp o = static_cast<CircularOp>(op);
        for (uint8_t unit = 0; unit < 3; unit++) {
            for (uint8_t to = 0; to < 3; to++) {
                if (o == CircularOp::kConvert ? to == unit : to != 0) continue;
                if (o == CircularOp::kPolarR && unit != 0) continue;
                if (o == CircularOp::kConvert && unit != 0 && to != 0) continue; /* ninths */
                uint64_t s = seed++;
                jobs.push_back({"# " + std::string(circular_op_name(o)) + " unit " +
                                    std::to_string(unit) +
                                    (o == CircularOp::kConvert ? " to " + std::to_string(to) : "") +
                                    ": random, within 2^-20 of a midpoint",
                                {}, [o, unit, to, s] { return random_job(o, unit, to, 3, s); }});
            }
        }
    }
    jobs.push_back({"# exact ties and exact results", {}, [s = seed++] { return exact_cases(s); }});
    if (exact_only) jobs.erase(jobs.begin(), jobs.end() - 1);

    std::printf("# Hard cases of the circular family, written by real10-hard-cases-cr-circular:\n"
                "# op unit [to] a [b] result, Reals as 20 hex digits, byte 0 first; the result\n"
                "# correctly rounded by MPFR at 320 bits, halfway away from zero.\n");
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::vector<bool> done(jobs.size());
    size_t printed = 0; // jobs written, in order, as soon as those before them are done
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; t++) {
        pool.emplace_back([&] {
            for (size_t j; (j = next++) < jobs.size();) {
                std::vector<std::string> lines = jobs[j].run();
                std::lock_guard<std::mutex> hold(lock);
                jobs[j].lines = lines;
                done[j] = true;
                for (; printed < jobs.size() && done[printed]; printed++) {
                    if (jobs[printed].lines.empty()) continue;
                    std::printf("%s\n", jobs[printed].title.c_str());
                    for (const std::string& l : jobs[printed].lines) std::printf("%s\n", l.c_str());
                    std::fflush(stdout);
                }
            }
        });
    }
    for (auto& t : pool) t.join();
    return 0;
}
