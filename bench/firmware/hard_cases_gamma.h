/* Operands of the slowest path of the gamma family: one hard case each, where the first
 * evaluation cannot decide and the function evaluates again at the longest length, from the
 * costliest region (tests/data/hard_cases/cr-gamma.txt: gamma and the factorial below zero,
 * through the reflection and the longest shift of Stirling's argument; ln Gamma next to its
 * zero in (-3, -2)), and counts through Stirling's formula at n = 10^6: nPr, which always
 * runs at the longest length there, and an nCr whose first evaluation does not decide. As the initializers of a Real[10], two per function (the second operand of
 * a count, 0 for the others), in the order of REAL10_HARD_GAMMA_FUNCTIONS. Shared by
 * bench/cases.cpp and the firmware. */
#ifndef REAL10_BENCH_HARD_CASES_GAMMA_H
#define REAL10_BENCH_HARD_CASES_GAMMA_H

#define REAL10_HARD_CASES_GAMMA                                                                    \
    {{0x51, 0x47, 0xF7, 0x13, 0xC1, 0xCE, 0x82, 0x5F, 0x01, 0xC0}}, /* gamma, 2^-20.6 ulp */      \
    {{0}},                                                                                         \
    {{0x60, 0x06, 0xC8, 0xDE, 0x50, 0x08, 0xDA, 0xAF, 0x00, 0xC0}}, /* lngamma, next to a zero */ \
    {{0}},                                                                                         \
    {{0x86, 0x6F, 0x33, 0x68, 0xBC, 0x2B, 0x9A, 0xA6, 0xFF, 0xBF}}, /* factorial, 2^-20.6 ulp */  \
    {{0}},                                                                                         \
    {{0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0x24, 0xF4, 0x09, 0x40}}, /* ncr: 1000003 */            \
    {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFA, 0x04, 0x40}}, /* 1000 */                    \
    {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0xF4, 0x09, 0x40}}, /* npr: 1000000 */            \
    {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFA, 0x04, 0x40}}, /* 1000 */

/* x = f(x), or x = f(x, y) for a count. */
#define REAL10_HARD_GAMMA_CALL_1(function, x, y) ((void)(y), function(x))
#define REAL10_HARD_GAMMA_CALL_2(function, x, y) function(x, y, x)

/* X(name, function, k, operands) for each of them, operands 1 or 2. */
#define REAL10_HARD_GAMMA_FUNCTIONS(X)                                                             \
    X(gamma, real_gamma, 0, 1)                                                                     \
    X(lngamma, real_lngamma, 1, 1)                                                                 \
    X(factorial, real_factorial, 2, 1)                                                             \
    X(ncr, real_ncr, 3, 2)                                                                         \
    X(npr, real_npr, 4, 2)

#endif
