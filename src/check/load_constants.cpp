/* load_constants: the slots of constant_slots from the table, then c_stirling from its last
 * bytes. */
#include "check/constant_table.h"
#include "check/constants.h"
#include "platform/rom.h"

using namespace real10;

void load_constants() {
    load_constants_except_stirling();
    rom_copy(c_stirling, constant_table + CONSTANT_STIRLING_OFFSET, sizeof c_stirling);
}
