// The rarely taken paths of the byte-at-a-time adder, multiplier and divider, each checked
// against the closed-form model (support/model.h) byte for byte and with the error state:
// quotient digits whose first estimate is held to 255, lowered twice, or still one too high
// (the add-back), at every digit position; one-byte divisors of every top byte; alignment by
// every exponent difference with the guard and sticky bits at byte edges; cancellation to
// every leading-zero count; product rows skipped for zero bytes; and products whose rounding
// carries into the next exponent, at the ends of the exponent range.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/bytes.h"
#include "support/model.h"

namespace {

constexpr uint64_t kFraction = (uint64_t{1} << 63) - 1;
constexpr uint64_t kHidden = uint64_t{1} << 63;

/* Sign, exponent and 64-bit significand (its top bit is the hidden one and is dropped). */
Real make(unsigned sign, unsigned exponent, uint64_t significand) {
    Real x;
    const uint64_t fraction = significand & kFraction;
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(fraction >> (8 * i));
    x.b[7] = static_cast<uint8_t>(x.b[7] | ((exponent & 1) << 7));
    const unsigned word = ((exponent & 0xFFFF) >> 1) | (sign << 15);
    x.b[8] = static_cast<uint8_t>(word);
    x.b[9] = static_cast<uint8_t>(word >> 8);
    return x;
}

using LibraryOp = void (*)(const Real*, const Real*, Real*);
using ModelOp = Real (*)(const Real&, const Real&, uint8_t&);

/* The library against the model, with the error state 0 and 2 before, the result apart and
 * over each operand. Returns false after the first difference so that one fault does not
 * flood the log. */
bool matches_model(LibraryOp op, ModelOp model, const Real& a, const Real& b) {
    for (uint8_t before : {0, 2}) {
        uint8_t expected_error = before;
        const Real expected = model(a, b, expected_error);
        for (int where = 0; where < 3; where++) {
            Real x = a, y = b, apart = R("5A A5 5A A5 5A A5 5A A5 5A A5");
            Real* out = where == 0 ? &apart : where == 1 ? &x : &y;
            g_error = before;
            op(&x, &y, out);
            if (*out != expected || g_error != expected_error) {
                ADD_FAILURE() << "a = " << hex(a) << ", b = " << hex(b) << ", result "
                              << (where == 0   ? "apart"
                                  : where == 1 ? "over a"
                                               : "over b")
                              << ", g_error before " << int{before} << ": got " << hex(*out)
                              << " (g_error " << int{g_error} << "), expected " << hex(expected)
                              << " (g_error " << int{expected_error} << ")";
                return false;
            }
        }
    }
    return true;
}

/* ---- Division ----------------------------------------------------------------------------- */

struct DivisionPair {
    uint64_t a; /* significands; the hidden bit is set whatever these hold */
    uint64_t b;
    const char* path;
};

/* Found by search over byte patterns; each takes the named path at the named digit (digit 7 is
 * the first below the quotient's integer bit, digit 0 the last). */
const DivisionPair kDigitPaths[] = {
    {0xffbfea8056bb60ff, 0x7fff010018fafe01, "estimate held to 255 at digit 7"},
    {0x0180ffb0fffeff00, 0x017fc83dfe808000, "estimate held to 255 at digit 3"},
    {0x0a00fe8080fe1501, 0x83dd0c7fff80ff00, "estimate held to 255 at digit 0"},
    {0xd406017f7f7f12f5, 0x00f30180b05ea3ff, "estimate lowered twice at digit 7"},
    {0x01feff7500fffe80, 0x01feff01fe008000, "estimate lowered twice at digit 4"},
    {0xff3580ac65fefe01, 0x80caff3f01778083, "estimate lowered twice at digit 0"},
    {0x80fefffeff64a17f, 0x7f00fe7fc380aa61, "add-back at digit 7"},
    {0xfe7f017ffe7f1180, 0xff00ffff3301b035, "add-back at digit 6"},
    {0xf94b8080b3f97f01, 0x0d80ff7fffe80001, "add-back at digit 5"},
    {0x0180ffb0fffeff00, 0x017fc83dfe808000, "add-back at digit 4"},
    {0x985f7f2d1e008080, 0x0032a401fe6000a7, "add-back at digit 3"},
    {0xea41717ffe55fefd, 0x1f00bafee480e300, "add-back at digit 2"},
    {0x017fffffff003a00, 0xff8070801f01fe21, "add-back at digit 1"},
    {0x2a0080ec00f201fe, 0xca00ff00c1ff4501, "add-back at digit 0"},
    /* remainders whose digits are all 255, or all 0 below a one */
    {0xffffffffffffffff, 0x8000000000000001, "digits 255 (2 - 2^-63 over 1 + 2^-63)"},
    {0x8000000000000001, 0x8000000000000001, "digits 0, remainder 0"},
    {0x8000000000000002, 0x8000000000000001, "digits 0 but the last"},
    /* the divisor one byte short of the short division, and the reverse order */
    {0xc000000000000000, 0x8000000000000100, "divisor fraction in byte 1"},
    {0xc000000000000000, 0x8001000000000000, "divisor fraction in byte 6"},
    {0x8000000000000100, 0xc000000000000000, "dividend below the divisor"},
};

TEST(BytePaths, DivisionDigitCorrections) {
    /* exponent pairs: ordinary, and quotients at the bottom and the top of the range */
    const unsigned exponents[][2] = {
        {0x8000, 0x8000}, {0x8000, 0xFFFF}, {0x0001, 0x8000}, {0x8000, 0x0001}, {0xFFFF, 0x8001},
    };
    for (const DivisionPair& p : kDigitPaths) {
        SCOPED_TRACE(p.path);
        for (const auto& e : exponents) {
            for (unsigned signs = 0; signs < 4; signs++) {
                const Real a = make(signs & 1, e[0], p.a);
                const Real b = make(signs >> 1, e[1], p.b);
                ASSERT_TRUE(matches_model(real_div, model_div, a, b));
                ASSERT_TRUE(matches_model(real_div, model_div, b, a));
            }
        }
    }
}

TEST(BytePaths, DivisionByEveryOneByteDivisor) {
    const uint64_t dividends[] = {
        kHidden,
        0xffffffffffffffff,
        0x8000000000000001,
        0x9249249249249249,
        0xdb6db6db6db6db6d,
        0xfffffffffffffffe,
        0x80000000000000ff,
        0xff00000000000000,
    };
    const unsigned divisor_exponents[] = {0x0001, 0x7FFF, 0x8000, 0x8001, 0xFFFF};
    for (unsigned top = 0x80; top <= 0xFF; top++) {
        for (uint64_t a : dividends) {
            for (unsigned eb : divisor_exponents) {
                const Real divisor = make(top & 1, eb, uint64_t{top} << 56);
                for (unsigned ea : {0x0001u, 0x8000u, 0xFFFFu}) {
                    ASSERT_TRUE(matches_model(real_div, model_div, make(0, ea, a), divisor));
                }
            }
        }
    }
}

/* ---- Addition ----------------------------------------------------------------------------- */

TEST(BytePaths, AdditionAlignsByEveryDifference) {
    const uint64_t larger[] = {kHidden, 0xffffffffffffffff, 0xc000000000000001};
    for (unsigned d = 0; d <= 65; d++) {
        SCOPED_TRACE("exponent difference " + std::to_string(d));
        /* addends with the guard bit (bit d - 1) alone, with one bit below it at the bottom
         * of the guard's byte or in byte 0, and with everything below it set */
        std::vector<uint64_t> addends = {kHidden, 0xffffffffffffffff, 0x8080808080808080};
        if (d >= 1 && d <= 63) {
            const uint64_t guard = kHidden | (uint64_t{1} << (d - 1));
            addends.push_back(guard);
            addends.push_back(guard | 1);
            addends.push_back(guard | (uint64_t{1} << ((d - 1) & ~7u)));
            addends.push_back(kHidden | ((uint64_t{1} << d) - 1));
            addends.push_back((kHidden | (uint64_t{1} << (d - 1))) - 1);
        }
        for (uint64_t y : larger) {
            for (uint64_t x : addends) {
                for (unsigned signs = 0; signs < 4; signs++) {
                    for (unsigned ey : {0x8000u, 0xFFFFu, d + 1}) {
                        if (ey <= d || ey > 0xFFFF) continue;
                        const Real a = make(signs & 1, ey, y);
                        const Real b = make(signs >> 1, ey - d, x);
                        ASSERT_TRUE(matches_model(real_add, model_add, a, b));
                        ASSERT_TRUE(matches_model(real_add, model_add, b, a));
                    }
                }
            }
        }
    }
}

TEST(BytePaths, CancellationToEveryLeadingZeroCount) {
    const uint64_t bases[] = {kHidden, 0xffffffffffffffff, 0xa5a5a5a5a5a5a5a5};
    for (unsigned k = 1; k <= 63; k++) {
        SCOPED_TRACE("leading zeros " + std::to_string(k));
        for (uint64_t y : bases) {
            /* equal exponents, difference 2^(63 - k) (times a few low patterns) */
            for (uint64_t low : {uint64_t{0}, uint64_t{1}}) {
                const uint64_t x = y - (uint64_t{1} << (63 - k)) - low;
                if (x < kHidden) continue;
                /* the result exponent ey - k lands at 0, 1 and above */
                for (unsigned ey : {k, k + 1, k + 2, 0x8000u}) {
                    const Real a = make(0, ey, y);
                    const Real b = make(1, ey, x);
                    ASSERT_TRUE(matches_model(real_add, model_add, a, b));
                    ASSERT_TRUE(matches_model(real_add, model_add, b, a));
                    ASSERT_TRUE(matches_model(real_sub, model_sub, a, make(0, ey, x)));
                }
            }
        }
    }
}

/* ---- Multiplication ----------------------------------------------------------------------- */

TEST(BytePaths, MultiplicationRowsForSingleBytes) {
    const uint64_t others[] = {0xffffffffffffffff, kHidden, 0x8000000000000001, 0xaaaaaaaaaaaaaaab};
    for (unsigned i = 0; i < 8; i++) {
        for (unsigned v : {0x01u, 0x80u, 0xFFu}) {
            /* one nonzero fraction byte; the other rows are all zero and skipped */
            const uint64_t a = kHidden | (uint64_t{v} << (8 * i));
            for (uint64_t b : others) {
                ASSERT_TRUE(
                    matches_model(real_mul, model_mul, make(0, 0x8000, a), make(1, 0x8000, b)));
                ASSERT_TRUE(
                    matches_model(real_mul, model_mul, make(0, 0x8000, b), make(0, 0x8000, a)));
            }
        }
    }
}

TEST(BytePaths, ProductsRoundingIntoTheNextExponent) {
    __extension__ typedef unsigned __int128 u128;
    const u128 low = (static_cast<u128>(1) << 127) - (static_cast<u128>(1) << 62);
    /* exponent sums putting the unrounded result at 0, 1, 0xFFFE, 0xFFFF and in the middle */
    const unsigned pairs[][2] = {
        {0x4000, 0x4000}, {0x4000, 0x4001}, {0xC000, 0xBFFE}, {0xC000, 0xBFFF}, {0x8000, 0x8000},
    };
    int in_band = 0;
    for (uint64_t i = 1; i <= 200; i++) {
        const uint64_t a = kHidden | (0x9E3779B97F4A7C15 * i);
        /* the smallest b that puts a * b at or above 2^127 - 2^62, and the one below it */
        const uint64_t b = static_cast<uint64_t>((low + a - 1) / a);
        const u128 product = static_cast<u128>(a) * b;
        if (product >= (static_cast<u128>(1) << 127)) continue;
        in_band++;
        for (uint64_t c : {b - 1, b}) {
            for (const auto& e : pairs) {
                ASSERT_TRUE(matches_model(real_mul, model_mul, make(0, e[0], a), make(1, e[1], c)));
            }
        }
    }
    EXPECT_GT(in_band, 20) << "the fixture no longer reaches the rounding-carry band";
}

} // namespace
