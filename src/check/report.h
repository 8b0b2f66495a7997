/* The stored reference copy of the constant table, and the report line for one constant.
 * The tables and names are read-only data in program memory on AVR. */
#ifndef REAL10_CHECK_REPORT_H
#define REAL10_CHECK_REPORT_H

#include "number/real.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A named reference, with the computed slot it is compared with. The name is held in the
 * entry so that the whole table lies in program memory on AVR. */
typedef struct NamedReference {
    const Real* computed;
    char name[12];
    Real reference;
} NamedReference;

/* Each reference is the Real nearest to the exact value of its constant. */
extern const NamedReference ref_named[16];
extern const Real ref_pow10[29];
extern const Real ref_round[21];
extern const Real ref_stirling[12];

/* Writes one report line to standard output: the display texts of computed and reference,
 * then the verdict " = OK ... name", " = OK 0 ... name" or " = ERR d ... name". Needs
 * init_constants; before it the line shows zeros and the range error is set. reference and
 * name (at most 11 characters) are read from program memory on AVR; computed is in RAM. */
void check_constant(const Real* computed, const char* name, const Real* reference);

#ifdef __cplusplus
}
#endif

#endif
