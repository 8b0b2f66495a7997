// The constants of the extra-precision arithmetic (functions/wide/wide_exp_ln.h, internal to the
// library): built only against the static library, whose internal names the test can reach.
#include <functional>

#include "functions/circular/circular.h"
#include "functions/wide/wide_exp_ln.h"
#include "powers_fixture.h"

using namespace real10;

namespace {

// The value of w at the length wide_bytes, and whether its bytes below that length are zero.
bool wide_value(const Wide& w, mpfr_t v) {
    mpfr_set_ui(v, 0, MPFR_RNDN);
    int low = WIDE_MAX_BYTES - wide_bytes;
    for (int i = WIDE_MAX_BYTES - 1; i >= low; i--) {
        mpfr_mul_2ui(v, v, 8, MPFR_RNDN);
        mpfr_add_ui(v, v, w.m[i], MPFR_RNDN);
    }
    mpfr_mul_2si(v, v, w.e - (8 * wide_bytes - 1), MPFR_RNDN);
    if (w.sign) mpfr_neg(v, v, MPFR_RNDN);
    for (int i = 0; i < low; i++)
        if (w.m[i] != 0) return false;
    return true;
}

} // namespace

// Each extra-precision constant, its slot plus the stored tail, is the true value truncated to
// the 8n bits of the working length, exactly, at every length from the usual twelve bytes to
// the longest: the tails belong to the slots' exact bytes, which the constant report fixes. pi
// is pi/2 doubled, so both are truncated alike.
TEST_F(Powers, WideConstantsAreTheTrueValuesTruncatedAtEveryLength) {
    const struct {
        const char* name;
        void (*make)(Wide*);
        std::function<void(mpfr_t)> exact;
    } constants[] = {
        {"ln 2", wide_ln2, [](mpfr_t v) { mpfr_const_log2(v, MPFR_RNDZ); }},
        {"ln 10", wide_ln10,
         [](mpfr_t v) {
             mpfr_set_ui(v, 10, MPFR_RNDN);
             mpfr_log(v, v, MPFR_RNDZ);
         }},
        {"1 / ln 10", wide_inv_ln10,
         [](mpfr_t v) {
             mpfr_t t;
             mpfr_init2(t, 1000);
             mpfr_set_ui(t, 10, MPFR_RNDN);
             mpfr_log(t, t, MPFR_RNDN);
             mpfr_ui_div(v, 1, t, MPFR_RNDZ);
             mpfr_clear(t);
         }},
        {"pi", wide_pi, [](mpfr_t v) { mpfr_const_pi(v, MPFR_RNDZ); }},
        {"pi/2", wide_half_pi,
         [](mpfr_t v) {
             mpfr_const_pi(v, MPFR_RNDZ);
             mpfr_div_2ui(v, v, 1, MPFR_RNDN);
         }},
        {"ln(2 pi) / 2", wide_half_ln_two_pi,
         [](mpfr_t v) {
             mpfr_t t;
             mpfr_init2(t, 1000);
             mpfr_const_pi(t, MPFR_RNDN);
             mpfr_mul_ui(t, t, 2, MPFR_RNDN);
             mpfr_log(t, t, MPFR_RNDN);
             mpfr_div_ui(v, t, 2, MPFR_RNDZ);
             mpfr_clear(t);
         }},
    };
    for (int n = WIDE_BYTES; n <= WIDE_MAX_BYTES; n++) {
        wide_bytes = static_cast<uint8_t>(n);
        for (const auto& c : constants) {
            Wide w;
            memset(&w, 0xA5, sizeof w); // every byte below the length must be written
            c.make(&w);
            mpfr_t got, want;
            mpfr_init2(got, 8 * n);
            mpfr_init2(want, 8 * n); // the true value truncated to 8n bits
            EXPECT_TRUE(wide_value(w, got)) << c.name << " at " << n << " bytes: bytes below";
            c.exact(want);
            EXPECT_EQ(w.sign, 0) << c.name;
            EXPECT_EQ(mpfr_cmp(got, want), 0) << c.name << " at " << n << " bytes";
            mpfr_clears(got, want, nullptr);
        }
    }
    wide_bytes = WIDE_BYTES;
}
