/* arctan x in the g_angle unit, correctly rounded: atan in Wide precision (wide_atan.cpp),
 * converted to the unit, evaluated by wide_round_correctly at 12 bytes and, when that does not
 * decide the rounding, at 24. Error at the length n, u = 2^-(8n-1): atan within 8 u at n = 12
 * and 47 u beyond, the unit 3.01 u more: within 50.1 u, below 101 units of the value's last
 * bit, LOST = 8 (more than twice that). arctan 1 is exactly 45 degrees or 50 grads, a Real;
 * no arctan of a Real is a midpoint between two Reals. */
#include "functions/circular/circular.h"
#include "functions/common/guards.h"
#include "functions/trigonometry.h"

using namespace real10;

namespace {

enum { LOST = 8 };

void evaluate(const void* args, Wide* v) {
    wide_from_real(static_cast<const Real*>(args), v);
    wide_atan(v, v);
    wide_from_radians(v, angle_unit());
}

} // namespace

void real_arctan(Real* x) {
    if (circular_unfilled()) return;
    circular_round(evaluate, x, LOST, x);
}
