// The exact cases, the error cases and the guards of the functions of functions/powers.h.
#include "support/bit_serial.h"
#include "powers_fixture.h"

namespace {

// Takes its argument by value, so real_neg, which works in place, changes a copy and shared
// constants such as c_one can be passed.
Real neg(Real x) {
    real_neg(&x);
    return x;
}

// 10^k by exact products: 10^k = 2^k 5^k and 5^27 < 2^63, so every product below is exact.
Real power_of_ten(int k) {
    // k = 0 skips the loop and gives 1. Callers stay at k <= 27: 5^28 is above 2^64, so from there
    // on the products would round and the reference would no longer be exact.
    Real p = c_one;
    for (int i = 0; i < k; i++) real_mul(&p, &c_ten, &p);
    return p;
}

} // namespace

TEST_F(Powers, Exp10OfSmallIntegersIsExact) {
    for (int k = 0; k <= 27; k++) EXPECT_EQ(apply(real_exp10, integer(k)), power_of_ten(k)) << k;
    EXPECT_EQ(g_error, 0);
}

TEST_F(Powers, Log10OfExactPowersOfTenIsTheInteger) {
    for (int k = 0; k <= 27; k++) EXPECT_EQ(apply(real_log10, power_of_ten(k)), integer(k)) << k;
    // One tenth has no finite binary expansion, so c_tenth is only close to it, yet its logarithm
    // must still round to exactly -1.
    EXPECT_EQ(apply(real_log10, c_tenth), neg(c_one));
    EXPECT_EQ(g_error, 0);
}

TEST_F(Powers, ZeroAndOneGiveExactResults) {
    Real zero{};
    EXPECT_EQ(apply(real_expm1, zero), zero);
    EXPECT_EQ(apply(real_ln1p, zero), zero);
    EXPECT_EQ(apply(real_exp10, zero), c_one);
    EXPECT_EQ(apply(real_log10, c_one), zero);
    EXPECT_EQ(apply(real_log10, c_ten), c_one);
    EXPECT_EQ(g_error, 0);
}

// One row for a function that works in place on x: the result expected bit for bit, and the
// g_error expected when it was 0 before the call.
struct ErrorCase {
    const char* name;
    void (*f)(Real*);
    Real x;
    Real expected;
    uint8_t error;
};

// Overflow saturates at the largest Real with error 1, while underflow gives 0 (or -1 for expm1)
// silently. A negative argument of log10 gives the logarithm of its magnitude with the error, so
// -100 gives 2. expm1 needs 30000 to overflow because e^x stays finite up to about 9864.3 * ln 10
// = 22713.
TEST_F(Powers, OutOfDomainAndOverflowGiveTheDocumentedResults) {
    Real minus_max = neg(largest());
    Real big = integer(20000);
    const ErrorCase cases[] = {
        {"log10 0", real_log10, Real{}, minus_max, 1},
        {"log10 -100", real_log10, neg(integer(100)), integer(2), 1},
        {"ln1p -1", real_ln1p, c_minus_one, minus_max, 1},
        {"exp10 20000", real_exp10, big, largest(), 1},
        {"exp10 -20000", real_exp10, neg(big), Real{}, 0},
        {"exp10 of the largest", real_exp10, largest(), largest(), 1},
        {"exp10 of the most negative", real_exp10, minus_max, Real{}, 0},
        {"expm1 30000", real_expm1, integer(30000), largest(), 1},
        {"expm1 -20000", real_expm1, neg(big), c_minus_one, 0},
        {"expm1 of the most negative", real_expm1, minus_max, c_minus_one, 0},
    };
    for (const ErrorCase& c : cases) {
        // Without this reset, the error of one row would still be set when a silent row such as
        // "exp10 -20000" is checked.
        g_error = 0;
        EXPECT_EQ(apply(c.f, c.x), c.expected) << c.name;
        EXPECT_EQ(g_error, c.error) << c.name;
    }
}

// Below -1, ln1p gives ln |1 + x| with the range error; at the top of the range it is exact
// to the rounding, silently.
TEST_F(Powers, Ln1pBelowMinusOneAndAtTheTop) {
    Real want;
    // 1 + x is -100 for x = -101, so the reference is ln 100. ASSERT stops the test here if no
    // reference was produced, before want is compared.
    ASSERT_TRUE(mpfr_reference(mpfr_log, integer(100), &want));
    EXPECT_EQ(apply(real_ln1p, neg(integer(101))), want);
    EXPECT_EQ(g_error, 1);

    g_error = 0;
    ASSERT_TRUE(mpfr_reference(mpfr_log1p, largest(), &want));
    EXPECT_EQ(apply(real_ln1p, largest()), want);
    EXPECT_EQ(g_error, 0);
}

// Overflow of exp10 sets in between two neighbours: the last finite power and the first that
// saturates.
TEST_F(Powers, Exp10OverflowEdge) {
    Real edge, want;
    real_mul(&c_exp_max, &c_inv_ln10, &edge); // about 9864.3
    const Real unit{{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    // The product is rounded, so the true edge may lie on either side of it. Starting three units
    // of the last place below, the seven steps cover the offsets -3 to +3.
    for (int i = 0; i < 3; i++) mant_sub(&edge, &unit);
    for (int step = 0; step < 7; step++, mant_increment(&edge)) {
        Real x = edge;
        g_error = 0;
        Real got = apply(real_exp10, x);
        // The reference decides which side of the edge x is on: if it yields a Real, the result
        // must match it silently, otherwise it must saturate with the error.
        if (mpfr_reference(mpfr_exp10, x, &want)) {
            EXPECT_EQ(got, want) << hex(x);
            EXPECT_EQ(g_error, 0);
        } else {
            EXPECT_EQ(got, largest()) << hex(x);
            EXPECT_EQ(g_error, 1);
        }
    }
}

// Both calls would set g_error to 1 if it were 0, as the table of error cases shows; a state of 2
// must survive them.
TEST_F(Powers, HeldErrorStateStaysHeld) {
    g_error = 2;
    apply(real_log10, Real{});
    apply(real_exp10, integer(20000));
    EXPECT_EQ(g_error, 2);
}

namespace {

// b^k exactly, when it is a Real: computed by MPFR at 400 bits and kept only when 64 bits
// hold it.
bool exact_power(long b, long k, Real* out) {
    mpfr_t v, r;
    // The largest magnitude asked for, 40^64, is below 2^341, so positive powers are exact at 400
    // bits and only the step to 64 bits can lose anything.
    mpfr_init2(v, 400);
    mpfr_init2(r, 64);
    mpfr_set_si(v, b, MPFR_RNDN);
    if (k < 0) mpfr_ui_div(v, 1, v, MPFR_RNDN); /* 1/b exact only for powers of two */
    mpfr_pow_ui(v, v, static_cast<unsigned long>(k < 0 ? -k : k), MPFR_RNDN);
    // mpfr_set returns 0 only when nothing was rounded away: 3^40 fits in 64 bits and passes, 3^41
    // needs 65 and fails. The chain stops at the first failure, so out may be unwritten and
    // callers must test the result first.
    bool exact = mpfr_set(r, v, MPFR_RNDN) == 0 && mpfr_cmp(r, v) == 0 && nearest_real(r, out);
    mpfr_clears(v, r, nullptr);
    return exact;
}

Real signed_integer(long k) {
    Real x = integer(static_cast<uint32_t>(k < 0 ? -k : k));
    if (k < 0) real_neg(&x);
    return x;
}

} // namespace

// Every integer power b^k, |b| <= 40 and |k| <= 64 (negative k for b a power of two), whose
// value a Real holds comes out exact; so do the integer roots of those that are perfect
// powers of an integer.
TEST_F(Powers, IntegerPowersAndRootsThatFitAreExact) {
    int powers = 0;
    for (long b = -40; b <= 40; b++) {
        // Zero is left out because a negative k would divide by it; the table of error cases
        // covers a zero base.
        if (b == 0) continue;
        for (long k = -64; k <= 64; k++) {
            Real want;
            if (!exact_power(b, k, &want)) continue;
            powers++;
            Real y = signed_integer(b), x = signed_integer(k);
            EXPECT_EQ(apply(real_pow, y, x), want) << b << "^" << k;
            // An even power loses the sign of b: (-2)^4 is 16, whose fourth root is 2, so the root
            // leads back to b only for positive b or odd k.
            if (k > 0 && (b > 0 || k % 2 == 1)) {
                EXPECT_EQ(apply(real_root, want, x), y) << "root " << k << " of " << hex(want);
            }
        }
    }
    // Guards against a vacuous pass, in case exact_power rejected nearly every pair.
    EXPECT_GT(powers, 1500);
    EXPECT_EQ(g_error, 0);
}

TEST_F(Powers, NamedExactPowers) {
    Real half = round_entry(0);
    EXPECT_EQ(apply(real_pow, integer(2), integer(10)), integer(1024));
    EXPECT_EQ(apply(real_pow, neg(integer(2)), integer(3)), neg(integer(8)));
    EXPECT_EQ(apply(real_pow, half, integer(3)), R("00 00 00 00 00 00 00 80 FE 3F"));
    // 10^-27 has no exact binary value, so the check here is that both functions round it to the
    // same Real.
    EXPECT_EQ(apply(real_pow, c_ten, neg(integer(27))), apply(real_exp10, neg(integer(27))));
    Real want;
    ASSERT_TRUE(exact_power(3, 40, &want));
    EXPECT_EQ(apply(real_pow, integer(3), integer(40)), want);
    EXPECT_EQ(apply(real_root, integer(27), integer(3)), integer(3));
    EXPECT_EQ(apply(real_root, neg(integer(8)), integer(3)), neg(integer(2)));
    EXPECT_EQ(apply(real_pow, integer(4), half), integer(2));
    EXPECT_EQ(g_error, 0);
}

// y is the base or the number under the root, x the exponent or the root's index, in the order the
// functions take them.
struct BinaryCase {
    const char* name;
    void (*f)(const Real*, const Real*, Real*);
    Real y, x;
    Real expected;
    uint8_t error;
};

// A negative y with an odd integer x keeps its sign without error, so root -3 of -8 is -0.5, and
// an overflow keeps it too, as in (-2)^40001. Where no real result exists, |y| is used and the
// error set: root 0.5 of -4 is 4^2 = 16. Root 1e-5 of 2 is 2^100000, which saturates.
TEST_F(Powers, PowAndRootErrorCases) {
    Real half = round_entry(0);
    Real root_of_eight;
    real_from_uint8(8, &root_of_eight);
    const BinaryCase cases[] = {
        {"0^0 is 1", real_pow, Real{}, Real{}, c_one, 0},
        {"5^0", real_pow, integer(5), Real{}, c_one, 0},
        {"(-5)^0", real_pow, neg(integer(5)), Real{}, c_one, 0},
        {"0^3", real_pow, Real{}, integer(3), Real{}, 0},
        {"0^-3", real_pow, Real{}, neg(integer(3)), largest(), 1},
        {"(-4)^0.5 is 4^0.5", real_pow, neg(integer(4)), half, integer(2), 1},
        {"(-2)^4 is 16", real_pow, neg(integer(2)), integer(4), integer(16), 0},
        {"(-2)^-1 is -0.5", real_pow, neg(integer(2)), neg(c_one), neg(half), 0},
        {"2^40000", real_pow, integer(2), integer(40000), largest(), 1},
        {"(-2)^40001", real_pow, neg(integer(2)), integer(40001), neg(largest()), 1},
        {"(-2)^40000", real_pow, neg(integer(2)), integer(40000), largest(), 1},
        {"2^-40000", real_pow, integer(2), neg(integer(40000)), Real{}, 0},
        {"largest^largest", real_pow, largest(), largest(), largest(), 1},
        {"1^largest", real_pow, c_one, largest(), c_one, 0},
        {"root 2 of -4 is 2", real_root, neg(integer(4)), integer(2), integer(2), 1},
        {"root 0.5 of -4 is 16", real_root, neg(integer(4)), half, integer(16), 1},
        {"root 0 of 8", real_root, integer(8), Real{}, largest(), 1},
        {"root 3 of 0", real_root, Real{}, integer(3), Real{}, 0},
        {"root -3 of 0", real_root, Real{}, neg(integer(3)), largest(), 1},
        {"root -3 of -8", real_root, neg(integer(8)), neg(integer(3)), neg(half), 0},
        {"root 1e-5 of 2", real_root, integer(2), apply(real_exp10, neg(integer(5))),
         largest(), 1},
    };
    for (const BinaryCase& c : cases) {
        g_error = 0;
        EXPECT_EQ(apply(c.f, c.y, c.x), c.expected) << c.name;
        EXPECT_EQ(g_error, c.error) << c.name;
    }
}

// The result may be the storage of either operand.
TEST_F(Powers, PowAndRootWorkInPlace) {
    Real y = integer(3), x = integer(4);
    real_pow(&y, &x, &y);
    EXPECT_EQ(y, integer(81));
    // The first call overwrote y with 81, so the base is restored before the result goes to x
    // instead.
    y = integer(3);
    real_pow(&y, &x, &x);
    EXPECT_EQ(x, integer(81));
    // y still holds 3 and serves as the index. The cube root of 81 is not exact, so MPFR supplies
    // the expected rounding.
    real_root(&x, &y, &x); /* 81, root 3 */
    Real want;
    ASSERT_TRUE(mpfr_reference(mpfr_cbrt, integer(81), &want));
    EXPECT_EQ(x, want);
}
