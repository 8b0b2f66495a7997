/* The powers and roots that are dyadic rationals, found and computed exactly.
 *
 * Write |y| = m 2^b with m odd (of L bits) and the exponent of the power as p/q in lowest
 * terms: x for y^x, 1/x for the root. |y|^(p/q) is rational only when m = w^q for an integer
 * w and q divides b, and it is then w^p 2^(b p / q): a Real when w^p < 2^64, and exactly
 * halfway between two Reals when 2^64 <= w^p < 2^65 (w^p is odd). No evaluation with an error
 * bound decides such a tie; here it is decided by computing w^p exactly.
 *
 * Ties and exact values need p >= 2 and w >= 3, so q <= 40 (3^41 > 2^64) and, with w^p <
 * 2^65, p <= 41: for y^x, x = a 2^s with a odd gives p = a 2^s, q = 1 (s >= 0) or p = a,
 * q = 2^-s <= 32; for the root, 1/x = 2^-s / a gives p = 2^-s, q = a (s < 0; s >= 0 makes p
 * = 1, whose value w is at most m, a Real). The search takes x with an odd part of at most
 * 12 bits, q <= 40, -s <= 11 and p (L - 1) < 96 q, the condition for w^p < 2^96 to be
 * possible (m >= 2^(L-1) makes w^p >= 2^(p (L - 1) / q)): that holds for every w^p < 2^65,
 * so every exact value and every tie is found. Random arguments leave at the first tests.
 *
 * w is m for q = 1 and otherwise the integer q-th root of m found bit by bit (w < 2^32,
 * at most 32 candidates of q products). Products of integers below 2^64 are exact Reals,
 * and a product that reaches 2^64 stays at 2^64 or above through the correctly rounded
 * multiplications, so every comparison with m is exact. w^p = w^(p-1) w, the last product
 * in Wide arithmetic, once w^(p-1) < 2^64: then w^p < 2^96 (p = 2 has L <= 48, p >= 3 has
 * L <= 32, q >= 2 has w < 2^32), so the two factors have at most 97 bits together, in at
 * most 13 bytes from the top, whose byte products wide_mul all keeps: the product is exact
 * at every length. */
#include "functions/powers/exact_power.h"
#include "number/significand.h"

namespace real10 {

namespace {

/* |x| = odd 2^low, odd an odd integer of bits bits held as a Real. */
struct OddPart {
    Real odd;
    uint8_t bits;
    int32_t low;
};

void odd_part(const Real* x, OddPart* o) {
    uint8_t m[8];
    mant_unpack(x, m);
    uint8_t zeros = 0;
    while (!(m[zeros / 8] >> (zeros % 8) & 1)) zeros++;
    o->bits = (uint8_t)(64 - zeros);
    o->low = (int32_t)real_exponent(x) - 0x8000 - 63 + zeros;
    o->odd = *x;
    real_abs(&o->odd);
    real_set_exponent(&o->odd, (uint16_t)(0x8000 + o->bits - 1));
}

/* True when the integer w^k (k >= 1) is below 2^64; r is then w^k, exact. */
bool power_below_2_64(const Real* w, uint16_t k, Real* r) {
    *r = *w;
    for (uint16_t i = 1; i < k; i++) {
        real_mul(r, w, r);
        if (real_exponent(r) >= 0x8000 + 64) return false;
    }
    return real_exponent(r) < 0x8000 + 64;
}

/* True when the odd integer m is w^q for an integer w (q >= 2, m of bits bits). */
bool integer_root(const Real* m, uint8_t bits, uint8_t q, Real* w) {
    uint32_t root = 0;
    for (int8_t b = (int8_t)((bits + q - 1) / q - 1); b >= 0; b--) {
        Real candidate, power;
        real_from_uint32(root | (uint32_t)1 << b, &candidate);
        if (power_below_2_64(&candidate, q, &power) && real_compare(&power, m) <= 0)
            root |= (uint32_t)1 << b;
    }
    real_from_uint32(root, w);
    Real power;
    return power_below_2_64(w, q, &power) && real_compare(&power, m) == 0;
}

/* The exponent x (or 1/x) as p/q within the bounds of the search; false outside them. */
bool rational_exponent(const Real* x, PowerKind kind, uint16_t* p, uint8_t* q) {
    if (real_sign(x)) return false;
    OddPart a;
    odd_part(x, &a);
    if (a.bits > 12) return false;
    uint16_t odd = real_to_uint16(&a.odd);
    if (kind == ROOT_OF_Y) {
        if (a.low >= 0 || a.low < -11 || odd > 40) return false;
        *p = (uint16_t)(1u << -a.low);
        *q = (uint8_t)odd;
        return true;
    }
    if (a.low >= 0) {
        if (a.bits + a.low > 12) return false;
        *p = (uint16_t)(odd << a.low);
        *q = 1;
        return true;
    }
    if (a.low < -5) return false;
    *p = odd;
    *q = (uint8_t)(1u << -a.low);
    return true;
}

} // namespace

bool power_exactly(const Real* y, const Real* x, PowerKind kind, Wide* v) {
    uint16_t p = 0;
    uint8_t q = 1;
    if (!rational_exponent(x, kind, &p, &q) || p < 2) return false;
    OddPart m;
    odd_part(y, &m);
    if (m.bits < 2 || (uint32_t)p * (m.bits - 1) >= 96u * q || m.low % q != 0) return false;

    Real w, power;
    if (q == 1) {
        w = m.odd;
    } else if (!integer_root(&m.odd, m.bits, q, &w)) {
        return false;
    }
    if (!power_below_2_64(&w, (uint16_t)(p - 1), &power)) return false;
    Wide ww;
    wide_from_real(&power, v);
    wide_from_real(&w, &ww);
    wide_mul(v, &ww, v);
    v->e += m.low / q * (int32_t)p;
    return true;
}

} // namespace real10
