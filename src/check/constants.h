/* The library's constant table: built at start with the library's own arithmetic
 * (init_constants), or copied from program memory (load_constants). */
#ifndef REAL10_CHECK_CONSTANTS_H
#define REAL10_CHECK_CONSTANTS_H

#include "functions/elementary.h"
#include "functions/powers.h"
#include "text/decimal.h"

#ifdef __cplusplus
extern "C" {
#endif

extern Real c_e;           /* e */
extern Real c_two_pi;      /* 2 pi */
extern Real c_rad_to_deg;  /* 180 / pi */
extern Real c_deg_to_rad;  /* pi / 180 */
extern Real c_rad_to_grad; /* 200 / pi */
extern Real c_grad_to_rad; /* pi / 200 */

/* Fills every constant slot once: the working constants first, then the derived ones in
 * dependency order. Leaves g_x holding pi/2. */
void init_constants(void);

/* With REAL10_CONSTANT_ARRAYS_IN_ROM (platform/compiler.h), a firmware option, c_pow10,
 * c_round and c_stirling are not slots in RAM and their names do not exist (number/real.h,
 * functions/powers.h): the library reads their entries, the same bytes, from program memory.
 * init_constants and load_constants then fill the slots that remain, c_pow10_middle (c_tenth,
 * c_one, c_ten) among them, and init_constants_except_stirling and
 * load_constants_except_stirling are the same as they. */

/* Fills every constant slot as init_constants does, in the same order and to the same bytes,
 * except the twelve c_stirling slots, which keep what they held (ten zero bytes at start, so
 * that gamma, lngamma, x! and nCr, nPr find them unfilled and give the range error). For
 * firmware without those functions: it links neither the Stirling texts nor their parsing.
 * Leaves g_x holding pi/2; the last slot it fills is c_grad_to_rad. */
void init_constants_except_stirling(void);

/* count slots from first, one run of the list below. */
typedef struct ConstantSlots {
    Real* first;
    uint8_t count;
} ConstantSlots;

/* CONSTANT_TABLE_FIRST_RUN: the first run of the list below whose bytes are in the constant
 * table (check/constant_table.h); those of the runs before it are entries of c_pow10_rom and
 * c_round_rom (number/decimal_tables.h). */
#if REAL10_CONSTANT_ARRAYS_IN_ROM
enum { CONSTANT_SLOT_RUNS = 20, CONSTANT_TABLE_FIRST_RUN = 1 };
#else
enum { CONSTANT_SLOT_RUNS = 21, CONSTANT_TABLE_FIRST_RUN = 2 };
#endif

/* Every slot that init_constants writes, g_x included, but c_stirling, in the order in which
 * load_constants copies them: c_pow10 and c_round (or c_pow10_middle), then the 19 single
 * slots. 69 slots (22 with the tables in program memory); the 12 of c_stirling follow them.
 * Apart, so that a program that never fills c_stirling keeps no RAM for it. In program
 * memory: on AVR read it with memcpy_P. */
extern const ConstantSlots constant_slots[CONSTANT_SLOT_RUNS];

/* Fills every slot of constant_slots, then c_stirling, with the bytes that init_constants
 * leaves there, copied from tables in program memory made from init_constants when the
 * library was written; computes nothing, so it links none of the arithmetic, and leaves
 * g_error as it was. For programs that do not check the constants (constcheck computes
 * them). */
void load_constants(void);

/* As load_constants, but leaves c_stirling as it was (ten zero bytes at start, so that gamma,
 * lngamma, x! and nCr, nPr find them unfilled and give the range error): fills the slots that
 * init_constants_except_stirling fills, to the same bytes. For firmware without those
 * functions, which then keeps neither RAM nor table for those slots. */
void load_constants_except_stirling(void);

#ifdef __cplusplus
}
#endif

#endif
