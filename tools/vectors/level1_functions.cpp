// Level 1 of the functions and of decimal_scale: the function grid with the extremes and
// each one's branch points: 1 and its neighbours for ln, the bounds of exp and multiples of
// ln 2 with their neighbours, perfect squares for sqrt, 0.75 and 1 with their neighbours for
// asin; for square_root perfect squares with their neighbours at even and odd scales, and the
// edges of binades of both exponent parities; decimal_scale over the power-of-ten table and
// 10^k with their neighbours.
#include <string>

#include "check/constants.h"
#include "level1.h"
#include "patterns.h"

void level1_function(Emitter& out) {
    const Operation& op = out.op;
    std::vector<Real> v = function_grid();
    add_extremes(v);
    add_neighbours(v, c_one, 2);
    add_texts(v, {"2", "3", "4", "10", "0.1", "0.5", "0.25", "100", "1e100", "1e-100", "1e4000",
                  "1e-4000", "2.718281828459045235", "0.999999", "1.000001"});
    if (is(op, "exp")) {
        add_neighbours(v, c_exp_max, 2);
        add_neighbours(v, c_exp_min, 2);
        add_neighbours(v, c_ln2, 1);
        add_texts(v, {"11356", "11357", "22712", "22713", "22714", "0.6931", "0.6932", "0.34657359",
                      "1e-20", "1e-30"});
        for (int k : {2, 3, 10, 100, 1000, 16383, 16384, 32766}) {
            Real n = uint_value(static_cast<uint32_t>(k)), kl;
            real_mul(&c_ln2, &n, &kl);
            add_neighbours(v, kl, 1);
        }
    }
    if (is(op, "ln")) {
        for (uint16_t e : {0x4000, 0x7FFF, 0x8001, 0xC000, 0xFFFF})
            add_signed(v, make_real(false, e, kHidden));
        add_signed(v, c_e);
    }
    if (is(op, "sqrt"))
        add_texts(v, {"9", "16", "25", "1e10", "1e-10", "0.01", "65536", "2e4000", "8"});
    if (is(op, "asin")) {
        add_neighbours(v, c_three_quarters, 2);
        add_texts(v, {"0.7", "0.74", "0.76", "0.8", "0.9", "0.99", "0.9999999999",
                      "0.661437827766147805", "0.01", "1e-10", "1e-30", "0.3", "0.6"});
    }
    for (const Real& x : v) out.reals(x);
}

void level1_square_root(Emitter& out) {
    std::vector<Real> v = function_grid();
    add_extremes(v);
    constexpr uint16_t edges[] = {1,      2,      3,      4,      0x7FFC, 0x7FFD, 0x7FFE,
                                  0x7FFF, 0x8000, 0x8001, 0x8002, 0x8003, 0xFFFC, 0xFFFD,
                                  0xFFFE, 0xFFFF};
    for (uint16_t e : edges)
        for (uint64_t s : {kHidden, kHidden | 1, kHidden | 2, ~uint64_t{0}, ~uint64_t{1},
                           ~uint64_t{2}})
            add_signed(v, make_real(false, e, s));
    constexpr uint32_t roots[] = {1,          2,          3,          7,          10,
                                  255,        4095,       65535,      65537,      123456789,
                                  0x80000000, 0x80000001, 0xB504F333, 0xB504F334, 0xFFFFFFFF};
    for (uint32_t r : roots) {
        for (int scale : {0, 1, 2, -1, -2, 16000, -16001}) {
            Real x = square_of(r);
            real_set_exponent(&x, static_cast<uint16_t>(real_exponent(&x) + scale));
            add_neighbours(v, x, 2);
        }
    }
    for (const Real& x : v) out.reals(x);
}

void level1_decimal_scale(Emitter& out) {
    std::vector<Real> v = one_operand_grid();
    add_extremes(v);
    for (const Real& p : c_pow10) add_neighbours(v, p, 1);
    std::vector<int> powers;
    for (int k = -40; k <= 40; k++) powers.push_back(k);
    for (int k = -4950; k <= 4932; k += 97) powers.push_back(k);
    for (int k : powers) {
        std::string t = "1e" + std::to_string(k);
        add_neighbours(v, parsed(t.c_str()), 1);
    }
    for (const Real& x : v)
        if (!real_is_zero(&x) && !real_sign(&x)) out.reals(x);
}
