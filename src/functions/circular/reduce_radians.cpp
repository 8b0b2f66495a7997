/* Reduction of |x| in radians by the bits of 2/pi at the length n = wide_bytes. With x = M 2^s
 * (M the 64-bit significand), x 2/pi is needed only modulo 4, so the table bits whose products
 * with M are multiples of 4 are skipped: from byte k = (s - 2) / 8 on (k = 0 for s < 2), a
 * window of W bytes is multiplied by M exactly, W = 32 at n = 12 and 32 + (n - 12) + 2 beyond.
 * Of the product the bits above the point give the quadrant (two bits), those below it the
 * fraction f; the table's truncation leaves f within 2^(73 - 8W) (absolute): 2^-183 at n = 12,
 * 2^-(8n + 87 + 16) beyond. f >= 1/2 is taken as f - 1 toward the next quarter turn, and
 * r = f pi/2 keeps 8n bits of f. As long as |f| >= 2^-88, a bound that the closest approach of
 * a Real to a multiple of pi/2 keeps far from, f is then within 2^-(8n-1) of its value; with
 * pi/2 (2^-(8n-1)) and the product (2^-(8n-1) (1 + 2^-11)), r is within 3.01 2^-(8n-1) of its
 * true value (relative; 2^-93.5 at n = 12). |x| < 1/2 is returned as it is. With the short
 * table (REAL10_FULL_RADIAN_TABLE 0) the callers first refuse |x| >= 2^1024 (radians_too_large),
 * whose windows lie beyond it. */
#include "functions/circular/circular.h"
#include "number/error.h"
#include "platform/rom.h"

#include <string.h>

namespace real10 {

enum { PRODUCT_MAX = REDUCE_WINDOW_MAX + 9 }; /* M times the longest window, one spare */

void reduce_radians(const Real* x, Reduced* out) {
    out->special = 0;
    out->quadrant = 0;
    uint16_t biased = real_exponent(x);
    if (biased < 0x8000 - 1) {
        wide_from_real(x, &out->r);
        out->r.sign = 0;
        return;
    }

    int32_t s = (int32_t)biased - 0x8000 - 63;
    uint16_t k = s >= 2 ? (uint16_t)((s - 2) >> 3) : 0;
    int16_t d = (int16_t)(s - 8 * (int32_t)k);

    uint8_t window = REDUCE_WINDOW;
    /* cppcheck-suppress knownConditionTrueFalse ; false on parts without the longer paths */
    if (circular_long()) window = (uint8_t)(window + wide_bytes - WIDE_BYTES + 2);
    uint8_t product_bytes = (uint8_t)(window + 9);
    uint8_t m[8], p[PRODUCT_MAX];
    mant_unpack(x, m);
    memset(p, 0, sizeof p);
    const uint8_t* w = &two_over_pi[k + window - 1]; /* window byte j at w - j */
    for (uint8_t j = 0; j < window; j++) {
        uint8_t t = rom_byte(w - j);
        uint16_t c = 0;
        for (uint8_t i = 0; i < 8; i++) c = mant_row_step(p + i + j, t, m[i], c);
        p[j + 8] = (uint8_t)c;
    }

    uint16_t point = (uint16_t)(8 * window - d);
    uint8_t shift = (uint8_t)((8 - (point & 7)) & 7);
    for (uint8_t n = 0; n < shift; n++) {
        uint8_t carry = 0;
        for (uint8_t i = 0; i < product_bytes; i++) {
            uint8_t top = (uint8_t)(p[i] >> 7);
            p[i] = (uint8_t)((p[i] << 1) | carry);
            carry = top;
        }
    }
    uint8_t f = (uint8_t)((point + shift) >> 3);
    uint8_t quadrant = f < product_bytes ? (uint8_t)(p[f] & 3) : 0;

    uint8_t negative = p[f - 1] >> 7;
    if (negative) {
        quadrant++;
        unsigned c = 1;
        for (uint8_t i = 0; i < f; i++) {
            c += (uint8_t)~p[i];
            p[i] = (uint8_t)c;
            c >>= 8;
        }
    }
    Wide h;
    uint8_t kept = (uint8_t)(2 * wide_bytes < f ? 2 * wide_bytes : f);
    wide_normalize(p + f - kept, kept, -1, 0, &out->r);
    wide_half_pi(&h);
    wide_mul(&out->r, &h, &out->r);
    out->r.sign = negative;
    out->quadrant = (uint8_t)(quadrant & 3);
}

#if !REAL10_FULL_RADIAN_TABLE
bool radians_too_large(const Real* x) {
    if (real_exponent(x) < 0x8000 + RADIAN_LIMIT_BITS) return false;
    real_set_error(REAL_REASON_TOO_LARGE);
    return true;
}
#endif

} // namespace real10
