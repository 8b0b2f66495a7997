/* The bounds of the gamma family's evaluations, in units of the last bit at every length n
 * (N = 8 n bits, n = WIDE_BYTES or the longest length).
 *
 * The kernels at the length n: a product, sum or byte quotient within 2^(1-N) of its value,
 * wide_div 2^(3-N), wide_ln 2^(6-N), wide_exp 2^(5-N) + |t| 2^(2-N), wide_sin_pi 2^(4-N)
 * (all relative); ln(2 pi)/2 and pi within 2^(1-N).
 *
 * ln Gamma(y) by Stirling (wide_lngamma.cpp) at the shifted argument y: the correction S is
 * within 2^-78.4 at WIDE_BYTES (the continued fraction: truncation 2^-79, rounding 2^-80) and
 * within 2^-188 + 2^(-N-2) beyond (wide_stirling_series.cpp), both below 2^(17.6 - N); the
 * main part P = (y - 1/2) ln y carries 2^(6-N) + 2 2^(1-N) of itself, and P < 1.85 ln Gamma(y)
 * for y >= 10, so with the last sums ln Gamma(y) = L is within 2^(17.6-N) + 2^(8-N) |L|.
 *
 * Gamma(x) = e^L / p (p the shift's product, at most 42 factors: within 2^(7.4-N) of itself),
 * and below zero pi / (sin(pi x) Gamma(1 - x)): e^L adds 2^(5-N) + |L| 2^(2-N), the quotients
 * and the reflection below 2^(6-N): relative error below 2^(17.7-N) + 2^(8.1-N) |L|, which is
 * below 2^(lost - N) with lost = max(18, b + 9) + 1 and b the bits of a bound on |L|.
 * As |v - y| <= E |y| < E (1 + E) 2^(v.e + 1), that is 2^lost units of v's last bit, less a
 * hair (gamma_lost). Beyond 4096 in magnitude Gamma overflows or underflows whatever its
 * rounding, and the bound there is the one of 4096.
 *
 * ln |Gamma(x)| = L - ln p for x > 0, ln(pi / |sin(pi x)|) - ln Gamma(1 - x) below zero: the
 * differences cancel next to the zeros (1, 2, and two next to every negative integer down to
 * about -20), so the bound is absolute: ln p adds 2^(7.4-N) + 2^(6-N) |ln p|, the reflection's
 * logarithm 2^(5-N) + 2^(6-N) of itself, the subtraction 2^(1-N) of the result: every term
 * below M = 2^b gives an error below 2^(18-N) + 2^(b+10-N), under 2^(bound - N) with bound =
 * max(18, b + 10) + 1 (wide_ln_gamma_bound).
 *
 * The magnitudes (wide_gamma_magnitude_bits), with |x| in [2^ex, 2^(ex+1)): below 128 every
 * term is below ln Gamma(129) + |ln |x|| + ln 41! + ln(pi 2^63) < 657 + |ex|; from 128 on
 * below (|x| + 1) ln(|x| + 1) < (2^(ex+1) + 1) ((ex + 1) ln 2 + 2^-(ex+1)), which is at most
 * 2^(ex+1) (ex + 1) 714/1024 (ln 2 < 710/1024, and from ex = 7 on the rest is a factor below
 * 1.0045), so b = ex + 1 + bits(floor((ex + 1) 714/1024)): one bit less than bits(ex + 2)
 * for ex = 7..10 and 14..21, the same or less beyond. */
#include "functions/gamma/wide_gamma.h"

namespace real10 {

/* The bits of k: the least b with k < 2^b. */
static uint8_t bits_of(uint16_t k) {
    uint8_t b = 0;
    for (; k != 0; k = (uint16_t)(k >> 1)) b++;
    return b;
}

static int16_t exponent_of(const Real* x) {
    return (int16_t)((int32_t)real_exponent(x) - 0x8000);
}

uint16_t wide_gamma_magnitude_bits(const Real* x) {
    int16_t ex = exponent_of(x);
    if (ex >= 7) return (uint16_t)(ex + 1 + bits_of((uint16_t)((uint32_t)(ex + 1) * 714 >> 10)));
    return bits_of((uint16_t)(657 + (ex < 0 ? -ex : ex)));
}

uint8_t gamma_lost(const Real* x) {
    Real capped;
    real_copy(x, &capped);
    if (exponent_of(x) >= 12) real_set_exponent(&capped, 0x8000 + 12);
    uint16_t b = wide_gamma_magnitude_bits(&capped);
    return (uint8_t)((b + 9 > 18 ? b + 9 : 18) + 1);
}

uint16_t wide_ln_gamma_bound(const Real* x) {
    uint16_t b = wide_gamma_magnitude_bits(x);
    return (uint16_t)((b + 10 > 18 ? b + 10 : 18) + 1);
}

} // namespace real10
