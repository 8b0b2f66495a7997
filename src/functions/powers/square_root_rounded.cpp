/* The correctly rounded square root, by digit-by-digit extraction in base 256.
 *
 * With the 64-bit significand m and the unbiased exponent E, the root's significand is
 * r = isqrt(N) for the 128-bit N = m * 2^63 (E even) or m * 2^64 (E odd), and its exponent
 * floor(E / 2): 2^126 <= N < 2^128, so 2^63 <= r < 2^64. N is taken two bytes per digit,
 * top first. The first digit is the integer root of N's top 16 bits, found bit by bit with
 * byte products; it is at least 128. Each following digit d extends the root found so far,
 * r, to 256 r + d, the largest d with d (512 r + d) <= T, where T = 65536 (N_k - r^2) plus
 * the next two bytes. It is estimated as (T / 2^(8k+1)) / t for the root's top byte t
 * (a 16-by-8 quotient through one reciprocal per call, as in division), never too low and
 * at most two too high (measured: one in three digits), then d (512 r + d) is taken from T
 * with byte products and each excess added back. The remainder N - r^2 stays in place in N's
 * bytes and never exceeds 2 r.
 *
 * Rounding: the root is rounded up when N - r^2 > r, that is N > (r + 1/2)^2; a square root
 * of an integer is never a half, so no tie arises, and the rounding never carries out of 64
 * bits (at r = 2^64 - 1, N - r^2 <= r). The result is the root rounded to nearest, never
 * more than half a unit in the last place off, and exact whenever the root fits 64 bits.
 *
 * Special cases: zero (either sign, any fraction bits) gives ten zero bytes; a negative x
 * sets the range error and gives the root of its magnitude. Every other input has a root in
 * range (exponents 0x4000..0xBFFF), so nothing overflows or underflows. No constants.
 *
 * Bounds: 8 steps of the first digit, then 7 digits of at most 9 byte products each, at most
 * two add-backs per digit (bounded by the digit itself in any case). */
#include "functions/powers.h"
#include "number/error.h"
#include "number/significand.h"

#include <string.h>

using namespace real10;

/* The largest d with d * d <= v, and v - d * d, for v >= 0x4000: d is 128..255. */
static uint8_t first_digit(uint16_t v, uint16_t* rest) {
    uint8_t d = 0;
    for (uint8_t bit = 0x80; bit != 0; bit = (uint8_t)(bit >> 1)) {
        uint8_t t = (uint8_t)(d | bit);
        if (mant_byte_product(t, t) <= v) d = t;
    }
    *rest = (uint16_t)(v - mant_byte_product(d, d));
    return d;
}

/* An estimate of the next digit, never below it: (w / 2) / t for the 17-bit w = w2:w1:w0,
 * at most 255. v is floor(0xFFFF / t) - 256 for the root's top byte t. */
static uint8_t estimate(uint8_t w2, uint8_t w1, uint8_t w0, uint8_t t, uint8_t v) {
    uint8_t hi = mant_shifted_byte(w1, w2);
    uint8_t lo = mant_shifted_byte(w0, w1);
    if (hi >= t) return 255;
    uint16_t top = (uint16_t)(hi << 8 | lo);
    uint16_t q = (uint16_t)((top + mant_byte_product(hi, v) + (mant_byte_product(lo, v) >> 8)) >> 8);
    if ((uint16_t)(top - mant_byte_product((uint8_t)q, t)) >= t) q++;
    return (uint8_t)q;
}

/* w[0..k+2] -= d * (256 s + d) for the k + 1 bytes s[0..k]; returns the new top byte as a
 * signed value (negative when d was too large). */
static int16_t take_digit(uint8_t* w, const uint8_t* s, uint8_t k, uint8_t d) {
    uint16_t c = mant_row_sub_step(w, d, d, 0);
    for (uint8_t i = 0; i <= k; i++) c = mant_row_sub_step(w + 1 + i, d, s[i], c);
    return (int16_t)(w[k + 2] - c);
}

/* w[0..k+1] += 256 s + 2 d + 1, the step from d + 1 down to d; returns the carry out. */
static uint8_t add_back(uint8_t* w, const uint8_t* s, uint8_t k, uint8_t d) {
    uint16_t c = (uint16_t)(w[0] + 2u * d + 1u);
    w[0] = (uint8_t)c;
    c >>= 8;
    for (uint8_t i = 0; i <= k; i++) {
        c = (uint16_t)(c + w[1 + i] + s[i]);
        w[1 + i] = (uint8_t)c;
        c >>= 8;
    }
    return (uint8_t)c;
}

void real_square_root(Real* x) {
    uint16_t e = real_exponent(x);
    if (e == 0) {
        memset(x->b, 0, sizeof x->b);
        return;
    }
    if (real_sign(x)) real_set_error(REAL_REASON_DOMAIN);

    uint8_t n[16]; /* N, lowest byte first; becomes the remainder N - r^2 */
    uint8_t s[9];  /* s[8 - k..8] = 2 r for the k digits found so far */
    memset(n, 0, 8);
    mant_unpack(x, n + 8);
    if (!(e & 1)) /* E even: m * 2^63 */
        for (uint8_t i = 7; i < 16; i++) n[i] = mant_shifted_byte(n[i], i < 15 ? n[i + 1] : 0);

    uint16_t rest;
    uint8_t t = first_digit((uint16_t)(n[15] << 8 | n[14]), &rest);
    n[15] = (uint8_t)(rest >> 8);
    n[14] = (uint8_t)rest;
    s[8] = 1;
    s[7] = (uint8_t)(t << 1);
    uint8_t v = (uint8_t)(0xFFFFu / t - 256);

    for (uint8_t k = 1; k < 8; k++) {
        uint8_t* w = n + (uint8_t)(14 - 2 * k); /* T = w[0..k+2] */
        const uint8_t* sk = s + 8 - k;
        uint8_t d = estimate(w[k + 2], w[k + 1], w[k], t, v);
        int16_t top = take_digit(w, sk, k, d);
        while (top < 0) {
            d--;
            top = (int16_t)(top + add_back(w, sk, k, d));
        }
        w[k + 2] = (uint8_t)top;
        s[7 - k] = (uint8_t)(d << 1);
        s[8 - k] = (uint8_t)(s[8 - k] | (d >> 7));
    }

    uint8_t r[8];
    for (uint8_t i = 0; i < 8; i++) r[i] = mant_shifted_byte(s[i], s[i + 1]);
    uint8_t borrow = mant_bytes_sub(n, r, 1); /* N - r^2 - r - 1 */
    if (n[8] >= borrow) mant_bytes_increment(r);

    memcpy(x->b, r, 8);
    x->b[8] = 0;
    x->b[9] = 0;
    real_set_exponent(x, (uint16_t)((e >> 1) + 0x4000));
}
