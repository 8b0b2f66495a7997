/* arctan x in the g_angle unit: atan in Wide precision (atan.cpp), converted to the unit and
 * rounded once. Measured within 1 ulp in radians over the whole line, 1 in degrees and grads
 * (docs/numerics.md). */
#include "functions/circular.h"
#include "functions/trigonometry.h"

void real_arctan(Real* x) {
    if (circular_unfilled()) return;
    Wide w;
    wide_from_real(x, &w);
    wide_atan(&w, &w);
    wide_from_radians(&w, angle_unit());
    wide_to_real(&w, x);
}
