/* arcsin x and arccos x in the g_angle unit as the angle of a point: with c = sqrt((1 - x)(1 +
 * x)), arcsin x = atan2(x, c) and arccos x = atan2(c, x). 1 - x is formed in Wide precision,
 * where it is exact for |x| >= 1/2, so that no digit is lost next to +-1; the root is a Wide
 * square root. The angle is converted to the unit and rounded once. |x| > 1: the nearest end of
 * the range and the range error. Internal precision 96 bits. Measured maxima (20,000 seeded
 * samples per region against MPFR): 0 ulps below 1 - 2^-1, 1 ulp for arccos next to 1, in each
 * unit. */
#include "functions/circular/circular.h"
#include "functions/common/guards.h"
#include "functions/trigonometry.h"
#include "number/error.h"

using namespace real10;

static void circle_point(const Real* x, Wide* s, Wide* c) {
    Wide one, a;
    wide_from_real(x, s);
    wide_from_int32(1, &one);
    wide_sub(&one, s, &a);
    wide_add(&one, s, c);
    a.sign = c->sign = 0;
    wide_mul(&a, c, c);
    wide_sqrt(c, c);
}

static bool beyond_one(const Real* x, Wide* s) {
    Wide one;
    wide_from_real(x, s);
    wide_from_int32(1, &one);
    if (wide_cmp_magnitude(s, &one) <= 0) return false;
    real_set_error(REAL_REASON_DOMAIN);
    return true;
}

static void finish(Wide* angle, Real* x) {
    wide_from_radians(angle, angle_unit());
    wide_to_real(angle, x);
}

void real_arcsin(Real* x) {
    if (circular_unfilled()) return;
    Wide s, c;
    if (beyond_one(x, &s)) {
        wide_half_pi(&c);
        c.sign = s.sign;
    } else {
        circle_point(x, &s, &c);
        wide_atan2(&s, &c, &c);
    }
    finish(&c, x);
}

void real_arccos(Real* x) {
    if (circular_unfilled()) return;
    Wide s, c;
    if (beyond_one(x, &s)) {
        wide_zero(&c);
        if (s.sign) {
            wide_half_pi(&c);
            c.e++;
        }
    } else {
        circle_point(x, &s, &c);
        wide_atan2(&c, &s, &c);
    }
    finish(&c, x);
}
