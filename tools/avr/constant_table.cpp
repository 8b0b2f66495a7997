/* Constant-table firmware of the avr workflow: on the chip, init_constants must leave in the
 * slots of constant_slots and in c_stirling the bytes of the tables that load_constants copies
 * (made from the host's init_constants; c_pow10_rom, c_round_rom and c_stirling_rom are also
 * those that a build with REAL10_CONSTANT_ARRAYS_IN_ROM reads in place), and load_constants
 * must bring them back over garbage. With the tables in program memory the slots are those
 * that remain in RAM. Neither may
 * change a byte of the static data outside the slots: a sum over .data and .bss less the
 * slots, taken before and after each, stays the same (the part's RAM has no room for a copy).
 * Prints "OK", or a line for each slot and each sum that differs. The marks on GPIOR0 time
 * init_constants (1 to 2) and load_constants (3 to 4). */
#include <avr/io.h>
#include <stdio.h>
#include <string.h>

#include "check/constant_table.h"
#include "check/constants.h"
#include "functions/gamma/stirling_table.h"
#include "number/decimal_tables.h"

using namespace real10;

extern uint8_t __data_start[];
extern uint8_t __bss_end[];

#if REAL10_CONSTANT_ARRAYS_IN_ROM
enum { RUNS = CONSTANT_SLOT_RUNS };
#else
enum { RUNS = CONSTANT_SLOT_RUNS + 1 };
#endif

/* Run i: constant_slots[i], and c_stirling after them. */
static ConstantSlots run_at(uint8_t i) {
    ConstantSlots run;
#if !REAL10_CONSTANT_ARRAYS_IN_ROM
    run.first = c_stirling;
    run.count = 12;
    if (i == CONSTANT_SLOT_RUNS) return run;
#endif
    rom_copy(&run, &constant_slots[i], sizeof run);
    return run;
}

/* Where in program memory the bytes of run i start, the runs of the single slots following
 * one another in constant_table. */
static const uint8_t* table_at(uint8_t i) {
#if REAL10_CONSTANT_ARRAYS_IN_ROM
    if (i == 0) return c_pow10_rom[13].b;
#else
    if (i == 0) return c_pow10_rom[0].b;
    if (i == 1) return c_round_rom[0].b;
    if (i == CONSTANT_SLOT_RUNS) return c_stirling_rom[0].b;
#endif
    const uint8_t* from = constant_table;
    for (uint8_t j = CONSTANT_TABLE_FIRST_RUN; j < i; j++) from += run_at(j).count * sizeof(Real);
    return from;
}

static bool listed(const uint8_t* p) {
    for (uint8_t i = 0; i < RUNS; i++) {
        ConstantSlots run = run_at(i);
        const uint8_t* first = run.first[0].b;
        if (p >= first && p < first + run.count * sizeof(Real)) return true;
    }
    return false;
}

/* A position-weighted sum of the static data outside the slots. */
static uint16_t outside_sum() {
    uint16_t sum = 0;
    uint16_t weight = 1;
    for (const uint8_t* p = __data_start; p < __bss_end; p++, weight++)
        if (!listed(p)) sum += (uint16_t)(*p * weight) ^ weight;
    return sum;
}

/* The number of slots whose bytes differ from the table's, each named on a line. */
static uint8_t slots_unlike_table(const char* after) {
    uint8_t unlike = 0;
    for (uint8_t i = 0; i < RUNS; i++) {
        ConstantSlots run = run_at(i);
        const uint8_t* table = table_at(i);
        for (uint8_t k = 0; k < run.count; k++, table += sizeof(Real)) {
            const uint8_t* slot = run.first[k].b;
            for (uint8_t j = 0; j < sizeof(Real); j++) {
                if (slot[j] == rom_byte(table + j)) continue;
                printf(
                    "after %s: run %u (c_stirling is the last) entry %u differs from the table\n",
                    after, i, k);
                unlike++;
                break;
            }
        }
    }
    return unlike;
}

static uint8_t same_sum(uint16_t before, const char* what) {
    if (outside_sum() == before) return 0;
    printf("%s changed static data outside the slots\n", what);
    return 1;
}

int main() {
    uint8_t faults = 0;
    g_error = 0;
    uint16_t sum = outside_sum();
    GPIOR0 = 1;
    init_constants();
    GPIOR0 = 2;
    faults += same_sum(sum, "init_constants");
    faults += slots_unlike_table("init_constants");

    for (uint8_t i = 0; i < RUNS; i++) {
        ConstantSlots run = run_at(i);
        memset(run.first, 0xA5, run.count * sizeof(Real));
    }
    sum = outside_sum();
    GPIOR0 = 3;
    load_constants();
    GPIOR0 = 4;
    faults += same_sum(sum, "load_constants");
    faults += slots_unlike_table("load_constants");
    if (g_error != 0) {
        printf("g_error %u\n", g_error);
        faults++;
    }
    if (faults == 0) printf("OK\n");
    return 0;
}
