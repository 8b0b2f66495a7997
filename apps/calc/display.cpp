/* The display line and the registers, formatted under the calculator's modes.
 *
 * A value becomes its 19 significant decimal digits and the decimal exponent of the first,
 * correctly rounded (real_nearest_digits, the digits of real_format_nearest). Without
 * CALC_NEAREST, for parts whose flash does not hold that, they are the library's full display's:
 * real_decimal_scale, half a unit of the 19th digit added (a carry to 10 divides by ten), the
 * digits peeled off as integer parts. Every mode rounds that digit string in decimal, half
 * up, with the carry through 9s, so that a display of fewer digits agrees with the full one.
 * The text is built at the left of a work buffer, then right-aligned in the 21 characters; a
 * layout that does not fit gives way to the exponent form, which drops digits until it fits
 * (sci n with n <= 12 always does). */
#include "engine.h"

#include "functions/trigonometry.h"
#include "number/decimal_tables.h"
#include "platform/rom.h"
#include "text/decimal.h"

#include <string.h>

using real10::c_round_at;
using real10::rom_copy;

namespace {

const char error_text[] REAL10_ROM = "Error";

enum { ALL_DIGITS = 19, WIDTH = 21 };


struct Digits {
    char d[ALL_DIGITS]; /* '0'..'9', the first of weight 10^exp */
    int16_t exp;
    bool negative;
    bool zero; /* the value, or its rounding to the digits shown, is zero */
};

void decimal_digits(const Real* x, Digits* s) {
    Real v;
    real_copy(x, &v);
    memset(s->d, '0', sizeof s->d);
    s->exp = 0;
    s->zero = real_is_zero(&v);
    s->negative = !s->zero && real_sign(&v);
    if (s->zero) return;
#if !CALC_NEAREST
    real_abs(&v);
    s->exp = real_decimal_scale(&v);
    Real half;
    real_add(c_round_at(ALL_DIGITS - 1, &half), &v, &v);
    if (real_cmp(&v, &c_ten) >= 0) {
        real_mul(&c_tenth, &v, &v);
        s->exp++;
    }
    for (uint8_t i = 0; i < ALL_DIGITS; i++) {
        uint16_t digit = real_to_uint16(&v);
        if (digit > 9) digit = 9;
        s->d[i] = (char)('0' + digit);
        Real t;
        real_from_uint8((uint8_t)digit, &t);
        real_sub(&v, &t, &v);
        real_mul(&c_ten, &v, &v);
    }
#else
    uint8_t digits[ALL_DIGITS];
    real_nearest_digits(&v, digits, &s->exp);
    for (uint8_t i = 0; i < ALL_DIGITS; i++) s->d[i] = (char)('0' + digits[i]);
#endif
}

/* Keeps the first k digits (k <= 0: none), rounded half up on the next one. */
void round_to(Digits* s, int k) {
    if (k >= ALL_DIGITS) return;
    bool up = k >= 0 && s->d[k] >= '5';
    if (k < 0) k = 0;
    memset(s->d + k, '0', (size_t)(ALL_DIGITS - k));
    int i = k - 1;
    for (; up && i >= 0; i--) {
        up = s->d[i] == '9';
        s->d[i] = up ? '0' : (char)(s->d[i] + 1);
    }
    if (up) { /* k = 0, or 9s all through: the carry is a new first digit */
        s->d[0] = '1';
        s->exp++;
        return;
    }
    if (k == 0) s->zero = true;
}

/* The number of digits up to the last nonzero one, at least 1. */
int significant(const Digits* s) {
    int n = ALL_DIGITS;
    while (n > 1 && s->d[n - 1] == '0') n--;
    return n;
}

/* Writes s at t as a mantissa times 10^scale: its integer digits (a "0" when there are none),
 * then a point and places decimals when places > 0 or point; then "e" and scale when exponent.
 * Returns the length, or WIDTH + 1 for a mantissa too long for the display. t holds at least
 * 32 characters. */
uint8_t write(const Digits* s, int16_t scale, int16_t places, bool point, bool exponent, char* t) {
    int16_t first = s->zero ? 0 : s->exp - scale; /* the power of ten of the first digit */
    int16_t top = first > 0 ? first : 0;
    if (top + places >= WIDTH) return WIDTH + 1; /* so first > -WIDTH */
    uint8_t n = 0;
    if (s->negative && !s->zero) t[n++] = '-';
    for (int8_t q = (int8_t)top; q >= -places; q--) {
        if (q == -1) t[n++] = '.';
        uint8_t i = (uint8_t)(first - q);
        t[n++] = s->zero || i >= ALL_DIGITS ? '0' : s->d[i];
    }
    if (places == 0 && point) t[n++] = '.';
    if (!exponent) return n;
    t[n++] = 'e';
    if (scale < 0) t[n++] = '-';
    uint16_t m = (uint16_t)(scale < 0 ? -scale : scale);
    char e[5];
    uint8_t k = 0;
    do {
        e[k++] = (char)('0' + m % 10);
        m = (uint16_t)(m / 10);
    } while (m);
    while (k) t[n++] = e[--k];
    return n;
}

/* The power of ten of the first digit of an engineering mantissa below that of the value. */
uint8_t lead_of(int16_t exp) {
    return (uint8_t)((uint16_t)(exp + 3 * 4000) % 3); /* exp > -12000 */
}

/* The value in notation 0 (floating, places = the significant digits), 1 (fix), 2 (sci) or
 * 3 (eng) at t; returns the length. A floating or fixed layout that does not apply or fit
 * gives way to sci, with the floating display's trailing zeros dropped; an exponent form
 * that does not fit drops decimals until it does. */
uint8_t layout(const Digits* value, uint8_t notation, int places, char* t) {
    bool keep = notation != 0;
    for (;;) {
        Digits s = *value;
        bool exponent = notation >= 2;
        uint8_t lead = notation == 3 ? lead_of(s.exp) : 0;
        int k = notation == 0 ? places : notation == 1 ? s.exp + 1 + places : lead + 1 + places;
        bool applies = notation != 1 || k <= ALL_DIGITS;
        round_to(&s, k);
        if (notation == 3) lead = lead_of(s.exp);
        if (notation == 0 && s.exp >= places && !s.zero) applies = false;
        if (notation == 1 && s.zero && !value->zero) applies = false;
        int first = exponent ? lead : s.exp;
        int shown = places;
        if (!keep) {
            shown = significant(&s) - 1 - first;
            if (shown < 0) shown = 0;
        }
        int16_t scale = exponent && !s.zero ? (int16_t)(s.exp - lead) : 0;
        uint8_t n = WIDTH + 1;
        if (applies) n = write(&s, scale, shown, notation == 1, exponent, t);
        if (n <= WIDTH || (exponent && places <= 0)) return n;
        if (notation == 0 || (exponent && places > 0)) places--;
        if (!exponent) notation = 2;
    }
}

/* text (n characters, at most 21) right-aligned in the 21 characters of out. */
void show(char* out, const char* text, size_t n) {
    memset(out, ' ', WIDTH - n);
    memcpy(&out[WIDTH - n], text, n);
    out[WIDTH] = 0;
}

/* x in notation 0 (floating) to 3 with places (floating: the significant digits) into out. */
void format(const Real* x, uint8_t notation, uint8_t places, char* out) {
    Digits s;
    decimal_digits(x, &s);
    uint8_t n = layout(&s, notation, places, calc_work);
    g_error = 0;
    show(out, calc_work, n);
}

} // namespace

char calc_work[CALC_ENTRY_SIZE + 2];

void calc_digits(const Real* x, char* digits, int16_t* exp) {
    Digits s;
    decimal_digits(x, &s);
    memcpy(digits, s.d, sizeof s.d);
    *exp = s.exp;
}

void calc_apply_modes(const Calc* c) {
    g_angle = c->angle;
}

void calc_format(const Calc* c, const Real* x, char* out) {
    format(x, c->notation, c->notation ? c->places : c->digits, out); /* digits: 1..19 */
}

/* While a number is typed, the entry line as typed with a 0 before a leading point, or the
 * value in the floating display when the line does not fit. */
const char* calc_display(Calc* c) {
    char* t = calc_work;
    uint8_t n = sizeof error_text - 1;
    rom_copy(t, error_text, sizeof error_text);
    if (!(c->flags & FLAG_ERROR)) {
        if (!(c->flags & FLAG_ENTRY)) {
            calc_format(c, &c->stack[0], g_display);
            return g_display;
        }
        const char* e = c->entry;
        n = 0;
        if (*e == '-') t[n++] = *e++;
        if (*e == '.' || *e == 0) t[n++] = '0';
        while (*e) t[n++] = *e++;
        if (n > WIDTH) {
            format(&c->stack[0], 0, ALL_DIGITS, g_display);
            return g_display;
        }
    }
    show(g_display, t, n);
    return g_display;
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
    calc_format(c, r, g_display);
    return g_display;
}
