/* Internal header: the helpers shared by the series of ln, exp and asin, and the domain of
 * the logarithms (ln, log10). */
#ifndef REAL10_FUNCTIONS_ELEMENTARY_SERIES_H
#define REAL10_FUNCTIONS_ELEMENTARY_SERIES_H

#include "number/real.h"

namespace real10 {

/* Hard bound on the terms of every series: far above the longest run with filled slots (68
 * terms, arcsine at 0.75), it ends a series that would never converge on garbage slots. */
static const uint8_t series_max_terms = 255;

/* Stores 1: fraction cleared, exponent 0x8000, sign clear. */
void series_one(Real* x);

/* Counts one more term in *terms (0 before the first). True once term t, just added to sum s,
 * is zero or lies more than 66 binary places below s (exponent difference taken as a signed
 * 32-bit integer), or once series_max_terms terms have been added. */
bool series_done(const Real* s, const Real* t, uint8_t* terms);

/* s = 2 (u + u^3/3 + u^5/5 + ...) = ln((1 + u) / (1 - u)) for u >= 0. On entry p and s both
 * hold u; p is the running odd power and is left holding the last one, so the caller picks
 * its storage. Needs c_two. */
void odd_power_series(Real* p, Real* s);

/* The logarithms' domain: for zero writes the negative largest magnitude to x, sets the
 * range error with the pole's reason and returns true (the caller returns); otherwise
 * returns false with x unchanged, the range error and the domain's reason set when x is
 * negative. */
bool real_log_domain(Real* x);

} // namespace real10

#endif
