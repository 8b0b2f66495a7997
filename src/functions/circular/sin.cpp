/* sin x in the g_angle unit, correctly rounded: |x| reduced to r and a quarter turn q
 * (circular.h), then sin r, cos r, -sin r or -cos r by q, the sign of x applied, evaluated by
 * wide_round_correctly at 12 bytes and, when that does not decide the rounding, at 24. At the
 * length n, u = 2^-(8n-1): r within 3.01 u (relative), which moves sin r by at most as much
 * (r cos r / sin r <= 1) and cos r by 0.79 of it (r tan r <= pi/4); sin r within 14 u and
 * cos r within 12.5 u (reduced_sin_cos.cpp): the value within 17.1 u, below 2 17.1 u / u = 35
 * units of its last bit, LOST = 6. sin of a Real is never a midpoint between two Reals (a
 * rational value of sin at a rational multiple of pi is 0, 1/2 or 1, and sin of a nonzero
 * rational number in radians is irrational); sin 0, 180 and 30 degrees are exactly 0, 0 and
 * 0.5. */
#include "functions/circular/circular.h"
#include "functions/common/guards.h"
#include "functions/trigonometry.h"

using namespace real10;

namespace {

enum { LOST = 6 };

struct Sine {
    Angle angle;
    uint8_t negative;
};

void evaluate(const void* args, Wide* v) {
    const Sine* a = static_cast<const Sine*>(args);
    Reduced r;
    angle_reduce(&a->angle, &r);
    quadrant_sin(&r, 0, v);
    v->sign ^= a->negative;
}

} // namespace

void real_sin(Real* x) {
    if (circular_unfilled()) return;
    Sine a;
    a.negative = real_sign(x);
    angle_argument(x, &a.angle);
    if (angle_too_large(&a.angle)) return;
    circular_round(evaluate, &a, LOST, x);
}
