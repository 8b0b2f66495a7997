/* Wide multiplication: the schoolbook product of the two 8n-bit significands in 2n bytes, one
 * row of byte products per byte of a, normalized and truncated to 8n bits. The byte products
 * below byte n - 3 of the product (i + j < n - 3) are left out: at most s + 1 of them at byte
 * s, each below 2^16, together below (n - 3) 2^(8n-16) of a product of at least 2^(16n-2),
 * (n - 3) 2^-(8n+14) of it (2^-106 at twelve bytes, where 45 of the 144 are left out), and the
 * truncation to 8n bits takes less than 2^-(8n-1) of it more; both only lower the magnitude. */
#include "functions/wide/wide.h"
#include "functions/wide/wide_rows.h"

namespace real10 {

void wide_mul(const Wide* a, const Wide* b, Wide* r) {
    if (wide_is_zero(a) || wide_is_zero(b)) {
        wide_zero(r);
        return;
    }
    uint8_t n = wide_bytes;
    const uint8_t* am = a->m + (WIDE_MAX_BYTES - n);
    const uint8_t* bm = b->m + (WIDE_MAX_BYTES - n);
    uint8_t p[WIDE_MAX_BYTES + 3]; /* the product's bytes from byte n - 3 up */
    wide_product_rows(p, am, bm, n);
    wide_normalize(p, (uint8_t)(n + 3), a->e + b->e + 1, (uint8_t)(a->sign ^ b->sign), r);
}

} // namespace real10
