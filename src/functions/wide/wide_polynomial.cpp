/* A polynomial in Wide precision by Horner's rule from the highest coefficient, each
 * coefficient loaded from program memory as it is needed: n - 1 products and sums, each
 * truncated to 8n bits. With u = 2^-(8n-1) (1 + 2^-10) (wide_mul's bound), a step whose
 * product carries a relative error e plus its own truncation u, and is at most half of the
 * sum, gives that sum an error of at most (e + u) / 2 + u; from e = 0 at the top the errors
 * stay below 3u. */
#include "functions/wide/wide.h"
#include "platform/compiler.h"

namespace real10 {

/* acc += the entry c, loaded in a frame of its own. */
static REAL10_NOINLINE void add_entry(const WideRom* c, Wide* acc) {
    Wide k;
    wide_from_rom(c, &k);
    wide_add(acc, &k, acc);
}

void wide_polynomial(const WideRom* c, uint8_t n, const Wide* x, Wide* r) {
    wide_from_rom(&c[n - 1], r);
    for (uint8_t i = (uint8_t)(n - 1); i-- != 0;) {
        wide_mul(r, x, r);
        add_entry(&c[i], r);
    }
}

} // namespace real10
