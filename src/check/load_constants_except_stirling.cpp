/* load_constants_except_stirling: copies the bytes that init_constants leaves in the slots of
 * constant_slots from the start of constant_table, a run at a time. Computes nothing, so that
 * a program that loads the table links none of the arithmetic that builds it. The list lives
 * here rather than beside the slots, so that constcheck, which computes them, does not carry
 * it. */
#include "check/constant_table.h"
#include "check/constants.h"
#include "platform/rom.h"

using namespace real10;

const ConstantSlots constant_slots[CONSTANT_SLOT_RUNS] REAL10_ROM = {
    {c_pow10, 29},
    {c_round, 21},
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
    const uint8_t* from = constant_table;
    for (uint8_t i = 0; i < CONSTANT_SLOT_RUNS; i++) {
        ConstantSlots run;
        rom_copy(&run, &constant_slots[i], sizeof run);
        size_t n = run.count * sizeof(Real);
        rom_copy(run.first, from, n);
        from += n;
    }
}
