// Level 1 of the powers and logarithms: the function grid with the extremes and each
// function's exact and edge cases: log10 and exp10 on the powers of ten 10^-30..10^30 (exact
// from 10^0 to 10^27) and their neighbours, the overflow edge of exp10 and expm1, ln1p at -1
// and its neighbours and on tiny arguments; pow on a table of bases and exponents (integer
// powers, halves, 0^0, negative bases, huge exponents, the ends of the range) and root on
// perfect powers, the roots of negative numbers and the order 0; Gamma, ln Gamma and the
// factorial on the integers -30..200 and the half-integers between, the neighbours of the
// poles and of 1 and 2, tiny arguments and the overflow edge near 3211; ncr and npr on every
// pair up to 70, on large pairs and on the error cases.
#include <string>

#include "check/constants.h"
#include "level1.h"
#include "patterns.h"

namespace {

Real scaled(const Real& a, const Real& b) {
    Real r;
    real_mul(&a, &b, &r);
    return r;
}

} // namespace

void level1_power(Emitter& out) {
    const Operation& op = out.op;
    std::vector<Real> v = function_grid();
    add_extremes(v);
    add_neighbours(v, c_one, 2);
    add_tiny(v);
    for (int k = -30; k <= 30; k++) {
        std::string t = "1e" + std::to_string(k);
        if (is(op, "log10")) add_neighbours(v, parsed(t.c_str()), 1);
        if (is(op, "exp10")) add_signed(v, parsed(std::to_string(k).c_str()));
    }
    add_texts(v, {"0.5", "1.5", "2", "3", "45", "46", "100", "1e-5", "0.3010299956639811952",
                  "2.302585092994045684", "9864", "9865", "11356", "22713"});
    if (is(op, "exp10")) add_neighbours(v, scaled(c_exp_max, c_inv_ln10), 2);
    if (is(op, "expm1")) add_neighbours(v, c_exp_max, 2);
    if (is(op, "ln1p")) add_neighbours(v, c_minus_one, 2);
    for (const Real& x : v) out.reals(x);
}

void level1_power_pair(Emitter& out) {
    std::vector<Real> bases = with_zeros({});
    add_extremes(bases);
    add_neighbours(bases, c_one, 1);
    add_texts(bases, {"2", "3", "10", "0.5", "1.5", "2.718281828459045235", "1e100", "1e-100",
                      "1e4000", "1e-4000", "7", "0.1"});
    std::vector<Real> exponents = with_zeros({});
    add_extremes(exponents);
    add_texts(exponents, {"1", "2", "3", "0.5", "0.3333333333333333333", "10", "40", "63", "64",
                          "1000", "1e-30", "2.5", "32767", "40000", "1e4000"});
    for (const Real& y : bases)
        for (const Real& x : exponents) out.reals(y, x);

    if (!is(out.op, "root")) return;
    for (uint32_t k = 2; k <= 10; k++) {
        Real base = uint_value(k);
        Real power = base;
        for (uint32_t n = 2; n <= 12; n++) {
            real_mul(&power, &base, &power);
            Real order = uint_value(n);
            out.reals(power, order);
            if (n % 2 == 1) out.reals(negated(power), order);
        }
    }
}

void level1_gamma(Emitter& out) {
    std::vector<Real> v = function_grid();
    add_extremes(v);
    add_tiny(v);
    Real half = c_round[0];
    for (int k = -30; k <= 200; k++) {
        Real n = uint_value(static_cast<uint32_t>(k < 0 ? -k : k)), h;
        if (k < 0) real_neg(&n);
        v.push_back(n);
        real_add(&n, &half, &h);
        v.push_back(h);
        if (k >= -5 && k <= 3) {
            v.push_back(nudge(n, 1));
            v.push_back(nudge(n, -1));
        }
    }
    add_texts(v, {"3211", "3211.05", "3211.06", "3212", "1755", "171", "0.1", "1e-10", "-3300.5",
                  "1.4616321449683623413", "-2.4570247905"});
    for (const Real& x : v) out.reals(x);
}

void level1_combinations(Emitter& out) {
    for (uint32_t n = 0; n <= 70; n++)
        for (uint32_t r = 0; r <= n + 1; r++) out.reals(uint_value(n), uint_value(r));
    const uint32_t pairs[][2] = {{1000, 500}, {3000, 255}, {3000, 256}, {40000, 20000},
                                 {1048575, 300}, {1048576, 300}, {2000000, 700}, {5000, 5000}};
    for (const auto& p : pairs) out.reals(uint_value(p[0]), uint_value(p[1]));
    std::vector<Real> odd;
    add_texts(odd, {"5.5", "0.5", "1e30", "1e4000"});
    add_extremes(odd);
    for (const Real& x : odd) {
        out.reals(x, uint_value(2));
        out.reals(uint_value(7), x);
    }
}
