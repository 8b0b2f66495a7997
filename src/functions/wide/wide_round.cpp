/* Ziv's strategy for a correctly rounded Real: evaluate at the fast length, test whether the
 * evaluation's proven bound decides the rounding, and only when it does not evaluate again
 * at the longest length. The test looks at the bits of v below its 64: the rounding bit r,
 * then the bits down to 2^(lost + 1) units. When they are all the complement of r, v is
 * within 2^(lost + 1) units of the midpoint 2^(8n - 65) units (n = wide_bytes) and the bound
 * does not decide; otherwise every value within 2^lost units of v lies on v's side of it. */
#include "functions/wide/wide_round.h"

namespace real10 {

uint8_t wide_last_bytes = WIDE_MAX_BYTES;
uint16_t wide_fallbacks;

/* Bit i of the significand of v at the length wide_bytes, bit 0 its last. */
static uint8_t significand_bit(const Wide* v, uint16_t i) {
    uint16_t j = (uint16_t)(i + 8 * (WIDE_MAX_BYTES - wide_bytes));
    return (uint8_t)(v->m[j / 8] >> (j % 8) & 1);
}

bool wide_rounding_decided(const Wide* v, uint8_t lost) {
    if (wide_is_zero(v)) return true;
    uint16_t round = (uint16_t)(8 * wide_bytes - 65);
    uint8_t r = significand_bit(v, round);
    for (uint16_t i = (uint16_t)(round - 1); i > lost; i--)
        if (significand_bit(v, i) == r) return true;
    return false;
}

void wide_round_correctly(WideEvaluation f, const void* args, uint8_t lost, Real* x) {
    uint8_t saved = wide_bytes;
    Wide v;
    wide_bytes = WIDE_BYTES;
    f(args, &v);
    if (!wide_rounding_decided(&v, lost) && wide_last_bytes > WIDE_BYTES) {
        wide_fallbacks++;
        wide_bytes = wide_last_bytes;
        f(args, &v);
    }
    wide_bytes = saved;
    wide_to_real(&v, x);
}

} // namespace real10
