/* init_constants: builds the whole constant table with the library's own arithmetic, each
 * step reading only slots written before it. The working constants come first, then ln 2,
 * its reciprocal, ln 10 and its reciprocal, log10 2 (a quotient, not a product), the bounds
 * of the exponential, e, pi/2 as 3 * arcsin 0.5 (left in g_x), pi and 2 pi by doubling,
 * ln(2 pi)/2, the four angle factors (init_constants_except_stirling stops here) and the
 * Stirling coefficients parsed from their texts (with the tables in program memory, the
 * slots in RAM only: there are no Stirling slots, and of c_pow10 and c_round only the three
 * entries kept in RAM). No digit of any derived value is stored;
 * each carries the rounding of the steps that made it. None of the steps overflows, so
 * g_error is left as it was. */
#include "check/constants.h"
#include "check/stirling.h"
#include "number/decimal_tables.h"
#include "platform/flash.h"

using namespace real10;

/* 2^-32767: 00 00 00 00 00 00 00 80 00 00 */
static const Real smallest_positive REAL10_ROM = {{0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0}};

void init_constants_except_stirling() {
    init_working_constants();

    real_ln2();
    real_div(&c_one, &c_ln2, &c_inv_ln2);
    real_from_uint8(10, &c_ln10); /* its own 10, not a copy of c_ten */
    real_ln(&c_ln10);
    real_div(&c_one, &c_ln10, &c_inv_ln10);
    real_div(&c_ln2, &c_ln10, &c_log2);

    real_set_max(&c_exp_max); /* FF FF FF FF FF FF FF FF FF 7F */
    real_ln(&c_exp_max);
    rom_copy(&c_exp_min, &smallest_positive, sizeof c_exp_min);
    real_ln(&c_exp_min);
    real_copy(&c_one, &c_e); /* 00 00 00 00 00 00 00 00 00 40 */
    real_exp(&c_e);

    real_copy(c_round_at(0, &g_x), &g_x);
    real_asin(); /* pi/6 */
    real_from_uint8(3, &c_pi);
    real_mul(&c_pi, &g_x, &g_x); /* pi/2, kept in g_x */
    real_copy(&g_x, &c_pi);
    real_double(&c_pi);
    real_copy(&c_pi, &c_two_pi);
    real_double(&c_two_pi);
    real_copy(&c_two_pi, &c_half_ln_two_pi);
    real_ln(&c_half_ln_two_pi);
    real_halve(&c_half_ln_two_pi);

    real_from_uint8(180, &c_rad_to_deg); /* 00 00 00 00 00 00 00 B4 03 40 */
    real_div(&c_rad_to_deg, &c_pi, &c_rad_to_deg);
    real_from_uint8(180, &c_deg_to_rad);
    real_div(&c_pi, &c_deg_to_rad, &c_deg_to_rad);
    real_from_uint8(200, &c_rad_to_grad); /* 00 00 00 00 00 00 00 C8 03 40 */
    real_div(&c_rad_to_grad, &c_pi, &c_rad_to_grad);
    real_from_uint8(200, &c_grad_to_rad);
    real_div(&c_pi, &c_grad_to_rad, &c_grad_to_rad);
}

void init_constants() {
    init_constants_except_stirling();
#if !REAL10_CONSTANT_ARRAYS_IN_ROM
    const char* next = stirling_texts;
    for (int k = 0; k < 12; k++) {
        char text[STIRLING_TEXT_SIZE];
        Real t;
        flash_copy_text(text, next, sizeof text);
        next += strlen(text) + 1;
        real_parse(text, &c_stirling[k]);
        flash_copy_text(text, next, sizeof text);
        next += strlen(text) + 1;
        real_parse(text, &t);
        real_div(&c_stirling[k], &t, &c_stirling[k]);
    }
#endif
}
