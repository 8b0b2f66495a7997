/* Operands of the slowest path of the correctly rounded circular functions: one hard case
 * each from tests/data/hard_cases/cr-circular.txt (radians), close enough to a midpoint that
 * the first evaluation cannot decide and the function evaluates again at the longest length,
 * as the initializers of a Real[6] in the order of REAL10_HARD_CIRCULAR_FUNCTIONS. Shared by
 * bench/cases.cpp and the firmware. */
#ifndef REAL10_BENCH_HARD_CASES_CIRCULAR_H
#define REAL10_BENCH_HARD_CASES_CIRCULAR_H

#define REAL10_HARD_CASES_CIRCULAR                                                                 \
    {{0x01, 0xF8, 0x13, 0x8D, 0x57, 0x68, 0x97, 0x68, 0xF0, 0x3F}}, /* sin, 2^-56.7 ulp */     \
    {{0x72, 0x57, 0x65, 0xC2, 0x42, 0xD7, 0xB3, 0x5D, 0xF0, 0x3F}}, /* cos, 2^-52.3 ulp */     \
    {{0xBC, 0x41, 0xF9, 0x91, 0x48, 0xA2, 0x9B, 0x38, 0xF0, 0x3F}}, /* tan, 2^-46.3 ulp */     \
    {{0x9D, 0xF7, 0x13, 0x8D, 0x57, 0x68, 0x97, 0x68, 0xF0, 0x3F}}, /* arcsin, 2^-62.8 ulp */  \
    {{0x0E, 0x88, 0x7B, 0x4F, 0xAF, 0x44, 0xA6, 0x96, 0xF7, 0xBF}}, /* arccos, 2^-24.9 ulp */  \
    {{0x13, 0x56, 0xF8, 0x91, 0x48, 0xA2, 0x9B, 0x38, 0xF0, 0x3F}}, /* arctan, 2^-47.6 ulp */

/* X(name, function, index) for each of them. */
#define REAL10_HARD_CIRCULAR_FUNCTIONS(X)                                                          \
    X(sin, real_sin, 0)                                                                            \
    X(cos, real_cos, 1)                                                                            \
    X(tan, real_tan, 2)                                                                            \
    X(arcsin, real_arcsin, 3)                                                                      \
    X(arccos, real_arccos, 4)                                                                      \
    X(arctan, real_arctan, 5)

#endif
