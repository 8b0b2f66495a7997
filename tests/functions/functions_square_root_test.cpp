// real_square_root against MPFR's correctly rounded square root at 64 bits: every result must
// be that value exactly. This program fills no constant slot, so it also shows that the root
// needs none.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "functions/elementary.h"
#include "functions/powers.h"
#include "support/bytes.h"
#include "support/mpfr_real.h"
#include "support/number_cases.h"
#include "support/ulps.h"

namespace {

// sqrt |x| rounded to the nearest 64-bit value, or zero.
Real correctly_rounded(const Real& x) {
    if (real_is_zero(&x)) return Real{};
    mpfr_t v, r;
    mpfr_inits2(64, v, r, nullptr);
    to_mpfr(x, v);
    mpfr_abs(v, v, MPFR_RNDN);
    mpfr_sqrt(r, v, MPFR_RNDN);
    Real out = from_mpfr(r);
    mpfr_clears(v, r, nullptr);
    return out;
}

Real root(Real x) {
    real_square_root(&x);
    return x;
}

// The exact value v as a Real (v nonzero).
Real from_u64(uint64_t v) {
    mpfr_t m;
    mpfr_init2(m, 64);
    mpfr_set_uj(m, v, MPFR_RNDN);
    Real out = from_mpfr(m);
    mpfr_clear(m);
    return out;
}

void expect_correctly_rounded(const Real& x) {
    g_error = 0;
    ASSERT_EQ(root(x), correctly_rounded(x)) << "x = " << hex(x);
    ASSERT_EQ(g_error, real_sign(&x) && !real_is_zero(&x) ? 1 : 0) << "x = " << hex(x);
}

class SquareRoot : public ::testing::Test {
  protected:
    void SetUp() override {
        g_error = 0;
    }
};

TEST_F(SquareRoot, NeedsNoConstantSlot) {
    ASSERT_TRUE(real_is_zero(&c_one));
    ASSERT_TRUE(real_is_zero(&c_exp_min));
    EXPECT_EQ(root(R("00 00 00 00 00 00 00 00 01 40")), R("00 00 00 00 00 00 00 80 00 40"));
    EXPECT_EQ(g_error, 0);
}

TEST_F(SquareRoot, Table) {
    struct Case {
        const char* x;
        const char* root;
        uint8_t error;
    };
    const Case cases[] = {
        {kZero, kZero, 0},
        {kNegZero, kZero, 0},
        {kStrayZero, kZero, 0},
        {"00 00 00 00 00 00 00 00 00 40", "00 00 00 00 00 00 00 00 00 40", 0}, /* 1 */
        {"00 00 00 00 00 00 00 00 01 40", "00 00 00 00 00 00 00 80 00 40", 0}, /* 4 */
        {"00 00 00 00 00 00 00 80 00 40", "84 64 DE F9 33 F3 04 35 00 40", 0}, /* 2 */
        {"00 00 00 00 00 00 00 90 01 40", "00 00 00 00 00 00 00 C0 00 40", 0}, /* 9 */
        {"00 00 00 00 00 00 00 00 FF 3F", "00 00 00 00 00 00 00 80 FF 3F", 0}, /* 1/4 */
        {"00 00 00 00 00 00 00 48 03 40", "00 00 00 00 00 00 00 A0 01 40", 0}, /* 100 */
        {"00 00 00 00 00 00 00 00 01 C0", "00 00 00 00 00 00 00 80 00 40", 1}, /* -4 */
        {"00 00 00 00 00 00 00 80 00 00", "84 64 DE F9 33 F3 04 35 00 20", 0}, /* 2^-32767 */
        {"00 00 00 00 00 00 00 00 01 00", "00 00 00 00 00 00 00 80 00 20", 0}, /* 2^-32766 */
        {kMax, "FF FF FF FF FF FF FF FF FF 5F", 0},
        {kNegMax, "FF FF FF FF FF FF FF FF FF 5F", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        g_error = 0;
        EXPECT_EQ(root(R(c.x)), R(c.root));
        EXPECT_EQ(g_error, c.error);
        expect_correctly_rounded(R(c.x));
    }
}

TEST_F(SquareRoot, HeldErrorStateStaysHeld) {
    g_error = 2;
    EXPECT_EQ(root(R("00 00 00 00 00 00 00 00 01 C0")), R("00 00 00 00 00 00 00 80 00 40"));
    EXPECT_EQ(g_error, 2);
}

// Uniform samples within each binade, both exponent parities: every binade from 2^-64 to 2^64,
// the lowest and highest 64 binades, and random binades over the whole range.
TEST_F(SquareRoot, CorrectlyRoundedWithinEachBinade) {
    std::mt19937_64 rng(16);
    std::vector<uint16_t> binades;
    for (int e = -64; e <= 64; e++) binades.push_back(static_cast<uint16_t>(0x8000 + e));
    for (int e = 1; e <= 64; e++) {
        binades.push_back(static_cast<uint16_t>(e));
        binades.push_back(static_cast<uint16_t>(0x10000 - e));
    }
    for (int i = 0; i < 200; i++) binades.push_back(static_cast<uint16_t>(1 + rng() % 0xFFFF));
    for (uint16_t e : binades) {
        for (int i = 0; i < 400; i++) expect_correctly_rounded(make_real(rng(), e, (rng() & 7) == 0));
    }
}

// Significands next to the binade edges and next to a root's rounding boundary: all ones,
// the smallest ones, and values a few units around an exact square.
TEST_F(SquareRoot, CorrectlyRoundedAtTheEdges) {
    std::mt19937_64 rng(17);
    for (uint16_t e : {uint16_t{1}, uint16_t{2}, uint16_t{0x7FFF}, uint16_t{0x8000},
                       uint16_t{0x8001}, uint16_t{0xFFFE}, uint16_t{0xFFFF}}) {
        for (uint64_t k = 0; k < 64; k++) {
            expect_correctly_rounded(make_real(k, e, false));
            expect_correctly_rounded(make_real(~k, e, false));
        }
    }
    for (int i = 0; i < 20000; i++) {
        uint32_t v = static_cast<uint32_t>(rng()) | 0x80000000u;
        uint64_t square = uint64_t{v} * v;
        int64_t step = static_cast<int64_t>(rng() % 9) - 4;
        Real x = from_u64(square + static_cast<uint64_t>(step));
        real_set_exponent(&x, static_cast<uint16_t>(real_exponent(&x) - 64 + rng() % 129));
        expect_correctly_rounded(x);
    }
}

// The root of a perfect square is exact: v for v^2, with v a random 32-bit integer, and
// v * 2^k for v^2 * 2^2k.
TEST_F(SquareRoot, ExactOnPerfectSquares) {
    std::mt19937_64 rng(18);
    for (int i = 0; i < 20000; i++) {
        uint32_t v = static_cast<uint32_t>(rng() >> (rng() % 32));
        if (v == 0) continue;
        Real square = from_u64(uint64_t{v} * v);
        ASSERT_EQ(root(square), from_u32(v)) << v;
        int k = static_cast<int>(rng() % 16000) - 8000;
        real_set_exponent(&square, static_cast<uint16_t>(real_exponent(&square) + 2 * k));
        Real expected = from_u32(v);
        real_set_exponent(&expected, static_cast<uint16_t>(real_exponent(&expected) + k));
        ASSERT_EQ(root(square), expected) << v << " * 2^" << k;
    }
    EXPECT_EQ(g_error, 0);
}

} // namespace
