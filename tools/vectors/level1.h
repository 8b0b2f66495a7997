// Pieces shared by the level 1 generators: the emitter that writes each case with g_error
// 0 and 2 before it, and the operand lists several operations draw on.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "generation.h"

struct Emitter {
    const Operation& op;
    const Emit& emit;

    void reals(const Real& a, const Real& b = Real{}) {
        Case c;
        c.op = &op;
        c.real[0] = a;
        c.real[1] = b;
        both(c);
    }

    void integers(int64_t a, int64_t b = 0, int64_t c3 = 0) {
        Case c;
        c.op = &op;
        c.integer[0] = a;
        c.integer[1] = b;
        c.integer[2] = c3;
        both(c);
    }

    // Reals with the integers that follow them (an angle unit, the units of a conversion).
    void reals_in(const Real& a, const Real& b, int64_t i0, int64_t i1 = 0) {
        Case c;
        c.op = &op;
        c.real[0] = a;
        c.real[1] = b;
        c.integer[0] = i0;
        c.integer[1] = i1;
        both(c);
    }

    void text(const std::string& t) {
        Case c;
        c.op = &op;
        c.text = t;
        both(c);
    }

    void both(Case& c) {
        c.e0 = 0;
        emit(c);
        c.e0 = 2;
        emit(c);
    }
};

bool is(const Operation& op, const char* name);

// v followed by the zeros of patterns.h.
std::vector<Real> with_zeros(std::vector<Real> v);

// Appends x and -x.
void add_signed(std::vector<Real>& v, const Real& x);

// Appends the value of each text and its negative.
void add_texts(std::vector<Real>& v, std::initializer_list<const char*> texts);

// Appends x moved by -reach .. reach units in the last place, each with both signs.
void add_neighbours(std::vector<Real>& v, const Real& x, int reach);

// The boundary grid with the exponents where the integer part changes, zeros, and integers
// near the conversion limits with halves and near-integers.
std::vector<Real> one_operand_grid();

// A smaller grid for the costlier functions and format: every boundary exponent with 1.0,
// one unit above, all ones, alternating bits and 1.5.
std::vector<Real> function_grid();

// The largest magnitude and the smallest positive value, each with both signs.
void add_extremes(std::vector<Real>& v);

// 2^-k for k = 20, 32, 60, 64, 65, 100, 1000, 30000 and one unit above, each with both signs.
void add_tiny(std::vector<Real>& v);

// ln, exp, sqrt, asin: the grid and each function's branch points.
void level1_function(Emitter& out);
// square_root: the grid, perfect squares and their neighbours, binade edges of both parities.
void level1_square_root(Emitter& out);
void level1_decimal_scale(Emitter& out);

// log10, exp10, ln1p, expm1: the grid and each function's exact and edge cases; pow and root:
// a table of operand pairs, and perfect powers for root.
void level1_power(Emitter& out);
void level1_power_pair(Emitter& out);

// gamma, lngamma, factorial: integers and half-integers, the poles and their neighbours, the
// zeros of ln Gamma at 1 and 2 and their neighbours, tiny arguments, the overflow edge.
void level1_gamma(Emitter& out);

// ncr, npr: every pair n, r up to 70 (both sides of the exact range), large pairs on both
// sides of 255 steps and of n = 2^20, r > n, negative and non-integer operands, overflow.
void level1_combinations(Emitter& out);
void level1_parse(Emitter& out);
void level1_format(Emitter& out);
void level1_circular(Emitter& out);
// sinh, cosh, tanh, arsinh, arcosh, artanh: the grid, tiny arguments, the overflow edge of
// sinh and cosh, 1 and its neighbours for arcosh and artanh, huge arguments.
void level1_hyperbolic(Emitter& out);
