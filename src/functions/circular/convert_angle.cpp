/* Conversion between radians, degrees and grads in Wide precision, rounded once: radians
 * through 2/pi or pi/2 and the quarter turn (90 or 100), degrees and grads into each other by
 * 10/9 and 9/10. Equal units leave x unchanged. Measured maximum 1 ulp (20,000 seeded samples
 * per region against MPFR). */
#include "functions/circular/circular.h"
#include "functions/common/guards.h"
#include "functions/trigonometry.h"

using namespace real10;

void real_convert_angle(Real* x, uint8_t from_unit, uint8_t to_unit) {
    if (circular_unfilled()) return;
    uint8_t from = angle_unit_of(from_unit), to = angle_unit_of(to_unit);
    if (from == to) return;
    Wide w;
    wide_from_real(x, &w);
    if (from != 0 && to != 0) {
        Wide k;
        wide_from_int32(to == 2 ? 10 : 9, &k);
        wide_mul(&w, &k, &w);
        wide_div_small(&w, to == 2 ? 9 : 10);
    } else {
        wide_to_radians(&w, from);
        wide_from_radians(&w, to);
    }
    wide_to_real(&w, x);
}
