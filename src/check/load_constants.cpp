/* load_constants: copies the bytes that init_constants leaves in the slots from
 * constant_table, a run of constant_slots at a time. Computes nothing. */
#include "check/constant_table.h"
#include "check/constants.h"
#include "platform/rom.h"

void load_constants() {
    const uint8_t* from = constant_table;
    for (uint8_t i = 0; i < CONSTANT_SLOT_RUNS; i++) {
        ConstantSlots run;
        rom_copy(&run, &constant_slots[i], sizeof run);
        size_t n = run.count * sizeof(Real);
        rom_copy(run.first, from, n);
        from += n;
    }
}
