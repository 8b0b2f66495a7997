/* A polynomial in Wide precision by Horner's rule from the highest coefficient, each
 * coefficient copied from program memory as it is needed: n - 1 products and sums, each
 * truncated to 96 bits. */
#include "functions/wide/wide.h"
#include "platform/rom.h"

#include <string.h>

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
