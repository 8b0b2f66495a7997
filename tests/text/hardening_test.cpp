// Text far longer than the fuzz targets generate: mantissas past the largest magnitude,
// fraction digits whose weight underflows, and runs of leading characters and exponent digits
// in the tens of thousands. Each must give the value the scanning and rounding rules give
// (MPFR for the inexact ones, within the per-digit rounding bound: three roundings of 2^-64
// per weighted fraction digit plus the drift of the running tenth), and leave g_error as the
// range rules say.
#include <cstdint> // before mpfr.h, for its intmax_t functions

#include <mpfr.h>

#include <string>

#include "support/mpfr_real.h"
#include "text_fixture.h"

namespace {

class LongText : public DecimalText {};

const Real kLargest = R("FF FF FF FF FF FF FF FF FF 7F");

// |x - v| / |v| for the exact value v of a decimal text, or of largest * 10^power.
double relative_error(const Real& x, const char* decimal, long power = 0) {
    mpfr_t got, want;
    mpfr_inits2(256, got, want, static_cast<mpfr_ptr>(nullptr));
    to_mpfr(x, got);
    if (decimal) {
        mpfr_set_str(want, decimal, 10, MPFR_RNDN);
    } else {
        to_mpfr(kLargest, want);
        mpfr_t scale;
        mpfr_init2(scale, 256);
        mpfr_ui_pow_ui(scale, 10, static_cast<unsigned long>(power < 0 ? -power : power),
                       MPFR_RNDN);
        (power < 0 ? mpfr_div : mpfr_mul)(want, want, scale, MPFR_RNDN);
        mpfr_clear(scale);
    }
    mpfr_sub(got, got, want, MPFR_RNDN);
    mpfr_div(got, got, want, MPFR_RNDN);
    double e = mpfr_get_d(got, MPFR_RNDN);
    mpfr_clears(got, want, static_cast<mpfr_ptr>(nullptr));
    return e < 0 ? -e : e;
}

TEST_F(LongText, MantissaPastTheLargestMagnitudeSaturates) {
    const std::string nines(10000, '9');
    EXPECT_EQ(parsed(nines.c_str()), kLargest);
    EXPECT_EQ(g_error, 1);

    g_error = 0;
    Real negative = kLargest;
    real_neg(&negative);
    EXPECT_EQ(parsed(("-" + nines).c_str()), negative);
    EXPECT_EQ(g_error, 1);

    /* The saturated mantissa is then scaled: largest * 10^-9999, still with the range error. */
    g_error = 0;
    EXPECT_LT(relative_error(parsed((nines + "e-9999").c_str()), nullptr, -9999), 1e-15);
    EXPECT_EQ(g_error, 1);
}

TEST_F(LongText, FractionDigitsPastTheSmallestWeightAddNothing) {
    const std::string zeros(20000, '0');
    EXPECT_EQ(parsed(("0." + zeros + "1").c_str()), Real{});
    EXPECT_EQ(g_error, 0);

    /* 9862 zeros: the digit's weight 10^-9863 is still above 2^-32767. */
    const Real tiny = parsed(("0." + std::string(9862, '0') + "5").c_str());
    EXPECT_LT(relative_error(tiny, "5e-9863"), 1e-13);

    const Real almost_one = parsed(("0." + std::string(20000, '9')).c_str());
    EXPECT_LT(relative_error(almost_one, "1"), 2e-14);
    EXPECT_EQ(g_error, 0);
}

TEST_F(LongText, LongRunsOfLeadingCharactersAndExponentDigits) {
    EXPECT_EQ(parsed((std::string(100000, ' ') + "7").c_str()), from_u32(7));
    EXPECT_EQ(parsed((std::string(50000, '+') + "-3").c_str()), from_i16(-3));
    EXPECT_EQ(parsed(("1" + std::string(50000, 'e') + "5").c_str()), from_u32(100000));
    EXPECT_EQ(parsed(("1e" + std::string(50000, '0') + "5").c_str()), from_u32(100000));
    EXPECT_EQ(parsed("1e6553600001"), from_u32(10)); /* 6553600001 = 100000 * 65536 + 1 */
    EXPECT_EQ(g_error, 0);
}

} // namespace
