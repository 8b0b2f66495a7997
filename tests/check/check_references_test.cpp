// The stored reference table against MPFR: every entry must be the Real nearest to the exact
// value of its constant, computed at 256 bits and rounded once to 64.
#include <gtest/gtest.h>

#include <string.h>

#include "check/report.h"
#include "check/stirling.h"
#include "support/bytes.h"
#include "support/mpfr_real.h"

using namespace real10;

namespace {

// Recomputes the stored references with MPFR, far more precisely than a Real holds, and compares
// each with the result rounded to a Real. Exact owns the MPFR number for one comparison: a test
// fills v, nearest() rounds it, and the destructor releases it. The expected values use none of
// the library's arithmetic, so an error there cannot hide a wrong reference.
class Exact {
  public:
    Exact() {
        mpfr_init2(v, 256);
    }
    ~Exact() {
        mpfr_clear(v);
    }
    Real nearest() const {
        return from_mpfr(v);
    }
    mpfr_t v;
};

// 10^n, correctly rounded.
void power_of_ten(mpfr_t v, long n) {
    // v holds the exponent and then the result, as MPFR allows an operand to be its own
    // destination.
    mpfr_set_si(v, n, MPFR_RNDN);
    mpfr_exp10(v, v, MPFR_RNDN);
}

// Pairs a name with a function that leaves the exact value in an initialized v. The lambdas
// capture nothing, so they convert to plain function pointers.
struct Named {
    const char* name;
    void (*exact)(mpfr_t);
};

// The order must be that of ref_named, because the test pairs the two tables by index.
const Named named_values[16] = {
    {"ln(2)", [](mpfr_t v) { mpfr_const_log2(v, MPFR_RNDN); }},
    {"1/ln(2)",
     [](mpfr_t v) {
         mpfr_const_log2(v, MPFR_RNDN);
         mpfr_ui_div(v, 1, v, MPFR_RNDN);
     }},
    {"ln(10)", [](mpfr_t v) { mpfr_log_ui(v, 10, MPFR_RNDN); }},
    {"1/ln(10)",
     [](mpfr_t v) {
         mpfr_log_ui(v, 10, MPFR_RNDN);
         mpfr_ui_div(v, 1, v, MPFR_RNDN);
     }},
    {"log(2)",
     [](mpfr_t v) {
         mpfr_set_ui(v, 2, MPFR_RNDN);
         mpfr_log10(v, v, MPFR_RNDN);
     }},
    // ln of the largest magnitude, (2^64 - 1) * 2^(32767 - 63)
    {"max. exp(x)",
     [](mpfr_t v) {
         // The integer 2^64 - 1 fits 256 bits exactly and its leading bit is worth 2^63, so the
         // shift by 32767 - 63 moves that bit to 2^32767.
         mpfr_set_uj(v, UINT64_MAX, MPFR_RNDN);
         mpfr_mul_2si(v, v, 32767 - 63, MPFR_RNDN);
         mpfr_log(v, v, MPFR_RNDN);
     }},
    // ln of the smallest positive value, 2^-32767
    {"min. exp(x)",
     [](mpfr_t v) {
         // ln(2^-32767) is -32767 * ln(2), so no tiny number has to be formed.
         mpfr_const_log2(v, MPFR_RNDN);
         mpfr_mul_si(v, v, -32767, MPFR_RNDN);
     }},
    {"Eul",
     [](mpfr_t v) {
         mpfr_set_ui(v, 1, MPFR_RNDN);
         mpfr_exp(v, v, MPFR_RNDN);
     }},
    {"pi/2",
     [](mpfr_t v) {
         mpfr_const_pi(v, MPFR_RNDN);
         mpfr_div_2ui(v, v, 1, MPFR_RNDN);
     }},
    {"pi", [](mpfr_t v) { mpfr_const_pi(v, MPFR_RNDN); }},
    {"pi*2",
     [](mpfr_t v) {
         mpfr_const_pi(v, MPFR_RNDN);
         mpfr_mul_2ui(v, v, 1, MPFR_RNDN);
     }},
    {"ln(pi*2)/2",
     [](mpfr_t v) {
         mpfr_const_pi(v, MPFR_RNDN);
         mpfr_mul_2ui(v, v, 1, MPFR_RNDN);
         mpfr_log(v, v, MPFR_RNDN);
         mpfr_div_2ui(v, v, 1, MPFR_RNDN);
     }},
    {"180/pi",
     [](mpfr_t v) {
         mpfr_const_pi(v, MPFR_RNDN);
         mpfr_ui_div(v, 180, v, MPFR_RNDN);
     }},
    {"pi/180",
     [](mpfr_t v) {
         mpfr_const_pi(v, MPFR_RNDN);
         mpfr_div_ui(v, v, 180, MPFR_RNDN);
     }},
    {"200/pi",
     [](mpfr_t v) {
         mpfr_const_pi(v, MPFR_RNDN);
         mpfr_ui_div(v, 200, v, MPFR_RNDN);
     }},
    {"pi/200",
     [](mpfr_t v) {
         mpfr_const_pi(v, MPFR_RNDN);
         mpfr_div_ui(v, v, 200, MPFR_RNDN);
     }},
};

TEST(References, NamedAreNearestToTheirExactValues) {
    for (int i = 0; i < 16; i++) {
        SCOPED_TRACE(named_values[i].name);
        // Comparing the names first shows when the tables are out of step, which would otherwise
        // look like a wrong value.
        EXPECT_STREQ(named_values[i].name, ref_named[i].name);
        Exact x;
        named_values[i].exact(x.v);
        EXPECT_EQ(ref_named[i].reference, x.nearest());
    }
}

TEST(References, PowersOfTenAreNearest) {
    for (int i = 0; i < 29; i++) {
        SCOPED_TRACE(i);
        // The exponents double outward from entry 14: entry 15 gives 1, entry 20 gives 1 << 5 = 32
        // and entry 28 gives 8192, while entries 13 down to 0 give -1 to -8192.
        long n = i == 14 ? 0 : (i > 14 ? 1L : -1L) << (i > 14 ? i - 15 : 13 - i);
        Exact x;
        power_of_ten(x.v, n);
        EXPECT_EQ(ref_pow10[i], x.nearest()) << "10^" << n;
    }
}

TEST(References, RoundingHalvesAreNearest) {
    for (int k = 0; k < 21; k++) {
        SCOPED_TRACE(k);
        Exact x;
        power_of_ten(x.v, -k);
        // Half a unit of the k-th decimal place, 0.005 for k = 2. Halving is exact in binary.
        mpfr_div_2ui(x.v, x.v, 1, MPFR_RNDN);
        EXPECT_EQ(ref_round[k], x.nearest());
    }
}

// Also ties the decimal texts to the stored bytes: a slip in either shows here.
TEST(References, StirlingAreNearestToTheQuotientsOfTheirTexts) {
    // The texts lie end to end, numerator before denominator, each closed by a NUL that strlen + 1
    // steps over.
    const char* text = stirling_texts;
    for (int k = 0; k < 12; k++) {
        SCOPED_TRACE(k);
        Exact x, d;
        // mpfr_set_prec discards the value, so it has to come before the text is read.
        mpfr_set_prec(x.v, 1024);
        mpfr_set_prec(d.v, 1024);
        // mpfr_set_str returns 0 only if the whole text is a valid number.
        ASSERT_EQ(0, mpfr_set_str(x.v, text, 10, MPFR_RNDN));
        text += strlen(text) + 1;
        ASSERT_EQ(0, mpfr_set_str(d.v, text, 10, MPFR_RNDN));
        text += strlen(text) + 1;
        mpfr_div(x.v, x.v, d.v, MPFR_RNDN);
        EXPECT_EQ(ref_stirling[k], x.nearest());
    }
    EXPECT_EQ('\0', *text) << "24 texts and no more";
}

} // namespace
