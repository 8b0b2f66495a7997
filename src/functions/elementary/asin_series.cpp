/* g_x = arcsin g_x, by the power series y + y^3/6 + 3y^5/40 + ..., each term the one before
 * times y^2 (2n + 1)^2 / ((2n + 2)(2n + 3)), run with the term in g_x. |x| above 0.75 is
 * reflected: the series runs on y = sqrt(1 - x^2) and the result is pi/2 minus it. |x| >= 1
 * gives pi/2 with the sign of x, with the range error above 1; pi/2 is c_pi halved. Zero
 * is left unchanged. At most 68 terms (at 0.75; bound: 255); a few units in the last place,
 * plus about 1 / sqrt(1 - x^2) when reflected, from the rounding of 1 - x^2. With
 * c_three_quarters not filled yet, or c_pi for |x| above 0.75, the range error is set and
 * g_x is left unchanged; below that c_pi is not read, so init_constants can make pi from
 * arcsin 0.5. */
#include "functions/elementary.h"
#include "functions/elementary/series.h"
#include "number/error.h"

using namespace real10;

static void half_pi(Real* x) {
    real_copy(&c_pi, x);
    real_halve(x);
}

/* True, with the range error set, when a constant that arcsin g_x reads is not filled yet. */
static bool slots_missing() {
    if (real_unfilled(&c_three_quarters)) return true;
    Real a;
    real_copy(&g_x, &a);
    real_abs(&a);
    return real_cmp(&a, &c_three_quarters) > 0 && real_unfilled(&c_pi);
}

void real_asin() {
    if (slots_missing()) return;
    if (real_is_zero(&g_x)) return;
    uint8_t negative = real_sign(&g_x);
    real_abs(&g_x);

    int8_t order = real_cmp(&g_x, &c_one);
    if (order >= 0) {
        if (order > 0) real_set_error(REAL_REASON_DOMAIN);
        half_pi(&g_x);
        if (negative) real_neg(&g_x);
        return;
    }

    bool reflected = real_cmp(&g_x, &c_three_quarters) > 0;
    if (reflected) {
        real_mul(&g_x, &g_x, &g_x);
        real_sub(&c_one, &g_x, &g_x);
        real_sqrt();
    }

    Real y2, s, d;
    real_mul(&g_x, &g_x, &y2);
    real_copy(&g_x, &s);
    series_one(&d);
    uint8_t terms = 0;
    do {
        real_mul(&y2, &g_x, &g_x);
        real_mul(&d, &g_x, &g_x);
        real_mul(&d, &g_x, &g_x);
        real_add(&c_one, &d, &d);
        real_div(&g_x, &d, &g_x);
        real_add(&c_one, &d, &d);
        real_div(&g_x, &d, &g_x);
        real_add(&g_x, &s, &s);
    } while (!series_done(&s, &g_x, &terms));

    if (reflected) {
        Real h;
        half_pi(&h);
        real_neg(&s);
        real_add(&s, &h, &s);
    }
    if (negative) real_neg(&s);
    real_copy(&s, &g_x);
}
