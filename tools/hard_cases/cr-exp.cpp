// real10-hard-cases-cr-exp: the hard cases of sinh, cosh, tanh, arsinh, arcosh, artanh, ln1p,
// expm1, ln_nearest and exp_nearest, written to standard output in the format of
// tests/data/hard_cases/cr-exp.txt.
//
// - Near zero, where f(x) = x + c x^k + ... (cosh: 1 + x^2/2; e^x: 1 + x), the position of
//   f(x) between two Reals moves by a tiny, smooth step from one argument to the next: from a
//   random argument of the binade, a few secant steps on the integer significand land within
//   about that step of a midpoint; drawn again until within 2^-40 ulp (or the best of the
//   draws). Binades 2^-32 to 2^-12 (e^x: 2^-64 to 2^-40, where 1 + x is the exact part), both
//   signs.
// - ln next to 1: ln(1 + d) = d - d^2/2 + d^3/3 - ... with d = o 2^(i - 63), o odd in
//   [2^i, 2^(i + 1)), puts d^2/2 exactly on a midpoint and leaves d^3/3, 2^(4i - 63)/3 ulp;
//   below 1, d = o 2^(i - 64) with o odd in [2^(i - 1), 2^i). Kept within 2^-40.
// - arcosh next to 1: 1 + s^2 2^-63, where sqrt(2d) is a Real and d/12 lands on a midpoint.
// - Random arguments over each function's range, kept within 2^-20 ulp of a midpoint
//   (screened at 128 bits, then MPFR's verdict at 400).
// Usage: real10-hard-cases-cr-exp [--seed S] [--random N] > tests/data/hard_cases/cr-exp.txt
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "check/constants.h"
#include "support/hard_cases_exp.h"

namespace {

// sign M 2^(e - 63) for a 64-bit M with its top bit set.
Real make(uint64_t m, int e, bool negative) {
    mpfr_t v;
    mpfr_init2(v, 64);
    mpfr_set_uj(v, m, MPFR_RNDN);
    mpfr_mul_2si(v, v, e - 63, MPFR_RNDN);
    if (negative) mpfr_neg(v, v, MPFR_RNDN);
    Real x = from_mpfr(v);
    mpfr_clear(v);
    return x;
}

// |f(x)| 2^(64 - E) at 400 bits: the result in ulps of the binade 2^(E - 1) .. 2^E.
void position(MpfrUnary f, const Real& x, long E, mpfr_t out) {
    to_mpfr(x, out);
    f(out, out, MPFR_RNDN);
    mpfr_abs(out, out, MPFR_RNDN);
    mpfr_mul_2si(out, out, 64 - E, MPFR_RNDN);
}

long result_exponent(MpfrUnary f, const Real& x) {
    mpfr_t v;
    mpfr_init2(v, 128);
    to_mpfr(x, v);
    f(v, v, MPFR_RNDN);
    long e = mpfr_get_exp(v);
    mpfr_clear(v);
    return e;
}

// The fractional part of p minus 1/2, in (-1/2, 1/2].
void phase(const mpfr_t p, mpfr_t out) {
    mpfr_frac(out, p, MPFR_RNDN);
    mpfr_sub_d(out, out, 0.5, MPFR_RNDN);
}

// From M0, secant steps toward a midpoint; the argument reached, or false when a step leaves
// the binade of the argument or of the result.
bool walk(const ExpFamilyFunction& f, uint64_t m, int e, bool negative, Real* found) {
    long E = result_exponent(f.mpfr, make(m, e, negative));
    mpfr_t p0, p1, t, step;
    mpfr_inits2(400, p0, p1, t, step, static_cast<mpfr_ptr>(nullptr));
    bool ok = true;
    for (int k = 0; k < 4 && ok; k++) {
        position(f.mpfr, make(m, e, negative), E, p0);
        position(f.mpfr, make(m + 1, e, negative), E, p1);
        mpfr_sub(step, p1, p0, MPFR_RNDN);
        mpfr_rint(t, step, MPFR_RNDN);
        mpfr_sub(step, step, t, MPFR_RNDN); /* the phase's move per step of M */
        phase(p0, t);
        mpfr_neg(t, t, MPFR_RNDN);
        if (mpfr_zero_p(step)) break;
        mpfr_div(t, t, step, MPFR_RNDN);
        mpfr_rint(t, t, MPFR_RNDN);
        if (mpfr_cmpabs_ui(t, 1) < 0) break;
        if (mpfr_get_exp(t) > 62) {
            ok = false;
            break;
        }
        int64_t d = mpfr_get_sj(t, MPFR_RNDN);
        uint64_t next = m + static_cast<uint64_t>(d);
        if ((d > 0 && next < m) || (d < 0 && next > m) || !(next >> 63)) ok = false;
        else m = next;
    }
    mpfr_clears(p0, p1, t, step, static_cast<mpfr_ptr>(nullptr));
    *found = make(m, e, negative);
    return ok && result_exponent(f.mpfr, *found) == E;
}

struct Out {
    std::vector<std::string> lines;
    void add(const ExpFamilyFunction& f, const Real& x, const Verdict& v) {
        lines.push_back(hard_case_line(f.name, x, v));
    }
};

void near_zero(const ExpFamilyFunction& f, int lo, int hi, std::mt19937_64& rng, Out* out) {
    for (int e = lo; e <= hi; e++)
        for (bool negative : {false, true}) {
            Real best{};
            Verdict vbest{Real{}, 1};
            for (int tries = 0; tries < 16000 && vbest.distance >= 0x1p-40; tries++) {
                uint64_t m = rng() | 0x8000000000000000u;
                m = (m & ~0x3000000000000000u) | 0x4000000000000000u; /* mid-binade */
                Real x;
                Verdict v;
                if (!walk(f, m, e, negative, &x) || !mpfr_verdict(f.mpfr, x, &v)) continue;
                if (v.distance < vbest.distance) best = x, vbest = v;
            }
            if (vbest.distance < 0.5) out->add(f, best, vbest);
        }
}

void ln_next_to_one(const ExpFamilyFunction& f, Out* out) {
    for (int i = 0; i <= 7; i++)
        for (bool below : {false, true}) {
            uint64_t lo = below ? (1u << i) / 2 : 1u << i, hi = below ? 1u << i : 2u << i;
            for (uint64_t o = lo | 1; o < hi; o += 2) {
                mpfr_t v;
                mpfr_init2(v, 200);
                mpfr_set_ui(v, o, MPFR_RNDN);
                mpfr_mul_2si(v, v, below ? i - 64 : i - 63, MPFR_RNDN);
                if (below) mpfr_ui_sub(v, 1, v, MPFR_RNDN);
                else mpfr_add_ui(v, v, 1, MPFR_RNDN);
                Real x = from_mpfr(v);
                mpfr_clear(v);
                Verdict verdict;
                if (mpfr_verdict(f.mpfr, x, &verdict) && verdict.distance < 0x1p-40)
                    out->add(f, x, verdict);
            }
        }
}

// arcosh(1 + d) = sqrt(2d) (1 - d/12 + 3d^2/160 - ...): d = s^2 2^-63 makes sqrt(2d) = s 2^-31 a
// Real, and where s^3 / (12 2^k) (2^k <= s < 2^(k + 1)) is an odd multiple of 1/2, d/12 puts
// the result on a midpoint, 3d^2/160 off it by a hair. Kept within 2^-40.
void arcosh_next_to_one(const ExpFamilyFunction& f, Out* out) {
    for (uint64_t s = 1; s < (1u << 12); s++) {
        Real x = make((s * s) << (63 - std::bit_width(s * s) + 1), std::bit_width(s * s) - 64,
                      false);
        Real one_plus;
        mpfr_t v;
        mpfr_init2(v, 128);
        to_mpfr(x, v);
        mpfr_add_ui(v, v, 1, MPFR_RNDN);
        one_plus = from_mpfr(v);
        mpfr_clear(v);
        Verdict verdict;
        if (mpfr_verdict(f.mpfr, one_plus, &verdict) && verdict.distance < 0x1p-40)
            out->add(f, one_plus, verdict);
    }
}

struct Range {
    int lo, hi;     // binades of |x| (or of x - 1 for arcosh)
    bool negative;  // both signs
    bool one_plus;  // x = 1 + d
};

// Random arguments within 2^-20 ulp of a midpoint: count of them.
void random_cases(const ExpFamilyFunction& f, Range r, int count, std::mt19937_64& rng,
                  Out* out) {
    mpfr_t v, p;
    mpfr_inits2(128, v, p, static_cast<mpfr_ptr>(nullptr));
    for (int found = 0; found < count;) {
        int e = r.lo + static_cast<int>(rng() % static_cast<uint64_t>(r.hi - r.lo + 1));
        Real x = make(rng() | 0x8000000000000000u, e, r.negative && (rng() & 1));
        if (r.one_plus) {
            to_mpfr(x, v);
            mpfr_add_ui(v, v, 1, MPFR_RNDN);
            mpfr_prec_round(v, 64, MPFR_RNDN);
            x = from_mpfr(v);
            mpfr_set_prec(v, 128);
        }
        to_mpfr(x, v);
        f.mpfr(v, v, MPFR_RNDN);
        if (!mpfr_number_p(v) || mpfr_zero_p(v)) continue;
        mpfr_abs(v, v, MPFR_RNDN);
        mpfr_mul_2si(v, v, 64 - mpfr_get_exp(v), MPFR_RNDN);
        phase(v, p);
        if (std::fabs(mpfr_get_d(p, MPFR_RNDN)) > 0x1p-20) continue;
        Verdict verdict;
        if (!mpfr_verdict(f.mpfr, x, &verdict) || verdict.distance > 0x1p-20) continue;
        std::string line = hard_case_line(f.name, x, verdict);
        if (std::find(out->lines.begin(), out->lines.end(), line) != out->lines.end()) continue;
        out->lines.push_back(line);
        found++;
    }
    mpfr_clears(v, p, static_cast<mpfr_ptr>(nullptr));
}

struct Plan {
    const char* name;
    int zero_lo, zero_hi; // binades of the near-zero search (none when lo > hi)
    Range range;
};

const Plan kPlans[] = {
    {"sinh", -32, -12, {-20, 13, true, false}},
    {"cosh", -32, -12, {-20, 13, true, false}},
    {"tanh", -32, -12, {-20, 5, true, false}},
    {"arsinh", -32, -12, {-20, 100, true, false}},
    {"arcosh", 1, 0, {-30, 100, false, true}},
    {"artanh", -32, -12, {-30, -1, true, false}},
    {"ln1p", -32, -12, {-20, 100, false, false}},
    {"expm1", -32, -12, {-20, 13, true, false}},
    {"ln_nearest", 1, 0, {-16000, 16000, false, false}},
    {"exp_nearest", -64, -40, {-20, 13, true, false}},
};

} // namespace

int main(int argc, char** argv) {
    uint64_t seed = 26;
    int random = 6;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 0);
        else if (!std::strcmp(argv[i], "--random")) random = std::atoi(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: %s [--seed S] [--random N]\n", argv[0]);
            return 2;
        }
    }
    init_constants();
    std::vector<Out> outs(std::size(kPlans));
    std::vector<std::thread> threads;
    for (size_t k = 0; k < std::size(kPlans); k++)
        threads.emplace_back([&, k] {
            const Plan& plan = kPlans[k];
            const ExpFamilyFunction& f = *exp_family_function(plan.name);
            std::mt19937_64 rng(seed * 1000 + k);
            near_zero(f, plan.zero_lo, plan.zero_hi, rng, &outs[k]);
            if (!std::strcmp(plan.name, "ln_nearest")) ln_next_to_one(f, &outs[k]);
            if (!std::strcmp(plan.name, "arcosh")) arcosh_next_to_one(f, &outs[k]);
            random_cases(f, plan.range, random, rng, &outs[k]);
        });
    for (std::thread& t : threads) t.join();
    std::printf("# Hard cases of exp, ln and the hyperbolic functions (real10-hard-cases-cr-exp "
                "--seed %llu --random %d).\n# name argument result log2(distance from the "
                "midpoint in ulps)\n",
                static_cast<unsigned long long>(seed), random);
    for (const Out& o : outs)
        for (const std::string& l : o.lines) std::printf("%s\n", l.c_str());
}
