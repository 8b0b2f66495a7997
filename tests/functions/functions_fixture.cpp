/*
 * Builds the constants by calling the library itself, so order matters: ln 2 precedes its
 * reciprocal, and g_x carries asin(0.5) = pi/6 through tripling to pi/2, which is copied and
 * doubled.
 */
#include "functions_fixture.h"

void build_function_constants() {
    load_working_constants();
    real_ln2();
    real_div(&c_one, &c_ln2, &c_inv_ln2);
    c_exp_max = R("FF FF FF FF FF FF FF FF FF 7F");
    real_ln(&c_exp_max);
    c_exp_min = R("00 00 00 00 00 00 00 80 00 00");
    real_ln(&c_exp_min);

    g_x = round_entry(0);
    real_asin();
    Real three;
    real_from_uint8(3, &three);
    real_mul(&three, &g_x, &g_x);
    real_copy(&g_x, &c_pi);
    real_double(&c_pi);
    g_error = 0;
}
