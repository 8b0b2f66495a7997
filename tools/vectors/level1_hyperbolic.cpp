// Level 1 of the hyperbolic functions and their inverses: the function grid with the extremes
// and tiny arguments (2^-40 and its neighbours among them) for all six; for sinh and cosh the
// first Real whose result overflows and its neighbours, for tanh the first Real whose result
// rounds to 1 and the Reals around 2^15, where the method changes; for arcosh and artanh 1 and
// its neighbours on both sides (across the binade edge), for artanh also 0.5; and huge
// arguments up to 10^4000.
#include <cstring>
#include <string>

#include "check/constants.h"
#include "functions/trigonometry.h"
#include "level1.h"
#include "patterns.h"

namespace {

// The Real n units in the last place above x (below for negative n), across binade edges;
// x positive and nonzero.
Real stepped(const Real& x, int n) {
    uint16_t e = exponent_of(x);
    uint64_t m = significand_of(x);
    for (; n > 0; n--)
        if (++m == 0) {
            m = kHidden;
            e++;
        }
    for (; n < 0; n++)
        if (m-- == kHidden) e--;
    return make_real(false, e, m);
}

void add_around(std::vector<Real>& v, const Real& x, int reach) {
    for (int n = -reach; n <= reach; n++) add_signed(v, stepped(x, n));
}

// The least Real of the binade [2^(e - 0x8000), 2^(e - 0x8001)) for which f says yes, f no at
// the binade's first Real and yes at its last.
template <class Yes> Real first_where(uint16_t e, Yes yes) {
    uint64_t lo = kHidden, hi = ~uint64_t{0};
    while (hi - lo > 1) {
        uint64_t mid = lo + (hi - lo) / 2;
        (yes(make_real(false, e, mid)) ? hi : lo) = mid;
    }
    return make_real(false, e, hi);
}

// The first positive Real at which f sets the range error.
Real overflow_edge(void (*f)(Real*)) {
    return first_where(exponent_of(c_exp_max), [f](Real x) {
        g_error = 0;
        f(&x);
        bool overflow = g_error != 0;
        g_error = 0;
        return overflow;
    });
}

// The first positive Real whose tanh rounds to 1 (near 22.9, in the binade from 16).
Real tanh_one() {
    return first_where(exponent_of(uint_value(16)), [](Real x) {
        real_tanh(&x);
        return std::memcmp(x.b, c_one.b, sizeof x.b) == 0;
    });
}

} // namespace

void level1_hyperbolic(Emitter& out) {
    const Operation& op = out.op;
    std::vector<Real> v = function_grid();
    add_extremes(v);
    add_tiny(v);
    add_around(v, make_real(false, 0x8000 - 40, kHidden), 1);
    add_texts(v, {"2e-10", "0.1", "0.5", "1", "1.5", "2", "3", "10", "100", "1e10", "1e19", "1e20",
                  "1e300", "1e4000"});
    if (is(op, "sinh")) add_around(v, overflow_edge(real_sinh), 2);
    if (is(op, "cosh")) add_around(v, overflow_edge(real_cosh), 2);
    if (is(op, "tanh")) {
        add_around(v, tanh_one(), 2);
        add_around(v, uint_value(32768), 2);
    }
    if (is(op, "arcosh") || is(op, "artanh")) add_around(v, c_one, 3);
    if (is(op, "artanh")) add_around(v, c_round[0], 2);
    for (const Real& x : v) out.reals(x);
}
