// Level 2: weighted random cases. Operands mix the boundary exponents and significands with
// their near neighbours and with random bytes; two-operand cases often put the second operand
// within a few dozen binary places of the first, where the adder's alignment and rounding
// act. The functions draw mostly from their domains (ln positive, exp within its bounds,
// asin below 1 and around 0.75; log10 positive and next to 1, exp10 and expm1 below 2^14,
// ln1p tiny or next to -1; pow and root on positive bases, small integer and moderate
// exponents; Gamma, ln Gamma and the factorial below 2^12 and on small integers; ncr and npr
// on integer pairs up to 80, sometimes 5000, and a few arbitrary operands; square_root next to
// perfect squares and at binade edges; sinh, cosh, tanh and arsinh between 2^-64 and 2^16
// and next to the overflow edge of sinh and cosh near 22713.7, arcosh next to 1 and above it,
// artanh below 1 in magnitude and next to 1 on both sides), format every display setting,
// parse number-like texts with stray characters, long digit strings and huge exponents.
#include <string>

#include "check/constants.h"
#include "functions/trigonometry.h"
#include "generation.h"
#include "patterns.h"

namespace {

struct Draw {
    Random& r;
    std::vector<int64_t> boundary_ints; /* of the operation's integer argument */

    uint16_t exponent() {
        uint64_t w = r.below(100);
        std::span<const uint16_t> b = boundary_exponents();
        if (w < 30) return b[r.below(b.size())];
        if (w < 45) {
            int64_t e = b[r.below(b.size())];
            return clamp(e + static_cast<int64_t>(r.below(9)) - 4);
        }
        if (w < 85) return static_cast<uint16_t>(0x8000 + r.below(257) - 128);
        return static_cast<uint16_t>(1 + r.below(0xFFFF));
    }

    static uint16_t clamp(int64_t e) {
        return static_cast<uint16_t>(e < 1 ? 1 : e > 0xFFFF ? 0xFFFF : e);
    }

    uint64_t significand() {
        uint64_t w = r.below(100);
        std::span<const uint64_t> b = boundary_significands();
        if (w < 35) return b[r.below(b.size())];
        if (w < 55) {
            uint64_t s = b[r.below(b.size())];
            for (uint64_t n = 1 + r.below(3); n > 0; n--) s ^= uint64_t{1} << r.below(63);
            return s;
        }
        if (w < 70) { /* a run of ones */
            unsigned lo = static_cast<unsigned>(r.below(63)),
                     len = static_cast<unsigned>(1 + r.below(63 - lo));
            return kHidden | ((uint64_t{1} << len) - 1) << lo;
        }
        return kHidden | r.next();
    }

    Real real() {
        uint64_t w = r.below(100);
        if (w < 8) {
            Real x = random_bytes();
            if (w < 4) { /* zero with stray bits */
                x.b[7] &= 0x7F;
                x.b[8] = 0;
                x.b[9] &= 0x80;
            }
            return x;
        }
        uint16_t e = exponent();
        return with_exponent(e);
    }

    // A random sign and significand under exponent e. Every draw is a statement of its own:
    // the order in which function arguments are evaluated differs between compilers.
    Real with_exponent(uint16_t e) {
        bool negative = r.chance(50);
        uint64_t s = significand();
        return make_real(negative, e, s);
    }

    Real random_bytes() {
        Real x;
        uint64_t lo = r.next(), hi = r.next();
        for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(lo >> (8 * i));
        x.b[8] = static_cast<uint8_t>(hi);
        x.b[9] = static_cast<uint8_t>(hi >> 8);
        return x;
    }

    // An operand within 70 binary places of a.
    Real near(const Real& a) {
        int64_t d = static_cast<int64_t>(r.below(141)) - 70;
        return with_exponent(clamp(exponent_of(a) + d));
    }

    // Within `units` units in the last place of x, either way.
    Real around(const Real& x, uint64_t units) {
        return nudge(x, static_cast<int64_t>(r.below(2 * units + 1)) - static_cast<int64_t>(units));
    }

    // An angle unit: radians, degrees or grads, sometimes any byte (read as radians).
    int64_t unit() {
        return r.chance(90) ? static_cast<int64_t>(r.below(3)) : static_cast<int64_t>(r.below(256));
    }

    // An argument of sin, cos and tan in unit u: ordinary magnitudes, or next to k quarter
    // turns (k up to 2^20), or anything.
    Real angle(int64_t u) {
        uint64_t w = r.below(100);
        if (w < 40) return with_exponent(static_cast<uint16_t>(0x7FF0 + r.below(0x30)));
        if (w < 70) {
            Real x = uint_value(static_cast<uint32_t>(1 + r.below(1u << 20)));
            Real q = uint_value(u == 2 ? 100 : 90);
            real_mul(&x, &q, &x);
            if (u != 1 && u != 2) real_convert_angle(&x, 1, 0);
            Real y = around(x, 4);
            if (r.chance(50)) real_neg(&y);
            return y;
        }
        return real();
    }

    uint8_t error_state() {
        uint64_t w = r.below(10);
        return static_cast<uint8_t>(w < 8 ? 0 : w - 7);
    }

    int64_t integer(const FieldSpec& f) {
        if (r.chance(50)) return boundary_ints[r.below(boundary_ints.size())];
        return f.min + static_cast<int64_t>(r.below(static_cast<uint64_t>(f.max - f.min) + 1));
    }

    std::string digits(uint64_t n) {
        std::string s;
        for (; n > 0; n--) s += static_cast<char>('0' + r.below(10));
        return s;
    }

    std::string text() {
        std::string t;
        if (r.chance(5)) {
            t = digits(100 + r.below(2900));
            if (r.chance(50)) { /* a point somewhere inside */
                std::string tail = t.substr(r.below(t.size()));
                t.resize(t.size() - tail.size());
                t += '.';
                t += tail;
            }
            return t;
        }
        for (uint64_t n = r.chance(20) ? 1 + r.below(4) : 0; n > 0; n--)
            t += r.chance(50) ? ' ' : '+';
        if (r.chance(30)) t += '-';
        t += digits(r.chance(10) ? 0 : r.below(25));
        if (r.chance(50)) {
            t += '.';
            t += digits(r.below(25));
        }
        if (r.chance(50)) {
            static const char* const markers[] = {"e",  "E",  "+",  "-",  "e-",
                                                  "e+", "E-", "ee", "e+-"};
            t += r.pick(markers);
            t += digits(r.below(6));
        }
        if (r.chance(15)) {
            uint64_t at = r.below(t.size() + 1);
            t.insert(at, 1, static_cast<char>(1 + r.below(255)));
        }
        return t;
    }
};

Case draw_case(const Operation& op, Draw& d) {
    Case c;
    c.op = &op;
    c.e0 = d.error_state();
    std::string name = op.name;
    Random& r = d.r;
    if (name == "add" || name == "sub" || name == "mul" || name == "div" || name == "cmp") {
        c.real[0] = d.real();
        uint64_t w = r.below(100);
        c.real[1] = w < 45   ? d.near(c.real[0])
                    : w < 55 ? d.around(negated(c.real[0]), 2)
                             : d.real();
        if (r.chance(50)) std::swap(c.real[0], c.real[1]);
    } else if (name.starts_with("from_")) {
        c.integer[0] = d.integer(op.args[0]);
    } else if (name == "ln") {
        c.real[0] = d.real();
        if (r.chance(75)) real_abs(&c.real[0]);
    } else if (name == "exp") {
        uint64_t w = r.below(100);
        if (w < 50)
            c.real[0] = d.with_exponent(static_cast<uint16_t>(0x7FC0 + r.below(0x4F)));
        else if (w < 70)
            c.real[0] = d.around(r.chance(50) ? c_exp_max : c_exp_min, 1 << 16);
        else
            c.real[0] = d.real();
    } else if (name == "asin") {
        uint64_t w = r.below(100);
        if (w < 50)
            c.real[0] = d.with_exponent(static_cast<uint16_t>(0x7FC0 + r.below(0x40)));
        else if (w < 70)
            c.real[0] = d.around(c_three_quarters, uint64_t{1} << 40);
        else if (w < 80)
            c.real[0] = d.around(c_one, 1 << 20);
        else
            c.real[0] = d.real();
        if (r.chance(50)) real_neg(&c.real[0]);
    } else if (name == "log10") {
        c.real[0] = r.chance(20) ? d.around(c_one, uint64_t{1} << 40) : d.real();
        if (r.chance(85)) real_abs(&c.real[0]);
    } else if (name == "exp10" || name == "expm1") {
        uint64_t w = r.below(100);
        c.real[0] = w < 60 ? d.with_exponent(static_cast<uint16_t>(0x7FB0 + r.below(0x5E)))
                           : d.real();
        if (r.chance(50)) real_neg(&c.real[0]);
    } else if (name == "ln1p") {
        uint64_t w = r.below(100);
        c.real[0] = w < 40   ? d.with_exponent(static_cast<uint16_t>(0x7FB0 + r.below(0x50)))
                    : w < 55 ? d.around(c_minus_one, uint64_t{1} << 40)
                             : d.real();
        if (w < 40 && r.chance(50)) real_neg(&c.real[0]);
    } else if (name == "gamma" || name == "lngamma" || name == "factorial") {
        uint64_t w = r.below(100);
        c.real[0] = w < 60   ? d.with_exponent(static_cast<uint16_t>(0x7FE0 + r.below(0x2C)))
                    : w < 75 ? uint_value(static_cast<uint32_t>(r.below(60)))
                             : d.real();
        if (r.chance(30)) real_neg(&c.real[0]);
    } else if (name == "ncr" || name == "npr") {
        uint64_t n = r.below(r.chance(80) ? 80 : 5000);
        c.real[0] = uint_value(static_cast<uint32_t>(n));
        c.real[1] = uint_value(static_cast<uint32_t>(r.below(n + 2)));
        if (r.chance(10)) c.real[r.below(2)] = d.real();
    } else if (name == "pow" || name == "root") {
        c.real[0] = d.real();
        if (r.chance(80)) real_abs(&c.real[0]);
        uint64_t w = r.below(100);
        c.real[1] = w < 30   ? uint_value(static_cast<uint32_t>(r.below(70)))
                    : w < 80 ? d.with_exponent(static_cast<uint16_t>(0x7FC0 + r.below(0x50)))
                             : d.real();
        if (r.chance(30)) real_neg(&c.real[1]);
    } else if (name == "parse") {
        c.text = d.text();
    } else if (name == "format") {
        c.real[0] = r.chance(60) ? d.real() : parsed(d.text().c_str());
        uint64_t w = r.below(100);
        c.integer[0] = w < 40   ? 255
                       : w < 85 ? static_cast<int64_t>(r.below(21))
                                : static_cast<int64_t>(r.below(128));
        c.integer[1] = r.chance(25) ? static_cast<int64_t>(1 + r.below(255)) : 0;
        c.integer[2] = r.chance(25) ? static_cast<int64_t>(1 + r.below(255)) : 0;
    } else if (name == "decimal_scale") {
        c.real[0] = d.real();
        if (real_is_zero(&c.real[0])) c.real[0] = d.with_exponent(d.exponent());
        real_abs(&c.real[0]);
    } else if (name == "sqrt") {
        c.real[0] = d.real();
    } else if (name == "square_root") {
        uint64_t w = r.below(100);
        if (w < 30) { /* next to a perfect square, scaled by a power of two */
            uint64_t bits = r.next();
            uint32_t root = static_cast<uint32_t>(bits >> (32 + r.below(32)));
            Real x = d.around(square_of(root | 1), 2);
            int64_t scale = static_cast<int64_t>(r.below(2001)) - 1000;
            real_set_exponent(&x, Draw::clamp(exponent_of(x) + scale));
            c.real[0] = x;
        } else if (w < 50) { /* the edges of a binade */
            uint16_t e = d.exponent();
            uint64_t low = r.below(4);
            c.real[0] = make_real(false, e, r.chance(50) ? kHidden | low : ~low);
        } else {
            c.real[0] = d.real();
        }
    } else if (name == "sin" || name == "cos" || name == "tan") {
        c.integer[0] = d.unit();
        c.real[0] = d.angle(c.integer[0]);
    } else if (name == "arcsin" || name == "arccos" || name == "arctan") {
        c.integer[0] = d.unit();
        uint64_t w = r.below(100);
        if (w < 50)
            c.real[0] = d.with_exponent(static_cast<uint16_t>(0x7FC0 + r.below(0x41)));
        else if (w < 70)
            c.real[0] = d.around(r.chance(50) ? c_one : c_round[0], uint64_t{1} << 20);
        else
            c.real[0] = d.real();
        if (r.chance(50)) real_neg(&c.real[0]);
    } else if (name == "convert_angle") {
        c.real[0] = d.real();
        c.integer[0] = d.unit();
        c.integer[1] = d.unit();
    } else if (name == "to_polar" || name == "to_rect") {
        c.integer[0] = d.unit();
        c.real[0] = d.real();
        c.real[1] = name == "to_rect" && r.chance(70) ? d.angle(c.integer[0]) : d.near(c.real[0]);
    } else if (name == "sinh" || name == "cosh" || name == "tanh" || name == "arsinh") {
        uint64_t w = r.below(100);
        if (w < 55) {
            c.real[0] = d.with_exponent(static_cast<uint16_t>(0x7FC0 + r.below(0x50)));
        } else if (w < 70 && name != "arsinh") { /* the overflow edge, where tanh is 1 */
            Real edge;
            real_add(&c_exp_max, &c_ln2, &edge);
            c.real[0] = d.around(edge, 1 << 20);
            if (r.chance(50)) real_neg(&c.real[0]);
        } else {
            c.real[0] = d.real();
        }
    } else if (name == "arcosh") {
        uint64_t w = r.below(100);
        if (w < 30)
            c.real[0] = d.around(c_one, uint64_t{1} << 40);
        else if (w < 70)
            c.real[0] = d.with_exponent(static_cast<uint16_t>(0x8000 + r.below(0x41)));
        else
            c.real[0] = d.real();
        if (w < 70) real_abs(&c.real[0]);
    } else if (name == "artanh") {
        uint64_t w = r.below(100);
        if (w < 50) {
            c.real[0] = d.with_exponent(static_cast<uint16_t>(0x7FC0 + r.below(0x40)));
        } else if (w < 75) { /* next to 1, below it or above */
            uint64_t units = r.below(uint64_t{1} << 40);
            c.real[0] = r.chance(80) ? make_real(false, 0x7FFF, ~units) : nudge(c_one, units);
            if (r.chance(50)) real_neg(&c.real[0]);
        } else {
            c.real[0] = d.real();
        }
    } else { /* trunc floor neg double halve to_uint16 to_int16 */
        c.real[0] = d.real();
        if (r.chance(50)) {
            std::span<const uint16_t> e = integer_exponents();
            int64_t base = e[r.below(e.size())];
            c.real[0] = d.with_exponent(Draw::clamp(base + static_cast<int64_t>(r.below(5)) - 2));
        }
    }
    return c;
}

} // namespace

void level2_cases(const Operation& op, uint64_t count, Random& random, const Emit& emit) {
    Draw d{random, {}};
    if (std::string(op.name).starts_with("from_"))
        d.boundary_ints = boundary_integers(op.args[0].min, op.args[0].max);
    for (uint64_t i = 0; i < count; i++)
        if (!emit(draw_case(op, d))) return;
}
