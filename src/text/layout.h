/* The layout of the 21-character display, shared by real_format and real_format_nearest.
 * Internal to the library (not installed, C++ only). */
#ifndef REAL10_TEXT_LAYOUT_H
#define REAL10_TEXT_LAYOUT_H

#include <stdint.h>

#include "number/real.h"

namespace real10 {

struct Layout {
    int16_t d;          /* decimal exponent: of the first digit, or of the engineering field */
    int8_t fix;         /* fixed decimals, or negative for floating display */
    uint8_t int_digits; /* digits before the point */
    uint8_t lead_zeros; /* zeros after the point before the first digit */
    uint8_t frac;       /* significant digits after the point */
    uint8_t exp_len;    /* exponent field, its sign included; 0 without */
    uint8_t ndig;       /* significant digits written */
    uint8_t sig;        /* of these, the digits taken from the value (g_digits); the rest 0 */
};

/* The fixed decimals of g_fix: 0..127, or -1 for floating display (0x80..0xFF). */
int8_t display_fix(void);

/* From d, fix and (in engineering notation) int_digits: every other field of s, under g_ee,
 * g_eng and g_digits; the exponent field, when there is one, is written at the right end of
 * g_display. At most 19 - exp_len positions of digits, point zeros included. */
void display_lay_out(Layout* s);

/* Writes the point, the leading zeros and the ndig digits (values 0..9) from position 1 of
 * g_display, the point after the integer digits; returns the end. */
uint8_t display_write_mantissa(const Layout* s, const uint8_t* digits);

/* Floating display: clears up to frac trailing zeros before position p of g_display, then a
 * point left at the end; returns the new end. */
uint8_t display_strip_zeros(uint8_t p, uint8_t frac);

/* Moves the len characters from position 0 of g_display to end just before the exponent
 * field, a "0" put before a leading point where there is room, spaces to the left. */
void display_right_align(uint8_t len, uint8_t exp_len);

/* The 19 significant decimal digits of |x| (values 0..9) in digits[0..18], correctly rounded
 * (round to nearest, a midpoint away from zero, as real_format_nearest shows them), and in
 * *exponent the decimal exponent of the first; x nonzero. */
void real_nearest_digits(const Real* x, uint8_t* digits, int16_t* exponent);

} // namespace real10

#endif
