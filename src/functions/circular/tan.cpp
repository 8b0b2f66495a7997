/* tan x in the g_angle unit, correctly rounded: |x| reduced to r and a quarter turn q
 * (circular.h), then sin r / cos r for even q and -cos r / sin r for odd q, one Wide quotient,
 * the sign of x applied, evaluated by wide_round_correctly at 12 bytes and, when that does not
 * decide the rounding, at 24. Half a quadrant (45 degrees, 50 grads) gives exactly 1. An odd q
 * with r exactly 0 is a pole (90 or 270 degrees, 100 or 300 grads): the largest magnitude with
 * the sign of x and the range error. Error at the length n, u = 2^-(8n-1): r's 3.01 u moves
 * tan r or cot r by at most 2r / sin 2r <= pi/2 times as much, 4.8 u; sin r and cos r add 14 u
 * and 12.5 u, the quotient 4 u: within 35.3 u, below 71 units of the value's last bit,
 * LOST = 7. tan of a Real is never a midpoint between two Reals (its only rational values at
 * rational multiples of pi are 0 and 1). */
#include "functions/circular/circular.h"
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "number/error.h"

using namespace real10;

namespace {

enum { LOST = 7 };

struct Tangent {
    Angle angle;
    uint8_t negative;
};

void evaluate(const void* args, Wide* v) {
    const Tangent* a = static_cast<const Tangent*>(args);
    Reduced r;
    angle_reduce(&a->angle, &r);
    if (r.special == 3) { /* exactly 1 in magnitude */
        wide_from_int32(1, v);
        v->sign = (uint8_t)(r.r.sign ^ (r.quadrant & 1));
    } else {
        Wide c;
        quadrant_sin(&r, 0, v);
        quadrant_sin(&r, 1, &c);
        wide_div(v, &c, v);
    }
    v->sign ^= a->negative;
}

} // namespace

void real_tan(Real* x) {
    if (circular_unfilled()) return;
    Tangent a;
    a.negative = real_sign(x);
    angle_argument(x, &a.angle);
    if (angle_too_large(&a.angle)) return;
    const Reduced* exact = &a.angle.exact;

    if (a.angle.unit != 0 && (exact->quadrant & 1) && wide_is_zero(&exact->r)) {
        real_set_error(REAL_REASON_POLE);
        real_set_max(x);
        if (a.negative) real_neg(x);
        return;
    }
    circular_round(evaluate, &a, LOST, x);
}
