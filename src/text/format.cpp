/* Real to the 21-character display text in g_display.
 *
 * The magnitude is scaled into [1, 10) with its decimal exponent d (engineering notation
 * lowers d to a multiple of 3 and shows one to three integer digits). The layout then fixes
 * the integer digits, the zeros after the point and the fraction digits, at most 19 in all
 * less the exponent field, which is written at the right end for scientific and engineering
 * notation, for d >= 19, and for d < -19 in floating display. Half a unit of the last digit
 * shown is added once; a carry to 10 divides by ten, moves d (or the engineering integer
 * digits) and lays the text out once more without rounding again. The digits are then peeled
 * off as integer parts, floating display drops trailing fraction zeros and a bare point, and
 * the text is right-aligned with a "0" before a leading point where there is room.
 *
 * g_digits 1..18 rounds at that many significant digits instead, and the digits after them
 * show as zeros.
 *
 * g_fix 0..127 fixes the decimals; every other value is floating display. A value whose
 * first digit lies beyond the fixed decimals shows as zeros, unrounded. Every Real, zero with
 * stray bits and the largest magnitude included, gives 21 characters and a NUL. The digits
 * are those of the library's arithmetic, last digit included. With c_log2 not filled yet
 * the range error is set and g_display holds the display of zero, "                    0". */
#include "text/decimal.h"

#include <string.h>

namespace {

struct Layout {
    Real v;             /* the scaled magnitude, at least 1 and normally below 10, or zero */
    int16_t d;          /* decimal exponent: of the first digit, or of the engineering field */
    int8_t fix;         /* fixed decimals, or negative for floating display */
    uint8_t int_digits; /* digits before the point */
    uint8_t lead_zeros; /* zeros after the point before the first digit */
    uint8_t frac;       /* significant digits after the point */
    uint8_t exp_len;    /* exponent field, its sign included; 0 without */
    uint8_t ndig;       /* significant digits written */
    uint8_t sig;        /* of these, the digits taken from v (g_digits); the rest show as 0 */
};

} // namespace

static void to_engineering(Layout* s) {
    Real t, three, w;
    real_from_uint32(s->d < 0 ? (uint32_t)-s->d : (uint32_t)s->d, &t);
    if (s->d < 0) real_neg(&t);
    real_from_uint8(3, &three);
    real_div(&t, &three, &w);
    real_floor(&w);
    real_mul(&three, &w, &w);
    real_sub(&t, &w, &w);
    uint8_t m = (uint8_t)real_to_uint16(&w); /* 0, 1 or 2 */
    if (m > 2) m = 2;                        /* only with garbage in c_minus_one */

    s->d = (int16_t)(s->d - m);
    s->int_digits = (uint8_t)(m + 1);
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

static void lay_out(Layout* s) {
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

/* Adds half a unit of the last digit shown; true when that carried into a new leading digit,
 * which has then been taken into d or the integer digits. */
static bool round_last_digit(Layout* s) {
    if (s->sig == 0) return false;
    real_add(&c_round[s->sig - 1], &s->v, &s->v);
    Real excess;
    real_sub(&s->v, &c_ten, &excess);
    if (real_sign(&excess)) return false;

    real_mul(&c_tenth, &s->v, &s->v);
    if (!g_eng) {
        s->d++;
    } else if (++s->int_digits == 4) {
        s->int_digits = 1;
        s->d = (int16_t)(s->d + 3);
    }
    return true;
}

/* The integer part of v, which lies in [0, 10) unless the slots hold garbage: then 9 stands
 * for anything above, so that the text keeps to the digits. */
static uint8_t digit_of(const Real* v) {
    uint16_t e = real_exponent(v);
    if (real_sign(v) || e < 0x8000) return 0;
    if (e > 0x8003) return 9;
    uint8_t d = (uint8_t)((v->b[7] | 0x80) >> (0x8007 - e)); /* the top 1 to 4 bits */
    return d < 9 ? d : 9;
}

/* Writes the point, the leading zeros and the digits from position 1; returns the end. */
static uint8_t write_mantissa(Layout* s) {
    uint8_t p = 1;
    if (s->int_digits == 0) g_display[p++] = '.';
    for (uint8_t i = 0; i < s->lead_zeros; i++) g_display[p++] = '0';

    uint8_t count = s->int_digits;
    for (uint8_t i = 0; i < s->ndig; i++) {
        if (i == s->sig) memset(&s->v, 0, sizeof s->v); /* the digits after g_digits */
        uint8_t digit = digit_of(&s->v);
        g_display[p++] = (char)('0' + digit);
        Real t;
        real_from_uint8(digit, &t);
        real_neg(&t);
        real_add(&t, &s->v, &s->v);
        real_mul(&c_ten, &s->v, &s->v);
        if (--count == 0) g_display[p++] = '.'; /* never after a leading point: count wraps */
    }
    return p;
}

/* Floating display: drops up to frac trailing zeros, then a point left at the end. */
static uint8_t strip_zeros(uint8_t p, uint8_t frac) {
    for (uint8_t removed = 0; removed < frac && g_display[p - 1] == '0'; removed++) {
        g_display[--p] = ' ';
    }
    if (g_display[p - 1] == '.') g_display[--p] = ' ';
    return p;
}

static void right_align(uint8_t len, uint8_t exp_len) {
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

void real_format(const Real* x) {
    memset(g_display, ' ', 20);
    g_display[20] = '0';
    g_display[21] = 0;
    if (real_unfilled(&c_log2)) return;

    Layout s = {};
    real_copy(x, &s.v);
    g_display[0] = real_sign(&s.v) ? '-' : ' ';
    real_abs(&s.v);
    if (!real_is_zero(&s.v)) s.d = real_decimal_scale(&s.v);
    s.fix = g_fix < 0x80 ? (int8_t)g_fix : (int8_t)-1;
    s.int_digits = 1;

    if (g_eng) to_engineering(&s);
    lay_out(&s);
    if (round_last_digit(&s)) lay_out(&s);

    uint8_t len = write_mantissa(&s);
    if (s.fix < 0) len = strip_zeros(len, s.frac);
    right_align(len, s.exp_len);
}
