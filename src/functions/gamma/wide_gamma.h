/* Internal header: the gamma function and its parts in Wide precision, the small factorials.
 *
 * For real_gamma, real_factorial, real_lngamma and the combinations. All need the Stirling
 * coefficients (gamma_guard, functions/gamma/stirling_table.h) and what wide_ln and wide_exp
 * need. */
#ifndef REAL10_FUNCTIONS_GAMMA_WIDE_GAMMA_H
#define REAL10_FUNCTIONS_GAMMA_WIDE_GAMMA_H

#include "functions/gamma/stirling_table.h"
#include "functions/wide/wide_round.h"

namespace real10 {

/* r = sin(pi x); exactly zero at the integers. An error below 2^-92 of the result. */
void wide_sin_pi(const Wide* x, Wide* r);

/* x shifted up in place to x + n >= t with the smallest n, t the length's Stirling bound
 * (STIRLING_FROM or STIRLING_LONG_FROM; at most t + 2 steps, none from t on), and
 * p = x (x + 1) ... (x + n - 1), 1 for n = 0. */
void wide_shift_up(Wide* x, Wide* p);

/* Stores k! in r and returns true when k is an integer from 0 to 25 (k! then fits 64
 * significant bits, so every product is exact); otherwise false, r unchanged. r may be k. */
bool real_small_factorial(const Real* k, Real* r);

/* The first evaluation of Stirling's series (the continued fraction) wants x >= 10, the longer
 * ones (wide_stirling_series) x >= 40: the smallest x wide_shift_up goes to at the length
 * wide_bytes. */
enum { STIRLING_FROM = 10, STIRLING_LONG_FROM = 40, STIRLING_TERMS = 24 };

/* r = ln Gamma(x) for x at or above the shift target of the length (STIRLING_FROM at
 * WIDE_BYTES, STIRLING_LONG_FROM beyond) by Stirling's series alone: the continued fraction
 * at WIDE_BYTES, wide_stirling_series beyond. */
void wide_stirling(const Wide* x, Wide* r);

/* r = ln Gamma(x) - ((x - 1/2) ln x - x + ln(2 pi)/2), Stirling's correction, for x at or
 * above the shift target of the length: the continued fraction at WIDE_BYTES (within 2^-78.4),
 * wide_stirling_series beyond. */
void wide_stirling_correction(const Wide* x, Wide* r);

/* r = sum_{k=1..24} B_2k / (2k (2k - 1) y^(2k-1)), Stirling's correction for y >= 40: within
 * 2^-188 + 2^(-N-2) of ln Gamma(y) - ((y - 1/2) ln y - y + ln(2 pi)/2), N = 8 wide_bytes. */
void wide_stirling_series(const Wide* y, Wide* r);

/* r = ln Gamma(x) for x > 0: Stirling's continued fraction from 10 on, the recurrence below.
 * An absolute error below 2^-78 plus 2^-93 of the result. */
void wide_lngamma(const Wide* x, Wide* r);

/* r = Gamma(x) for any x that is not a pole (r may be x); false (r unchanged) at a pole. Beyond the Real
 * range the exponent of r simply grows; an error below 2^-77 + 2^-92 |ln Gamma(y)| of the
 * result, y the argument of Stirling's series (x, or 1 - x below zero, raised to 10 or more
 * by the recurrence). */
bool wide_gamma(const Wide* x, Wide* r);

/* r = ln |Gamma(x)| for any x that is not a pole (r may be x); false at a pole. */
bool wide_ln_abs_gamma(const Wide* x, Wide* r);

/* The result of wide_gamma or wide_ln_abs_gamma for the Real functions: x = w rounded as
 * wide_to_real rounds when found is true; false, a pole, gives the largest magnitude, sign
 * clear, and the range error with the pole's reason. */
void wide_gamma_to_real(bool found, const Wide* w, Real* x);

/* The evaluations of the Real functions for wide_round_correctly, from the Real at x: Gamma(x),
 * Gamma(x + 1) and ln |Gamma(x)| (x not a pole; at a pole v is left as it falls). Their bounds:
 * gamma_lost and wide_ln_gamma_bound. */
void wide_gamma_of(const void* x, Wide* v);
void wide_factorial_of(const void* x, Wide* v);
void wide_ln_gamma_of(const void* x, Wide* v);

/* The arguments of wide_count_of: nPr, or nCr when choose is set, for non-negative integers
 * r <= n. */
struct WideCount {
    Real n, r;
    bool choose;
};

/* v = nPr or nCr of the WideCount at args, and its bound in units of v's last bit at every
 * length. */
void wide_count_of(const void* args, Wide* v);
REAL10_PURE uint8_t wide_count_lost(const WideCount* c);

/* An upper bound b on log2 of every magnitude in the evaluation of ln |Gamma(x)| and Gamma(x):
 * ln Gamma and ln of the shift's product at the argument of Stirling's series, ln(pi / |sin(pi
 * x)|) and the result; with it the errors at the length n (N = 8 n) are below 2^(18 - N) +
 * 2^(b + 10 - N), absolute for ln |Gamma(x)|, relative for Gamma(x) (rounding.cpp). */
uint16_t wide_gamma_magnitude_bits(const Real* x);

/* The bound of wide_gamma_of (and of wide_factorial_of at x + 1) in units of v's last bit. */
REAL10_PURE uint8_t gamma_lost(const Real* x);

/* The bound of wide_ln_gamma_of: its error is below 2^(bound - N) at every length. */
REAL10_PURE uint16_t wide_ln_gamma_bound(const Real* x);

} // namespace real10

#endif
