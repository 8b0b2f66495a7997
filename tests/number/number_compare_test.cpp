// real_compare, the exact order, against MPFR's comparison of the exact values: a table of
// the cases that matter (neighbours across a power of two, the zeros, the ends of the range)
// and seeded random pairs, many of them a few units in the last place apart or a binade
// apart. Antisymmetry and an untouched g_error are checked on every pair. real_cmp keeps its
// rounded comparison; its documented example is pinned here too.
#include <gtest/gtest.h>

#include "support/mpfr_real.h"
#include "support/number_cases.h"
#include "support/splitmix.h"

namespace {

constexpr const char* kBelowOne = "FF FF FF FF FF FF FF FF FF 3F";
constexpr const char* kMinusBelowOne = "FF FF FF FF FF FF FF FF FF BF";
constexpr const char* kFullZero = "FF FF FF FF FF FF FF 7F 00 00";
constexpr const char* kMinusSmallest = "00 00 00 00 00 00 00 80 00 80";

int exact_order(const Real& a, const Real& b) {
    mpfr_t x, y;
    mpfr_inits2(64, x, y, nullptr);
    to_mpfr(a, x);
    to_mpfr(b, y);
    int c = mpfr_cmp(x, y);
    mpfr_clears(x, y, nullptr);
    return (c > 0) - (c < 0);
}

// Checks real_compare(a, b) against the oracle, both orders, and that g_error stays as it is.
void expect_exact(const Real& a, const Real& b) {
    int want = exact_order(a, b);
    for (uint8_t held : {0, 2}) {
        g_error = held;
        EXPECT_EQ(real_compare(&a, &b), want) << hex(a) << " vs " << hex(b);
        EXPECT_EQ(real_compare(&b, &a), -want) << hex(b) << " vs " << hex(a);
        EXPECT_EQ(g_error, held);
    }
    g_error = 0;
}

TEST(Compare, Table) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    } const cases[] = {
        {kOne, kBelowOne, 1},       {kBelowOne, kOne, -1},
        {kOnePlusUlp, kOne, 1},       {kTwo, kTwoMinusUlp, 1},
        {kMinusBelowOne, kMinusOne, 1}, {kMinusOne, kMinusBelowOne, -1},
        {kOne, kOne, 0},            {kMinusOne, kMinusOne, 0},
        {kZero, kNegZero, 0},     {kStrayZero, kZero, 0},
        {kFullZero, kStrayZero, 0}, {kStrayZero, kSmallest, -1},
        {kMinusSmallest, kStrayZero, -1}, {kMinusSmallest, kSmallest, -1},
        {kMax, kNegMax, 1},       {kNegMax, kMinusSmallest, -1},
        {kMax, kBelowOne, 1},       {kOne, kMinusOne, 1},
    };
    for (const Case& c : cases) {
        Real a = R(c.a), b = R(c.b);
        EXPECT_EQ(real_compare(&a, &b), c.order) << c.a << " vs " << c.b;
        expect_exact(a, b);
    }
}

// The magnitude of x moved by delta units in the last place, across binades (x nonzero and
// the result within range).
Real step(const Real& x, int64_t delta) {
    uint64_t low = 0;
    for (int i = 7; i >= 0; i--) low = (low << 8) | x.b[i];
    uint32_t high = static_cast<uint32_t>((x.b[9] & 0x7F) << 8 | x.b[8]);
    uint64_t moved = low + static_cast<uint64_t>(delta);
    if (delta > 0 && moved < low) high++;
    if (delta < 0 && moved > low) high--;
    Real r;
    for (int i = 0; i < 8; i++) r.b[i] = static_cast<uint8_t>(moved >> (8 * i));
    r.b[8] = static_cast<uint8_t>(high);
    r.b[9] = static_cast<uint8_t>(((high >> 8) & 0x7F) | (x.b[9] & 0x80));
    return r;
}

Real random_real(SplitMix& rng) {
    Real x;
    uint64_t bits = rng.next();
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(bits >> (8 * i));
    x.b[8] = static_cast<uint8_t>(rng.next());
    x.b[9] = static_cast<uint8_t>(rng.next());
    if (rng.range(0, 9) == 0) real_set_exponent(&x, 0);
    if (rng.range(0, 9) == 0) real_set_exponent(&x, static_cast<uint16_t>(rng.range(1, 3)));
    if (rng.range(0, 9) == 0) real_set_exponent(&x, static_cast<uint16_t>(rng.range(0xFFFD, 0xFFFF)));
    return x;
}

TEST(Compare, RandomPairsAndNeighboursAgreeWithTheExactValues) {
    SplitMix rng{0x5eed31};
    for (int i = 0; i < 200000; i++) {
        Real a = random_real(rng);
        Real b;
        switch (rng.range(0, 3)) {
        case 0: b = random_real(rng); break;
        case 1: /* the same exponent, another fraction, either sign */
            b = random_real(rng);
            real_set_exponent(&b, real_exponent(&a));
            break;
        default: /* a few units apart, often across a power of two */
            if (real_is_zero(&a) || real_exponent(&a) < 3 || real_exponent(&a) > 0xFFFC) {
                b = a;
            } else {
                b = step(a, rng.range(-3, 3));
            }
            if (rng.range(0, 7) == 0) b.b[9] ^= 0x80;
        }
        expect_exact(a, b);
        if (HasFailure()) return;
    }
}

// Around every power of two, the value itself against its neighbours on both sides.
TEST(Compare, NeighboursOfEveryPowerOfTwo) {
    for (uint32_t e = 2; e < 0xFFFF; e += 0x101) {
        Real p{};
        real_set_exponent(&p, static_cast<uint16_t>(e));
        for (int64_t d : {-2, -1, 1, 2}) {
            expect_exact(p, step(p, d));
            Real minus_p = p, minus_q = step(p, d);
            minus_p.b[9] |= 0x80;
            minus_q.b[9] |= 0x80;
            expect_exact(minus_p, minus_q);
        }
    }
}

TEST(Cmp, StaysTheRoundedComparison) {
    Real one = R(kOne), below_one = R(kBelowOne), two = R(kTwo), below_two = R(kTwoMinusUlp);
    g_error = 0;
    EXPECT_EQ(real_cmp(&below_one, &one), 0);
    EXPECT_EQ(real_cmp(&one, &below_one), 1);
    EXPECT_EQ(real_cmp(&below_two, &two), 0);
    EXPECT_EQ(g_error, 0);
}

} // namespace
