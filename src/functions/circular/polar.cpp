/* Polar and rectangular coordinates in Wide precision, each result correctly rounded (u =
 * 2^-(8n-1) at the length n).
 * To polar: theta the angle of the point (wide_atan.cpp) in the g_angle unit, within 50 u and
 * 3.01 u for the unit, LOST = 8 (arctan.cpp); r = sqrt(x^2 + y^2) with both scaled by the
 * larger one's power of two, so that no square leaves the range: the squares u each, their
 * sum u, halved by the root, and the root's 4 u, within 5.5 u, LOST = 5. r can be exactly a
 * midpoint between two Reals (legs of 64 bits and a hypotenuse of 65, 2^64 + 1 and the like):
 * at the longer lengths the squares (128 bits) and such a sum (130 bits) are exact, and a root
 * that rounds to 65 bits with the last one set and squares back to the sum is that midpoint,
 * which then rounds away from zero.
 * To rectangular: theta reduced as for sin and cos, x = r cos theta and y = r sin theta, the
 * two evaluated together at 12 bytes and again at 24 when either rounding is not decided:
 * sin's and cos's 17.1 u (sin.cpp) and the product's u, LOST = 6. */
#include "functions/circular/circular.h"
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "platform/compiler.h"

#include <string.h>

using namespace real10;

namespace {

enum { ANGLE_LOST = 8, RADIUS_LOST = 5, RECT_LOST = 6 };

struct Point {
    const Real* x;
    const Real* y;
};

void angle(const void* args, Wide* t) {
    const Point* p = static_cast<const Point*>(args);
    Wide a, b;
    wide_from_real(p->x, &a);
    wide_from_real(p->y, &b);
    wide_atan2(&b, &a, t);
    wide_from_radians(t, angle_unit());
}

/* t = s's root m when the root t rounds to a 65-bit m with its last bit set and m^2 == s. */
REAL10_NOINLINE void settle_midpoint(const Wide* s, Wide* t) {
    Wide m = *t;
    uint16_t carry = 0x40; /* half the 65th bit, bit 7 of m[WIDE_MAX_BYTES - 9] */
    for (uint8_t i = WIDE_MAX_BYTES - 9; i < WIDE_MAX_BYTES; i++) {
        carry = (uint16_t)(carry + m.m[i]);
        m.m[i] = (uint8_t)carry;
        carry >>= 8;
    }
    if (carry) return; /* rounded up to the next power of two: a Real */
    memset(m.m, 0, WIDE_MAX_BYTES - 9);
    m.m[WIDE_MAX_BYTES - 9] &= 0x80;
    if (!(m.m[WIDE_MAX_BYTES - 9] & 0x80)) return;
    Wide square;
    wide_mul(&m, &m, &square);
    if (square.e == s->e && wide_cmp_magnitude(&square, s) == 0) *t = m;
}

void radius(const void* args, Wide* t) {
    const Point* p = static_cast<const Point*>(args);
    Wide a, b;
    wide_from_real(p->x, &a);
    wide_from_real(p->y, &b);
    int32_t e = wide_cmp_magnitude(&a, &b) >= 0 ? a.e : b.e;
    a.e -= e;
    b.e -= e;
    wide_mul(&a, &a, &a);
    wide_mul(&b, &b, &b);
    wide_add(&a, &b, &a);
    wide_sqrt(&a, t);
    if (circular_long() && !wide_is_zero(t)) settle_midpoint(&a, t);
    t->e += e;
}

struct Rect {
    Angle theta;
    const Real* r;
    uint8_t negative;
};

void rect(const Rect* a, Wide* x, Wide* y) {
    Reduced red;
    angle_reduce(&a->theta, &red);
    quadrant_sin(&red, 0, y);
    quadrant_sin(&red, 1, x);
    y->sign ^= a->negative;
    wide_from_real(a->r, &red.r); /* the reduced angle is done with: r in its place */
    wide_mul(x, &red.r, x);
    wide_mul(y, &red.r, y);
}

} // namespace

/* Both keep their frames of their own: inlined into a caller (a calculator's key loop, by
 * link-time optimization), their Wide numbers would stay on that caller's stack under every
 * other call. */
REAL10_NOINLINE void real_to_polar(Real* x, Real* y) {
    if (circular_unfilled()) return;
    Point p = {x, y};
    Real theta; /* y is read by the radius's evaluations */
    circular_round(angle, &p, ANGLE_LOST, &theta);
    circular_round(radius, &p, RADIUS_LOST, x);
    *y = theta;
}

REAL10_NOINLINE void real_to_rect(Real* r, Real* theta) {
    if (circular_unfilled()) return;
    Rect a;
    a.r = r;
    a.negative = real_sign(theta);
    angle_argument(theta, &a.theta);
    if (angle_too_large(&a.theta)) return;

    Wide x, y;
#if CIRCULAR_LONG /* else wide_bytes is never written: WIDE_BYTES, a constant to the optimizer */
    uint8_t saved = wide_bytes;
    wide_bytes = WIDE_BYTES;
    rect(&a, &x, &y);
    if (wide_last_bytes > WIDE_BYTES &&
        !(wide_rounding_decided(&x, RECT_LOST) && wide_rounding_decided(&y, RECT_LOST))) {
        wide_fallbacks++;
        wide_bytes = wide_last_bytes;
        rect(&a, &x, &y);
    }
    wide_bytes = saved;
#else
    rect(&a, &x, &y);
#endif
    wide_to_real(&x, r);
    wide_to_real(&y, theta);
}
