/* The display line and the registers, formatted under the calculator's modes.
 *
 * A value becomes its 19 significant decimal digits and the decimal exponent of the first, as
 * the library's full display makes them: real_decimal_scale, half a unit of the 19th digit
 * added (a carry to 10 divides by ten), the digits peeled off as integer parts. Every mode
 * rounds that digit string in decimal, half up, with the carry through 9s, so that a display
 * of fewer digits agrees with the full one. The text is built at the left of a work buffer,
 * then right-aligned in the 21 characters; a layout that does not fit gives way to the
 * exponent form, which drops digits until it fits (sci n with n <= 12 always does). */
#include "engine.h"

#include "functions/trigonometry.h"
#include "platform/rom.h"
#include "text/decimal.h"

#include <string.h>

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
    real_abs(&v);
    s->exp = real_decimal_scale(&v);
    real_add(&c_round[ALL_DIGITS - 1], &v, &v);
    Real excess;
    real_sub(&v, &c_ten, &excess);
    if (!real_sign(&excess)) {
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

/* Writes s as a mantissa times 10^scale at t: its integer digits (a "0" when there are none),
 * then a point and places decimals when places > 0 or point; then "e" and scale when exponent.
 * Returns the length; a mantissa longer than the display ends at 22 characters, a length that
 * does not fit. t holds at least 32 characters. */
uint8_t write(const Digits* s, int16_t scale, int places, bool point, bool exponent, char* t) {
    uint8_t n = 0;
    if (s->negative && !s->zero) t[n++] = '-';
    int top = s->zero ? 0 : s->exp - scale;
    if (top < 0) top = 0;
    for (int q = top; q >= -places; q--) {
        if (n > WIDTH) return n;
        if (q == -1) t[n++] = '.';
        int i = s->exp - scale - q;
        t[n++] = s->zero || i < 0 || i >= ALL_DIGITS ? '0' : s->d[i];
    }
    if (places == 0 && point) t[n++] = '.';
    if (!exponent) return n;
    t[n++] = 'e';
    uint16_t m = (uint16_t)(scale < 0 ? -scale : scale);
    if (scale < 0) t[n++] = '-';
    char e[5];
    uint8_t k = 0;
    do {
        e[k++] = (char)('0' + m % 10);
        m = (uint16_t)(m / 10);
    } while (m);
    while (k) t[n++] = e[--k];
    return n;
}

/* The exponent form of the value with at most places decimals, fewer when it would not fit;
 * trailing zeros dropped unless keep. Engineering notation when eng. */
uint8_t exponent_form(const Digits* value, int places, bool keep, bool eng, char* t) {
    for (;; places--) {
        Digits s = *value;
        int lead = 0; /* the integer digits after the first */
        if (eng) lead = ((s.exp % 3) + 3) % 3;
        round_to(&s, lead + 1 + places);
        if (eng) lead = ((s.exp % 3) + 3) % 3;
        int shown = places;
        if (!keep) {
            shown = significant(&s) - 1 - lead;
            if (shown < 0) shown = 0;
        }
        int16_t scale = s.zero ? 0 : (int16_t)(s.exp - lead);
        uint8_t n = write(&s, scale, shown, false, true, t);
        if (n <= WIDTH || places <= 0) return n;
    }
}

uint8_t floating(const Digits* value, int digits, char* t) {
    Digits s = *value;
    round_to(&s, digits);
    if (s.zero) {
        t[0] = '0';
        return 1;
    }
    if (s.exp < digits) {
        int places = significant(&s) - 1 - s.exp;
        uint8_t n = write(&s, 0, places > 0 ? places : 0, false, false, t);
        if (n <= WIDTH) return n;
    }
    return exponent_form(value, digits - 1, false, false, t);
}

uint8_t fixed(const Digits* value, int places, char* t) {
    int k = value->exp + 1 + places; /* the digits down to the last decimal */
    if (k <= ALL_DIGITS) {
        Digits s = *value;
        round_to(&s, k);
        if (!s.zero || value->zero) {
            uint8_t n = write(&s, 0, places, true, false, t);
            if (n <= WIDTH) return n;
        }
    }
    return exponent_form(value, places, true, false, t);
}

/* text (n characters, at most 21) right-aligned in the 21 characters of out. */
void show(char* out, const char* text, size_t n) {
    memset(out, ' ', WIDTH - n);
    memcpy(&out[WIDTH - n], text, n);
    out[WIDTH] = 0;
}

/* The entry line as typed, with a 0 before a leading point; the value in the floating display
 * when the line does not fit. */
void show_entry(Calc* c) {
    char t[CALC_ENTRY_SIZE + 1];
    uint8_t sign = c->entry[0] == '-' ? 1 : 0;
    uint8_t n = 0;
    memcpy(t, c->entry, sign);
    n = sign;
    if (c->entry[sign] == '.' || c->entry[sign] == 0) t[n++] = '0';
    memcpy(t + n, c->entry + sign, (size_t)(c->entry_length - sign));
    n = (uint8_t)(n + c->entry_length - sign);
    if (n > WIDTH) {
        Digits s;
        decimal_digits(&c->stack[0], &s);
        n = floating(&s, ALL_DIGITS, t);
        g_error = 0;
    }
    show(c->display, t, n);
}

} // namespace

void calc_apply_modes(const Calc* c) {
    g_angle = c->angle;
}

void calc_format(const Calc* c, const Real* x, char* out) {
    Digits s;
    decimal_digits(x, &s);
    char t[32];
    uint8_t n;
    uint8_t digits = c->digits == 0 || c->digits > ALL_DIGITS ? (uint8_t)ALL_DIGITS : c->digits;
    if (c->notation == 1)
        n = fixed(&s, c->places, t);
    else if (c->notation >= 2)
        n = exponent_form(&s, c->places, true, c->notation == 3, t);
    else
        n = floating(&s, digits, t);
    g_error = 0;
    show(out, t, n);
}

const char* calc_display(Calc* c) {
    if (c->flags & FLAG_ERROR) {
        char text[sizeof error_text];
        rom_copy(text, error_text, sizeof text);
        show(c->display, text, sizeof text - 1);
    } else if (c->flags & FLAG_ENTRY) {
        show_entry(c);
    } else {
        calc_format(c, &c->stack[0], c->display);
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
    calc_format(c, r, g_display);
    return g_display;
}
