// The correctly rounded reading: against MPFR's strtofr at 64 bits, ties away from zero, on
// random texts, on texts next to and exactly at midpoints (short and thousands of digits
// long), at the ends of the range, and on the scanning rules, whose end pointer is
// real_parse's.
#include <gtest/gtest.h>

#include <cstdint> // before mpfr.h, for its intmax_t functions
#include <cstring>
#include <random>
#include <string>

#include <gmp.h>
#include <mpfr.h>

#include "number/decimal_tables.h"
#include "number/real.h"
#include "support/bytes.h"
#include "support/mpfr_real.h"
#include "support/ulps.h"
#include "text/decimal.h"
#include "text_fixture.h"

namespace {

class ParseNearest : public DecimalText {};

Real largest() {
    Real x;
    real_set_max(&x);
    return x;
}

// The nearest Real to the text by MPFR (which reads the usual syntax: "123.45e-6"), rounded
// at 64 bits with ties away from zero in an unbounded exponent range, then taken to the
// largest magnitude above the range (*overflow set) and to zero below it. A tie is a value
// exact at 65 bits and not at 64; it is read rounding away from zero, any other value to
// nearest. (MPFR_RNDNA itself misrounds some long texts next to a midpoint: 4.2.0 reads
// the midpoint of 2^9692 * 0xF.E5E5F1A429C5725|8 with 576 digits more ending in 1 as the
// lower neighbour.)
Real oracle(const std::string& text, bool* overflow = nullptr) {
    mpfr_t v;
    mpfr_init2(v, 65);
    bool tie = mpfr_strtofr(v, text.c_str(), nullptr, 10, MPFR_RNDN) == 0 && mpfr_min_prec(v) == 65;
    mpfr_set_prec(v, 64);
    mpfr_strtofr(v, text.c_str(), nullptr, 10, tie ? MPFR_RNDA : MPFR_RNDN);
    Real x{};
    bool over = false;
    if (!mpfr_zero_p(v)) {
        long biased = mpfr_get_exp(v) - 1 + 0x8000;
        if (biased > 0xFFFF) {
            over = true;
            x = largest();
            if (mpfr_signbit(v)) real_neg(&x);
        } else if (biased >= 1) {
            x = from_mpfr(v);
        }
    }
    mpfr_clear(v);
    if (overflow) *overflow = over;
    return x;
}

struct Reading {
    Real value;
    size_t consumed;
    uint8_t error;
};

Reading read(const std::string& text) {
    g_error = 0;
    Reading r{};
    r.consumed = (size_t)(real_parse_nearest(text.c_str(), &r.value) - text.c_str());
    r.error = g_error;
    return r;
}

// real_parse_nearest of ours against the oracle of canonical, the same number in MPFR's
// syntax; the range error exactly on an overflow.
void expect_oracle(const std::string& ours, const std::string& canonical) {
    bool overflow;
    Real want = oracle(canonical, &overflow);
    Reading got = read(ours);
    EXPECT_EQ(got.value, want) << ours.substr(0, 200);
    EXPECT_EQ(got.error, overflow ? 1 : 0) << ours.substr(0, 200);
}

void expect_oracle(const std::string& text) {
    expect_oracle(text, text);
}

// The next Real up in magnitude (x positive and below the largest).
Real next_up(Real x) {
    for (int i = 0; i < 8; i++) {
        if (i == 7) {
            uint8_t f = (uint8_t)((x.b[7] & 0x7F) + 1);
            x.b[7] = (uint8_t)((x.b[7] & 0x80) | (f & 0x7F));
            if (f & 0x80) real_set_exponent(&x, (uint16_t)(real_exponent(&x) + 1));
        } else if (++x.b[i] != 0) {
            break;
        }
    }
    return x;
}

// A midpoint c * 2^f written as decimal digits times 10^exp10.
struct Decimal {
    std::string digits;
    long exp10;
    std::string text() const { return digits + "e" + std::to_string(exp10); }
};

// The midpoint above the positive x, exactly: c = 2m + 1, m the significand with its hidden
// bit, f = exponent - 0x8000 - 64.
Decimal midpoint_above(const Real& x) {
    mpz_t z;
    mpz_init_set_ui(z, (x.b[7] | 0x80u));
    for (int i = 6; i >= 0; i--) {
        mpz_mul_2exp(z, z, 8);
        mpz_add_ui(z, z, x.b[i]);
    }
    mpz_mul_2exp(z, z, 1);
    mpz_add_ui(z, z, 1);
    long f = (long)real_exponent(&x) - 0x8000 - 64;
    Decimal d;
    d.exp10 = 0;
    if (f >= 0) {
        mpz_mul_2exp(z, z, (mp_bitcnt_t)f);
    } else {
        mpz_t five;
        mpz_init(five);
        mpz_ui_pow_ui(five, 5, (unsigned long)-f);
        mpz_mul(z, z, five);
        mpz_clear(five);
        d.exp10 = f;
    }
    std::vector<char> buf(mpz_sizeinbase(z, 10) + 2);
    d.digits = mpz_get_str(buf.data(), 10, z);
    mpz_clear(z);
    return d;
}

// The same number k digits longer: digits * 10^k + 1 (just above) or digits * 10^k - 1
// (just below), as digit strings.
Decimal above(Decimal d, size_t k) {
    d.digits += std::string(k - 1, '0') + "1";
    d.exp10 -= (long)k;
    return d;
}

Decimal below(Decimal d, size_t k) {
    size_t i = d.digits.size();
    while (d.digits[--i] == '0') d.digits[i] = '9';
    d.digits[i]--;
    d.digits += std::string(k, '9');
    d.exp10 -= (long)k;
    return d;
}

// A Real from its biased exponent and 63 fraction bits, positive.
Real real_of(uint16_t exponent, uint64_t fraction) {
    Real x{};
    for (int i = 0; i < 8; i++) x.b[i] = (uint8_t)(fraction >> 8 * i);
    x.b[7] &= 0x7F;
    real_set_exponent(&x, exponent);
    return x;
}

// ---- Random texts ----------------------------------------------------------------------

// 1 to 40 digits with a point somewhere and an exponent near zero or anywhere in the range
// (and a little beyond), in the display's forms for ours and MPFR's for the oracle. How far
// real_parse lands from the nearest on the same texts is recorded (its header quotes it).
TEST_F(ParseNearest, RandomTextsAgainstMpfr) {
    std::mt19937_64 rng(20240611);
    const char* markers[] = {"e", "E", "e+", "", "ee", "E+"};
    double worst[2] = {}; // real_parse's distance from the nearest: exponents anywhere, near 0
    for (int i = 0; i < 40000; i++) {
        int count = 1 + (int)(rng() % 40);
        std::string digits;
        for (int k = 0; k < count; k++) digits += (char)('0' + rng() % 10);
        if (digits.find_first_not_of('0') == std::string::npos) digits[0] = '7';
        size_t point = rng() % (digits.size() + 1);
        std::string mantissa = digits.substr(0, point) + "." + digits.substr(point);
        long exponent = i % 2 ? (long)(rng() % 61) - 30 : (long)(rng() % 19900) - 9950;
        bool negative = rng() % 2;
        std::string sign = negative ? "-" : "";
        std::string canonical = sign + mantissa + "e" + std::to_string(exponent);
        const char* marker = markers[rng() % 6];
        std::string exp_text = exponent < 0 ? "-" + std::to_string(-exponent) : std::to_string(exponent);
        if (*marker == '\0' && exponent >= 0) exp_text = "+" + exp_text;
        std::string ours = sign + mantissa + marker + exp_text;
        expect_oracle(ours, canonical);

        Real classic;
        g_error = 0;
        real_parse(ours.c_str(), &classic);
        Real want = oracle(canonical);
        if (!g_error && !real_is_zero(&want) && !real_is_zero(&classic) && want != largest())
            worst[i % 2] = std::max(worst[i % 2], ulps(classic, want));
        if (HasFailure()) break;
    }
    RecordProperty("real_parse_ulps_exponents_anywhere", std::to_string(worst[0]));
    RecordProperty("real_parse_ulps_exponents_near_0", std::to_string(worst[1]));
}

// ---- Next to and at midpoints -----------------------------------------------------------

// Random Reals over the whole exponent range: the midpoint above each written to 30 digits,
// and a unit of the 30th digit either side of that; the exact midpoint (a tie: the upper
// neighbour), and a digit 1 or a run of 9s hundreds of digits further on either side.
TEST_F(ParseNearest, MidpointsOfRandomReals) {
    std::mt19937_64 rng(77);
    for (int i = 0; i < 400; i++) {
        uint16_t e = i % 8 ? (uint16_t)(0x8000 + (int)(rng() % 400) - 200)
                           : (uint16_t)(1 + rng() % 0xFFFE);
        Real x = real_of(e, rng());
        Real up = next_up(x);
        Decimal m = midpoint_above(x);

        std::string d30 = m.digits.substr(0, 30);
        long e30 = m.exp10 + (long)(m.digits.size() - d30.size());
        for (const char* last : {"", "1", "-1"}) {
            mpz_t z;
            mpz_init_set_str(z, d30.c_str(), 10);
            if (*last == '1') mpz_add_ui(z, z, 1);
            if (*last == '-') mpz_sub_ui(z, z, 1);
            char* s = mpz_get_str(nullptr, 10, z);
            expect_oracle(std::string(s) + "e" + std::to_string(e30));
            free(s);
            mpz_clear(z);
        }

        EXPECT_EQ(read(m.text()).value, up) << "tie, " << hex(x);
        size_t k = 1 + rng() % 600;
        EXPECT_EQ(read(above(m, k).text()).value, up) << "above, " << hex(x);
        EXPECT_EQ(read(below(m, k).text()).value, x) << "below, " << hex(x);
        expect_oracle(above(m, k).text());
        expect_oracle(below(m, k).text());
        if (HasFailure()) break;
    }
}

// Negative texts mirror positive ones: a tie goes away from zero.
TEST_F(ParseNearest, TiesGoAwayFromZero) {
    const struct {
        const char* text;
        Real value;
    } cases[] = {
        {"18446744073709551617", R("01 00 00 00 00 00 00 00 20 40")},  // 2^64 + 1: to 2^64 + 2
        {"-18446744073709551617", R("01 00 00 00 00 00 00 00 20 C0")},
        {"18446744073709551619", R("02 00 00 00 00 00 00 00 20 40")},  // 2^64 + 3: to 2^64 + 4
        {"36893488147419103231", R("00 00 00 00 00 00 00 80 20 40")},  // 2^65 - 1: to 2^65
        {"18446744073709551616.5", R("00 00 00 00 00 00 00 00 20 40")}, // no tie: 2^64
        {"0.50000000000000000002710505431213761085018632002174854278564453125", // 1/2 + 2^-65
         R("01 00 00 00 00 00 00 80 ff 3f")},
        {"-0.50000000000000000002710505431213761085018632002174854278564453125",
         R("01 00 00 00 00 00 00 80 ff bf")},
        {"0.50000000000000000002710505431213761085018632002174854278564453124999",
         R("00 00 00 00 00 00 00 80 ff 3f")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.text).value, c.value) << c.text;
        expect_oracle(c.text);
    }
}

// A midpoint with 1000 zeros and then a 1 after it, and a 5,000-digit text either side of a
// midpoint, in the forms with the point inside the digits and with leading zeros.
TEST_F(ParseNearest, VeryLongTexts) {
    Real x = R("34 12 ef cd ab 89 67 c5 ff 3f"); // just below 1: the midpoint is 0.99...5
    Real up = next_up(x);
    Decimal m = midpoint_above(x);
    std::string point = "0." + std::string((size_t)(-m.exp10) - m.digits.size(), '0') + m.digits;
    EXPECT_EQ(read(point).value, up);
    EXPECT_EQ(read(point + std::string(1000, '0') + "1").value, up);
    EXPECT_EQ(read(point + std::string(1000, '0')).value, up);
    EXPECT_EQ(read(below(m, 5000 - m.digits.size()).text()).value, x);
    std::string lead = "000000." + std::string(4000, '0') + below(m, 5000).digits;
    EXPECT_EQ(read(lead + "e" + std::to_string(m.exp10 + 4000 + (long)m.digits.size())).value, x);
    expect_oracle(point + std::string(4990, '0') + "1");
    expect_oracle(below(m, 4000).text());

    // Far from any midpoint, a long text rounds from its first digits.
    std::string pi = "3.";
    std::mt19937_64 rng(5);
    for (int i = 0; i < 5000; i++) pi += (char)('0' + rng() % 10);
    expect_oracle(pi);
}

// The midpoints whose exact digits run longest, at the ends of the exponent range, and one
// in the middle of the large values, where the integer part decides.
TEST_F(ParseNearest, MidpointsAtTheEndsOfTheRange) {
    for (Real x : {real_of(1, 0x5555555555555555), real_of(2, 0x7FFFFFFFFFFFFFFF),
                   real_of(0xFFFE, 0x0123456789ABCDEF), real_of(0xC000, 0x7000000000000001)}) {
        Real up = next_up(x);
        Decimal m = midpoint_above(x);
        EXPECT_EQ(read(m.text()).value, up) << hex(x);
        EXPECT_EQ(read(above(m, 3).text()).value, up) << hex(x);
        EXPECT_EQ(read(below(m, 3).text()).value, x) << hex(x);
        expect_oracle(below(m, 3).text());
    }
}

// ---- The range --------------------------------------------------------------------------

// The largest magnitude, the midpoint above it (an overflow, as a tie goes up) and a text
// just below that (no overflow); the smallest positive, the midpoint below it (rounds up to
// it) and just below that (zero); far beyond either end; both signs.
TEST_F(ParseNearest, RangeBoundaries) {
    const Real max = largest();
    const Real min = real_of(1, 0);
    Decimal over = midpoint_above(max);
    // The midpoint between the smallest positive and the value one ulp below it, were there
    // one: (2^65 - 1) * 2^(-32767 - 65).
    Decimal under = midpoint_above(real_of(0, 0x7FFFFFFFFFFFFFFF));
    const struct {
        std::string text;
        Real value;
        uint8_t error;
    } cases[] = {
        {midpoint_above(real_of(0xFFFF, 0x7FFFFFFFFFFFFFFE)).text(), max, 0}, // a tie to max
        {over.text(), max, 1},
        {below(over, 1).text(), max, 0},
        {above(over, 1).text(), max, 1},
        {"1e9865", max, 1},
        {"1e20000", max, 1},
        {under.text(), min, 0},
        {above(under, 2).text(), min, 0},
        {below(under, 2).text(), Real{}, 0},
        {"1e-9865", Real{}, 0},
        {"1e-20000", Real{}, 0},
    };
    for (const auto& c : cases) {
        for (bool negative : {false, true}) {
            std::string text = (negative ? "-" : "") + c.text;
            Real want = c.value;
            if (negative) real_neg(&want);
            Reading got = read(text);
            EXPECT_EQ(got.value, want) << text.substr(0, 60);
            EXPECT_EQ(got.error, c.error) << text.substr(0, 60);
            expect_oracle(text);
        }
    }
    EXPECT_EQ(real_error_reason(), REAL_REASON_OVERFLOW);
}

// ---- Scanning ---------------------------------------------------------------------------

// Every kind of text ends where real_parse ends it, and reads the value of its mantissa and
// exponent; the exponent counts modulo 65536 as real_parse's does.
TEST_F(ParseNearest, ScanningMatchesRealParse) {
    const struct {
        const char* text;
        const char* value; // in MPFR's syntax; "0" for zero
    } cases[] = {
        {"", "0"}, {"abc", "0"}, {"-", "0"}, {".", "0"}, {"  +", "0"}, {"+ e5", "0"},
        {"-0", "0"}, {"-0.000e5", "0"}, {"0e99999", "0"}, {"  12", "12"}, {"+ -3", "-3"},
        {"12.5xyz", "12.5"}, {".5", "0.5"}, {"5.", "5"}, {"5.x", "5"}, {"-.5", "-0.5"},
        {"007", "7"}, {"1e5x", "1e5"}, {"1E5", "1e5"}, {"1+5", "1e5"}, {"1ee5", "1e5"},
        {"1e+-5", "1e-5"}, {"1.5-3", "1.5e-3"}, {"1e", "1"}, {"1e+", "1"}, {"1e-", "1"},
        {"1.2.3", "1.2"}, {"1e5.5", "1e5"}, {"1e--5", "1"}, {"--1", "0"}, {"-+1", "0"},
        {"1e65536", "1"}, {"1e65537", "10"}, {"1e-65536", "1"}, {"0.1", "0.1"},
        {"1 2", "1"}, {"1e 2", "1"}, {"\t1", "0"}, {"9.99e-1x", "0.999"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
    };
    for (const auto& c : cases) {
        Real classic;
        size_t want_end = (size_t)(real_parse(c.text, &classic) - c.text);
        Reading got = read(c.text);
        EXPECT_EQ(got.consumed, want_end) << '"' << c.text << '"';
        EXPECT_EQ(got.value, oracle(c.value)) << '"' << c.text << '"';
        EXPECT_EQ(got.error, 0) << '"' << c.text << '"';
    }
}

// The value is that of the whole text even where real_parse's steps give up: a mantissa of
// thousands of digits, and an exponent with bit 14 set that the mantissa brings back into
// range.
TEST_F(ParseNearest, ExactValueOfExtremeParts) {
    std::string small = "0." + std::string(20000, '0') + "25e20000"; // 0.25
    EXPECT_EQ(read(small).value, oracle("0.25"));
    std::string large = "25" + std::string(20000, '0') + "e-20001"; // 2.5
    EXPECT_EQ(read(large).value, oracle("2.5"));
    EXPECT_EQ(read(large).error, 0);
}

// No constant slot is read: with the slot that tells real_parse the power-of-ten table is
// filled cleared, the reading is the same.
TEST_F(ParseNearest, NeedsNoConstants) {
    Real* guard = real10::pow10_guard();
    Real saved = *guard;
    *guard = Real{};
    Reading got = read("2.718281828459045235360287");
    *guard = saved;
    EXPECT_EQ(got.value, oracle("2.718281828459045235360287"));
    EXPECT_EQ(got.error, 0);
}

} // namespace
