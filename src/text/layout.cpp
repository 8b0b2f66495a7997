/* The layout of the display text: the exponent field, the count of integer digits, point
 * zeros and fraction digits that fit, the floating display's trailing zeros, and the right
 * alignment. The digits themselves come from the formatter that calls these. */
#include "text/layout.h"

#include "text/decimal.h"

#include <string.h>

namespace real10 {

int8_t display_fix(void) {
    return g_fix < 0x80 ? (int8_t)g_fix : (int8_t)-1;
}

/* Writes sign and digits of d ending at position 20; returns the field's length. */
static uint8_t write_exponent(int16_t d) {
    uint16_t m = (uint16_t)(d < 0 ? -d : d);
    int pos = 20;
    do {
        g_display[pos--] = (char)('0' + m % 10);
        m = (uint16_t)(m / 10);
    } while (m);
    g_display[pos] = d < 0 ? '-' : '+';
    return (uint8_t)(21 - pos);
}

static bool uses_exponent(const Layout* s) {
    return g_ee || g_eng || s->d >= 19 || (s->d < -19 && s->fix < 0);
}

/* Of ndig digits laid out, those taken from the value: all, or the first g_digits. */
static uint8_t digits_taken(uint8_t ndig) {
    return g_digits && g_digits < ndig ? g_digits : ndig;
}

void display_lay_out(Layout* s) {
    s->exp_len = 0;
    s->lead_zeros = 0;

    if (uses_exponent(s)) {
        if (!g_eng) s->int_digits = 1;
        s->exp_len = write_exponent(s->d);
        s->frac = (uint8_t)(19 - s->exp_len - s->int_digits);
        if (s->fix >= 0 && s->fix < s->frac) s->frac = (uint8_t)s->fix;
    } else {
        int int_digits = s->d >= 0 ? s->d + 1 : 0;
        int lead = s->d >= 0 ? 0 : (s->d < -20 ? 20 : -1 - s->d);
        int frac = 19 - lead - int_digits;
        if (frac < 0) {
            lead = 19 - int_digits;
            frac = 0;
        }
        if (s->fix >= 0) {
            if (s->fix < lead) lead = s->fix;
            if (s->fix < frac + lead) frac = s->fix - lead;
        }
        s->int_digits = (uint8_t)int_digits;
        s->lead_zeros = (uint8_t)lead;
        s->frac = (uint8_t)frac;
    }

    s->ndig = (uint8_t)(s->int_digits + s->frac);
    s->sig = digits_taken(s->ndig);
}

uint8_t display_write_mantissa(const Layout* s, const uint8_t* digits) {
    uint8_t p = 1;
    if (s->int_digits == 0) g_display[p++] = '.';
    for (uint8_t i = 0; i < s->lead_zeros; i++) g_display[p++] = '0';

    uint8_t count = s->int_digits;
    for (uint8_t i = 0; i < s->ndig; i++) {
        g_display[p++] = (char)('0' + digits[i]);
        if (--count == 0) g_display[p++] = '.'; /* never after a leading point: count wraps */
    }
    return p;
}

uint8_t display_strip_zeros(uint8_t p, uint8_t frac) {
    for (uint8_t removed = 0; removed < frac && g_display[p - 1] == '0'; removed++) {
        g_display[--p] = ' ';
    }
    if (g_display[p - 1] == '.') g_display[--p] = ' ';
    return p;
}

void display_right_align(uint8_t len, uint8_t exp_len) {
    uint8_t end = (uint8_t)(21 - exp_len);
    if (len >= end) return;

    uint8_t sign = (uint8_t)(end - len);
    memmove(g_display + sign, g_display, len);
    if (g_display[sign + 1] == '.') {
        g_display[sign - 1] = g_display[sign];
        g_display[sign--] = '0';
    }
    memset(g_display, ' ', sign);
}

} // namespace real10
