/* Internal header: the byte loops of the Wide arithmetic, each in C++ (the _cxx form, the
 * path of every target and the oracle of the AVR kernels) and as the switch that takes the
 * assembly kernel where there is one (REAL10_AVR_ASM, platform/avr/kernels.h). */
#ifndef REAL10_FUNCTIONS_WIDE_WIDE_ROWS_H
#define REAL10_FUNCTIONS_WIDE_WIDE_ROWS_H

#include "number/significand.h"

#include <string.h>

namespace real10 {

/* wide_mul's rows: p[0..n+2] = the bytes n - 3 up of the product of am[0..n-1] and
 * bm[0..n-1], with the byte products below byte n - 3 (i + j < n - 3) left out; 4 <= n. */
inline void wide_product_rows_cxx(uint8_t* p, const uint8_t* am, const uint8_t* bm, uint8_t n) {
    uint8_t skip = (uint8_t)(n - 3);
    memset(p, 0, n + 3);
    for (uint8_t i = 0; i < n; i++) {
        uint8_t k = am[i];
        if (k == 0) continue;
        uint8_t j = i < skip ? (uint8_t)(skip - i) : 0;
        uint8_t* row = p + (i + j - skip);
        uint16_t carry = 0;
        for (; j < n; j++) carry = mant_row_step(row++, k, bm[j], carry);
        *row = (uint8_t)carry;
    }
}

inline void wide_product_rows(uint8_t* p, const uint8_t* am, const uint8_t* bm, uint8_t n) {
#if REAL10_AVR_ASM
    wide_avr_product(p, am, bm, n, (uint8_t)(n - 3));
#else
    wide_product_rows_cxx(p, am, bm, n);
#endif
}

/* wide_normalize's window: out[j] = the bits of buf[x + j + 1] buf[x + j] shifted left by
 * k for f = 2^k (k = 0..7), that is the low byte of buf[x + j + 1] f and the high byte of
 * buf[x + j] f, for j = 0..n-1; the bytes below buf[0] are zero. */
inline void wide_window_rows_cxx(uint8_t* out, const uint8_t* buf, int8_t x, uint8_t n,
                                 uint8_t f) {
    uint8_t high = x >= 0 ? (uint8_t)(mant_byte_product(buf[x], f) >> 8) : 0;
    for (uint8_t j = 0; j < n; j++) {
        x++;
        uint16_t w = x >= 0 ? mant_byte_product(buf[x], f) : 0;
        out[j] = (uint8_t)((uint8_t)w | high);
        high = (uint8_t)(w >> 8);
    }
}

inline void wide_window_rows(uint8_t* out, const uint8_t* buf, int8_t x, uint8_t n, uint8_t f) {
#if REAL10_AVR_ASM
    wide_avr_window(out, buf, x, n, f);
#else
    wide_window_rows_cxx(out, buf, x, n, f);
#endif
}

/* wide_add's frame: acc[0..n+2] plus the window of s[0..n-1] from s[x] up (the bytes outside
 * s zero) shifted left by k for f = 2^k, as wide_window_rows_cxx takes it from buf, or minus
 * it for flip 0xFF (the complement of each byte added, and 1), modulo 2^(8(n + 3)); flip
 * 0 adds. */
inline void wide_add_rows_cxx(uint8_t* acc, const uint8_t* s, int8_t x, uint8_t n, uint8_t f,
                              uint8_t flip) {
    uint8_t high = (uint8_t)x < n ? (uint8_t)(mant_byte_product(s[x], f) >> 8) : 0;
    uint16_t carry = flip & 1;
    for (uint8_t j = 0; j < n + 3; j++) {
        x++;
        uint16_t w = (uint8_t)x < n ? mant_byte_product(s[x], f) : 0;
        uint8_t addend = (uint8_t)(((uint8_t)w | high) ^ flip);
        high = (uint8_t)(w >> 8);
        carry = (uint16_t)(acc[j] + addend + carry);
        acc[j] = (uint8_t)carry;
        carry >>= 8;
    }
}

inline void wide_add_rows(uint8_t* acc, const uint8_t* s, int8_t x, uint8_t n, uint8_t f,
                          uint8_t flip) {
#if REAL10_AVR_ASM
    wide_avr_add_window(acc, s, x, n, f, flip);
#else
    wide_add_rows_cxx(acc, s, x, n, f, flip);
#endif
}

/* wide_div_small's digits: q[0..len+1] = the quotient of s[0..len-1] 2^16 by d >= 1,
 * truncated: one short division step a byte from the top. */
inline void wide_divide_rows_cxx(uint8_t* q, const uint8_t* s, uint8_t len, uint8_t d) {
    uint8_t rem = 0;
    for (uint8_t i = (uint8_t)(len + 2); i-- != 0;)
        q[i] = mant_divide_step_bits(&rem, i >= 2 ? s[i - 2] : 0, d);
}

inline void wide_divide_rows(uint8_t* q, const uint8_t* s, uint8_t len, uint8_t d) {
#if REAL10_AVR_ASM
    wide_avr_divide_row(q, s, len, d);
#else
    wide_divide_rows_cxx(q, s, len, d);
#endif
}

} // namespace real10

#endif
