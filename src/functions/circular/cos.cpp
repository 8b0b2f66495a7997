/* cos x in the g_angle unit, correctly rounded: |x| reduced to r and a quarter turn q
 * (circular.h), then cos r, -sin r, -cos r or sin r by q, evaluated by wide_round_correctly at
 * 12 bytes and, when that does not decide the rounding, at 24. The bound is sin's (sin.cpp):
 * within 17.1 2^-(8n-1) at the length n, below 35 units of the value's last bit, LOST = 6.
 * cos of a Real is never a midpoint between two Reals; cos 90 and cos 60 degrees are exactly 0
 * and 0.5. */
#include "functions/circular/circular.h"
#include "functions/common/guards.h"
#include "functions/trigonometry.h"

using namespace real10;

namespace {

enum { LOST = 6 };

void evaluate(const void* args, Wide* v) {
    Reduced r;
    angle_reduce(static_cast<const Angle*>(args), &r);
    quadrant_sin(&r, 1, v);
}

} // namespace

void real_cos(Real* x) {
    if (circular_unfilled()) return;
    Angle a;
    angle_argument(x, &a);
    if (angle_too_large(&a)) return;
    circular_round(evaluate, &a, LOST, x);
}
