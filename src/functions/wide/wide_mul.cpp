/* Wide multiplication: the schoolbook product of the two 96-bit significands in 24 bytes,
 * one row of byte products per byte of a, normalized and truncated to 96 bits. The byte
 * products below byte 9 of the product (i + j < 9, 45 of 144) are left out: together they
 * stay below 2^84 of a product of at least 2^190, 2^-106 of it, and the truncation to 96 bits
 * takes less than 2^-95 of it more; both only lower the magnitude. */
#include "functions/wide/wide.h"

#include <string.h>

namespace real10 {

void wide_mul(const Wide* a, const Wide* b, Wide* r) {
    if (wide_is_zero(a) || wide_is_zero(b)) {
        wide_zero(r);
        return;
    }
    uint8_t p[2 * WIDE_BYTES] = {0};
    for (uint8_t i = 0; i < WIDE_BYTES; i++) {
        uint8_t k = a->m[i];
        if (k == 0) continue;
        uint16_t carry = 0;
        for (uint8_t j = i < 9 ? (uint8_t)(9 - i) : 0; j < WIDE_BYTES; j++)
            carry = mant_row_step(p + i + j, k, b->m[j], carry);
        p[i + WIDE_BYTES] = (uint8_t)carry;
    }
    wide_normalize(p, sizeof p, a->e + b->e + 1, (uint8_t)(a->sign ^ b->sign), r);
}

} // namespace real10
