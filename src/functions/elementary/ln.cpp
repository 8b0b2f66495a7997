/* ln x. An argument below 1 is inverted and the result negated. x >= 1 is split into 2^n
 * times m, 1 <= m < 2; ln m comes from the odd-power series at u = (m - 1) / (m + 1) < 1/3,
 * run in x's own storage, and n ln 2 is added from c_ln2. Zero gives the negative largest
 * magnitude and a negative x gives ln |x|, both with the range error; exactly 1 (by
 * real_cmp) gives ten zero bytes. Within a few units in the last place, except just below
 * 1, where the rounding of 1/x (2^-64 at most) weighs against the small result. The series
 * takes at most 20 terms (bound: 255). With c_ln2 not filled yet the range error is set and
 * x is left unchanged. */
#include "functions/elementary.h"
#include "functions/elementary/series.h"
#include "platform/rom.h"

#include <string.h>

using namespace real10;

static const Real two_pow_15 REAL10_ROM = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x07, 0x40}};

void real_ln(Real* x) {
    if (real_unfilled(&c_ln2)) return;
    if (real_log_domain(x)) return;
    real_abs(x);

    int8_t order = real_cmp(x, &c_one);
    if (order == 0) {
        memset(x->b, 0, sizeof x->b);
        return;
    }
    bool inverted = order < 0;
    if (inverted) real_div(&c_one, x, x);

    uint16_t e = real_exponent(x);
    real_set_exponent(x, 0x8000);
    Real a, s, n;
    real_add(&c_minus_one, x, &a);
    real_add(&c_one, x, x);
    real_div(&a, x, x);

    real_copy(x, &s);
    odd_power_series(x, &s);

    real_from_uint16(e, &n);
    rom_copy(&a, &two_pow_15, sizeof a);
    real_sub(&n, &a, &n);
    real_mul(&c_ln2, &n, &n);
    real_add(&n, &s, &s);

    if (inverted) real_neg(&s);
    real_copy(&s, x);
}
