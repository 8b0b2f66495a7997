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

#include "check/constants.h"
#include "generation.h"
#include "patterns.h"

namespace {

constexpr uint64_t kHidden = uint64_t{1} << 63;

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

bool is(const Operation& op, const char* name) {
    return std::string(op.name) == name;
}

Real negated(Real x) {
    real_neg(&x);
    return x;
}

Real from_u32(uint32_t v) {
    Real x;
    real_from_uint32(v, &x);
    return x;
}

std::vector<Real> with_zeros(std::vector<Real> v) {
    v.insert(v.end(), zeros().begin(), zeros().end());
    return v;
}

void add_signed(std::vector<Real>& v, const Real& x) {
    v.push_back(x);
    v.push_back(negated(x));
}

void binary_arithmetic(Emitter& out) {
    std::vector<Real> cross = with_zeros(grid(boundary_exponents(), cross_significands()));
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

std::vector<Real> function_grid() {
    constexpr uint64_t significands[] = {0x8000000000000000, 0x8000000000000001,
                                         0xFFFFFFFFFFFFFFFF, 0xAAAAAAAAAAAAAAAA,
                                         0xC000000000000000, 0xC000000000000001};
    return with_zeros(grid(boundary_exponents(), significands));
}

void add_texts(std::vector<Real>& v, std::initializer_list<const char*> texts) {
    for (const char* t : texts) add_signed(v, parsed(t));
}

void add_neighbours(std::vector<Real>& v, const Real& x, int reach) {
    for (int u = -reach; u <= reach; u++) add_signed(v, nudge(x, u));
}

std::vector<Real> function_cases(const Operation& op) {
    std::vector<Real> v = function_grid();
    Real one = c_one, largest, smallest = make_real(false, 1, kHidden);
    real_set_max(&largest);
    add_signed(v, largest);
    add_signed(v, smallest);
    add_neighbours(v, one, 2);
    add_texts(v, {"2", "3", "4", "10", "0.1", "0.5", "0.25", "100", "1e100", "1e-100", "1e4000",
                  "1e-4000", "2.718281828459045235", "0.999999", "1.000001"});
    if (is(op, "exp")) {
        add_neighbours(v, c_exp_max, 2);
        add_neighbours(v, c_exp_min, 2);
        add_neighbours(v, c_ln2, 1);
        add_texts(v, {"11356", "11357", "22712", "22713", "22714", "0.6931", "0.6932", "0.34657359",
                      "1e-20", "1e-30"});
        for (int k : {2, 3, 10, 100, 1000, 16383, 16384, 32766}) {
            Real n = from_u32(static_cast<uint32_t>(k)), kl;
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
    return v;
}

void texts(Emitter& out) {
    for (const char* t : {"",
                          "  12",
                          "+ -3",
                          "12.5",
                          ".5",
                          "5.",
                          "-.5",
                          "0.1",
                          "007",
                          "1e5",
                          "1E5",
                          "1+5",
                          "1ee5",
                          "1e+5",
                          "2+4",
                          "1e-5",
                          "1-5",
                          "1e+-5",
                          "1 e5",
                          "12x",
                          "1.2.3",
                          "1.e3",
                          ".e3",
                          "e5",
                          "--5",
                          "-+5",
                          "+-5",
                          "-0",
                          "1e",
                          "1e-",
                          "1e--5",
                          "1e65537",
                          "1e65536",
                          "1e9864",
                          "1e9865",
                          "1e-9864",
                          "1e-9865",
                          "1e16383",
                          "1e16384",
                          "1e-16384",
                          "1e32767",
                          "1e32768",
                          "1e-32768",
                          "1e49152",
                          "1e-49152",
                          "1e65535",
                          "1e-65535",
                          "0e16384",
                          "0e-16384",
                          "1e4932",
                          "1.18973149535723176502e4932",
                          "1e-4951",
                          "3.6e-4951",
                          "1.5-3",
                          "6.02+23",
                          "123456789012345678",
                          "9.9999999999999999999",
                          "0.33333333333333333333333",
                          "1e99999",
                          "1e-99999",
                          "  -  5",
                          "+++1",
                          "1e+++5",
                          "99999999999999999999999999999999999999999"})
        out.text(t);

    const std::string alphabet = " +-.0159eEx";
    for (char a : alphabet) {
        out.text(std::string(1, a));
        for (char b : alphabet) {
            out.text(std::string{a, b});
            for (char c : alphabet) out.text(std::string{a, b, c});
        }
    }
    for (int ch = 1; ch < 256; ch++) { /* every byte, alone and inside a number */
        out.text(std::string(1, static_cast<char>(ch)));
        out.text("1" + std::string(1, static_cast<char>(ch)) + "5");
    }

    std::string digits69;
    for (int i = 0; i < 69; i++) digits69 += static_cast<char>('1' + i % 9);
    out.text(digits69);
    out.text(std::string(400, '7'));
    out.text(std::string(5000, '9'));
    out.text("0." + std::string(5000, '0') + "1");
    out.text("0." + std::string(300, '3'));
    out.text(std::string(1000, ' ') + "1");
    out.text(std::string(1000, '+') + "2");
    out.text("1e" + std::string(30, '9'));
    out.text("1" + std::string(4932, '0'));
    out.text("." + std::string(4950, '0') + "1");

    /* display texts read back */
    for (const char* t : {"1", "-1", "0.5", "123.456", "1e20", "6.02e23", "5e-20", "-5e-21",
                          "1e-8192", "1e8192", "0.001"}) {
        Real x = parsed(t);
        for (uint8_t fix : {0xFF, 3})
            for (uint8_t ee : {0, 1}) {
                g_fix = fix;
                g_ee = ee;
                g_eng = 0;
                real_format(&x);
                out.text(g_display);
            }
    }
}

void format(Emitter& out) {
    std::vector<Real> v = function_grid();
    Real largest, smallest = make_real(false, 1, kHidden);
    real_set_max(&largest);
    add_signed(v, largest);
    add_signed(v, smallest);
    add_texts(v, {"1",
                  "0.5",
                  "0.001",
                  "123.456",
                  "12345",
                  "123456",
                  "0.00012345",
                  "2.5",
                  "0.06",
                  "1e-19",
                  "1e-20",
                  "5e-20",
                  "5e-21",
                  "1e-25",
                  "1e18",
                  "1e19",
                  "1e20",
                  "1e25",
                  "6.02e23",
                  "123456789012345678",
                  "1234567890123456789",
                  "9.9999999999999999999",
                  "99.999999999999999999",
                  "999.99999999999999999",
                  "0.99999999999999999999",
                  "1.5e-300",
                  "1000",
                  "0.000123456789",
                  "1e-4000",
                  "1e4000",
                  "0.95",
                  "9.5",
                  "0.45"});
    Real third, two_thirds, three = from_u32(3);
    real_div(&c_one, &three, &third);
    real_div(&c_two, &three, &two_thirds);
    add_signed(v, third);
    add_signed(v, two_thirds);

    std::vector<int> fixes;
    for (int f = 0; f <= 20; f++) fixes.push_back(f);
    fixes.push_back(127);
    fixes.push_back(255);
    for (const Real& x : v)
        for (int fix : fixes)
            for (int ee : {0, 1})
                for (int eng : {0, 1}) {
                    Case c;
                    c.op = &out.op;
                    c.real[0] = x;
                    c.integer[0] = fix;
                    c.integer[1] = ee;
                    c.integer[2] = eng;
                    out.both(c);
                }
}

void decimal_scale(Emitter& out) {
    std::vector<Real> v = one_operand_grid();
    Real largest, smallest = make_real(false, 1, kHidden);
    real_set_max(&largest);
    v.push_back(largest);
    v.push_back(smallest);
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

} // namespace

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
        for (const Real& x : function_cases(op)) out.reals(x);
    } else if (name == "parse") {
        texts(out);
    } else if (name == "format") {
        format(out);
    } else if (name == "decimal_scale") {
        decimal_scale(out);
    } else {
        for (const Real& x : one_operand_grid()) out.reals(x);
    }
}
