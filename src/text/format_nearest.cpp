/* Real to the 21-character display text in g_display, every digit shown the correctly rounded
 * decimal of the stored value.
 *
 * Layout and settings are those of real_format (text/layout.h); only the digits differ. The
 * value |x| = m * 2^(e - 63), m the 64-bit significand with its hidden bit, in the binade
 * [2^e, 2^(e+1)), is scaled exactly enough to y = |x| * 10^-P0, where Dh = floor((e + 1) *
 * log10 2) (a byte product with 0x4D104D42 / 2^32, checked for every binade) and P0 = Dh - 19,
 * so that 10^18 <= y < 10^20. The integer part of y gives 20 decimal digits, the bit below its
 * point a 21st rounding decision; the first nonzero digit gives the decimal exponent D of |x|
 * exactly. The layout of D fixes the last shown digit, at weight 10^P: the value rounds up
 * there when the first digit dropped is 5 or more, or, for P = P0, when the half bit is set:
 * round to nearest, an exact midpoint away from zero (0.125 with 2 decimals shows 0.13). A
 * carry to a new leading digit lays the text out again for D + 1, its digits 1 and zeros.
 * Unlike real_format, a value below the shown decimals rounds as well: 0.5 with 0 decimals
 * shows "1." and 0.06 with 1 decimal "0.1".
 *
 * Scaling: y = m * 5^k * 2^(e - 63 + k), k = -P0. 5^k comes by squaring and multiplying
 * n-byte numbers (the code takes n as a parameter), from 5 for k >= 0 (exact while the
 * products fit) and from 0.2 truncated for k < 0, every product truncated to its top n bytes
 * with 8 x 8 -> 16-bit byte products. Truncation only lowers, so the true value lies in
 * [v, v (1 + r u)], u = 2^(1 - 8n), with r counted as the products go: r = ra + rb + 2 for a
 * product that drops a nonzero bit or has an inexact factor (which covers the second-order
 * terms while (ra + 1)(rb + 1) u < 1/2), 0 for an exact one. y thus lies in [v, v + 2r]
 * counted in units of its last byte. Every decision is on which side of a multiple of 1/2
 * the value y lies (an integer for the digits, a half-integer for the half bit); the digits
 * are read from v + 2r, which is right unless a multiple of 1/2 lies in (v, v + 2r] without
 * being y.
 *
 * Why 21 bytes suffice: 2y = m * alpha, alpha = 2^(e - 62) * 10^-P0. For every binade
 * e = -32767..32767, tools/display/hardest_cases.py finds exactly (continued fractions of
 * alpha: the last convergent below 2^64 is the best approximation by any m < 2^64, and an
 * alpha of denominator b < 2^64 gives distances 0 or at least 1/b) that 2y is an integer or
 * lies at least 2^-77.04 from one; the hardest binade is 2^27571 (P0 8280, m near
 * 0xF345598255F2E49C). The tool also counts r as this code does, every product taken as
 * inexact: at most 29,535. With 21 bytes and y < 2^67, 2r units of the last byte are below
 * 2^-84.1, under half the distance: an interval (v, v + 2r] that holds a multiple of 1/2
 * holds it only when y is that multiple. One length serves every value: a first pass with
 * shorter numbers and a second when it cannot decide is about three times faster on typical
 * values, but its code for a variable length costs some 450 bytes more of AVR flash.
 *
 * Zero (exponent 0, whatever the other bits) shows as real_format shows it; the sign character
 * is the sign bit's. No constant slot is read and g_error is never touched. */
#include "text/decimal.h"
#include "text/exact_scale.h"
#include "text/layout.h"

#include <string.h>

using namespace real10;

namespace {

/* The 20 decimal digits of y in g[1..20], g[0] = 0 above them for a carry, g[0] of weight
 * 10^top; g[21] is 5 when the bit below y's point is set, else 0, so that every rounding
 * looks at the first digit it drops. */
struct Digits {
    uint8_t g[22];
    int16_t top;
};

} // namespace

/* out (9 bytes) = floor(a / 2^p), a of len bytes. */
static void shift_down(const uint8_t* a, uint8_t len, uint16_t p, uint8_t* out) {
    uint8_t bit = p & 7;
    for (uint8_t i = 0; i < 9; i++) {
        uint16_t j = (uint16_t)((p >> 3) + i);
        uint16_t pair = (uint16_t)((j < len ? a[j] : 0) | (j + 1 < len ? a[j + 1] << 8 : 0));
        out[i] = (uint8_t)(pair >> bit);
    }
}

/* floor(y) into integer (9 bytes) and the bit below its point into half, y = |x| 10^k, from
 * the upper end v + 2r of its interval. */
static void scale(const Real* x, int16_t k, uint8_t* integer, uint8_t* half) {
    const uint8_t n = long_length;
    Long y;
    long_set(&y, 0, 0, 1);
    memcpy(y.s + n - 8, x->b, 8);
    y.s[n - 1] |= 0x80;
    uint8_t hi[long_length + 1];
    long_scale(&y, k, hi); /* the zero rows of the significand cost nothing */

    int16_t binary = (int16_t)(uint16_t)(real_exponent(x) - 0x8000u);
    uint16_t below = (uint16_t)(-(y.e + (int16_t)(binary + k)) - 1); /* the half bit */

    shift_down(hi, (uint8_t)(n + 1), (uint16_t)(below + 1), integer);
    *half = (hi[below >> 3] >> (below & 7)) & 1;
}

/* floor((e + 1) * log10 2) for the binade [2^e, 2^(e+1)): |e + 1| * 0x4D104D42 / 2^32 in byte
 * products, negated and lowered by one for e + 1 < 0 (never an integer there). */
static int16_t decimal_estimate(int16_t binary) {
    bool negative = binary < -1;
    uint16_t a = negative ? (uint16_t)(-1 - binary) : (uint16_t)((uint16_t)binary + 1u);
    const uint8_t factors[6] = {(uint8_t)a, (uint8_t)(a >> 8), 0x42, 0x4D, 0x10, 0x4D};
    uint8_t p[6];
    long_mul_bytes(factors, 2, factors + 2, 4, p);
    int16_t d = (int16_t)(p[4] | (uint16_t)p[5] << 8);
    return negative ? (int16_t)(-d - 1) : d;
}

/* The digits of |x|, at least one nonzero unless x is zero. */
static void digits_of(const Real* x, Digits* s) {
    memset(s, 0, sizeof *s);
    s->top = 1;
    if (real_is_zero(x)) return;

    int16_t dh = decimal_estimate((int16_t)(uint16_t)(real_exponent(x) - 0x8000u));
    int16_t k = (int16_t)(19 - dh);
    uint8_t v[9], half;
    scale(x, k, v, &half);
    for (uint8_t i = 20; i > 1; i = (uint8_t)(i - 2)) { /* two digits a pass */
        uint8_t rem = 0;
        for (int8_t j = 8; j >= 0; j--) {
            uint16_t t = (uint16_t)((uint16_t)rem << 8 | v[j]); /* below 25,600 */
            v[j] = (uint8_t)(t / 100);
            rem = (uint8_t)(t % 100);
        }
        s->g[i] = (uint8_t)(rem % 10);
        s->g[i - 1] = (uint8_t)(rem / 10);
    }
    s->g[21] = half ? 5 : 0;
    s->top = (int16_t)(dh + 1);
}

/* The weight of the first nonzero digit, or fallback when every digit is zero. */
static int16_t leading(const Digits* s, int16_t fallback) {
    for (uint8_t i = 0; i < 21; i++)
        if (s->g[i]) return (int16_t)(s->top - i);
    return fallback;
}

/* Rounds the digits at weight 10^p, to nearest with a midpoint away from zero (up when the
 * first digit dropped is 5 or more); the digits below become zeros. */
static void round_at(Digits* s, int16_t p) {
    int16_t last = (int16_t)(s->top - p); /* index of the last digit kept, at most 20 */
    if (last < 0) {                       /* g[0] is 0: nothing rounds up to a digit above */
        memset(s->g, 0, sizeof s->g);
        return;
    }
    bool up = s->g[last + 1] >= 5;
    memset(s->g + last + 1, 0, (size_t)(21 - last));
    for (int16_t i = last; up && i >= 0; i--) {
        up = ++s->g[i] == 10;
        if (up) s->g[i] = 0;
    }
}

/* The layout of leading exponent dd, in engineering notation its field and integer digits. */
static void lay_out_for(Layout* s, int16_t dd) {
    uint8_t m = 0;
    if (g_eng) {
        m = (uint8_t)(dd % 3 + 3) % 3;
    }
    s->d = (int16_t)(dd - m);
    s->int_digits = (uint8_t)(m + 1);
    display_lay_out(s);
}

void real_format_nearest(const Real* x) {
    memset(g_display, ' ', 20);
    g_display[20] = '0';
    g_display[21] = 0;
    g_display[0] = real_sign(x) ? '-' : ' ';

    Digits g;
    digits_of(x, &g);
    int16_t dd = leading(&g, 0);

    Layout s = {};
    s.fix = display_fix();
    lay_out_for(&s, dd);
    round_at(&g, s.sig ? (int16_t)(dd - s.sig + 1) : (int16_t)-s.lead_zeros);
    int16_t rounded = leading(&g, dd);
    if (rounded != dd) lay_out_for(&s, rounded);

    uint8_t digits[19]; /* the ndig digits shown, from weight 10^rounded down */
    for (uint8_t i = 0; i < s.ndig; i++) {
        int16_t index = (int16_t)(g.top - rounded + i);
        digits[i] = index >= 0 && index < 21 ? g.g[index] : 0;
    }
    uint8_t len = display_write_mantissa(&s, digits);
    if (s.fix < 0) len = display_strip_zeros(len, s.frac);
    display_right_align(len, s.exp_len);
}

void real_nearest_digits(const Real* x, uint8_t* digits, int16_t* exponent) {
    Digits g;
    digits_of(x, &g);
    int16_t dd = leading(&g, 0);
    round_at(&g, (int16_t)(dd - 18));
    int16_t rounded = leading(&g, dd);
    for (uint8_t i = 0; i < 19; i++) {
        int16_t index = (int16_t)(g.top - rounded + i);
        digits[i] = index >= 0 && index < 21 ? g.g[index] : 0;
    }
    *exponent = rounded;
}
