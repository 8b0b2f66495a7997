/* Internal header: constant_table, the bytes that init_constants leaves in the single slots of
 * constant_slots (those from CONSTANT_TABLE_FIRST_RUN on), ten a slot in that order, in
 * program memory (platform/rom.h). Those of c_pow10 and c_round are c_pow10_rom and
 * c_round_rom (number/decimal_tables.h), those of c_stirling c_stirling_rom
 * (functions/gamma/stirling_table.h), which the library reads in place when the tables stay
 * in program memory. All are written by tools/tables/generate.cpp from the host's
 * init_constants, never by hand. */
#ifndef REAL10_CHECK_CONSTANT_TABLE_H
#define REAL10_CHECK_CONSTANT_TABLE_H

#include <stdint.h>

namespace real10 {

enum {
    CONSTANT_TABLE_BYTES = 190, /* 19 slots */
};

extern const uint8_t constant_table[CONSTANT_TABLE_BYTES];

} // namespace real10

#endif
