/* Conversion between radians, degrees and grads in Wide precision, correctly rounded: radians
 * through 2/pi or pi/2 and the quarter turn (90 or 100), degrees and grads into each other by
 * 10/9 and 9/10, evaluated by wide_round_correctly at 12 bytes and, when that does not decide
 * the rounding, at 24. Equal units leave x unchanged. Error at the length n, u = 2^-(8n-1):
 * into radians and out of them 3.01 u each (angle_unit.cpp), 6.02 u, below 13 units of the
 * value's last bit, LOST = 5.
 * Between degrees and grads one evaluation at 12 bytes decides: the product of x = M 2^s by 9
 * or 10 is exact and the quotient by 10 or 9 is truncated once. When that quotient ends within
 * 96 bits it is exact, a Real or (grads to degrees: 9/10 of a Real can need 65 bits, one
 * conversion in ten) a midpoint, which rounds away from zero as it must; when it does not end,
 * ten or nine times its distance to any point of the 65-bit grid of Reals and midpoints is a
 * nonzero multiple of 2^(s - 1), so that distance is above 2^-5 of an ulp, far beyond the
 * truncation's 2^-31. */
#include "functions/circular/circular.h"
#include "functions/common/guards.h"
#include "functions/trigonometry.h"

using namespace real10;

namespace {

enum { LOST = 5 };

struct Conversion {
    const Real* x;
    uint8_t from, to;
};

void evaluate(const void* args, Wide* w) {
    const Conversion* c = static_cast<const Conversion*>(args);
    wide_from_real(c->x, w);
    if (c->from != 0 && c->to != 0) {
        Wide k;
        wide_from_int32(c->to == 2 ? 10 : 9, &k);
        wide_mul(w, &k, w);
        wide_div_small(w, c->to == 2 ? 9 : 10);
    } else {
        wide_to_radians(w, c->from);
        wide_from_radians(w, c->to);
    }
}

} // namespace

void real_convert_angle(Real* x, uint8_t from_unit, uint8_t to_unit) {
    if (circular_unfilled()) return;
    Conversion c = {x, angle_unit_of(from_unit), angle_unit_of(to_unit)};
    if (c.from == c.to) return;
    circular_round(evaluate, &c, c.from != 0 && c.to != 0 ? 0xFF : LOST, x);
}
