/* The slots that only the constant table has (e, 2 pi, the angle factors), and the list of
 * every slot that init_constants writes, which load_constants and the table's generator
 * follow. Apart from init_constants, so that a firmware that loads the table links none of
 * the arithmetic that computes it. */
#include "check/constants.h"

#include "platform/rom.h"

Real c_e;
Real c_two_pi;
Real c_rad_to_deg;
Real c_deg_to_rad;
Real c_rad_to_grad;
Real c_grad_to_rad;

const ConstantSlots constant_slots[CONSTANT_SLOT_RUNS] REAL10_ROM = {
    {c_pow10, 29},       {c_round, 21},        {&c_minus_one, 1},      {&c_two, 1},
    {&c_three_quarters, 1}, {&c_ln2, 1},       {&c_inv_ln2, 1},        {&c_ln10, 1},
    {&c_inv_ln10, 1},    {&c_log2, 1},         {&c_exp_max, 1},        {&c_exp_min, 1},
    {&c_e, 1},           {&g_x, 1},            {&c_pi, 1},             {&c_two_pi, 1},
    {&c_half_ln_two_pi, 1}, {&c_rad_to_deg, 1}, {&c_deg_to_rad, 1},    {&c_rad_to_grad, 1},
    {&c_grad_to_rad, 1}, {c_stirling, 12},
};
