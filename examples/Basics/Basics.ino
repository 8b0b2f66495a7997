/* Basics: a few calculations with real10, printed over Serial at 115200 baud.
 *
 * Fills the constant table, reads a number from text, multiplies and divides it, takes a
 * square root, and shows results in the four display modes: floating, fixed decimals,
 * scientific and engineering. Each result is the calculator's 21-character display text.
 * The last line is "done"; after it the board idles in loop(). */
#include <real10.h>

/* Prints label, then the display text of x under the current display settings. */
static void show(const __FlashStringHelper* label, const Real* x) {
  real_format(x);
  Serial.print(label);
  Serial.println(g_display);
}

void setup() {
  Serial.begin(115200);
  Serial.print(F("real10 "));
  Serial.println(F(REAL10_VERSION));

  init_constants();  // once, before anything else: builds the constant table
  g_fix = 0xFF;      // floating display

  Real a, seven, product, quotient;
  real_parse("1234.5", &a);
  real_from_uint8(7, &seven);
  real_mul(&a, &seven, &product);
  real_div(&a, &seven, &quotient);
  show(F("a         "), &a);
  show(F("a * 7     "), &product);
  show(F("a / 7     "), &quotient);

  real_from_uint8(2, &g_x);  // real_sqrt works in place on g_x
  real_sqrt();
  show(F("sqrt 2    "), &g_x);
  show(F("pi        "), &c_pi);

  g_fix = 4;  // four decimals
  show(F("a / 7 fix4"), &quotient);
  g_fix = 0xFF;
  g_ee = 1;  // scientific
  show(F("a / 7 sci "), &quotient);
  g_ee = 0;
  g_eng = 1;  // engineering: exponents in steps of three
  show(F("a * 7 eng "), &product);
  g_eng = 0;

  Serial.print(F("g_error   "));
  Serial.println(g_error);
  Serial.println(F("done"));
}

void loop() {}
