/* The angle unit and the conversions between radians and the unit in Wide precision at the
 * length n = wide_bytes: pi/2 is the Wide pi halved, 2/pi the first n + 2 bytes of the table of
 * its bits (truncated to 8n bits: within 2^-(8n-1)); a degree is pi/2 / 90 and a grad
 * pi/2 / 100. Each way is within 3.01 2^-(8n-1) of the exact conversion (relative): the
 * constant, a product and the product or quotient by the quarter turn. */
#include "functions/circular/circular.h"
#include "functions/trigonometry.h"
#include "platform/rom.h"

uint8_t g_angle;

namespace real10 {

uint8_t angle_unit() {
    return angle_unit_of(g_angle);
}

void wide_from_radians(Wide* w, uint8_t unit) {
    if (unit == 0) return;
    uint8_t lead = (uint8_t)(wide_bytes + 2); /* bytes of 2/pi read, lowest first */
    uint8_t t[WIDE_MAX_BYTES + 2];
    for (uint8_t i = 0; i < lead; i++) t[i] = rom_byte(&two_over_pi[lead - 1 - i]);
    Wide f;
    wide_normalize(t, lead, -1, 0, &f);
    wide_mul(w, &f, w);
    wide_from_int32(quarter_turn(unit), &f);
    wide_mul(w, &f, w);
}

void wide_to_radians(Wide* w, uint8_t unit) {
    if (unit == 0) return;
    Wide h;
    wide_half_pi(&h);
    wide_mul(w, &h, w);
    wide_div_small(w, quarter_turn(unit));
}

} // namespace real10
