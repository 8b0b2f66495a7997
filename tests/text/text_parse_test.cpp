// Text to Real: the scanning rules, the exponent counted modulo 65536 and its bits 14 and
// 15, and exactness against MPFR.
#include "text_fixture.h"

#include <cstdio>
#include <cstring>
#include <random>

namespace {

class Parse : public DecimalText {};

Real product(const Real& a, const Real& b) {
    Real r;
    real_mul(&a, &b, &r);
    return r;
}

Real negated(Real x) {
    real_neg(&x);
    return x;
}

// Each case: the text, its value, and how many characters real_parse consumes (the end
// pointer's offset): the mantissa with its point when it has a digit, the exponent only with
// digits, nothing at all without a mantissa digit.
TEST_F(Parse, ScanningRules) {
    const Real zero{};
    const Real tenth_power5 = product(pow10_entry(11), product(pow10_entry(13), c_one));
    const struct {
        const char* text;
        Real value;
        size_t consumed;
    } cases[] = {
        {"", zero, 0},
        {"abc", zero, 0},
        {"-", zero, 0},
        {".", zero, 0},
        {"  +", zero, 0},
        {"  12", from_u32(12), 4},
        {"+ -3", from_i16(-3), 4},
        {"12.5", R("00 00 00 00 00 00 00 C8 01 40"), 4},
        {"12.5xyz", R("00 00 00 00 00 00 00 C8 01 40"), 4},
        {".5", round_entry(0), 2},
        {"5.", from_u32(5), 2},
        {"5.x", from_u32(5), 2},
        {"-.5", negated(round_entry(0)), 3},
        {"0.1", c_tenth, 3},
        {"007", from_u32(7), 3},
        {"1e5", from_u32(100000), 3},
        {"1e5x", from_u32(100000), 3},
        {"1E5", from_u32(100000), 3},
        {"1+5", from_u32(100000), 3},
        {"1+2", from_u32(100), 3},
        {"1ee5", from_u32(100000), 4},
        {"1e+5", from_u32(100000), 4},
        {"2+4", from_u32(20000), 3},
        {"1e-5", tenth_power5, 4},
        {"1-5", tenth_power5, 3},
        {"1e+-5", tenth_power5, 5},
        {"1 e5", from_u32(1), 1},
        {"12x", from_u32(12), 2},
        {"1.2.3", parsed("1.2"), 3},
        {"1.e3", from_u32(1000), 4},
        {".e3", zero, 0},
        {"e5", zero, 0},
        {"--5", zero, 0},
        {"-+5", zero, 0},
        {"+-5", from_i16(-5), 3},
        {"-0", zero, 2},
        {"1e", from_u32(1), 1},
        {"1e+", from_u32(1), 1},
        {"1e-", from_u32(1), 1},
        {"1e--5", from_u32(1), 1},
        {"1e65537", from_u32(10), 7},
        {"1e65536", from_u32(1), 7},
        {"1e-9865", zero, 7},
        {"-1.5-3", negated(product(pow10_entry(12), product(pow10_entry(13), nearest("1.5")))), 6},
    };
    for (const auto& c : cases) {
        Real x;
        const char* end = real_parse(c.text, &x);
        EXPECT_EQ(x, c.value) << '"' << c.text << '"';
        EXPECT_EQ(end, c.text + c.consumed) << '"' << c.text << '"';
        EXPECT_EQ(g_error, 0) << '"' << c.text << '"';
    }
}

TEST_F(Parse, OverflowSaturates) {
    EXPECT_EQ(parsed("1e9865"), R("FF FF FF FF FF FF FF FF FF 7F"));
    EXPECT_EQ(g_error, 1);
    g_error = 2;
    EXPECT_EQ(parsed("-1e9865"), R("FF FF FF FF FF FF FF FF FF FF"));
    EXPECT_EQ(g_error, 2);
}

// Exponents with bit 14 or 15 set have no table entry: the factors of bits 0 to 13 are
// applied, then a nonzero result saturates (positive exponent) or vanishes (negative).
TEST_F(Parse, ExponentBits14And15) {
    const Real max = R("FF FF FF FF FF FF FF FF FF 7F");
    const Real zero{};
    const struct {
        const char* text;
        Real value;
        uint8_t error;
    } cases[] = {
        {"1e16384", max, 1},    {"-2e16385", negated(max), 1}, {"1e-16384", zero, 0},
        {"-7e-32768", zero, 0}, {"1e49152", max, 1},           {"-1e65535", negated(max), 1},
        {"1e-65535", zero, 0},  {"0e16384", zero, 0},          {"0e-65535", zero, 0},
        {"e65535", zero, 0},    {"1e-16383", zero, 0},         {"1e16383", max, 1},
        {"1e81919", max, 1}, /* 81919 mod 65536 = 16383 */
        {"1e81920", max, 1}, /* 16384 */
    };
    for (const auto& c : cases) {
        g_error = 0;
        EXPECT_EQ(parsed(c.text), c.value) << c.text;
        EXPECT_EQ(g_error, c.error) << c.text;
    }
    g_error = 2;
    EXPECT_EQ(parsed("3e20000"), max);
    EXPECT_EQ(g_error, 2);
}

// Integers below 2^64 convert exactly, so the first seven Stirling quotients are correctly
// rounded; the 69-digit texts convert without overflow.
TEST_F(Parse, StirlingTexts) {
    const struct {
        const char *num, *den, *quotient;
    } cases[] = {
        {"1", "12", "AB AA AA AA AA AA AA 2A FE 3F"},
        {"1", "30", "89 88 88 88 88 88 88 88 FD 3F"},
        {"53", "210", "38 81 13 38 81 13 38 01 FF 3F"},
        {"195", "371", "D7 D3 BF EE 42 25 8E 86 FF 3F"},
        {"22999", "22737", "61 09 8F 60 80 96 79 01 00 40"},
        {"29944523", "19733142", "49 DF DB D3 97 93 3C 42 00 40"},
        {"109535241009", "48264275462", "8E EB F1 B5 AE 4E 3F 91 00 40"},
    };
    for (const auto& c : cases) {
        Real n = parsed(c.num), d = parsed(c.den), q;
        real_div(&n, &d, &q);
        EXPECT_EQ(q, R(c.quotient)) << c.num << " / " << c.den;
    }
    const char* longest = "100043420063777451042472529806266909090824649341814868347109676190691";
    const Real x = parsed(longest);
    EXPECT_EQ(g_error, 0);
    EXPECT_EQ(real_exponent(&x), 0x8000 + 225); /* 2^225 < 1.0004e68 < 2^226 */
}

TEST_F(Parse, IntegersBelow2To64AreExact) {
    std::mt19937_64 rng(12345);
    const char* prefixes[] = {"", " ", "+", " + ", "000", "-", "+ -00"};
    for (int i = 0; i < 3000; i++) {
        uint64_t n = rng() >> (rng() % 64);
        const char* prefix = prefixes[i % 7];
        char text[48], plain[24];
        std::snprintf(text, sizeof text, "%s%llu", prefix, (unsigned long long)n);
        std::snprintf(plain, sizeof plain, "%s%llu", std::strchr(prefix, '-') ? "-" : "",
                      (unsigned long long)n);
        ASSERT_EQ(parsed(text), nearest(plain)) << text;
    }
}

} // namespace
