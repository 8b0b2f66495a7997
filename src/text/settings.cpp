/* Display state: the four settings, the display text and log10 2 for the decimal scaling.
 * All start as zero bytes; init_constants fills c_log2, the caller chooses the settings. */
#include "text/decimal.h"

Real c_log2;

uint8_t g_fix;
uint8_t g_ee;
uint8_t g_eng;
uint8_t g_digits;

char g_display[22];
