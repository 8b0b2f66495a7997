// real10-hard-cases-cr-powers: the hard cases of log10, 10^x, y^x and the roots, written in
// the format of tests/data/hard_cases/cr-powers.txt (support/power_reference.h) on standard
// output, with comment lines that say how each group was built.
//
//   real10-hard-cases-cr-powers [tries] [seed]
//
// Groups:
//   exact: the ties of y^x and the roots (w^p halfway between two Reals) and exact values;
//   near one: 10^x, y^x for tiny x and the roots of huge order, whose values lie next to 1
//     on a grid far finer than the result's: the argument nearest the inverse of a chosen
//     midpoint is close to it, and the best of `tries` midpoints per binade (2^-32 to 2^-12
//     for x, 2^12 to 2^32 for the order of the roots, both signs) is kept;
//   large log10: log10 x for the x nearest 10^M, M a midpoint in [2^12, 2^13), where one
//     step of x moves the result by 2^-13 of its last place: the best of 16 `tries` in each
//     of 48 runs;
//   large t: y^x for x in 2^-17..2^-16 and the roots of order 2^16..2^17, of a huge y with
//     |x ln y| near 1/4, where one step of y moves the value by |x| (or 1 / x) of its last
//     place while the logarithm's error weighs |x ln y|: the best of 2 `tries` per run;
//   random: uniform arguments kept when within 2^-20 of a midpoint.
// Only cases within 2^-24 of a midpoint are written (2^-20 for the random group); the
// expected result is MPFR's at 320 bits rounded halfway away from zero.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "support/power_reference.h"

namespace {

constexpr mpfr_prec_t kBits = 320;

std::mt19937_64 rng;

Real make_real(uint64_t fraction, int e, bool negative) {
    Real x{};
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(fraction >> 8 * i);
    x.b[7] &= 0x7F;
    real_set_exponent(&x, static_cast<uint16_t>(0x8000 + e));
    if (negative) x.b[9] |= 0x80;
    return x;
}

// v rounded to the nearest Real (v nonzero, in range).
Real nearest(const mpfr_t v) {
    Real r{};
    rounded_away(v, &r);
    return r;
}

// The midpoint between two Reals nearest v, into m.
void nearest_midpoint(const mpfr_t v, mpfr_t m) {
    long e = mpfr_get_exp(v);
    mpfr_mul_2si(m, v, 64 - e, MPFR_RNDN);
    mpfr_floor(m, m);
    mpfr_add_d(m, m, mpfr_sgn(v) < 0 ? -0.5 : 0.5, MPFR_RNDN);
    mpfr_mul_2si(m, m, e - 64, MPFR_RNDN);
}

// Writes the case when its value is within 2^limit of a midpoint; returns its distance.
double emit(PowerFunction f, const Real& a, const Real& b, double limit, bool print = true) {
    mpfr_t v;
    mpfr_init2(v, kBits);
    double d = 1.0;
    Real r;
    if (power_value(f, a, b, v) && rounded_away(v, &r)) {
        d = log2_distance_to_midpoint(v);
        if (d < limit && print) {
            std::printf("%s\n", hard_case_line(f, a, b, r).c_str());
            std::fprintf(stderr, "%s 2^%.1f\n", power_function_name(f), d);
        }
    }
    mpfr_clear(v);
    return d;
}

struct Best {
    double d = 1.0;
    Real a{}, b{};
};

void keep(Best* best, PowerFunction f, const Real& a, const Real& b) {
    double d = emit(f, a, b, 0.0, false);
    if (d < best->d) *best = {d, a, b};
}

void exact_cases() {
    std::printf(
        "# exact: ties of y^x and the roots, halfway between two Reals, and exact values\n");
    struct Case {
        PowerFunction f;
        const char* y;
        const char* x;
    };
    // (2^32 + 1)^2, 3^41, 0.75^41, (-3)^41, 2796203^3 as (2796203^2)^1.5, 7777^5 as
    // (7777^4)^1.25, -(2^32 + 1) squared, 70001^4 as the roots of order 3/4 of 70001^3 and
    // 1/4 of 70001, (2^32 + 1)^2 as the root of order 1/2; then the exact 3^40, 3 as the
    // root of order 40 of 3^40, 10^27 and its log10.
    const Case cases[] = {
        {PowerFunction::pow, "4294967297", "2"},
        {PowerFunction::pow, "3", "41"},
        {PowerFunction::pow, "0.75", "41"},
        {PowerFunction::pow, "-3", "41"},
        {PowerFunction::pow, "7818751217209", "1.5"},
        {PowerFunction::pow, "3658039542829441", "1.25"},
        {PowerFunction::pow, "-4294967297", "2"},
        {PowerFunction::root, "343014700210001", "0.75"},
        {PowerFunction::root, "70001", "0.25"},
        {PowerFunction::root, "4294967297", "0.5"},
        {PowerFunction::pow, "3", "40"},
        {PowerFunction::root, "12157665459056928801", "40"},
        {PowerFunction::exp10, "27", "0"},
        {PowerFunction::log10, "1e27", "0"},
    };
    for (const Case& c : cases) {
        mpfr_t y, x;
        mpfr_inits2(kBits, y, x, nullptr);
        mpfr_set_str(y, c.y, 10, MPFR_RNDN);
        mpfr_set_str(x, c.x, 10, MPFR_RNDN);
        Real a = nearest(y), b = mpfr_zero_p(x) ? Real{} : nearest(x);
        emit(c.f, a, b, 2.0);
        mpfr_clears(y, x, nullptr);
    }
}

// 10^x, y^x (x tiny) and the roots of order x (huge) next to 1.
void near_one_cases(int tries) {
    std::printf("# near one: 10^x and y^x for x in the binades 2^-32..2^-12, the roots of order"
                " 2^12..2^32, both signs\n");
    mpfr_t v, m, t, ly;
    mpfr_inits2(kBits, v, m, t, ly, nullptr);
    const PowerFunction fs[] = {PowerFunction::exp10, PowerFunction::pow, PowerFunction::root};
    for (PowerFunction f : fs) {
        for (int e = 12; e <= 32; e++) {
            for (int negative = 0; negative < 2; negative++) {
                Best best;
                Real y = make_real(rng(), static_cast<int>(rng() % 20) + 1, false);
                to_mpfr(y, ly);
                mpfr_log(ly, ly, MPFR_RNDN);
                for (int i = 0; i < tries; i++) {
                    int xe = f == PowerFunction::root ? e : -e;
                    Real x0 = make_real(rng(), xe, negative);
                    if (f == PowerFunction::exp10) {
                        power_value(f, x0, Real{}, v);
                    } else {
                        power_value(f, y, x0, v);
                    }
                    nearest_midpoint(v, m);
                    // the argument whose value is m
                    mpfr_log(t, m, MPFR_RNDN);
                    if (f == PowerFunction::exp10) {
                        mpfr_log10(t, m, MPFR_RNDN);
                    } else if (f == PowerFunction::pow) {
                        mpfr_div(t, t, ly, MPFR_RNDN);
                    } else {
                        mpfr_div(t, ly, t, MPFR_RNDN);
                    }
                    Real x = nearest(t);
                    if (f == PowerFunction::exp10) {
                        keep(&best, f, x, Real{});
                    } else {
                        keep(&best, f, y, x);
                    }
                }
                if (best.d < -24) emit(f, best.a, best.b, 0.0);
            }
        }
    }
    mpfr_clears(v, m, t, ly, nullptr);
}

void large_log10_cases(int tries, int runs) {
    std::printf("# large log10: x nearest 10^M for midpoints M in [2^12, 2^13), the best of each"
                " run\n");
    mpfr_t m, t;
    mpfr_inits2(kBits, m, t, nullptr);
    for (int run = 0; run < runs; run++) {
        Best best;
        for (int i = 0; i < tries; i++) {
            to_mpfr(make_real(rng(), 12, false), m);
            mpfr_t half;
            mpfr_init2(half, 64);
            mpfr_set_ui_2exp(half, 1, 12 - 64, MPFR_RNDN);
            mpfr_add(m, m, half, MPFR_RNDN);
            mpfr_clear(half);
            mpfr_exp10(t, m, MPFR_RNDN);
            keep(&best, PowerFunction::log10, nearest(t), Real{});
        }
        if (best.d < -24) emit(PowerFunction::log10, best.a, best.b, 0.0);
    }
    mpfr_clears(m, t, nullptr);
}

// y^x and the roots with a huge y and |t| = |x ln y| near 1/4: y^x for x in 2^-17..2^-16,
// the roots of order 2^16..2^17. One step of y moves the value by |x| (or 1 / |x|) of its
// last place, and the logarithm's error, relative to ln y, weighs |t| there.
void large_t_cases(int tries, int runs) {
    std::printf(
        "# large t: y^x and the roots of a huge y, |x ln y| near 1/4, the best of each run\n");
    mpfr_t m, t, e;
    mpfr_inits2(kBits, m, t, e, nullptr);
    for (PowerFunction f : {PowerFunction::pow, PowerFunction::root}) {
        for (int run = 0; run < runs; run++) {
            Best best;
            bool negative = run % 2 == 1;
            for (int i = 0; i < tries; i++) {
                Real x = make_real(rng(), f == PowerFunction::pow ? -17 : 16, false);
                // M, a midpoint next to e^(+-1/4 .. +-1/2)
                to_mpfr(make_real(rng(), -2, negative), t);
                mpfr_exp(t, t, MPFR_RNDN);
                nearest_midpoint(t, m);
                to_mpfr(x, e);
                mpfr_log(t, m, MPFR_RNDN);
                if (f == PowerFunction::pow) {
                    mpfr_div(t, t, e, MPFR_RNDN);
                } else {
                    mpfr_mul(t, t, e, MPFR_RNDN);
                }
                mpfr_exp(t, t, MPFR_RNDN);
                Real y;
                if (!rounded_away(t, &y)) continue;
                keep(&best, f, y, x);
            }
            if (best.d < -24) emit(f, best.a, best.b, 0.0);
        }
    }
    mpfr_clears(m, t, e, nullptr);
}

// Uniform arguments within the range where the function is interesting, kept within 2^-20.
void random_cases(int wanted) {
    std::printf("# random: uniform arguments within 2^-20 of a midpoint\n");
    const PowerFunction fs[] = {PowerFunction::log10, PowerFunction::exp10, PowerFunction::pow,
                                PowerFunction::root};
    for (PowerFunction f : fs) {
        int found = 0;
        for (long i = 0; found < wanted && i < 40000000; i++) {
            Real a, b{};
            switch (f) {
            case PowerFunction::log10:
                a = make_real(rng(), static_cast<int>(rng() % 2000) - 1000, false);
                break;
            case PowerFunction::exp10:
                a = make_real(rng(), static_cast<int>(rng() % 14) - 4, rng() & 1);
                break;
            default:
                a = make_real(rng(), static_cast<int>(rng() % 64) - 32, false);
                b = make_real(rng(), static_cast<int>(rng() % 10) - 5, rng() & 1);
                break;
            }
            // A quick look at 96 bits first: only the close ones are computed at 320.
            mpfr_t w;
            mpfr_init2(w, 96);
            bool ok = power_value(f, a, b, w);
            double d = ok ? log2_distance_to_midpoint(w) : 1.0;
            mpfr_clear(w);
            if (d > -16) continue;
            if (emit(f, a, b, -20.0) < -20) found++;
        }
        std::fprintf(stderr, "%s: %d random\n", power_function_name(f), found);
    }
}

} // namespace

int main(int argc, char** argv) {
    int tries = argc > 1 ? std::atoi(argv[1]) : 4096;
    rng.seed(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 26);
    std::printf("# Hard cases of log10, exp10, pow and root: tools/hard_cases/cr-powers.cpp\n"
                "# (real10-hard-cases-cr-powers %d); MPFR's result at 320 bits rounded halfway"
                " away from zero.\n",
                tries);
    exact_cases();
    near_one_cases(tries);
    large_log10_cases(tries * 16, 48);
    large_t_cases(tries * 2, 16);
    random_cases(6);
    return 0;
}
