/* Exact reduction of |x| in degrees or grads. With x = M 2^s, the integer bits of M are taken
 * modulo 4Q (Q = 90 or 100: a quarter turn) one at a time, then multiplied by 2^s modulo 4Q by
 * doubling; s is first brought below 64 by steps of 60, a period of 2^s modulo 360 (for s >= 3)
 * and 400 (s >= 4). The fraction bits of M are kept, so the remainder b = (x mod 4Q) is exact,
 * and so are the quarter turn q = b div Q, b - qQ and, above Q/2, b - (q + 1)Q: at most 9
 * integer bits and 64 below the point, 73 significant bits, exact at every length. Only the
 * conversion of that remainder to radians at the length n rounds: pi/2 (within 2^-(8n-1)), the
 * product (2^-(8n-1) (1 + 2^-11)) and the division by Q (2^-(8n-1)), below 3.01 2^-(8n-1) of r
 * (2^-93.5 at n = 12). */
#include "functions/circular/circular.h"
#include "functions/trigonometry.h"

#include <string.h>

namespace real10 {

/* The integer bits of M 2^s modulo turn, s >= -63: M's bits of weight 1 and above one at a
 * time, then the doublings of 2^s, s brought below 64 by the period 60. */
static uint16_t integer_remainder(const uint8_t* m, int16_t s, uint16_t turn) {
    uint16_t rest = 0;
    uint8_t low = s < 0 ? (uint8_t)-s : 0;
    uint8_t doublings = s <= 63 ? (s < 0 ? 0 : (uint8_t)s) : (uint8_t)(4 + (uint16_t)(s - 4) % 60);
    for (uint8_t i = 64; i-- > low;) {
        rest = (uint16_t)(2 * rest + ((m[i >> 3] >> (i & 7)) & 1));
        if (rest >= turn) rest = (uint16_t)(rest - turn);
    }
    for (; doublings; doublings--) {
        rest = (uint16_t)(2 * rest);
        if (rest >= turn) rest = (uint16_t)(rest - turn);
    }
    return rest;
}

/* The exact point that a remainder b (whole: without fraction bits) is: 1 for 30 degrees,
 * 2 for 60, 3 for half a quadrant, else 0. */
static uint8_t special_point(uint16_t b, bool whole, uint16_t quarter, uint8_t unit) {
    if (!whole) return 0;
    if (2 * b == quarter) return 3;
    if (unit != 1) return 0;
    return b == 30 ? 1 : b == 60 ? 2 : 0;
}

void degree_remainder(const Real* x, uint8_t unit, Reduced* out) {
    uint16_t quarter = quarter_turn(unit);
    uint16_t rest = 0;
    Real below; /* the bits of x below the point: x less its integer part, exactly */
    real_copy(x, &below);
    if (real_exponent(x) >= 0x8000) {
        Real whole;
        real_copy(x, &whole);
        real_trunc(&whole);
        real_sub(x, &whole, &below);
        uint8_t m[8];
        mant_unpack(x, m);
        rest = integer_remainder(m, (int16_t)(real_exponent(x) - 0x8000 - 63), (uint16_t)(4 * quarter));
    }
    Wide fraction;
    wide_from_real(&below, &fraction);
    fraction.sign = 0;

    uint8_t q = (uint8_t)(rest / quarter);
    uint16_t b = (uint16_t)(rest - q * quarter);
    bool whole = wide_is_zero(&fraction);
    uint8_t special = special_point(b, whole, quarter, unit);

    int16_t integer = (int16_t)b;
    if (2 * b > quarter || (2 * b == quarter && !whole)) { /* toward the next quarter turn */
        integer = (int16_t)(integer - quarter);
        q++;
        if (special == 1 || special == 2) special = (uint8_t)(3 - special);
    }
    wide_from_int32(integer, &out->r);
    wide_add(&out->r, &fraction, &out->r);
    out->quadrant = (uint8_t)(q & 3);
    out->special = special;
}

void reduce_degrees(const Real* x, uint8_t unit, Reduced* out) {
    degree_remainder(x, unit, out);
    wide_to_radians(&out->r, unit);
}

void angle_argument(const Real* x, Angle* a) {
    a->x = x;
    a->unit = angle_unit();
    if (a->unit != 0) degree_remainder(x, a->unit, &a->exact);
}

void angle_reduce(const Angle* a, Reduced* out) {
    if (a->unit == 0) {
        reduce_radians(a->x, out);
        return;
    }
    memcpy(out, &a->exact, sizeof *out);
    wide_to_radians(&out->r, a->unit);
}

} // namespace real10
