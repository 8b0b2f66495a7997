// Level 1: boundary operands in every combination, each case with g_error 0 and 2 before.
//
// Two-operand arithmetic crosses every boundary exponent with a few significands and the
// zeros, then crosses every boundary significand pairwise at fixed exponent distances: 0 to
// 3, 31, 32 and 62 to 65 for the adder (guard bit 0, 1 and halfway, addends just inside and
// just outside the 63-place reach), 0 and 1 for the multiplier and divider, with products
// exactly halfway between two Reals. The one-operand operations take the boundary grid with
// the exponents where the integer part changes; the functions, parse, format and
// decimal_scale their domains' branch points.
#include <string>
#include <vector>

#include "level1.h"
#include "patterns.h"

namespace {

void binary_arithmetic(Emitter& out) {
    std::vector<Real> cross = with_zeros(grid(boundary_exponents(), cross_significands()));
    // Goes through ordered pairs, so both a op b and b op a occur, as does each value with itself.
    for (const Real& a : cross)
        for (const Real& b : cross) out.reals(a, b);

    bool adder = is(out.op, "add") || is(out.op, "sub") || is(out.op, "cmp");
    std::vector<uint16_t> distances =
        adder ? std::vector<uint16_t>{0, 1, 2, 3, 31, 32, 62, 63, 64, 65}
              : std::vector<uint16_t>{0, 1};
    for (uint16_t d : distances)
        for (uint64_t sa : boundary_significands())
            for (uint64_t sb : boundary_significands())
                for (int signs = 0; signs < 4; signs++) {
                    Real a = make_real(signs & 1, 0x8000, sa);
                    Real b = make_real(signs & 2, static_cast<uint16_t>(0x8000 - d), sb);
                    out.reals(a, b);
                    if (d != 0) out.reals(b, a);
                }

    if (is(out.op, "mul"))
        for (int k = 1; k < 64; k++) /* (1 + 2^-k)(1 + 2^(k-64)): exactly halfway */
            for (int signs = 0; signs < 4; signs++)
                out.reals(make_real(signs & 1, 0x8000, kHidden | uint64_t{1} << (63 - k)),
                          make_real(signs & 2, 0x8000, kHidden | uint64_t{1} << (k - 1)));
}

} // namespace

bool is(const Operation& op, const char* name) {
    return std::string(op.name) == name;
}

std::vector<Real> with_zeros(std::vector<Real> v) {
    v.insert(v.end(), zeros().begin(), zeros().end());
    return v;
}

void add_signed(std::vector<Real>& v, const Real& x) {
    v.push_back(x);
    v.push_back(negated(x));
}

void add_texts(std::vector<Real>& v, std::initializer_list<const char*> texts) {
    for (const char* t : texts) add_signed(v, parsed(t));
}

void add_neighbours(std::vector<Real>& v, const Real& x, int reach) {
    for (int u = -reach; u <= reach; u++) add_signed(v, nudge(x, u));
}

std::vector<Real> function_grid() {
    constexpr uint64_t significands[] = {0x8000000000000000, 0x8000000000000001,
                                         0xFFFFFFFFFFFFFFFF, 0xAAAAAAAAAAAAAAAA,
                                         0xC000000000000000, 0xC000000000000001};
    return with_zeros(grid(boundary_exponents(), significands));
}

std::vector<Real> one_operand_grid() {
    std::vector<uint16_t> exponents(boundary_exponents().begin(), boundary_exponents().end());
    exponents.insert(exponents.end(), integer_exponents().begin(), integer_exponents().end());
    std::vector<Real> v = with_zeros(grid(exponents, boundary_significands()));
    for (int64_t n : boundary_integers(0, 0xFFFFFFFF)) {
        std::string t = std::to_string(n);
        for (const std::string& s : {t, t + ".5", t + ".25", t + ".9999"})
            add_signed(v, parsed(s.c_str()));
    }
    return v;
}

void add_tiny(std::vector<Real>& v) {
    for (int k : {20, 32, 60, 64, 65, 100, 1000, 30000}) {
        Real t = make_real(false, static_cast<uint16_t>(0x8000 - k), kHidden);
        add_signed(v, t);
        add_signed(v, nudge(t, 1));
    }
}

void add_extremes(std::vector<Real>& v) {
    Real largest;
    real_set_max(&largest);
    add_signed(v, largest);
    add_signed(v, make_real(false, 1, uint64_t{1} << 63));
}

void level1_cases(const Operation& op, const Emit& emit) {
    Emitter out{op, emit};
    std::string name = op.name;
    if (name == "add" || name == "sub" || name == "mul" || name == "div" || name == "cmp") {
        binary_arithmetic(out);
    } else if (name.starts_with("from_")) {
        const FieldSpec& f = op.args[0];
        if (f.max == 255)
            for (int64_t n = 0; n <= 255; n++) out.integers(n);
        else
            for (int64_t n : boundary_integers(f.min, f.max)) out.integers(n);
    } else if (name == "ln" || name == "exp" || name == "sqrt" || name == "asin") {
        level1_function(out);
    } else if (name == "square_root") {
        level1_square_root(out);
    } else if (name == "log10" || name == "exp10" || name == "ln1p" || name == "expm1") {
        level1_power(out);
    } else if (name == "pow" || name == "root") {
        level1_power_pair(out);
    } else if (name == "gamma" || name == "lngamma" || name == "factorial") {
        level1_gamma(out);
    } else if (name == "ncr" || name == "npr") {
        level1_combinations(out);
    } else if (name == "parse") {
        level1_parse(out);
    } else if (name == "format") {
        level1_format(out);
    } else if (name == "decimal_scale") {
        level1_decimal_scale(out);
    } else if (name == "sin" || name == "cos" || name == "tan" || name == "arcsin" ||
               name == "arccos" || name == "arctan" || name == "convert_angle" ||
               name == "to_polar" || name == "to_rect") {
        level1_circular(out);
    } else if (name == "sinh" || name == "cosh" || name == "tanh" || name == "arsinh" ||
               name == "arcosh" || name == "artanh") {
        level1_hyperbolic(out);
    } else {
        for (const Real& x : one_operand_grid()) out.reals(x);
    }
}
