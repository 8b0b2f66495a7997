/* check_constant: prints the display texts of the computed value and of its reference, then
 * a verdict from the quotient q = computed / reference. |q - 1| is formed with the adder, so a
 * quotient one unit below 1 already rounds to identity ("OK"). Otherwise the agreeing digits
 * are e = -floor(log10 |q - 1| + 0.5), and the line reports the shortfall 19 - e ("OK 0" when
 * all 19 displayed digits agree). A rounded logarithm of 0 or more means no digit agrees
 * (e = 0), so a gross disagreement reports a shortfall of at least 19. */
#include "check/report.h"

#include "check/constants.h"
#include "number/decimal_tables.h"
#include "platform/flash.h"

using namespace real10;

void check_constant(const Real* computed, const char* name, const Real* reference) {
    char text[12];
    flash_copy_text(text, name, sizeof text);

    Real w;
    real_format(computed);
    flash_printf(REAL10_FLASH_TEXT("%s"), g_display);
    rom_copy(&w, reference, sizeof w);
    real_format(&w);
    flash_printf(REAL10_FLASH_TEXT(" / %s"), g_display);

    real_div(computed, &w, &w);
    real_add(&c_minus_one, &w, &w);
    real_abs(&w);
    if (real_is_zero(&w)) {
        flash_printf(REAL10_FLASH_TEXT(" = OK ... %s\n"), text);
        return;
    }

    real_ln(&w);
    real_mul(&c_inv_ln10, &w, &w);
    Real half;
    real_add(c_round_at(0, &half), &w, &w);
    real_floor(&w);
    uint16_t e = 0;
    if (real_sign(&w)) { /* log10 |q - 1| < -0.5 */
        real_abs(&w);
        e = real_to_uint16(&w);
    }

    int16_t d = (int16_t)(uint16_t)(19u - e);
    if (d == 0) {
        flash_printf(REAL10_FLASH_TEXT(" = OK 0 ... %s\n"), text);
    } else {
        flash_printf(REAL10_FLASH_TEXT(" = ERR %d ... %s\n"), (int)d, text);
    }
}
