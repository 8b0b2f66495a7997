/* Internal header: constant_table, the bytes that init_constants leaves in the slots of
 * constant_slots and then in c_stirling, ten a slot in that order, in program memory
 * (platform/rom.h). It is written by tools/tables/generate.cpp from the host's
 * init_constants, never by hand. */
#ifndef REAL10_CHECK_CONSTANT_TABLE_H
#define REAL10_CHECK_CONSTANT_TABLE_H

#include <stdint.h>

namespace real10 {

enum {
    CONSTANT_TABLE_BYTES = 810,     /* 81 slots */
    CONSTANT_STIRLING_OFFSET = 690, /* where c_stirling's 120 bytes start */
};

extern const uint8_t constant_table[CONSTANT_TABLE_BYTES];

} // namespace real10

#endif
