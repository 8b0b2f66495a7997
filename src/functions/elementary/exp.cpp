/* e^x. x is reduced to r = x - k ln 2 with k = trunc(x / ln 2), |r| < ln 2; the Taylor
 * series of e^r (at most 20 terms; bound: 255) is scaled by 2^k, written straight into an exponent
 * field. Zero gives exactly 1; above c_exp_max the largest magnitude with the range error;
 * below c_exp_min ten zero bytes, silently. Bounds compared with real_cmp, so an argument
 * equal to a bound is computed. A few units in the last place plus about 2 |k|, from the
 * rounding of k ln 2 and the error of c_ln2. With c_exp_min not filled yet (it is made
 * after the other slots read here) the range error is set and x is left unchanged. */
#include "functions/elementary.h"
#include "functions/elementary/series.h"
#include "number/error.h"

#include <string.h>

using namespace real10;

void real_exp(Real* x) {
    if (real_unfilled(&c_exp_min)) return;
    if (real_is_zero(x)) {
        series_one(x);
        return;
    }
    if (real_cmp(x, &c_exp_max) > 0) {
        real_set_error(REAL_REASON_OVERFLOW);
        real_set_max(x);
        return;
    }
    if (real_cmp(x, &c_exp_min) < 0) {
        memset(x->b, 0, sizeof x->b);
        return;
    }

    Real K;
    real_mul(&c_inv_ln2, x, &K);
    int16_t k = real_to_int16(&K);
    real_from_int16(k, &K);
    real_mul(&c_ln2, &K, &K);
    real_sub(x, &K, x);

    Real p, s, j;
    series_one(&p);
    series_one(&s);
    memset(j.b, 0, sizeof j.b);
    uint8_t terms = 0;
    do {
        real_mul(x, &p, &p);
        real_add(&c_one, &j, &j);
        real_div(&p, &j, &p);
        real_add(&p, &s, &s);
    } while (!series_done(&s, &p, &terms));

    memset(K.b, 0, sizeof K.b);
    real_set_exponent(&K, (uint16_t)(k + 0x8000));
    real_mul(&K, &s, x);
}
