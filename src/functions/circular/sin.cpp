/* sin x in the g_angle unit: |x| reduced to r and a quarter turn q (circular.h), then sin r,
 * cos r, -sin r or -cos r by q, rounded once, the sign of x applied. Internal precision 96
 * bits. Measured maximum 0 ulps (every sample correctly rounded; 20,000 seeded samples per
 * region against MPFR) in radians over every binade up to 2^32767 and next to k pi/2, in
 * degrees and grads over every binade and next to k quarter turns; sin 0, 180 and 30 degrees
 * are exactly 0, 0 and 0.5. */
#include "functions/circular/circular.h"
#include "functions/common/guards.h"
#include "functions/trigonometry.h"

using namespace real10;

void real_sin(Real* x) {
    if (circular_unfilled()) return;
    uint8_t negative = real_sign(x);
    Reduced a;
    reduce_angle(x, &a);

    Wide v;
    quadrant_sin(&a, 0, &v);
    v.sign ^= negative;
    wide_to_real(&v, x);
}
