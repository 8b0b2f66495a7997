/* load_constants: the slots of constant_slots from their tables, then c_stirling from
 * c_stirling_rom (with the tables in program memory there is no c_stirling to fill). */
#include "check/constants.h"
#include "functions/gamma/stirling_table.h"

using namespace real10;

void load_constants() {
    load_constants_except_stirling();
#if !REAL10_CONSTANT_ARRAYS_IN_ROM
    rom_copy(c_stirling, c_stirling_rom, sizeof c_stirling);
#endif
}
