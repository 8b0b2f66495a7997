/* The angle unit and the conversions between radians and the unit in Wide precision: pi/2 is
 * c_pi/2 plus pi_tail (96 bits), 2/pi the first bytes of the table of its bits; a degree
 * is pi/2 / 90 and a grad pi/2 / 100. */
#include "functions/circular/circular.h"
#include "functions/elementary.h"
#include "functions/trigonometry.h"
#include "platform/rom.h"

uint8_t g_angle;

uint8_t angle_unit() {
    return g_angle == 1 || g_angle == 2 ? g_angle : 0;
}

void wide_half_pi(Wide* w) {
    Wide tail;
    wide_from_real(&c_pi, w);
    w->e--;
    rom_copy(&tail, &pi_tail[0], sizeof tail);
    wide_add(w, &tail, w);
}

static uint8_t quadrant_size(uint8_t unit) {
    return unit == 1 ? 90 : 100;
}

void wide_from_radians(Wide* w, uint8_t unit) {
    if (unit == 0) return;
    enum { LEAD = 14 }; /* bytes of 2/pi read, lowest first */
    uint8_t t[LEAD];
    for (uint8_t i = 0; i < LEAD; i++) t[i] = rom_byte(&two_over_pi[LEAD - 1 - i]);
    Wide f;
    wide_normalize(t, LEAD, -1, 0, &f);
    wide_mul(w, &f, w);
    wide_from_int32(quadrant_size(unit), &f);
    wide_mul(w, &f, w);
}

void wide_to_radians(Wide* w, uint8_t unit) {
    if (unit == 0) return;
    Wide h;
    wide_half_pi(&h);
    wide_mul(w, &h, w);
    wide_div_small(w, quadrant_size(unit));
}
