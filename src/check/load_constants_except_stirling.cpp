/* load_constants_except_stirling: copies the bytes that init_constants leaves in the slots of
 * constant_slots: c_pow10 and c_round from c_pow10_rom and c_round_rom (or c_pow10_middle
 * from the middle of c_pow10_rom), then the single slots from constant_table, a run at a
 * time. Computes nothing, so that a program that loads the tables links none of the
 * arithmetic that builds them. The list lives here rather than beside the slots, so that
 * constcheck, which computes them, does not carry it. */
#include "check/constant_table.h"
#include "check/constants.h"
#include "number/decimal_tables.h"

using namespace real10;

const ConstantSlots constant_slots[CONSTANT_SLOT_RUNS] REAL10_ROM = {
#if REAL10_CONSTANT_ARRAYS_IN_ROM
    {c_pow10_middle, 3},
#else
    {c_pow10, 29},
    {c_round, 21},
#endif
    {&c_minus_one, 1},
    {&c_two, 1},
    {&c_three_quarters, 1},
    {&c_ln2, 1},
    {&c_inv_ln2, 1},
    {&c_ln10, 1},
    {&c_inv_ln10, 1},
    {&c_log2, 1},
    {&c_exp_max, 1},
    {&c_exp_min, 1},
    {&c_e, 1},
    {&g_x, 1},
    {&c_pi, 1},
    {&c_two_pi, 1},
    {&c_half_ln_two_pi, 1},
    {&c_rad_to_deg, 1},
    {&c_deg_to_rad, 1},
    {&c_rad_to_grad, 1},
    {&c_grad_to_rad, 1},
};

void load_constants_except_stirling() {
#if REAL10_CONSTANT_ARRAYS_IN_ROM
    rom_copy(c_pow10_middle, &c_pow10_rom[13], sizeof c_pow10_middle);
#else
    rom_copy(c_pow10, c_pow10_rom, sizeof c_pow10);
    rom_copy(c_round, c_round_rom, sizeof c_round);
#endif
    const uint8_t* from = constant_table;
    for (uint8_t i = CONSTANT_TABLE_FIRST_RUN; i < CONSTANT_SLOT_RUNS; i++) {
        ConstantSlots run;
        rom_copy(&run, &constant_slots[i], sizeof run);
        size_t n = run.count * sizeof(Real);
        rom_copy(run.first, from, n);
        from += n;
    }
}
