/* Operands of the slowest path of the correctly rounded exp, ln and hyperbolic functions: one
 * hard case each from tests/data/hard_cases/cr-exp.txt, close enough to a midpoint that the
 * first evaluation cannot decide and the function evaluates again at the longest length, as
 * the initializers of a Real[10] in the order of REAL10_HARD_EXP_FUNCTIONS. Shared by
 * bench/cases.cpp and the firmware. */
#ifndef REAL10_BENCH_HARD_CASES_EXP_H
#define REAL10_BENCH_HARD_CASES_EXP_H

#define REAL10_HARD_CASES_EXP                                                                      \
    {{0x40, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40}}, /* ln_nearest, 2^-40.0 ulp */ \
    {{0x7A, 0x0A, 0x5D, 0xFF, 0x7F, 0xA9, 0x3F, 0x4C, 0xEC, 0x3F}}, /* exp_nearest, 2^-45.2 ulp */ \
    {{0xB3, 0x05, 0xE0, 0x8E, 0xD1, 0xB3, 0xAA, 0xC3, 0xF8, 0xBF}}, /* ln1p, 2^-34.5 ulp */ \
    {{0x87, 0x3D, 0x8C, 0x38, 0xDC, 0x29, 0xEB, 0xC3, 0xF6, 0xBF}}, /* expm1, 2^-34.7 ulp */ \
    {{0x8C, 0x79, 0x10, 0xDD, 0xAA, 0x37, 0xCF, 0x49, 0xFA, 0x3F}}, /* sinh, 2^-39.3 ulp */ \
    {{0x62, 0xF3, 0x3D, 0xDE, 0x33, 0x04, 0xDF, 0x45, 0xFA, 0x3F}}, /* cosh, 2^-38.9 ulp */ \
    {{0xB5, 0x56, 0x09, 0xF2, 0x4D, 0x1D, 0x24, 0x45, 0xFA, 0x3F}}, /* tanh, 2^-36.7 ulp */ \
    {{0x08, 0x39, 0x42, 0x89, 0x5D, 0xDF, 0xCD, 0x4D, 0xFA, 0x3F}}, /* arsinh, 2^-38.3 ulp */ \
    {{0x10, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40}}, /* arcosh, 2^-44.2 ulp */ \
    {{0x7B, 0xCA, 0x28, 0x12, 0x3B, 0x90, 0x5B, 0x40, 0xFA, 0x3F}}, /* artanh, 2^-36.7 ulp */ \

/* X(name, function, index) for each of them. */
#define REAL10_HARD_EXP_FUNCTIONS(X)                                                               \
    X(ln_nearest, real_ln_nearest, 0)                                                              \
    X(exp_nearest, real_exp_nearest, 1)                                                            \
    X(ln1p, real_ln1p, 2)                                                                          \
    X(expm1, real_expm1, 3)                                                                        \
    X(sinh, real_sinh, 4)                                                                          \
    X(cosh, real_cosh, 5)                                                                          \
    X(tanh, real_tanh, 6)                                                                          \
    X(arsinh, real_arsinh, 7)                                                                      \
    X(arcosh, real_arcosh, 8)                                                                      \
    X(artanh, real_artanh, 9)

#endif
