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
#include "number/decimal_tables.h"
#include "text/decimal.h"
#include "text/layout.h"

#include <string.h>

using namespace real10;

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

/* Adds half a unit of the last digit shown to v, the scaled magnitude; true when that carried
 * into a new leading digit, which has then been taken into d or the integer digits. */
static bool round_last_digit(Layout* s, Real* v) {
    if (s->sig == 0) return false;
    Real half;
    real_add(c_round_at(s->sig - 1, &half), v, v);
    Real excess;
    real_sub(v, &c_ten, &excess);
    if (real_sign(&excess)) return false;

    real_mul(&c_tenth, v, v);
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

/* The ndig digits of v shown, the first sig of them peeled off v. */
static void peel_digits(const Layout* s, Real* v, uint8_t* digits) {
    for (uint8_t i = 0; i < s->ndig; i++) {
        if (i == s->sig) memset(v, 0, sizeof *v); /* the digits after g_digits */
        uint8_t digit = digit_of(v);
        digits[i] = digit;
        Real t;
        real_from_uint8(digit, &t);
        real_neg(&t);
        real_add(&t, v, v);
        real_mul(&c_ten, v, v);
    }
}

void real_format(const Real* x) {
    memset(g_display, ' ', 20);
    g_display[20] = '0';
    g_display[21] = 0;
    if (real_unfilled(&c_log2)) return;

    Layout s = {};
    Real v; /* the scaled magnitude, at least 1 and normally below 10, or zero */
    real_copy(x, &v);
    g_display[0] = real_sign(&v) ? '-' : ' ';
    real_abs(&v);
    if (!real_is_zero(&v)) s.d = real_decimal_scale(&v);
    s.fix = display_fix();
    s.int_digits = 1;

    if (g_eng) to_engineering(&s);
    display_lay_out(&s);
    if (round_last_digit(&s, &v)) display_lay_out(&s);

    uint8_t digits[19];
    peel_digits(&s, &v, digits);
    uint8_t len = display_write_mantissa(&s, digits);
    if (s.fix < 0) len = display_strip_zeros(len, s.frac);
    display_right_align(len, s.exp_len);
}
