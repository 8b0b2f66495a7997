/* Decimal text: text to Real, and Real to the 21-character calculator display. */
#ifndef REAL10_TEXT_DECIMAL_H
#define REAL10_TEXT_DECIMAL_H

#include "number/real.h"

#ifdef __cplusplus
extern "C" {
#endif

/* log10 2 = c_ln2 / c_ln10, read by real_decimal_scale; init_constants fills it. */
extern Real c_log2;

/* Display settings, all 0 at start.
 * g_fix: 0xFF floating display; 0..127 the number of decimals shown (0x80..0xFE display as
 *        0xFF). g_ee: nonzero for scientific notation. g_eng: nonzero for engineering. */
extern uint8_t g_fix;
extern uint8_t g_ee;
extern uint8_t g_eng;

/* Significant digits shown, 0 at start. 0, and any value of 19 or more, shows every digit the
 * layout has room for (at most 19); 1..18 round the display to that many significant digits in
 * every notation, the digits after them showing as zeros where the layout keeps them (integer
 * digits, fixed decimals) and dropped where floating display drops trailing zeros. The layout
 * itself (point, exponent field, fixed decimals) is the one of the full display. */
extern uint8_t g_digits;

/* The display text: positions 0..20, right-aligned, and NUL at position 21. */
extern char g_display[22];

/* Converts NUL-terminated decimal text into result and returns a pointer to the first
 * character it did not consume, as strtod's end pointer does; a caller may ignore it.
 *
 * Accepted, in this order: any run of spaces and "+"; one optional "-"; digits with an
 * optional point ("12", "12.5", ".5", "5."); then an exponent: any run of "e", "E" and "+",
 * one optional "-", and digits. The exponent needs no letter, so display notation reads
 * back: "1.5-3" is 1.5e-3 and "1+2" is 100. The exponent counts modulo 65536 ("1e65536"
 * gives 1, "1e65537" gives 10). Nothing is ever reported for malformed text: the number ends
 * at the first character that does not fit, and too large a value is the largest magnitude
 * with the range error.
 *
 * The end pointer: after the mantissa, its point included, when the mantissa has a digit
 * ("12.5xyz" gives "xyz", "5." gives ""); after the exponent digits when there are any
 * ("1e5x" gives "x"), otherwise the exponent part is not consumed ("1e" and "1e+" give "e");
 * the text itself when the mantissa has no digit ("abc", "", "-", ".", "+ e5"; the result is
 * then zero).
 *
 * Needs the working constants (init_working_constants); without them the range error is
 * set, result is zero and the text itself is returned.
 *
 * Every step rounds, so the result can be off the nearest Real: on random texts of 1 to 40
 * digits it was up to 6 ulps away with exponents within +-30 and up to 105 ulps with
 * exponents anywhere in the range (20,000 texts each, against MPFR). real_parse_nearest
 * reads the same text to the nearest Real. */
const char* real_parse(const char* text, Real* result);

/* Converts text as real_parse does (the same syntax, the same end pointer) into the Real
 * nearest the text's exact value, an exact midpoint away from zero, however many digits the
 * text has. A value that rounds beyond the largest magnitude gives the largest magnitude
 * with its sign and the range error; one that rounds below the smallest positive magnitude
 * gives ten zero bytes, as does a mantissa without a nonzero digit. Needs no constant slot
 * and touches g_error only on an overflow. Its stack stays near 250 B, but for the exact
 * decision of a text within 2^-62 of half an ulp of a midpoint beyond about 1e149 or below
 * about 1e-190: 4.3 KB where REAL10_LARGE_FRAMES is 1 (platform/compiler.h; the default
 * but on AVR); where it is 0, such a text is read as the midpoint, away from zero. */
const char* real_parse_nearest(const char* text, Real* result);

/* x nonzero with its sign clear: x becomes x * 10^-d, at least 1 and normally below 10;
 * returns d. Needs c_log2 and the working constants (init_constants); without c_log2 the
 * range error is set, x is left unchanged and 0 is returned. */
int16_t real_decimal_scale(Real* x);

/* Writes the display text of x into g_display under the display settings. Needs c_log2 and
 * the working constants (init_constants); without c_log2 the range error is set and
 * g_display holds the display of zero, "                    0". */
void real_format(const Real* x);

/* Writes the display text of x into g_display under the display settings, in the layout of
 * real_format, every digit shown the correctly rounded decimal of the exact value of x: it
 * rounds to nearest at the last digit shown, an exact midpoint away from zero (0.125 with 2
 * decimals shows 0.13, 2.5 with none "3."), a value below the fixed decimals included (0.5
 * with 0 decimals shows "1.", 1e-25 with 3 shows "0.000"); a carry to a new leading digit
 * moves the exponent or the layout as in real_format. Needs no constant slot and never
 * touches g_error. */
void real_format_nearest(const Real* x);

/* The 19 significant decimal digits of |x| (values 0..9) in digits[0..18], correctly rounded
 * as real_format_nearest rounds (to nearest, an exact midpoint away from zero), and in
 * *exponent the decimal exponent of the first, for a caller that lays out its own display;
 * x nonzero. Needs no constant slot and never touches g_error. */
void real_nearest_digits(const Real* x, uint8_t* digits, int16_t* exponent);

#ifdef __cplusplus
}
#endif

#endif
