/* arcsin x and arccos x in the g_angle unit as the angle of a point, correctly rounded: with
 * c = sqrt((1 - x)(1 + x)), arcsin x = atan2(x, c) and arccos x = atan2(c, x). 1 - x is formed
 * in Wide precision, where it is exact for |x| >= 1/2, so that no digit is lost next to +-1;
 * the root is a Wide square root. The angle is converted to the unit, evaluated by
 * wide_round_correctly at 12 bytes and, when that does not decide the rounding, at 24. |x| > 1:
 * the nearest end of the range and the range error.
 * Error at the length n, u = 2^-(8n-1): c within 5.5 u (1 - x, 1 + x and their product u each,
 * halved by the root, the root's 4 u), which moves either angle by at most as much (relative:
 * the angle's change is sin t cos t times c's error, t at least sin t cos t); the angle within
 * 8 u at n = 12 and 50 u beyond (wide_atan.cpp), the unit 3.01 u more: within 58.6 u, below
 * 118 units of the value's last bit, LOST = 8 (twice that). The exact angles of the degree
 * units (arcsin 1/2 = 30, arccos -1 = 180 degrees and the like) are Reals, never midpoints. */
#include "functions/circular/circular.h"
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "number/error.h"
#include "platform/compiler.h"

using namespace real10;

namespace {

enum { LOST = 8 };

struct Inverse {
    const Real* x;
    uint8_t cosine;
};

REAL10_NOINLINE void circle_point(const Real* x, Wide* s, Wide* c) {
    Wide one, a;
    wide_from_real(x, s);
    wide_from_int32(1, &one);
    wide_sub(&one, s, &a);
    wide_add(&one, s, c);
    a.sign = c->sign = 0;
    wide_mul(&a, c, c);
    wide_sqrt(c, c);
}

void evaluate(const void* args, Wide* v) {
    const Inverse* a = static_cast<const Inverse*>(args);
    Wide s, c;
    circle_point(a->x, &s, &c);
    if (a->cosine)
        wide_atan2(&c, &s, v);
    else
        wide_atan2(&s, &c, v);
    wide_from_radians(v, angle_unit());
}

/* True for |x| > 1, x then the nearest end of the range (arccos when cosine is 1) in the unit
 * and the range error. Out of line, so that no Wide of it stays on the stack under the
 * evaluations. */
REAL10_NOINLINE bool beyond_one(Real* x, uint8_t cosine) {
    Wide s, c;
    wide_from_real(x, &s);
    wide_from_int32(1, &c);
    if (wide_cmp_magnitude(&s, &c) <= 0) return false;
    real_set_error(REAL_REASON_DOMAIN);
    wide_zero(&c);
    if (!cosine || s.sign) wide_half_pi(&c);
    if (!cosine) c.sign = s.sign;
    if (cosine && s.sign) c.e++;
    wide_from_radians(&c, angle_unit());
    wide_to_real(&c, x);
    return true;
}

} // namespace

void real_arcsin(Real* x) {
    if (circular_unfilled() || beyond_one(x, 0)) return;
    Inverse a = {x, 0};
    circular_round(evaluate, &a, LOST, x);
}

void real_arccos(Real* x) {
    if (circular_unfilled() || beyond_one(x, 1)) return;
    Inverse a = {x, 1};
    circular_round(evaluate, &a, LOST, x);
}
