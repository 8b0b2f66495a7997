/* Scaling by powers of five in fixed-length byte arrays, truncated with a counted error: the
 * arithmetic of the correctly rounded display and the correctly rounded reading. Internal to
 * the library (not installed, C++ only). */
#ifndef REAL10_TEXT_EXACT_SCALE_H
#define REAL10_TEXT_EXACT_SCALE_H

#include <stdint.h>

namespace real10 {

const uint8_t long_length = 21; /* bytes of a Long: enough for every binade of either use */

/* A positive number s * 2^e, s of n = long_length bytes (lowest first) with its top bit set; the value it
 * stands for lies in [s 2^e, s 2^e (1 + r 2^(1 - 8n))]. */
struct Long {
    uint8_t s[long_length];
    int16_t e;
    uint16_t r;
};

/* p (na + nb bytes) = a * b, in rows of 8 x 8 -> 16-bit byte products. */
void long_mul_bytes(const uint8_t* a, uint8_t na, const uint8_t* b, uint8_t nb, uint8_t* p);

/* out = a * b truncated to n bytes, normalised; out may be a or b. r is ra + rb + 2 when a
 * nonzero bit is dropped or a factor is inexact, else 0. */
void long_mul(const Long* a, const Long* b, Long* out);

/* x = top byte over n - 1 bytes of fill, times 2^(e - 8n): r is 1 with a fill (0.2, whose
 * bytes repeat for ever), else 0. */
void long_set(Long* x, uint8_t top, uint8_t fill, int16_t e);

/* f = 5^k, |k| < 2^14: from 5 (exact) or 0.2 (truncated), squared and multiplied. */
void long_power_of_five(int16_t k, Long* f);

/* x = x * 5^k, |k| < 2^14, with its count r below 2^15; hi (long_length + 1 bytes) = the
 * upper end of its interval, x.s + 2r units of its last byte. */
void long_scale(Long* x, int16_t k, uint8_t* hi);

/* a (len bytes) += v. */
void long_add_small(uint8_t* a, uint8_t len, uint16_t v);

} // namespace real10

#endif
