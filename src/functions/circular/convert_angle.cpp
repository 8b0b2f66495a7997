/* Conversion between radians, degrees and grads in Wide precision, correctly rounded: radians
 * through 2/pi or pi/2 and the quarter turn (90 or 100), degrees and grads into each other by
 * 10/9 and 9/10, evaluated by wide_round_correctly at 12 bytes and, when that does not decide
 * the rounding, at 24. Equal units leave x unchanged. Error at the length n, u = 2^-(8n-1):
 * into radians and out of them 3.01 u each (angle_unit.cpp), 6.02 u, below 13 units of the
 * value's last bit; between degrees and grads the product by 9 or 10 is exact and the quotient
 * by 10 or 9 truncated once (u), LOST = 5 (more than twice the larger). A value that is exactly
 * a Real or a midpoint between two Reals (grads to degrees: 9/10 of a Real can need 65 bits)
 * comes out of that quotient exactly, and the midpoint rounds away from zero as it must. */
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
    wide_round_correctly(evaluate, &c, LOST, x);
}
