// The exact cases, the error cases and the guards of the functions of functions/powers.h.
#include "functions/wide_functions.h"
#include "number/significand.h"
#include "powers_fixture.h"

namespace {

Real integer(uint32_t k) {
    Real x;
    real_from_uint32(k, &x);
    return x;
}

// Works on its own copy, because real_neg changes its operand in place; constants such as c_one
// can therefore be passed directly.
Real neg(Real x) {
    real_neg(&x);
    return x;
}

// 10^k by exact products: 10^k = 2^k 5^k and 5^27 < 2^63, so every product below is exact.
Real power_of_ten(int k) {
    Real p = c_one;
    for (int i = 0; i < k; i++) real_mul(&p, &c_ten, &p);
    return p;
}

Real largest() {
    Real x;
    real_set_max(&x);
    return x;
}

} // namespace

// The loop ends at 27 because 5^28, about 3.7e19, no longer fits a 64-bit significand, so
// power_of_ten would stop being exact there.
TEST_F(Powers, Exp10OfSmallIntegersIsExact) {
    for (int k = 0; k <= 27; k++) EXPECT_EQ(apply(real_exp10, integer(k)), power_of_ten(k)) << k;
    EXPECT_EQ(g_error, 0);
}

TEST_F(Powers, Log10OfExactPowersOfTenIsTheInteger) {
    for (int k = 0; k <= 27; k++) EXPECT_EQ(apply(real_log10, power_of_ten(k)), integer(k)) << k;
    // One tenth has no finite binary form, so the argument is only close to 10^-1; the result must
    // still round to exactly -1.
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

// One row of the table below: the function, its argument, the exact result and the value g_error
// must hold afterwards.
struct ErrorCase {
    const char* name;
    void (*f)(Real*);
    Real x;
    Real expected;
    uint8_t error;
};

TEST_F(Powers, OutOfDomainAndOverflowGiveTheDocumentedResults) {
    Real minus_max = neg(largest());
    Real big = integer(20000);
    // Overflow saturates at the largest magnitude and sets g_error to 1, whereas results too small
    // to matter settle silently at 0, or at -1 for expm1. The argument 20000 is well past the
    // exp10 limit near 9864.3. A negative argument of log10 still yields the logarithm of its
    // magnitude, so -100 gives 2 along with the error.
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
        // Cleared for each row, since a 1 left by an overflow row would fail the next row that
        // expects 0.
        g_error = 0;
        EXPECT_EQ(apply(c.f, c.x), c.expected) << c.name;
        EXPECT_EQ(g_error, c.error) << c.name;
    }
}

// Below -1, ln1p gives ln |1 + x| with the range error; at the top of the range it is exact
// to the rounding, silently.
TEST_F(Powers, Ln1pBelowMinusOneAndAtTheTop) {
    Real want;
    ASSERT_TRUE(mpfr_reference(mpfr_log, integer(100), &want));
    // 1 + (-101) is -100, so the reference is ln 100.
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
    // The product is rounded and may miss the true edge by a few units in the last place, so the
    // walk starts three units below it and covers seven neighbours, up to three above. Near
    // 9864.3, about 1.2 * 2^13, these steps stay far from a change of exponent.
    for (int i = 0; i < 3; i++) mant_sub(&edge, &unit);
    for (int step = 0; step < 7; step++, mant_increment(&edge)) {
        Real x = edge;
        g_error = 0;
        Real got = apply(real_exp10, x);
        // The reference decides which side of the edge x is on: when it has no Real to offer, the
        // result must saturate with the error set.
        if (mpfr_reference(mpfr_exp10, x, &want)) {
            EXPECT_EQ(got, want) << hex(x);
            EXPECT_EQ(g_error, 0);
        } else {
            EXPECT_EQ(got, largest()) << hex(x);
            EXPECT_EQ(g_error, 1);
        }
    }
}

// Both calls would raise error 1 from a clear state, as the table above shows; a 2 already present
// must survive them.
TEST_F(Powers, HeldErrorStateStaysHeld) {
    g_error = 2;
    apply(real_log10, Real{});
    apply(real_exp10, integer(20000));
    EXPECT_EQ(g_error, 2);
}

// Each extra-precision constant, its slot plus the stored tail, is the true value to the 96
// bits a Wide keeps (2^-93 relative):
// the tails belong to the slots' exact bytes, which the constant report fixes.
TEST_F(Powers, WideConstantsAgreeWithMpfr) {
    const struct {
        const char* name;
        void (*make)(Wide*);
        std::function<void(mpfr_t)> exact;
    } constants[] = {
        {"ln 2", wide_ln2, [](mpfr_t v) { mpfr_const_log2(v, MPFR_RNDN); }},
        {"ln 10", wide_ln10,
         [](mpfr_t v) {
             mpfr_set_ui(v, 10, MPFR_RNDN);
             mpfr_log(v, v, MPFR_RNDN);
         }},
        {"1 / ln 10", wide_inv_ln10,
         [](mpfr_t v) {
             mpfr_set_ui(v, 10, MPFR_RNDN);
             mpfr_log(v, v, MPFR_RNDN);
             mpfr_ui_div(v, 1, v, MPFR_RNDN);
         }},
        {"pi", wide_pi, [](mpfr_t v) { mpfr_const_pi(v, MPFR_RNDN); }},
        {"ln(2 pi) / 2", wide_half_ln_two_pi,
         [](mpfr_t v) {
             mpfr_const_pi(v, MPFR_RNDN);
             mpfr_mul_ui(v, v, 2, MPFR_RNDN);
             mpfr_log(v, v, MPFR_RNDN);
             mpfr_div_ui(v, v, 2, MPFR_RNDN);
         }},
    };
    for (const auto& c : constants) {
        Wide w;
        c.make(&w);
        mpfr_t got, want;
        mpfr_inits2(320, got, want, nullptr);
        mpfr_set_ui(got, 0, MPFR_RNDN);
        // Builds the significand as an integer from the most significant byte, the last in the
        // array, down: bytes 0x34, 0x12 in storage order become 0x12 * 256 + 0x34 = 0x1234.
        for (int i = WIDE_BYTES - 1; i >= 0; i--) {
            mpfr_mul_2ui(got, got, 8, MPFR_RNDN);
            mpfr_add_ui(got, got, w.m[i], MPFR_RNDN);
        }
        // The top bit of the 96-bit integer weighs 2^95, so this scaling gives it the weight
        // 2^w.e.
        mpfr_mul_2si(got, got, w.e - 95, MPFR_RNDN);
        c.exact(want);
        mpfr_sub(got, got, want, MPFR_RNDN);
        mpfr_div(got, got, want, MPFR_RNDN);
        // The error may have either sign, hence the absolute value. EXPECT rather than ASSERT lets
        // the loop go on to release the MPFR variables after a failure.
        EXPECT_LT(mpfr_get_d(got, MPFR_RNDN) < 0 ? -mpfr_get_d(got, MPFR_RNDN)
                                                  : mpfr_get_d(got, MPFR_RNDN),
                  0x1p-93)
            << c.name;
        mpfr_clears(got, want, nullptr);
    }
}
