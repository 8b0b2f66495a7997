/* Internal header: the entries of c_pow10 and c_round wherever they are kept, and rom_real,
 * the one reader of a Real in program memory.
 *
 * By default the entries are the RAM slots that init_working_constants fills, and
 * c_pow10_rom and c_round_rom (the same bytes, in program memory) serve only load_constants.
 * With REAL10_CONSTANT_ARRAYS_IN_ROM (platform/compiler.h) the tables stay in program memory
 * and c_pow10_at and c_round_at copy an entry into the caller's scratch Real. Either way the
 * caller reads the entry through the pointer returned, and only until it next uses scratch. */
#ifndef REAL10_NUMBER_DECIMAL_TABLES_H
#define REAL10_NUMBER_DECIMAL_TABLES_H

#include "number/real.h"
#include "platform/rom.h"

namespace real10 {

/* The bytes of c_pow10 and c_round as init_working_constants leaves them, in program memory
 * (generated: number/decimal_tables.cpp). */
extern const Real c_pow10_rom[29];
extern const Real c_round_rom[21];

/* Copies the Real at entry, in program memory, into scratch and returns scratch. */
inline const Real* rom_real(const Real* entry, Real* scratch) {
    rom_copy(scratch, entry, sizeof *scratch);
    return scratch;
}

/* c_pow10[k], k in 0..28: the slot, or its copy in scratch. */
inline const Real* c_pow10_at(int k, Real* scratch) {
#if REAL10_CONSTANT_ARRAYS_IN_ROM
    return rom_real(&c_pow10_rom[k], scratch);
#else
    (void)scratch;
    return &c_pow10[k];
#endif
}

/* c_round[k], k in 0..20: the slot, or its copy in scratch. */
inline const Real* c_round_at(int k, Real* scratch) {
#if REAL10_CONSTANT_ARRAYS_IN_ROM
    return rom_real(&c_round_rom[k], scratch);
#else
    (void)scratch;
    return &c_round[k];
#endif
}

/* The slot whose ten zero bytes tell real_parse that the power table is not filled yet: the
 * last entry init_working_constants fills, c_pow10[0], or with the table in program memory
 * c_tenth, the last of the entries kept in RAM. */
inline Real* pow10_guard() {
#if REAL10_CONSTANT_ARRAYS_IN_ROM
    return &c_tenth;
#else
    return &c_pow10[0];
#endif
}

} // namespace real10

#endif
