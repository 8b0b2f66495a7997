/* Internal header: the Stirling coefficients c_stirling wherever they are kept, and the slot
 * that tells the gamma family whether the constants are in place.
 *
 * By default the coefficients are the RAM slots that init_constants fills, and
 * c_stirling_rom (the same bytes, in program memory) serves only load_constants. With
 * REAL10_CONSTANT_ARRAYS_IN_ROM (platform/compiler.h) they stay in program memory and
 * c_stirling_at copies one into the caller's scratch Real. */
#ifndef REAL10_FUNCTIONS_GAMMA_STIRLING_TABLE_H
#define REAL10_FUNCTIONS_GAMMA_STIRLING_TABLE_H

#include "functions/powers.h"
#include "number/decimal_tables.h"

namespace real10 {

/* The bytes of c_stirling as init_constants leaves them, in program memory (generated:
 * functions/gamma/stirling_table.cpp). */
extern const Real c_stirling_rom[12];

/* c_stirling[k], k in 0..11: the slot, or its copy in scratch. */
inline const Real* c_stirling_at(int k, Real* scratch) {
#if REAL10_CONSTANT_ARRAYS_IN_ROM
    return rom_real(&c_stirling_rom[k], scratch);
#else
    (void)scratch;
    return &c_stirling[k];
#endif
}

/* The slot whose ten zero bytes stop the gamma family (range error, argument unchanged): the
 * last one init_constants fills among those it reads, c_stirling[11], or with the
 * coefficients in program memory c_half_ln_two_pi. */
inline const Real* gamma_guard() {
#if REAL10_CONSTANT_ARRAYS_IN_ROM
    return &c_half_ln_two_pi;
#else
    return &c_stirling[11];
#endif
}

} // namespace real10

#endif
