// Closed-form model of the arithmetic core, in 128-bit integers.
//
// Addition: the addend with the smaller exponent, as a signed 64-bit significand, is rounded
// onto the larger operand's last place, floor((v + 2^(d-1)) / 2^d), then added exactly; a sum
// of 2^64 or more is halved with its lost bit rounding away from zero, a smaller one is
// shifted up to normal form. An addend 64 or more places below is ignored; zero operands are
// copied byte for byte. Products and quotients are the exact value rounded to 64 bits on the
// one bit below the last place; a product that rounds up to 2^64 becomes 2^63 one exponent
// higher. Division by zero gives the largest magnitude with the sign clear (1.0 for 0/0).
// Results above exponent 0xFFFF saturate with the range error; at 0 or below they are ten
// zero bytes. A comparison is equal when the difference has exponent 0, whatever its sign.
#include "support/model.h"

#include <cstdlib>

namespace {

__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

constexpr uint64_t kHidden = uint64_t{1} << 63;

struct Unpacked {
    unsigned sign;
    int64_t exponent;
    uint64_t significand;
};

unsigned exponent_of(const Real& x) {
    unsigned word = x.b[8] | (x.b[9] << 8);
    return ((word << 1) & 0xFFFF) | (x.b[7] >> 7);
}

Unpacked unpack(const Real& x) {
    uint64_t fraction = 0;
    for (int i = 7; i >= 0; i--) fraction = (fraction << 8) | x.b[i];
    return {static_cast<unsigned>(x.b[9] >> 7), exponent_of(x), kHidden | fraction};
}

i128 signed_significand(const Unpacked& u) {
    return u.sign ? -static_cast<i128>(u.significand) : static_cast<i128>(u.significand);
}

Real zero() {
    return Real{};
}

void set_range_error(uint8_t& error) {
    if (error != 2) error = 1;
}

Real largest(unsigned sign) {
    Real x;
    for (int i = 0; i < 9; i++) x.b[i] = 0xFF;
    x.b[9] = static_cast<uint8_t>(sign ? 0xFF : 0x7F);
    return x;
}

Real pack(unsigned sign, int64_t exponent, u128 significand, uint8_t& error) {
    if (significand < kHidden || (significand >> 64) != 0) std::abort(); /* not normal */
    if (exponent > 0xFFFF) {
        set_range_error(error);
        return largest(sign);
    }
    if (exponent <= 0) return zero();

    Real x;
    uint64_t fraction = static_cast<uint64_t>(significand) & ~kHidden;
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(fraction >> (8 * i));
    x.b[7] |= static_cast<uint8_t>((exponent & 1) << 7);
    unsigned word = static_cast<unsigned>(exponent >> 1) | (sign << 15);
    x.b[8] = static_cast<uint8_t>(word);
    x.b[9] = static_cast<uint8_t>(word >> 8);
    return x;
}

Real negated(const Real& x) {
    Real n = x;
    if (exponent_of(n) != 0) n.b[9] ^= 0x80;
    return n;
}

} // namespace

Real model_add(const Real& a, const Real& b, uint8_t& error) {
    if (exponent_of(b) == 0) return a;
    if (exponent_of(a) == 0) return b;

    const bool a_larger = exponent_of(a) >= exponent_of(b);
    const Unpacked y = unpack(a_larger ? a : b);
    const Unpacked x = unpack(a_larger ? b : a);
    const int64_t d = y.exponent - x.exponent;
    if (d > 63) return a_larger ? a : b;

    i128 addend = signed_significand(x);
    if (d > 0) addend = (addend + (static_cast<i128>(1) << (d - 1))) >> d; /* floor */
    const i128 sum = signed_significand(y) + addend;
    if (sum == 0) return zero();

    const unsigned sign = sum < 0;
    u128 m = static_cast<u128>(sign ? -sum : sum);
    int64_t exponent = y.exponent;
    if ((m >> 64) != 0) {
        m = (m >> 1) + (m & 1);
        exponent++;
    }
    while (m < kHidden) {
        m <<= 1;
        exponent--;
    }
    return pack(sign, exponent, m, error);
}

Real model_sub(const Real& a, const Real& b, uint8_t& error) {
    if (exponent_of(a) == 0) return negated(b); /* both zero: the bytes of b */
    if (exponent_of(b) == 0) return a;
    return model_add(a, negated(b), error);
}

Real model_mul(const Real& a, const Real& b, uint8_t& error) {
    if (exponent_of(a) == 0 || exponent_of(b) == 0) return zero();

    const Unpacked ua = unpack(a);
    const Unpacked ub = unpack(b);
    const u128 product = static_cast<u128>(ua.significand) * ub.significand;
    const int shift = (product >> 127) != 0 ? 64 : 63;
    u128 m = (product >> shift) + ((product >> (shift - 1)) & 1);
    int64_t exponent = ua.exponent + ub.exponent - 0x8000 + (shift - 63);
    if ((m >> 64) != 0) { /* rounded up to 2^64 */
        m >>= 1;
        exponent++;
    }
    return pack(ua.sign ^ ub.sign, exponent, m, error);
}

Real model_div(const Real& a, const Real& b, uint8_t& error) {
    if (exponent_of(b) == 0) {
        set_range_error(error);
        if (exponent_of(a) != 0) return largest(0);
        Real one{};
        one.b[9] = 0x40;
        return one;
    }
    if (exponent_of(a) == 0) return zero();

    const Unpacked ua = unpack(a);
    const Unpacked ub = unpack(b);
    /* q = floor(ma * 2^65 / mb), formed from ma * 2^64 to stay within 128 bits */
    const u128 dividend = static_cast<u128>(ua.significand) << 64;
    const u128 half_q = dividend / ub.significand;
    const u128 rest = dividend % ub.significand;
    const u128 q = 2 * half_q + (2 * rest >= ub.significand ? 1 : 0);

    const int shift = (q >> 65) != 0 ? 2 : 1;
    const u128 m = (q >> shift) + ((q >> (shift - 1)) & 1);
    const int64_t exponent = ua.exponent - ub.exponent + 0x7FFF + (shift - 1);
    return pack(ua.sign ^ ub.sign, exponent, m, error);
}

int8_t model_cmp(const Real& a, const Real& b, uint8_t& error) {
    const Real d = model_sub(a, b, error);
    if (exponent_of(d) == 0) return 0;
    return (d.b[9] & 0x80) ? -1 : 1;
}
