/* y^x and the x-th root of y as e^(x ln |y|) and e^(ln |y| / x), correctly rounded: the
 * exact values and ties are found and computed exactly (exact_power.cpp); every other power
 * is an evaluation in Wide arithmetic (wide/wide_ln.cpp, wide_exp.cpp) rounded by
 * wide_round_correctly. The sign and the domain follow x's integer kind: (-1)^x for an odd
 * integer x, the range error and |y|^x for a negative y and any x that is not an integer
 * (for a root, not an odd integer). Both operands are read before result is written.
 *
 * Error at the length n, N = 8n bits, in units u of v's last bit (|v| >= 2^(v.e), u =
 * 2^(v.e - N + 1)), from the kernels' bounds at that length: ln |y| within (4n + 16) 2^-N of
 * itself, the product within 2^-(N-1) (1 + 2^-10) and the quotient within 2^-(N-3) of theirs,
 * so t = x ln |y| or ln |y| / x comes within (4n + 24) 2^-N |t| (1 + 2^-80) of its value; e^t
 * turns that into a relative error as large (|t| < 2^16) and adds its own (n + 20) 2^-N +
 * 2^-(N-2) |t|. The relative error rho is below 2^-N (n + 20 + (4n + 29) |t|), and |y| < |v|
 * / (1 - rho) < 2^N u (1 + 2 rho): |v - y| < (n + 21 + (4n + 30) |t|) u, below (45 + 128 |t|)
 * u at every length up to WIDE_MAX_BYTES = 24. power_lost turns that into the bound of
 * wide_round_correctly from |t| < 2^bits: 45 + 128 2^bits <= 2^(bits + 8) for bits >= 0, and
 * 45 + 64 < 2^7 below. bits comes from the exponents: |x| < 2^(E_x + 1), |ln |y|| < 2^l with
 * l from ln_bits, so bits = E_x + 1 + l for y^x and l - E_x for the root; both are within 2^5
 * of |t|. */
#include "functions/powers/exp_ln_power.h"
#include "functions/common/integer_kind.h"
#include "functions/powers/exact_power.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"
#include "number/error.h"
#include "number/significand.h"
#include "platform/compiler.h"

namespace real10 {

namespace {

struct PowerArgs {
    const Real* y;
    const Real* x;
    PowerKind kind;
    uint8_t negative;
};

void evaluate_power(const void* args, Wide* v) {
    const PowerArgs* a = static_cast<const PowerArgs*>(args);
    Wide t;
    wide_from_real(a->y, v);
    wide_ln(v, v);
    wide_from_real(a->x, &t);
    if (a->kind == ROOT_OF_Y) {
        wide_div(v, &t, &t);
    } else {
        wide_mul(v, &t, &t);
    }
    wide_exp(&t, v);
    v->sign = a->negative;
}

/* An l with 2^(l - 4) <= |ln |y|| < 2^l (y nonzero; ln |y| = 0 gives -63). For 1/2 <= |y| < 2
 * |ln |y|| lies between |1 - |y|| / 2 and 2 |1 - |y||, and 1 - |y| is read off the significand
 * m: 2^64 - m below 1 (y = m 2^-64), m - 2^63 above (y = m 2^-63), both below 2^(64 - z) and
 * at least 2^(63 - z) for z leading zeros, so l = 1 - z. Elsewhere, with y in [2^e, 2^(e+1)),
 * |ln |y|| < (|e| + 1) ln 2 < 2^l for l the bit length of |e| + 1, and at least (|e| - 1) ln 2
 * (e <= -2) or e ln 2 (e >= 1), above 2^(l - 4). */
REAL10_PURE int16_t ln_bits(const Real* y) {
    int16_t e = (int16_t)((int32_t)real_exponent(y) - 0x8000);
    if (e == 0 || e == -1) {
        uint8_t m[8], d[8] = {0};
        mant_unpack(y, m);
        if (e == 0) {
            m[7] &= 0x7F;
            mant_bytes_add(d, m, 0);
        } else {
            mant_bytes_sub(d, m, 0);
        }
        return (int16_t)(1 - mant_bytes_leading_zeros(d));
    }
    uint16_t k = (uint16_t)((e < 0 ? -e : e) + 1);
    int16_t l = 0;
    while (k != 0) {
        l++;
        k >>= 1;
    }
    return l;
}

#if REAL10_ROUNDING_FALLBACK
/* The exact powers, in a frame of their own, off the stack of the evaluation. */
REAL10_NOINLINE bool exactly(const Real* y, const Real* x, PowerKind kind, uint8_t negative,
                             Real* result) {
    Wide v;
    if (!power_exactly(y, x, kind, &v)) return false;
    v.sign = negative;
    wide_to_real(&v, result);
    return true;
}
#endif

} // namespace

uint8_t power_lost(int32_t bits) {
    if (bits < 0) return 7;
    return bits > 19 ? 27 : (uint8_t)(bits + 8);
}

void real_exp_ln_power(const Real* y, const Real* x, PowerKind kind, Real* result) {
    IntegerKind integer = real_integer_kind(x);
    bool defined = kind == ROOT_OF_Y ? integer == ODD_INTEGER : integer != NOT_INTEGER;
    PowerArgs args = {y, x, kind, (uint8_t)(real_sign(y) && integer == ODD_INTEGER)};
    if (real_sign(y) && !defined) real_set_error(REAL_REASON_DOMAIN);

#if REAL10_ROUNDING_FALLBACK /* else the first evaluation rounds the exact powers right, */
    if (exactly(y, x, kind, args.negative, result)) return; /* a tie as it falls */
#endif
    int32_t ex = (int32_t)real_exponent(x) - 0x8000;
    int32_t l = ln_bits(y);
    int32_t bits = kind == ROOT_OF_Y ? l - ex : ex + 1 + l;
    wide_round_correctly(evaluate_power, &args, power_lost(bits), result);
}

} // namespace real10
