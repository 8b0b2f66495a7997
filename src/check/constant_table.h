/* Internal header: constant_table, the bytes that init_constants leaves in the slots of
 * constant_slots, ten a slot in the list's order, in program memory (platform/rom.h). It is
 * written by tools/tables/generate.cpp from the host's init_constants, never by hand. */
#ifndef REAL10_CHECK_CONSTANT_TABLE_H
#define REAL10_CHECK_CONSTANT_TABLE_H

#include <stdint.h>

enum { CONSTANT_TABLE_BYTES = 810 }; /* 81 slots */

extern const uint8_t constant_table[CONSTANT_TABLE_BYTES];

#endif
