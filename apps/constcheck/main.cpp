/* constcheck: rebuilds the constant table and writes one report line per constant, the 16
 * named ones first, then the powers of ten, the rounding halves and the Stirling
 * coefficients (with the tables in program memory, REAL10_CONSTANT_ARRAYS_IN_ROM, these
 * three as read from there). Takes no input. Exits with 0, or with 1 and one line on
 * standard error when the report could not be written (checked once, at the end). */
#include <stdio.h>

#include "check/constants.h"
#include "check/report.h"
#include "functions/gamma/stirling_table.h"
#include "platform/flash.h"

using real10::c_pow10_at;
using real10::c_round_at;
using real10::c_stirling_at;
using real10::flash_pointer;

int main() {
    g_fix = 0xFF;
    init_constants();

    for (const NamedReference& r : ref_named) {
        check_constant(flash_pointer(&r.computed), r.name, &r.reference);
    }
    Real entry;
    for (int i = 0; i < 29; i++) {
        check_constant(c_pow10_at(i, &entry), REAL10_FLASH_TEXT("exp"), &ref_pow10[i]);
    }
    for (int i = 0; i < 21; i++) {
        check_constant(c_round_at(i, &entry), REAL10_FLASH_TEXT("round"), &ref_round[i]);
    }
    for (int i = 0; i < 12; i++) {
        check_constant(c_stirling_at(i, &entry), REAL10_FLASH_TEXT("fact"), &ref_stirling[i]);
    }

    if (fflush(stdout) != 0 || ferror(stdout)) {
        flash_fputs(REAL10_FLASH_TEXT("constcheck: cannot write the report to standard output\n"),
                    stderr);
        return 1;
    }
    return 0;
}
