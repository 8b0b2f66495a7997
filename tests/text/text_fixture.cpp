/*
 * Puts the display's global settings into a known state before each test and wraps formatting and
 * parsing behind calls that take and return plain values.
 */
#include "text_fixture.h"

#include "support/mpfr_real.h"

void DecimalText::SetUp() {
    load_working_constants();
    const Real ln2 = R("AB 79 CF D1 F7 17 72 B1 FF 3F");  /* real_ln2 */
    const Real ln10 = R("16 AC A8 AA DD 8D 5D 93 00 40"); /* real_ln of 10 */
    real_div(&ln2, &ln10, &c_log2);
    g_fix = 0xFF;
    g_ee = 0;
    g_eng = 0;
    g_digits = 0;
    g_error = 0;
}

Real nearest(const char* decimal) {
    mpfr_t v;
    mpfr_init2(v, 64);
    mpfr_set_str(v, decimal, 10, MPFR_RNDN);
    Real x{};
    // Any zero, "-0" included, skips from_mpfr and stays all zero bytes.
    if (!mpfr_zero_p(v)) x = from_mpfr(v);
    mpfr_clear(v);
    return x;
}

std::string display(const Real& x, uint8_t fix, uint8_t ee, uint8_t eng) {
    // g_digits is not written here, so the caller's value applies.
    g_fix = fix;
    g_ee = ee;
    g_eng = eng;
    real_format(&x);
    if (g_display[21] != '\0') ADD_FAILURE() << "display text not terminated";
    return std::string(g_display, 21);
}

Real parsed(const char* text) {
    Real x;
    real_parse(text, &x);
    return x;
}
