// Level 1 of the circular functions, each in radians, degrees and grads (and the unit 7, which
// reads as radians): the function grid with the extremes; for sin, cos and tan the Reals
// nearest to multiples of a quarter turn (k pi/2 up to k = 2^62, k times 90 degrees or 100
// grads up to 2^64) and 30, 45 and 60 degrees, each with its neighbours, and huge arguments;
// for arcsin and arccos 0.5 and 1 with their neighbours; for arctan 1, the sixteenths
// and huge arguments; the conversion between every pair of units; the polar and rectangular
// coordinates on the axes, at 45 degrees, and with magnitudes at the ends of the range.
#include <string>

#include "check/constants.h"
#include "functions/trigonometry.h"
#include "level1.h"
#include "patterns.h"

namespace {

constexpr uint8_t kUnits[] = {0, 1, 2, 7}; /* 7 reads as radians: a few cases only */

// k quarter turns in unit (0 radians, 1 degrees, 2 grads), k = m 2^shift.
Real quarter_turns(uint32_t m, int shift, uint8_t unit) {
    Real x = uint_value(unit == 2 ? 100 * m : 90 * m);
    for (int i = 0; i < shift; i++) real_double(&x);
    if (unit == 0) real_convert_angle(&x, 1, 0);
    return x;
}

std::vector<Real> circular_arguments(uint8_t unit) {
    std::vector<Real> v = function_grid();
    add_extremes(v);
    for (uint32_t k = 1; k <= 8; k++) add_neighbours(v, quarter_turns(k, 0, unit), 2);
    for (int shift : {10, 20, 40, 62}) {
        add_neighbours(v, quarter_turns(1, shift, unit), 1);
        add_neighbours(v, quarter_turns(3, shift, unit), 1);
    }
    if (unit != 0) {
        add_neighbours(v, quarter_turns(1, 64, unit), 1);
        for (const char* t : {"30", "45", "60", "150", "330", "50", "150", "360000000000030",
                              "1e20", "1e300", "1e4000"})
            add_neighbours(v, parsed(t), 1);
    } else {
        add_texts(v, {"1e-20", "1e-10", "0.785398163397448309", "1e6", "1e15", "1e19", "1e20",
                      "1e100", "1e1000", "1e4000"});
    }
    return v;
}

void sin_cos_tan(Emitter& out) {
    for (uint8_t unit : kUnits) {
        if (unit == 7) {
            for (const char* t : {"1", "3", "1e20"}) out.reals_in(parsed(t), Real{}, unit);
            continue;
        }
        for (const Real& x : circular_arguments(unit)) out.reals_in(x, Real{}, unit);
    }
}

void inverse(Emitter& out) {
    std::vector<Real> v = function_grid();
    add_extremes(v);
    add_neighbours(v, c_one, 3);
    add_neighbours(v, c_round[0], 2);
    add_texts(v, {"0.1", "0.7071067811865475244", "0.8660254037844386468", "0.99", "1e-10", "1e-30",
                  "2", "1e10", "1e300"});
    if (is(out.op, "arctan")) {
        for (uint32_t k = 1; k < 32; k += 2) { /* halfway between sixteenths */
            Real x = uint_value(k), d = uint_value(32);
            real_div(&x, &d, &x);
            add_neighbours(v, x, 1);
        }
        add_texts(v, {"1e19", "1e20", "1e4000"});
    }
    for (uint8_t unit : {0, 1, 2})
        for (const Real& x : v) out.reals_in(x, Real{}, unit);
    for (const char* t : {"0.5", "1", "2"}) out.reals_in(parsed(t), Real{}, 7);
}

void convert(Emitter& out) {
    std::vector<Real> v = function_grid();
    add_extremes(v);
    add_texts(v, {"90", "180", "200", "3.14159265358979323846", "1e4930"});
    for (uint8_t from : kUnits)
        for (uint8_t to : kUnits)
            for (const Real& x : v) out.reals_in(x, Real{}, from, to);
}

void coordinates(Emitter& out) {
    Real largest;
    real_set_max(&largest);
    std::vector<Real> v = {Real{}, zeros()[1]};
    add_signed(v, c_one);
    add_signed(v, uint_value(3));
    add_signed(v, uint_value(90));
    add_signed(v, largest);
    add_signed(v, make_real(false, 1, kHidden));
    add_texts(v, {"1e-20", "1e20", "270"});
    for (uint8_t unit : {0, 1, 2})
        for (const Real& a : v)
            for (const Real& b : v) out.reals_in(a, b, unit);
    out.reals_in(uint_value(3), uint_value(4), 7);
}

} // namespace

void level1_circular(Emitter& out) {
    if (is(out.op, "sin") || is(out.op, "cos") || is(out.op, "tan"))
        sin_cos_tan(out);
    else if (is(out.op, "convert_angle"))
        convert(out);
    else if (is(out.op, "to_polar") || is(out.op, "to_rect"))
        coordinates(out);
    else
        inverse(out);
}
