/*
 * Runs each function on a copy; run_sqrt and run_asin overwrite g_x.
 */
#include "support/function_calls.h"

Real run_ln(Real x) {
    real_ln(&x);
    return x;
}

Real run_exp(Real x) {
    real_exp(&x);
    return x;
}

Real run_sqrt(Real x) {
    g_x = x;
    real_sqrt();
    return g_x;
}

Real run_asin(Real x) {
    g_x = x;
    real_asin();
    return g_x;
}
