// Boundary operands. The significands are given with their hidden bit (bit 63) so that the
// patterns read as the 64-bit numbers the arithmetic sees.
#include "patterns.h"

#include <algorithm>

#include "text/decimal.h"

namespace {

// Builds operands as raw bit patterns or from integers and text. An exponent is stored with 0x8000
// standing for 2^0, and exponent 0 marks a zero, which is why it is absent from the lists here.
// The edges come in pairs: with significand 1.0, 0xBFFF and 0xC000 multiply to exponent 0xFFFF,
// the largest, while 0xC000 twice gives 0x10000, one too many. make_real packs the parts,
// exponent_of and significand_of unpack them, and grid crosses the lists.
constexpr uint16_t kBoundaryExponents[] = {
    0x0001, 0x0002, 0x0003, 0x3FFF, 0x4000, 0x4001, /* products and quotients at the bottom */
    0x7FBA,                                         /* 2^-70 */
    0x7FFE, 0x7FFF, 0x8000, 0x8001, 0x8002,         /* around 2^0 */
    0x803F, 0x8040,                                 /* 2^63, 2^64 */
    0xBFFF, 0xC000, 0xFFFE, 0xFFFF,                 /* at the top */
};

// The limits of the integer types sit here: 0x800F is 2^15 and 0x801F is 2^31, the first powers
// beyond the int16 and int32 maximum.
constexpr uint16_t kIntegerExponents[] = {
    0x7FFE, 0x7FFF, 0x8000, 0x8001, 0x8002, 0x8007, 0x8008, 0x800E, 0x800F,
    0x8010, 0x801F, 0x8020, 0x8037, 0x8038, 0x803E, 0x803F, 0x8040, 0x8041,
};

constexpr uint64_t kBoundarySignificands[] = {
    0x8000000000000000,                              /* 1.0 */
    0x8000000000000001,                              /* one unit above */
    0x8000000000000003,          0xFFFFFFFFFFFFFFFF, /* all ones */
    0xFFFFFFFFFFFFFFFE,          kHidden | uint64_t{1} << 1,
    kHidden | uint64_t{1} << 2,  kHidden | uint64_t{1} << 31,
    kHidden | uint64_t{1} << 32, kHidden | uint64_t{1} << 61,
    kHidden | uint64_t{1} << 62, 0xAAAAAAAAAAAAAAAA, /* alternating */
    0xD555555555555555,          0xC000000000000000, /* 1.5 */
    0xC000000000000001,          0xBFFFFFFFFFFFFFFF,
    0x8000000080000000, /* 1 + 2^-32: its square is halfway between two Reals */
    0x80000000FFFFFFFF,          0xFFFFFFFF00000000,
};

constexpr uint64_t kCrossSignificands[] = {
    0x8000000000000000,
    0x8000000000000001,
    0xFFFFFFFFFFFFFFFF,
    0xAAAAAAAAAAAAAAAA,
};

// Byte 7 stops at 0x7F because its top bit is the lowest exponent bit; 0xFF would make the
// exponent 1 and the value nonzero.
const Real kZeros[] = {
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
    {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80}},
    {{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x7F, 0x00, 0x00}},
};

} // namespace

Real make_real(bool negative, uint16_t exponent, uint64_t significand) {
    Real x{};
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(significand >> (8 * i));
    // The exponent's low bit takes the place of the hidden bit, the next eight bits fill byte 8,
    // and the top seven share byte 9 with the sign. 1.0, exponent 0x8000, becomes nine zero bytes
    // and 0x40.
    x.b[7] = static_cast<uint8_t>((x.b[7] & 0x7F) | (exponent & 1) << 7);
    x.b[8] = static_cast<uint8_t>(exponent >> 1);
    x.b[9] = static_cast<uint8_t>((exponent >> 9) | (negative ? 0x80 : 0));
    return x;
}

uint16_t exponent_of(const Real& x) {
    return static_cast<uint16_t>((x.b[8] << 1) | (x.b[9] & 0x7F) << 9 | x.b[7] >> 7);
}

uint64_t significand_of(const Real& x) {
    uint64_t s = 0;
    for (int i = 7; i >= 0; i--) s = s << 8 | x.b[i];
    // The top bit read from byte 7 belongs to the exponent; setting it gives the hidden bit
    // whatever it was, for a zero as well.
    return s | kHidden;
}

std::span<const uint16_t> boundary_exponents() {
    return kBoundaryExponents;
}

std::span<const uint16_t> integer_exponents() {
    return kIntegerExponents;
}

std::span<const uint64_t> boundary_significands() {
    return kBoundarySignificands;
}

std::span<const uint64_t> cross_significands() {
    return kCrossSignificands;
}

std::span<const Real> zeros() {
    return kZeros;
}

// Exponents vary slowest and the positive value precedes the negative. The 18 boundary exponents
// with the 4 cross significands give 144 values.
std::vector<Real> grid(std::span<const uint16_t> exponents,
                       std::span<const uint64_t> significands) {
    std::vector<Real> out;
    for (uint16_t e : exponents)
        for (uint64_t s : significands)
            for (bool negative : {false, true}) out.push_back(make_real(negative, e, s));
    return out;
}

Real nudge(const Real& x, int64_t units) {
    // Negative units work through unsigned wraparound. The exponent is kept: all ones plus 1
    // becomes 1.0 at the same exponent, not the next power of two.
    uint64_t fraction = (significand_of(x) + static_cast<uint64_t>(units)) & ~kHidden;
    return make_real(x.b[9] >> 7, exponent_of(x), fraction);
}

Real negated(Real x) {
    real_neg(&x);
    return x;
}

Real uint_value(uint32_t v) {
    Real x;
    real_from_uint32(v, &x);
    return x;
}

Real uint64_value(uint64_t v) {
    // v must be nonzero, as __builtin_clzll(0) is undefined. For v = 10 top is 3, so the exponent
    // is 0x8003 and the significand 0xA000000000000000.
    int top = 63 - __builtin_clzll(v);
    return make_real(false, static_cast<uint16_t>(0x8000 + top), v << (63 - top));
}

Real square_of(uint32_t v) {
    // Widening before the product keeps it exact; even 0xFFFFFFFF squared fits in 64 bits.
    return uint64_value(uint64_t{v} * v);
}

Real parsed(const char* text) {
    Real x;
    // Saved and restored so that building an operand leaves no trace in g_error.
    uint8_t saved = g_error;
    real_parse(text, &x);
    g_error = saved;
    return x;
}

std::vector<int64_t> boundary_integers(int64_t min, int64_t max) {
    std::vector<int64_t> candidates = {
        0,    1,      2,      3,          5,          7,          9,
        10,   100,    1000,   10000,      65535,      1000000,    0x55,
        0xAA, 0x5555, 0xAAAA, 0x55555555, 0xAAAAAAAA, 0x12345678, 0xFFFFFFFF};
    for (int k = 1; k <= 32; k++)
        for (int64_t d : {-1, 0, 1}) candidates.push_back((int64_t{1} << k) + d);
    // The size is fixed before the loop, which appends to the same vector and would otherwise
    // never end.
    size_t positives = candidates.size();
    for (size_t i = 0; i < positives; i++) candidates.push_back(-candidates[i]);

    std::vector<int64_t> out;
    for (int64_t v : candidates)
        if (v >= min && v <= max && std::find(out.begin(), out.end(), v) == out.end())
            out.push_back(v);
    return out;
}
