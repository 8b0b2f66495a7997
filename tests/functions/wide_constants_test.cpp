// The constants of the extra-precision arithmetic (functions/wide/wide_exp_ln.h, internal to the
// library): built only against the static library, whose internal names the test can reach.
#include <functional>

#include "functions/circular/circular.h"
#include "functions/wide/wide_exp_ln.h"
#include "powers_fixture.h"

using namespace real10;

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
        for (int i = WIDE_BYTES - 1; i >= 0; i--) {
            mpfr_mul_2ui(got, got, 8, MPFR_RNDN);
            mpfr_add_ui(got, got, w.m[i], MPFR_RNDN);
        }
        mpfr_mul_2si(got, got, w.e - 95, MPFR_RNDN);
        c.exact(want);
        mpfr_sub(got, got, want, MPFR_RNDN);
        mpfr_div(got, got, want, MPFR_RNDN);
        EXPECT_LT(mpfr_get_d(got, MPFR_RNDN) < 0 ? -mpfr_get_d(got, MPFR_RNDN)
                                                  : mpfr_get_d(got, MPFR_RNDN),
                  0x1p-93)
            << c.name;
        mpfr_clears(got, want, nullptr);
    }
}

// The one Wide pi, and the pi/2 that the circular functions reduce and convert by, are the
// true values truncated to 96 bits, exactly: every circular result rounds from these bits.
TEST_F(Powers, WidePiAndHalfPiAreTruncatedTo96Bits) {
    const struct {
        const char* name;
        void (*make)(Wide*);
        unsigned halvings;
    } constants[] = {{"pi", wide_pi, 0}, {"pi/2", wide_half_pi, 1}};
    for (const auto& c : constants) {
        Wide w;
        c.make(&w);
        mpfr_t got, want;
        mpfr_init2(got, 96);
        mpfr_init2(want, 96);
        mpfr_set_ui(got, 0, MPFR_RNDN);
        for (int i = WIDE_BYTES - 1; i >= 0; i--) {
            mpfr_mul_2ui(got, got, 8, MPFR_RNDN);
            mpfr_add_ui(got, got, w.m[i], MPFR_RNDN);
        }
        mpfr_mul_2si(got, got, w.e - 95, MPFR_RNDN);
        mpfr_const_pi(want, MPFR_RNDZ);
        mpfr_div_2ui(want, want, c.halvings, MPFR_RNDN);
        EXPECT_EQ(w.sign, 0) << c.name;
        EXPECT_EQ(mpfr_cmp(got, want), 0) << c.name;
        mpfr_clears(got, want, nullptr);
    }
}
