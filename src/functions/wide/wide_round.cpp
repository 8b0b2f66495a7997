/* Ziv's strategy for a correctly rounded Real: evaluate at the fast length, test whether the
 * evaluation's proven bound decides the rounding, and only when it does not evaluate again
 * at the longest length. One driver serves both kinds of bound: relative (lost units of the
 * last bit) and absolute (2^(bound - N), turned into units of the last bit of each v). The
 * test looks at the bits of v below its 64: the rounding bit r, then the bits down to
 * 2^(lost + 1) units. When they are all the complement of r, v is
 * within 2^(lost + 1) units of the midpoint 2^(8n - 65) units (n = wide_bytes) and the bound
 * does not decide; otherwise every value within 2^lost units of v lies on v's side of it.
 * Without REAL10_ROUNDING_FALLBACK (platform/compiler.h: small AVR parts) the first
 * evaluation is rounded as it is. */
#include "functions/wide/wide_round.h"
#include "platform/compiler.h"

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

uint8_t wide_absolute_lost(const Wide* v, uint16_t bound) {
    int32_t lost = (int32_t)bound - v->e - 1; /* 2^(bound - N) over 2^(v.e + 1 - N) */
    if (lost < 0) return 0;
    return lost > 255 ? 255 : (uint8_t)lost;
}

#if REAL10_ROUNDING_FALLBACK
/* The rounding test of a relative bound: lost units of the last bit whatever v. */
static bool decided_relative(const Wide* v, uint16_t lost) {
    return wide_rounding_decided(v, (uint8_t)lost);
}

/* The rounding test of an absolute bound: a zero v may stand for a tiny nonzero value. */
static bool decided_absolute(const Wide* v, uint16_t bound) {
    return !wide_is_zero(v) && wide_rounding_decided(v, wide_absolute_lost(v, bound));
}

/* The driver: f at WIDE_BYTES, and again at wide_last_bytes unless decided says the bound
 * decides the rounding of that first v; straight at wide_last_bytes when the caller knows the
 * first length cannot decide (hopeless). */
static void round_once(WideEvaluation f, const void* args, uint16_t bound,
                       bool (*decided)(const Wide* v, uint16_t bound), bool hopeless, Real* x) {
    uint8_t saved = wide_bytes;
    Wide v;
    wide_bytes = WIDE_BYTES;
    if (hopeless && wide_last_bytes > WIDE_BYTES) {
        wide_fallbacks++;
        wide_bytes = wide_last_bytes;
    }
    f(args, &v);
    if (wide_bytes == WIDE_BYTES && !decided(&v, bound) && wide_last_bytes > WIDE_BYTES) {
        wide_fallbacks++;
        wide_bytes = wide_last_bytes;
        f(args, &v);
    }
    wide_bytes = saved;
    wide_to_real(&v, x);
}

/* At WIDE_BYTES no bit lies between the rounding bit and 2^(lost + 1) units from this lost
 * on: wide_rounding_decided cannot say true. */
enum { FIRST_HOPELESS = 8 * WIDE_BYTES - 66 };

void wide_round_correctly(WideEvaluation f, const void* args, uint8_t lost, Real* x) {
    round_once(f, args, lost, decided_relative, lost >= FIRST_HOPELESS, x);
}

void wide_round_absolute(WideEvaluation f, const void* args, uint16_t bound, Real* x) {
    round_once(f, args, bound, decided_absolute, false, x);
}
#else /* a small part: the first evaluation, rounded once */
void wide_round_first(WideEvaluation f, const void* args, Real* x) {
    Wide first;
    f(args, &first);
    wide_to_real(&first, x);
}
#endif

} // namespace real10
