/* A polynomial in Wide precision by Horner's rule from the highest coefficient, each
 * coefficient copied from program memory as it is needed: n - 1 products and sums, each
 * truncated to 96 bits. With u = 2^-95 (1 + 2^-11), a step whose product carries a relative
 * error e plus its own truncation u, and is at most half of the sum, gives that sum an error
 * of at most (e + u) / 2 + u; from e = 0 at the top the errors stay below 3u. */
#include "functions/wide/wide.h"
#include "platform/rom.h"

#include <string.h>

namespace real10 {

void wide_polynomial(const Wide* c, uint8_t n, const Wide* x, Wide* r) {
    Wide acc, k;
    rom_copy(&acc, &c[n - 1], sizeof acc);
    for (uint8_t i = (uint8_t)(n - 1); i-- != 0;) {
        wide_mul(&acc, x, &acc);
        rom_copy(&k, &c[i], sizeof k);
        wide_add(&acc, &k, &acc);
    }
    memcpy(r, &acc, sizeof acc);
}

} // namespace real10
