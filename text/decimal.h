/* Decimal text: text to Real, and Real to the 21-character calculator display. */
#ifndef REAL10_TEXT_DECIMAL_H
#define REAL10_TEXT_DECIMAL_H

#include "number/real.h"

/* log10 2 = c_ln2 / c_ln10, read by real_decimal_scale; init_constants fills it. */
extern Real c_log2;

/* Display settings, all 0 at start.
 * g_fix: 0xFF floating display; 0..127 the number of decimals shown (0x80..0xFE display as
 *        0xFF). g_ee: nonzero for scientific notation. g_eng: nonzero for engineering. */
extern uint8_t g_fix;
extern uint8_t g_ee;
extern uint8_t g_eng;

/* The display text: positions 0..20, right-aligned, and NUL at position 21. */
extern char g_display[22];

/* Converts NUL-terminated decimal text into result. Reads an optional sign, digits with an
 * optional point, and an exponent after "e", "E", "+" or "-" (display notation "1.5-3").
 * Parsing stops at the first character that does not fit; nothing is reported. Needs the
 * working constants. */
void real_parse(const char* text, Real* result);

/* x nonzero with its sign clear: x becomes x * 10^-d, at least 1 and normally below 10;
 * returns d. Needs c_log2 and the working constants. */
int16_t real_decimal_scale(Real* x);

/* Writes the display text of x into g_display under the display settings. */
void real_format(const Real* x);

#endif
