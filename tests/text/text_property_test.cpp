// Properties over random Reals of every magnitude and every display setting: the shape of
// the text, its value read back, the decimal scaling and the parser's accuracy, against MPFR.
#include "text_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <regex>
#include <string>

#include "support/mpfr_real.h"

namespace {

// Rounding errors are counted in units of 2^-63 of the value concerned: a product is off by
// at most 1/2, a sum of same-signed terms (guard bit, then a possible second rounding) by 1.
//
// T, the summed relative error of the 29 power-of-ten entries beyond the exact powers, bounds
// what the tables add on either side of a conversion; each side uses each entry once at most.
//
// Decimal scaling: at most 14 table products and one product by ten, so
//   |v 10^d - x| <= (7.5 + T) 2^-63 |x|.
//
// Reading back a display text, u the unit of its last digit: the text is x rounded to that
// digit (u/2), or with fixed decimals cut to zeros when no digit is shown (below u). On top:
//   scaling into [1, 10)                                         7.5
//   adding the rounding half                                     1
//   peeling off the digits (products by ten, weighted 10^-k)     0.2
//   reading back: up to 19 sums of digit terms, and the weights  20
//   applying the exponent: up to 14 products                     7
//   table entries on both sides                                  2T
// so |read back - x| <= a u + (36 + 2T) 2^-63 |x|, a = 1/2 for floating display, 1 for fixed
// decimals. T is 175.7 for the tables built here, mostly from the entries beyond 10^+-16, so
// the allowance is loose where 19 digits show; 400000 random cases reached 4.2 units at 19 digits,
// 0.75 at 18, 0.52 at 17 and 0.503 below, and 3.9 of the 36 + 2T. Decimal scaling reached 55 of
// its 7.5 + T.
//
// Parsing N digits: every digit costs one sum, a digit past the 19th also a product by ten,
// then the exponent: |parse - exact| <= (1.5 N + 7.5 + T) 2^-63 |exact|; 53 reached.

double power_table_error() {
    mpfr_t exact, entry;
    mpfr_inits2(128, exact, entry, (mpfr_ptr)0);
    double total = 0;
    for (int j = 0; j < 29; j++) {
        long p = j == 14 ? 0 : (j > 14 ? 1L : -1L) << (j > 14 ? j - 15 : 13 - j);
        mpfr_set_ui(exact, 10, MPFR_RNDN);
        mpfr_pow_si(exact, exact, p, MPFR_RNDN);
        to_mpfr(pow10_entry(j), entry);
        mpfr_div(entry, entry, exact, MPFR_RNDN);
        mpfr_sub_ui(entry, entry, 1, MPFR_RNDN);
        mpfr_mul_2ui(entry, entry, 63, MPFR_RNDN);
        total += std::fabs(mpfr_get_d(entry, MPFR_RNDN));
    }
    mpfr_clears(exact, entry, (mpfr_ptr)0);
    return total;
}

// |a - b| / 2^-63 |b|, with b nonzero.
double relative_error(const mpfr_t a, const mpfr_t b) {
    mpfr_t r;
    mpfr_init2(r, 256);
    mpfr_sub(r, a, b, MPFR_RNDN);
    mpfr_div(r, r, b, MPFR_RNDN);
    mpfr_mul_2ui(r, r, 63, MPFR_RNDN);
    double e = std::fabs(mpfr_get_d(r, MPFR_RNDN));
    mpfr_clear(r);
    return e;
}

class Properties : public DecimalText {
  protected:
    std::mt19937_64 rng{20240611};
    double table_error = 0;

    void SetUp() override {
        DecimalText::SetUp();
        table_error = power_table_error();
    }

    uint16_t random_exponent() {
        switch (rng() % 8) {
        case 0:
            return (uint16_t)(1 + rng() % 0xFFFF);
        case 1:
            return (uint16_t)(rng() % 2 ? 1 + rng() % 4 : 0xFFFF - rng() % 4);
        case 2:
            return 0; /* zero, with whatever bits the rest holds */
        default:
            return (uint16_t)(0x8000 - 72 + rng() % 144);
        }
    }

    // Mostly random bytes; often a value next to a power of ten or a run of nines, where
    // the rounding carries.
    Real random_real() {
        Real x;
        if (rng() % 4 == 0) {
            char text[48];
            int e = rng() % 2 ? (int)(rng() % 19800) - 9900 : (int)(rng() % 48) - 24;
            if (rng() % 2) {
                int nines = (int)(rng() % 22);
                std::snprintf(text, sizeof text, "9.%.*s5e%d", nines, "9999999999999999999999", e);
            } else {
                std::snprintf(text, sizeof text, "1e%d", e);
            }
            x = nearest(text);
            x.b[0] = (uint8_t)(x.b[0] + (int)(rng() % 5) - 2);
        } else {
            for (uint8_t& b : x.b) b = (uint8_t)rng();
            real_set_exponent(&x, random_exponent());
        }
        if (rng() % 2) x.b[9] ^= 0x80;
        return x;
    }

    void random_setting() {
        g_fix = rng() % 3 == 0 ? 0xFF : (uint8_t)rng();
        g_ee = rng() % 4 == 0 ? (uint8_t)(1 + rng() % 255) : 0;
        g_eng = rng() % 4 == 0 ? (uint8_t)(1 + rng() % 255) : 0;
    }
};

const std::regex shape(" *-?(\\d+\\.?\\d*|\\.\\d+)([+-](0|[1-9]\\d{0,3}))?");

// The display is 21 characters of display notation and a NUL; floating display keeps no
// trailing fraction zero and no bare point.
void expect_display_shape(const Real& x) {
    ASSERT_EQ(g_display[21], 0) << hex(x);
    ASSERT_EQ(std::strlen(g_display), 21u) << hex(x);
    ASSERT_TRUE(std::regex_match(g_display, shape))
        << '"' << g_display << "\" " << hex(x) << " fix " << int{g_fix};
    if (g_fix < 0x80) return;
    const char* mantissa = g_display + std::strspn(g_display, " -");
    size_t len = std::strcspn(mantissa, "+-");
    if (std::memchr(mantissa, '.', len)) {
        ASSERT_NE(mantissa[len - 1], '0') << g_display;
        ASSERT_NE(mantissa[len - 1], '.') << g_display;
    }
}

TEST_F(Properties, EverySettingGivesDisplayNotation) {
    std::vector<Real> values = {R("FF FF FF FF FF FF FF FF FF 7F"),
                                R("FF FF FF FF FF FF FF FF FF FF"),
                                R("00 00 00 00 00 00 00 80 00 00"),
                                R("FF FF FF FF FF FF FF FF 00 80"),
                                nearest("9.99999999999999999995e18"),
                                nearest("-9.9999999999999999995e-21"),
                                nearest("1e-20"),
                                nearest("999.9999999999999995")};
    while (values.size() < 24) values.push_back(random_real());
    for (const Real& x : values) {
        for (unsigned setting = 0; setting < 1024; setting++) {
            g_fix = (uint8_t)setting;
            g_ee = (uint8_t)(setting >> 8 & 1);
            g_eng = (uint8_t)(setting >> 9);
            real_format(&x);
            expect_display_shape(x);
        }
    }
}

TEST_F(Properties, DisplayTextReadsBack) {
    mpfr_t value, back, unit, diff;
    mpfr_inits2(256, value, back, unit, diff, (mpfr_ptr)0);
    for (int i = 0; i < 8000; i++) {
        const Real x = random_real();
        random_setting();
        real_format(&x);
        expect_display_shape(x);

        const char* mantissa = g_display + std::strspn(g_display, " -");
        const char* mantissa_end = mantissa + std::strcspn(mantissa, "+-");
        const char* point = std::strchr(mantissa, '.');
        long decimals = point && point < mantissa_end ? (long)(mantissa_end - point - 1) : 0;
        long exponent = *mantissa_end ? std::strtol(mantissa_end, nullptr, 10) : 0;
        mpfr_set_ui(unit, 10, MPFR_RNDN);
        mpfr_pow_si(unit, unit, exponent - decimals, MPFR_RNDN);

        Real read;
        ASSERT_EQ(real_parse(g_display, &read), g_display + 21) << '"' << g_display << '"';
        to_mpfr(x, value);
        to_mpfr(read, back);
        if (real_is_zero(&x)) mpfr_set_zero(value, 1);
        mpfr_sub(diff, back, value, MPFR_RNDN);
        mpfr_abs(diff, diff, MPFR_RNDN);
        mpfr_div(diff, diff, unit, MPFR_RNDN);
        mpfr_abs(value, value, MPFR_RNDN);
        mpfr_div(value, value, unit, MPFR_RNDN);
        mpfr_mul_d(value, value, (36 + 2 * table_error) * 0x1p-63, MPFR_RNDN);
        mpfr_add_d(value, value, g_fix < 0x80 ? 1.0 : 0.5, MPFR_RNDN);
        ASSERT_LE(mpfr_cmp(diff, value), 0)
            << '"' << g_display << "\" " << hex(x) << " fix " << int{g_fix} << " ee " << int{g_ee}
            << " eng " << int{g_eng} << ": " << mpfr_get_d(diff, MPFR_RNDN) << " units";
    }
    mpfr_clears(value, back, unit, diff, (mpfr_ptr)0);
}

// g_digits n: the scientific display shows at most n significant digits (fewer where the
// exponent field leaves less room), and they are x rounded to the last of them: within half its
// unit, plus the error of the scaling, as above.
TEST_F(Properties, DigitsSettingRoundsToThatManyDigits) {
    mpfr_t value, shown, bound;
    mpfr_inits2(256, value, shown, bound, (mpfr_ptr)0);
    g_fix = 0xFF;
    g_ee = 1;
    for (int i = 0; i < 8000; i++) {
        const Real x = random_real();
        if (real_is_zero(&x)) continue;
        g_digits = (uint8_t)(1 + rng() % 18);
        real_format(&x);
        expect_display_shape(x);

        std::string text(g_display + std::strspn(g_display, " -"));
        const size_t field = text.find_first_of("+-");
        std::string digits = text.substr(0, field);
        digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
        const size_t room = 19 - (text.size() - field); /* digit positions the layout has */
        const long n = (long)std::min(size_t{g_digits}, room);
        ASSERT_LE(digits.size(), (size_t)n) << '"' << g_display << '"';
        const long exponent = std::strtol(text.c_str() + field, nullptr, 10);
        mpfr_set_str(shown, (text.substr(0, field) + "e" + std::to_string(exponent)).c_str(), 10,
                     MPFR_RNDN);

        to_mpfr(x, value);
        mpfr_abs(value, value, MPFR_RNDN);
        mpfr_sub(shown, shown, value, MPFR_RNDN);
        mpfr_abs(shown, shown, MPFR_RNDN);
        mpfr_mul_d(bound, value, (36 + 2 * table_error) * 0x1p-63, MPFR_RNDN);
        mpfr_set_ui(value, 10, MPFR_RNDN);
        mpfr_pow_si(value, value, exponent - n + 1, MPFR_RNDN);
        mpfr_div_2ui(value, value, 1, MPFR_RNDN);
        mpfr_add(bound, bound, value, MPFR_RNDN);
        ASSERT_LE(mpfr_cmp(shown, bound), 0)
            << '"' << g_display << "\" " << hex(x) << " digits " << int{g_digits};
    }
    mpfr_clears(value, shown, bound, (mpfr_ptr)0);
}

TEST_F(Properties, DecimalScaleBringsIntoOneToTen) {
    const double bound = 7.5 + table_error;
    mpfr_t x_value, scaled, ten;
    mpfr_inits2(256, x_value, scaled, ten, (mpfr_ptr)0);
    mpfr_set_ui(ten, 10, MPFR_RNDN);
    for (int i = 0; i < 20000; i++) {
        Real x = random_real();
        if (real_is_zero(&x)) continue;
        x.b[9] &= 0x7F;
        Real v = x;
        int16_t d = real_decimal_scale(&v);
        ASSERT_GE(d, -9864);
        ASSERT_LE(d, 9864);
        ASSERT_GE(real_exponent(&v), 0x8000) << hex(x);
        ASSERT_EQ(real_sign(&v), 0);

        to_mpfr(v, scaled);
        mpfr_sub_ui(scaled, scaled, 10, MPFR_RNDN);
        ASSERT_LE(mpfr_get_d(scaled, MPFR_RNDN), 10 * bound * 0x1p-63) << hex(x);

        to_mpfr(x, x_value);
        to_mpfr(v, scaled);
        mpfr_t power;
        mpfr_init2(power, 256);
        mpfr_pow_si(power, ten, d, MPFR_RNDN);
        mpfr_mul(scaled, scaled, power, MPFR_RNDN);
        mpfr_clear(power);
        ASSERT_LE(relative_error(scaled, x_value), bound) << hex(x) << " d " << d;
    }
    ASSERT_EQ(g_error, 0);
    mpfr_clears(x_value, scaled, ten, (mpfr_ptr)0);
}

TEST_F(Properties, ParseIsAccurate) {
    mpfr_t exact, got;
    mpfr_inits2(256, exact, got, (mpfr_ptr)0);
    for (int i = 0; i < 20000; i++) {
        char digits[40];
        int n = 1 + (int)(rng() % 30);
        for (int k = 0; k < n; k++) digits[k] = (char)('0' + rng() % 10);
        digits[0] = (char)('1' + rng() % 9);
        digits[n] = 0;
        int point = (int)(rng() % (n + 1));
        int e = (int)(rng() % 19000) - 9500;
        if (rng() % 2) e = (int)(rng() % 60) - 30;
        char text[80];
        std::snprintf(text, sizeof text, "%s%.*s.%se%d", rng() % 2 ? "-" : "", point, digits,
                      digits + point, e);
        int scale = e - (n - point);
        char plain[80];
        std::snprintf(plain, sizeof plain, "%s%se%d", text[0] == '-' ? "-" : "", digits, scale);
        mpfr_set_str(exact, plain, 10, MPFR_RNDN);

        Real x;
        real_parse(text, &x);
        to_mpfr(x, got);
        double err = relative_error(got, exact);
        ASSERT_LE(err, 1.5 * n + 7.5 + table_error) << text << " gives " << hex(x);
    }
    mpfr_clears(exact, got, (mpfr_ptr)0);
}

} // namespace
