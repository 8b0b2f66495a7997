/* Wide multiplication: the schoolbook product of the two 8n-bit significands in 2n bytes, one
 * row of byte products per byte of a, normalized and truncated to 8n bits. The byte products
 * below byte n - 3 of the product (i + j < n - 3) are left out: at most s + 1 of them at byte
 * s, each below 2^16, together below (n - 3) 2^(8n-16) of a product of at least 2^(16n-2),
 * (n - 3) 2^-(8n+14) of it (2^-106 at twelve bytes, where 45 of the 144 are left out), and the
 * truncation to 8n bits takes less than 2^-(8n-1) of it more; both only lower the magnitude. */
#include "functions/wide/wide.h"

#include <string.h>

namespace real10 {

void wide_mul(const Wide* a, const Wide* b, Wide* r) {
    if (wide_is_zero(a) || wide_is_zero(b)) {
        wide_zero(r);
        return;
    }
    uint8_t n = wide_bytes;
    uint8_t skip = (uint8_t)(n - 3);
    const uint8_t* am = a->m + (WIDE_MAX_BYTES - n);
    const uint8_t* bm = b->m + (WIDE_MAX_BYTES - n);
    uint8_t p[WIDE_MAX_BYTES + 3]; /* the product's bytes from byte n - 3 up */
#if REAL10_AVR_ASM
    wide_avr_product(p, am, bm, n, skip);
#else
    memset(p, 0, n + 3);
    for (uint8_t i = 0; i < n; i++) {
        uint8_t k = am[i];
        if (k == 0) continue;
        uint8_t j = i < skip ? (uint8_t)(skip - i) : 0;
        uint8_t* row = p + (i + j - skip);
        uint16_t carry = 0;
        for (; j < n; j++) carry = mant_row_step(row++, k, bm[j], carry);
        *row = (uint8_t)carry;
    }
#endif
    wide_normalize(p, (uint8_t)(n + 3), a->e + b->e + 1, (uint8_t)(a->sign ^ b->sign), r);
}

} // namespace real10
