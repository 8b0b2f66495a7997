/* arcsin x and arccos x in the g_angle unit as the angle of a point, correctly rounded: with
 * c = sqrt((1 - x)(1 + x)), arcsin x = atan2(x, c) and arccos x = atan2(c, x). 1 - x is formed
 * in Wide precision, where it is exact for |x| >= 1/2, so that no digit is lost next to +-1;
 * the root is a Wide square root. The angle is converted to the unit, evaluated by
 * wide_round_correctly at 12 bytes and, when that does not decide the rounding, at 24. |x| > 1:
 * the range error and the angle of the nearest end, +-1.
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

#include <string.h>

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
/* |x| > 1: the range error and x = +-1, the nearest end, whose angle the evaluation gives. */
REAL10_NOINLINE void to_domain(Real* x) {
    uint16_t e = real_exponent(x);
    if (e < 0x8000) return;
    uint8_t fraction = (uint8_t)(x->b[7] & 0x7F);
    for (uint8_t i = 0; i < 7; i++) fraction = (uint8_t)(fraction | x->b[i]);
    if (e == 0x8000 && !fraction) return; /* +-1 */
    real_set_error(REAL_REASON_DOMAIN);
    memset(x->b, 0, 8);
    real_set_exponent(x, 0x8000);
}

} // namespace

void real_arcsin(Real* x) {
    if (circular_unfilled()) return;
    to_domain(x);
    Inverse a = {x, 0};
    circular_round(evaluate, &a, LOST, x);
}

void real_arccos(Real* x) {
    if (circular_unfilled()) return;
    to_domain(x);
    Inverse a = {x, 1};
    circular_round(evaluate, &a, LOST, x);
}
