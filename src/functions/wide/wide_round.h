/* Internal header: correctly rounded Reals from Wide evaluations, and the working length.
 *
 * A function that wants the Real nearest its true value y writes an evaluation: a call that
 * computes v close to y in Wide arithmetic at the working length wide_bytes, within a bound
 * it proves: |v - y| <= 2^lost units of v's last significand bit at that length (weight
 * 2^(v.e - 8 wide_bytes + 1)). wide_round_correctly runs it at WIDE_BYTES and, only when
 * that v lies too close to a midpoint between two Reals for the bound to decide the
 * rounding, once more at the longest length; there the rounding is taken as it falls. A
 * part built without REAL10_ROUNDING_FALLBACK (platform/compiler.h) keeps the first. */
#ifndef REAL10_FUNCTIONS_WIDE_WIDE_ROUND_H
#define REAL10_FUNCTIONS_WIDE_WIDE_ROUND_H

#include "functions/wide/wide.h"

namespace real10 {

/* The longest length wide_round_correctly goes to: WIDE_MAX_BYTES. A test sets WIDE_BYTES
 * to see the first evaluation alone. */
extern uint8_t wide_last_bytes;

/* How often wide_round_correctly has run an evaluation again at the longest length (counts
 * up, wraps). */
extern uint16_t wide_fallbacks;

/* True when every value within 2^lost units of the last significand bit of v, at the length
 * wide_bytes, rounds to the same Real as v (to 64 bits, halfway away from zero): the bits of
 * v between the rounding bit and 2^(lost + 1) units are not all the complement of the
 * rounding bit. A conservative test: it can say false for a v up to twice as far from a
 * midpoint as the bound, never true for one within it. Zero v is decided. */
bool wide_rounding_decided(const Wide* v, uint8_t lost);

/* The evaluation of a function for wide_round_correctly: v from the arguments at args (a
 * Real, or a struct of the function's own), at the length wide_bytes. */
typedef void (*WideEvaluation)(const void* args, Wide* v);

/* x = f's value rounded once (wide_to_real: halfway away from zero, the range error beyond
 * the largest magnitude), f evaluated at WIDE_BYTES and, when wide_rounding_decided(v, lost)
 * is false, at wide_last_bytes; with lost at or above 8 WIDE_BYTES - 66, where no first v can
 * be decided, at wide_last_bytes alone. wide_bytes is as before on return. */
#if REAL10_ROUNDING_FALLBACK
void wide_round_correctly(WideEvaluation f, const void* args, uint8_t lost, Real* x);
#else
/* x = f's value at WIDE_BYTES rounded once (wide_to_real): the whole of wide_round_correctly
 * and wide_round_absolute on a part without the second evaluation. */
void wide_round_first(WideEvaluation f, const void* args, Real* x);

/* Inline there, so that the bound, which nothing reads, is not computed. */
inline void wide_round_correctly(WideEvaluation f, const void* args, uint8_t lost, Real* x) {
    (void)lost;
    wide_round_first(f, args, x);
}
#endif

/* The absolute bound 2^(bound - 8 n) at the length n = wide_bytes in units of the last
 * significand bit of v (2^(v.e - 8 n + 1)): bound - v.e - 1, from 0 to 255 (saturated). */
uint8_t wide_absolute_lost(const Wide* v, uint16_t bound);

/* wide_round_correctly for an evaluation with an absolute bound: x = f's value rounded once,
 * the error of f at the length n below 2^(bound - 8 n), so that next to a zero of f, where the
 * first length cannot decide, the last length does. A zero v is never taken as decided. */
#if REAL10_ROUNDING_FALLBACK
void wide_round_absolute(WideEvaluation f, const void* args, uint16_t bound, Real* x);
#else
inline void wide_round_absolute(WideEvaluation f, const void* args, uint16_t bound, Real* x) {
    (void)bound;
    wide_round_first(f, args, x);
}
#endif

} // namespace real10

#endif
