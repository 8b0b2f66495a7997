/* Helpers shared by the series of ln, exp and asin. Internal to functions/. */
#ifndef REAL10_FUNCTIONS_SERIES_H
#define REAL10_FUNCTIONS_SERIES_H

#include "number/real.h"

/* Stores 1: fraction cleared, exponent 0x8000, sign clear. */
void series_one(Real* x);

/* True once term t, just added to sum s, is zero or lies more than 66 binary places below
 * s (exponent difference taken as a signed 32-bit integer). */
bool series_done(const Real* s, const Real* t);

/* s = 2 (u + u^3/3 + u^5/5 + ...) = ln((1 + u) / (1 - u)) for u >= 0. On entry p and s both
 * hold u; p is the running odd power and is left holding the last one, so the caller picks
 * its storage. Needs c_two. */
void odd_power_series(Real* p, Real* s);

#endif
