/* The display line and the registers, formatted under the calculator's modes. */
#include "engine.h"

#include "functions/trigonometry.h"
#include "platform/rom.h"
#include "text/decimal.h"

#include <string.h>

using real10::rom_copy;

namespace {

const char error_text[] REAL10_ROM = "Error";

/* text (n characters) right-aligned in the 21 characters of c->display; only its last 21
 * characters show when it is longer, as on a display that scrolls. */
void show(Calc* c, const char* text, size_t n) {
    if (n > 21) {
        text += n - 21;
        n = 21;
    }
    memset(c->display, ' ', 21 - n);
    memcpy(&c->display[21 - n], text, n);
    c->display[21] = 0;
}

} // namespace

void calc_apply_modes(const Calc* c) {
    g_fix = c->notation ? c->places : 0xFF;
    g_ee = c->notation == 2;
    g_eng = c->notation == 3;
    g_digits = c->digits;
    g_angle = c->angle;
}

const char* calc_display(Calc* c) {
    if (c->flags & FLAG_ERROR) {
        char text[sizeof error_text];
        rom_copy(text, error_text, sizeof text);
        show(c, text, sizeof text - 1);
    } else if (c->flags & FLAG_ENTRY) {
        show(c, c->entry, c->entry_length);
    } else {
        calc_register(c, 0);
        memcpy(c->display, g_display, sizeof c->display);
    }
    return c->display;
}

const char* calc_register(Calc* c, uint8_t level) {
    Real zero;
    const Real* r = &zero;
    memset(&zero, 0, sizeof zero);
    if (level < 4)
        r = &c->stack[level];
    else if (level == 4)
        r = &c->last_x;
    else if (level >= 10 && level < 20)
        r = &c->memory[level - 10];

    calc_apply_modes(c);
#if CALC_SMALL /* 32 KB of flash hold the library's display, not the correctly rounded one */
    real_format(r);
#else
    real_format_nearest(r);
#endif
    g_error = 0;
    return g_display;
}
