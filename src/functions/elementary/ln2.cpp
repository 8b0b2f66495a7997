/* ln 2 = ln((1 + u) / (1 - u)) at u = 1/3, by the odd-power series with the running power
 * kept in c_ln2 itself. 20 terms; the result, AB 79 CF D1 F7 17 72 B1 FF 3F, lies one unit in
 * the last place below the correctly rounded ln 2 (bound: 255 terms). With c_two not filled
 * yet the range error is set and c_ln2 is left unchanged. */
#include "functions/elementary.h"
#include "functions/elementary/series.h"

using namespace real10;

void real_ln2() {
    if (real_unfilled(&c_two)) return;
    Real s;
    real_from_uint8(3, &c_ln2);
    real_div(&c_one, &c_ln2, &c_ln2);

    real_copy(&c_ln2, &s);
    odd_power_series(&c_ln2, &s);

    real_copy(&s, &c_ln2);
}
