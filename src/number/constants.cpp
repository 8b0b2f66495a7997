/* Working constants and decimal tables, built at start with the library's own arithmetic.
 *
 * c_pow10 is symmetric about entry 14 (1): entry 14 + j is the square of entry 13 + j, and
 * entry 14 - j the reciprocal of entry 14 + j, so no negative power is a product of negative
 * powers. c_round[k] = c_tenth * c_round[k - 1], carrying the rounding down the table. With
 * the tables in program memory (REAL10_CONSTANT_ARRAYS_IN_ROM) only the slots in RAM are
 * made, c_tenth, c_one and c_ten among them, by the same steps. */
#include "number/real.h"

#include <string.h>

#if REAL10_CONSTANT_ARRAYS_IN_ROM
Real c_pow10_middle[3];
#else
Real c_pow10[29];
Real c_round[21];
#endif
Real c_minus_one;
Real c_two;
Real c_three_quarters;

/* Fraction 0, exponent e, sign clear. */
static void set_power_of_two(Real* x, uint16_t e) {
    memset(x, 0, sizeof *x);
    real_set_exponent(x, e);
}

void init_working_constants() {
    set_power_of_two(&c_one, 0x8000); /* 00 00 00 00 00 00 00 00 00 40 */
    set_power_of_two(&c_minus_one, 0x8000);
    real_neg(&c_minus_one); /* 00 00 00 00 00 00 00 00 00 C0 */
#if !REAL10_CONSTANT_ARRAYS_IN_ROM
    set_power_of_two(&c_round[0], 0x7FFF); /* 00 00 00 00 00 00 00 80 FF 3F */
#endif
    set_power_of_two(&c_two, 0x8001); /* 00 00 00 00 00 00 00 80 00 40 */
    real_from_uint8(10, &c_ten);      /* 00 00 00 00 00 00 00 A0 01 40 */
    real_from_uint8(3, &c_three_quarters);
    real_halve(&c_three_quarters);
    real_halve(&c_three_quarters);      /* 00 00 00 00 00 00 00 C0 FF 3F */
    real_div(&c_one, &c_ten, &c_tenth); /* CD CC CC CC CC CC CC 4C FE 3F */
#if !REAL10_CONSTANT_ARRAYS_IN_ROM
    for (int k = 16; k <= 28; k++) {
        real_mul(&c_pow10[k - 1], &c_pow10[k - 1], &c_pow10[k]);
        real_div(&c_one, &c_pow10[k], &c_pow10[28 - k]);
    }

    for (int k = 1; k <= 20; k++) real_mul(&c_tenth, &c_round[k - 1], &c_round[k]);
#endif
}
