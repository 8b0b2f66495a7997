// The read-only tables of the circular functions against MPFR: every byte of 2/pi and the
// series coefficients. The tables are internal data, so their sources are compiled into this
// test (the shared library exports only the public names).
#include <mpfr.h>

#include "functions/circular/circular.h"

#include <gtest/gtest.h>

using namespace real10;

TEST(CircularTables, TwoOverPiAgreesWithMpfr) {
    mpfr_t t, i;
    mpfr_init2(t, 8 * TWO_OVER_PI_BYTES + 64);
    mpfr_init2(i, 64);
    mpfr_const_pi(t, MPFR_RNDN);
    mpfr_ui_div(t, 2, t, MPFR_RNDN);
    for (int j = 0; j < TWO_OVER_PI_BYTES; j++) {
        mpfr_mul_2ui(t, t, 8, MPFR_RNDN);
        mpfr_trunc(i, t);
        mpfr_sub(t, t, i, MPFR_RNDN);
        ASSERT_EQ(mpfr_get_ui(i, MPFR_RNDN), two_over_pi[j]) << "byte " << j;
    }
    mpfr_clears(t, i, nullptr);
}

// The value of the table entry w in v.
static void wide_value(const WideRom& w, mpfr_t v) {
    mpfr_set_ui(v, 0, MPFR_RNDN);
    for (int k = WIDE_BYTES - 1; k >= 0; k--) {
        mpfr_mul_2ui(v, v, 8, MPFR_RNDN);
        mpfr_add_ui(v, v, w.m[k], MPFR_RNDN);
    }
    mpfr_mul_2si(v, v, w.e - 8 * WIDE_BYTES + 1, MPFR_RNDN);
    if (w.sign) mpfr_neg(v, v, MPFR_RNDN);
}

// The series coefficients: each within 2^-95 of its value, relatively.
TEST(CircularTables, CoefficientsAgreeWithMpfr) {
    mpfr_t got, want;
    mpfr_inits2(300, got, want, nullptr);
    for (int n = 0; n < SIN_TERMS + COS_TERMS; n++) {
        bool is_sin = n < SIN_TERMS;
        int i = is_sin ? n : n - SIN_TERMS;
        wide_value(is_sin ? sin_coefficients[i] : cos_coefficients[i], got);
        mpfr_fac_ui(want, is_sin ? 2 * i + 1 : 2 * i, MPFR_RNDN);
        mpfr_ui_div(want, 1, want, MPFR_RNDN);
        if (i & 1) mpfr_neg(want, want, MPFR_RNDN);
        mpfr_div(got, got, want, MPFR_RNDN);
        mpfr_sub_ui(got, got, 1, MPFR_RNDN);
        EXPECT_LT(std::abs(mpfr_get_d(got, MPFR_RNDN)), 0x1p-94) << n;
    }
    for (int k = 0; k <= 16; k++) {
        wide_value(atan_sixteenths[k], got);
        mpfr_set_ui(want, k, MPFR_RNDN);
        mpfr_div_ui(want, want, 16, MPFR_RNDN);
        mpfr_atan(want, want, MPFR_RNDN);
        mpfr_sub(got, got, want, MPFR_RNDN);
        EXPECT_LT(std::abs(mpfr_get_d(got, MPFR_RNDN)), 0x1p-95) << k;
    }
    for (int i = 0; i < ATAN_TERMS; i++) {
        wide_value(atan_coefficients[i], got);
        mpfr_set_si(want, i & 1 ? -1 : 1, MPFR_RNDN);
        mpfr_div_ui(want, want, 2 * i + 1, MPFR_RNDN);
        mpfr_sub(got, got, want, MPFR_RNDN);
        EXPECT_LT(std::abs(mpfr_get_d(got, MPFR_RNDN)), 0x1p-95) << i;
    }
    mpfr_clears(got, want, nullptr);
}
