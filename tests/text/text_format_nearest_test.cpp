// The correctly rounded display: texts of known values, every integer up to 10^6, the hardest
// binades of the offline search, the layout's edge cases and random values of every binade
// under every setting, against an oracle that rounds the exact value with GMP.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gmp.h>

#include <map>

#include "support/bytes.h"
#include "text/decimal.h"
#include "text_fixture.h"

namespace {

// Built with AddressSanitizer (g++ says so with a macro, clang with __has_feature).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

struct Settings {
    uint8_t fix, ee, eng, digits;
};

std::string shown(const Real& x, Settings s) {
    g_fix = s.fix;
    g_ee = s.ee;
    g_eng = s.eng;
    g_digits = s.digits;
    real_format_nearest(&x);
    if (g_display[21] != '\0') ADD_FAILURE() << "display text not terminated";
    return std::string(g_display, 21);
}

// ---- The oracle: the exact value m * 2^q in GMP integers ---------------------------------

struct Exact {
    mpz_t m; // the significand, 0 for a zero
    long q;
    Exact(const Real& x) {
        mpz_init(m);
        uint16_t e = (uint16_t)((x.b[8] | (x.b[9] & 0x7F) << 8) << 1 | x.b[7] >> 7);
        if (e == 0) return;
        for (int i = 7; i >= 0; i--) {
            mpz_mul_2exp(m, m, 8);
            mpz_add_ui(m, m, i == 7 ? (x.b[7] | 0x80u) : x.b[i]);
        }
        q = (long)e - 0x8000 - 63;
    }
    ~Exact() { mpz_clear(m); }
};

// 10^k, kept for the next call.
struct Big {
    mpz_t v;
    Big() { mpz_init(v); }
    ~Big() { mpz_clear(v); }
};

const mpz_t& power_of_ten(unsigned long k) {
    static std::map<unsigned long, Big> cache;
    auto [it, fresh] = cache.try_emplace(k);
    if (fresh) mpz_ui_pow_ui(it->second.v, 10, k);
    return it->second.v;
}

// floor(m 2^q / 10^p + c / 2), c 0 or 1: the value's integer part at weight 10^p, or its
// rounding to nearest with midpoints up.
void scaled(const Exact& v, long p, int c, mpz_t out) {
    mpz_t num, den, t;
    mpz_inits(num, den, t, nullptr);
    mpz_mul_2exp(num, v.m, 1); // 2 m 2^q / (2 10^p)
    mpz_set_ui(den, 2);
    if (v.q >= 0) mpz_mul_2exp(num, num, (mp_bitcnt_t)v.q);
    else mpz_mul_2exp(den, den, (mp_bitcnt_t)-v.q);
    const mpz_t& ten = power_of_ten((unsigned long)(p < 0 ? -p : p));
    if (p < 0) mpz_mul(num, num, ten);
    else mpz_mul(den, den, ten);
    if (c) {
        mpz_fdiv_q_2exp(t, den, 1); // den is even
        mpz_add(num, num, t);
    }
    mpz_fdiv_q(out, num, den);
    mpz_clears(num, den, t, nullptr);
}

// floor(log10 of the value), the value nonzero.
long decimal_exponent(const Exact& v) {
    long d = (long)((double)((long)mpz_sizeinbase(v.m, 2) - 1 + v.q) * 0.30102999566398) - 2;
    mpz_t t;
    mpz_init(t);
    for (;; d++) { // the first d with floor(v / 10^(d+1)) == 0
        scaled(v, d + 1, 0, t);
        if (mpz_sgn(t) == 0) break;
    }
    mpz_clear(t);
    return d;
}

struct Fields {
    long field; // exponent of the exponent field, or the leading exponent
    int int_digits, lead, frac, exp_len, ndig, sig;
};

// The layout of a value whose first digit has weight 10^lead_exp, as the display describes
// it: exponent layout for EE, ENG, exponents from 19 and, in floating display, below -19.
Fields layout(long lead_exp, Settings s) {
    Fields f{};
    const int fix = s.fix < 0x80 ? s.fix : -1;
    f.field = lead_exp;
    f.int_digits = 1;
    if (s.eng) {
        long m = ((lead_exp % 3) + 3) % 3;
        f.field = lead_exp - m;
        f.int_digits = (int)m + 1;
    }
    if (s.ee || s.eng || f.field >= 19 || (f.field < -19 && fix < 0)) {
        f.exp_len = (int)std::to_string(f.field < 0 ? -f.field : f.field).size() + 1;
        f.frac = 19 - f.exp_len - f.int_digits;
        if (fix >= 0 && fix < f.frac) f.frac = fix;
    } else {
        f.int_digits = f.field >= 0 ? (int)f.field + 1 : 0;
        f.lead = f.field >= 0 ? 0 : (f.field < -20 ? 20 : (int)(-1 - f.field));
        if (f.lead + f.int_digits > 19) f.lead = 19 - f.int_digits;
        f.frac = 19 - f.lead - f.int_digits;
        if (fix >= 0) {
            if (fix < f.lead) f.lead = fix;
            if (fix < f.frac + f.lead) f.frac = fix - f.lead;
        }
    }
    f.ndig = f.int_digits + f.frac;
    f.sig = s.digits && s.digits < f.ndig ? s.digits : f.ndig;
    return f;
}

// The decimal digits of n, written into a buffer of the test's own (mpz_get_str with no
// buffer allocates one that the caller must free through GMP).
std::string decimal_digits(const mpz_t n) {
    std::string text(mpz_sizeinbase(n, 10) + 2, '\0'); // a sign and the terminating zero
    mpz_get_str(text.data(), 10, n);
    text.resize(strlen(text.c_str()));
    return text;
}

// The display text of x: the exact value rounded at the last digit shown, midpoints away from
// zero, laid out again when that carries into a new leading digit.
std::string oracle(const Real& x, Settings s) {
    Exact v(x);
    const bool zero = mpz_sgn(v.m) == 0;
    long lead_exp = zero ? 0 : decimal_exponent(v);
    Fields f = layout(lead_exp, s);
    std::string digits; // the rounded value's digits, from weight 10^lead_exp
    mpz_t n;
    mpz_init(n);
    for (int pass = 0; pass < 2; pass++) {
        long p = f.sig ? lead_exp - f.sig + 1 : -f.lead;
        if (!zero) scaled(v, p, 1, n);
        digits = mpz_sgn(n) ? decimal_digits(n) : "";
        if ((long)digits.size() <= lead_exp - p + 1) break;
        lead_exp++; // a carry: 10^(lead_exp + 1)
        f = layout(lead_exp, s);
    }
    mpz_clear(n);
    if (f.sig) digits.resize((size_t)f.ndig, '0');
    else digits.assign((size_t)f.ndig, '0'); // nothing shown rounds to a digit

    std::string t = real_sign(&x) ? "-" : " ";
    if (f.int_digits == 0) t += '.';
    t.append((size_t)f.lead, '0');
    for (int i = 0; i < f.ndig; i++) {
        t += digits[(size_t)i];
        if (i + 1 == f.int_digits) t += '.';
    }
    if (s.fix >= 0x80) {
        for (int removed = 0; removed < f.frac && t.back() == '0'; removed++) t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    const size_t end = 21 - (size_t)f.exp_len;
    if (t.size() < end && t[1] == '.') t.insert(1, "0");
    t.insert(0, end > t.size() ? end - t.size() : 0, ' ');
    if (f.exp_len) t += (f.field < 0 ? "-" : "+") + std::to_string(f.field < 0 ? -f.field : f.field);
    return t;
}

// ---- Values and settings -----------------------------------------------------------------

Real make(uint64_t m, uint16_t exponent, bool negative = false) {
    Real x;
    for (int i = 0; i < 8; i++) x.b[i] = (uint8_t)(m >> (8 * i));
    x.b[7] = (uint8_t)((x.b[7] & 0x7F) | (exponent & 1) << 7);
    uint16_t top = (uint16_t)(exponent >> 1 | (negative ? 0x8000 : 0));
    x.b[8] = (uint8_t)top;
    x.b[9] = (uint8_t)(top >> 8);
    return x;
}

// Every setting: floating and fixed 0..19, 25, 127 and 0x80; plain, EE and ENG; g_digits 0..19.
std::vector<Settings> every_setting() {
    std::vector<Settings> all;
    std::vector<uint8_t> fixes = {0xFF, 25, 127, 0x80};
    for (uint8_t f = 0; f < 20; f++) fixes.push_back(f);
    for (uint8_t fix : fixes)
        for (int mode = 0; mode < 3; mode++)
            for (uint8_t digits = 0; digits < 20; digits++)
                all.push_back({fix, (uint8_t)(mode == 1), (uint8_t)(mode == 2), digits});
    return all;
}

// The Real next to a positive x, below (-1) or above (+1).
Real neighbour(const Real& x, int direction) {
    uint64_t m;
    memcpy(&m, x.b, 8);
    m |= 0x8000000000000000u;
    uint16_t e = (uint16_t)(x.b[8] << 1 | x.b[9] << 9 | x.b[7] >> 7);
    if (direction < 0 && m == 0x8000000000000000u) return make(~0ull, (uint16_t)(e - 1));
    if (direction > 0 && m == ~0ull) return make(0x8000000000000000u, (uint16_t)(e + 1));
    return make(m + (uint64_t)direction, e);
}

std::string describe(const Real& x, Settings s) {
    return hex(x) + " fix " + std::to_string(s.fix) + " ee " + std::to_string(s.ee) + " eng " +
           std::to_string(s.eng) + " digits " + std::to_string(s.digits);
}

class FormatNearest : public ::testing::Test {
  protected:
    void SetUp() override { g_error = 0; }
    void TearDown() override {
        EXPECT_EQ(g_error, 0) << "the display touched g_error";
        g_fix = 0xFF;
        g_ee = g_eng = g_digits = 0;
    }
    // Compares x under every setting with the oracle; returns the count compared.
    long every_setting_of(const Real& x) {
        long count = 0;
        for (Settings s : every_setting()) {
            EXPECT_EQ(shown(x, s), oracle(x, s)) << describe(x, s);
            count++;
        }
        return count;
    }
};

const Settings floating{0xFF, 0, 0, 0};

Real sum(uint32_t a, uint32_t b) {
    Real x = from_u32(a), y = from_u32(b), r;
    real_add(&x, &y, &r);
    return r;
}

Real quotient(uint32_t a, uint32_t b) {
    Real x = from_u32(a), y = from_u32(b), r;
    real_div(&x, &y, &r);
    return r;
}

// ---- Tests -------------------------------------------------------------------------------

// Literal texts, independent of the oracle: the exact integers and halves that the library's
// own display shows one unit low, midpoints away from zero, values below the fixed decimals.
TEST_F(FormatNearest, KnownTexts) {
    const struct {
        Real x;
        Settings s;
        const char* text;
    } cases[] = {
        {sum(78, 13), floating, "                   91"},
        {sum(78, 13), {0xFF, 1, 0, 0}, "                9.1+1"},
        {sum(78, 13), {0xFF, 0, 1, 0}, "                 91+0"},
        {sum(78, 13), {2, 0, 0, 0}, "                91.00"},
        {sum(78, 13), {0xFF, 0, 0, 1}, "                   90"},
        {quotient(199, 2), floating, "                 99.5"},
        {quotient(199, 2), {0, 0, 0, 0}, "                 100."},
        {quotient(1, 8), {2, 0, 0, 0}, "                 0.13"},
        {quotient(1, 8), {0xFF, 1, 0, 2}, "                1.3-1"},
        {quotient(5, 2), {0, 0, 0, 0}, "                   3."},
        {quotient(1, 2), {0, 0, 0, 0}, "                   1."},
        {quotient(1, 3), floating, " .3333333333333333333"},
        {quotient(2, 3), floating, " .6666666666666666667"},
        {make(0xCCCCCCCCCCCCCCCD, 0x7FFC), floating, "                  0.1"},
        {make(0xCCCCCCCCCCCCCCCD, 0x7FFC), {0, 0, 0, 0}, "                   0."},
        {make(0xF5C28F5C28F5C28F, 0x7FFB), {1, 0, 0, 0}, "                  0.1"}, // 0.06
        {make(0xF5C28F5C28F5C28F, 0x7FFB), {0, 0, 0, 0}, "                   0."},
        {make(0x8000000000000000, 0x8000 + 63), floating, "  9223372036854775808"},
        {make(0xFFFFFFFFFFFFFFFF, 0x8000 + 63), floating, " 1.844674407370955+19"},
        {make(0xFFFFFFFFFFFFFFFF, 0x8000 + 63), {2, 0, 0, 0}, "              1.84+19"},
        {make(0xFFFFFFFFFFFFFFFF, 0x8000 + 63), {0xFF, 0, 1, 0}, " 18.44674407370955+18"},
        {make(0xFFFFFFFFFFFFFFFF, 0xFFFF), floating, "  1.415461031045+9864"},
        {make(0x8000000000000000, 0x0001, true), floating, "-1.4129671931155-9864"},
        {R("01 02 03 04 05 06 07 7F 00 80"), {2, 0, 0, 0}, "                -0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(c.x, c.s), c.text) << describe(c.x, c.s);
}

// Every integer from 1 to 10^6 in floating display with every digit shows its digits.
TEST_F(FormatNearest, IntegersShowTheirDigits) {
    char text[22];
    long count = 0;
    for (uint32_t i = 1; i <= 1000000; i++) {
        Real x = from_u32(i);
        snprintf(text, sizeof text, "%21u", i);
        g_fix = 0xFF;
        real_format_nearest(&x);
        if (strcmp(g_display, text) != 0) {
            ADD_FAILURE() << i << " shows \"" << g_display << "\"";
            break;
        }
        count++;
    }
    RecordProperty("integers", (int)count);
}

// The hardest binades of tools/display/hardest_cases.py: significands whose scaled value lies
// within 2^-74 to 2^-78 of a multiple of 1/2 (most of them not a midpoint of any rounding the
// display makes), under every setting, both signs, and their neighbours.
TEST_F(FormatNearest, HardestBinades) {
    const struct {
        int e;
        uint64_t m;
    } cases[] = {
        {27571, 0xf345598255f2e49c},  {32303, 0xda3f68392ed9c41f},  {-800, 0xf233445eaf84c8e2},
        {-799, 0xf233445eaf84c8e2},   {-2974, 0x8aa8605ef7ffba3c},  {-2973, 0x8aa8605ef7ffba3c},
        {1828, 0xb49946cf413f2abb},   {-14129, 0xb5335bea3e5aefc9}, {-22928, 0xa0e00b82fd2fd4b4},
        {-22927, 0xa0e00b82fd2fd4b4}, {-24228, 0xd7fe74fe174f06b7}, {23050, 0xa836720733a76339},
        {32304, 0xda3f68392ed9c41f},  {16069, 0xb76224e9e1d4f470},  {16072, 0xe53aae245a4a318c},
        {-8344, 0x96ccedf57dc2b354},  {-8341, 0xbc802972dd336029},  {3564, 0xb74bb171d318deb2},
        {-552, 0xbae6c639a6f08192},   {14254, 0xdb8755dffa7c6c57},
    };
    for (const auto& c : cases) {
        every_setting_of(make(c.m, (uint16_t)(0x8000 + c.e)));
        every_setting_of(make(c.m, (uint16_t)(0x8000 + c.e), true));
        // the neighbours lie about as close to the boundary, or just across it
        every_setting_of(make(c.m - 1, (uint16_t)(0x8000 + c.e)));
        every_setting_of(make(c.m + 1, (uint16_t)(0x8000 + c.e)));
    }
}

// The significands nearest to a rounding midpoint of the display in their binade, 16 just
// below one and 16 just above (2^-59.6 to 2^-63.2 of a unit of the 20-digit scaled value),
// from tools/display/hardest_cases.py --midpoints, under every setting.
TEST_F(FormatNearest, NearestToMidpoints) {
    const struct {
        int e;
        uint64_t m;
    } cases[] = {
        {1605, 0xbfa810a737d9e275},
        {16741, 0xe2b97af745beb180},
        {16748, 0xb120e8112e7cfaac},
        {16751, 0xdd6922157a1c3957},
        {204, 0xac0b9cb7f83ff397},
        {1790, 0x8e2aee171c2a0192},
        {-236, 0xa18198bb137c7c9b},
        {-10418, 0xdfdaed63a49f96f3},
        {170, 0xab823c40af8eda06},
        {-630, 0xc770e76dd831adee},
        {2372, 0xd9e8d35d8ff24c45},
        {-612, 0xf1ad4bc812434bc0},
        {-608, 0x970c4f5d0b6a0f58},
        {-605, 0xbccf63344e44932e},
        {1791, 0x8e2aee171c2a0192},
        {-275, 0x9f7c2628adb904da},
        {-91, 0xd2be41fac91413d9},
        {314, 0xc678ab8c1df49393},
        {-2492, 0x84d6240a3473b707},
        {3301, 0x8da1ca8531a14873},
        {298, 0x9209306e63fc4a4b},
        {-1416, 0xefd440e5a5bdcad6},
        {887, 0xe909d6905c497bc2},
        {-2987, 0xa46caa5223640b24},
        {-2491, 0x84d6240a3473b707},
        {-132, 0xe556c4892296aecd},
        {295, 0xc2b6eb3ddaa5b864},
        {-2986, 0xa46caa5223640b24},
        {-2983, 0xcd87d4e6ac3d0ded},
        {296, 0x9209306e63fc4a4b},
        {-9142, 0xcaae07b86c48f848},
        {-9139, 0xfd5989a6875b365a},
    };
    for (const auto& c : cases) every_setting_of(make(c.m, (uint16_t)(0x8000 + c.e)));
}

// Zero, zero with stray bits and both signs, the extremes, exact decimal midpoints and
// powers of ten, runs of nines that carry into a new digit, under every setting.
TEST_F(FormatNearest, LayoutEdges) {
    std::vector<Real> values = {
        R("00 00 00 00 00 00 00 00 00 00"), R("00 00 00 00 00 00 00 00 00 80"),
        R("01 02 03 04 05 06 07 FF 00 00"), R("01 02 03 04 05 06 07 7F 00 80"),
        make(0xFFFFFFFFFFFFFFFF, 0xFFFF),   make(0xFFFFFFFFFFFFFFFF, 0xFFFF, true),
        make(0x8000000000000000, 0x0001),   make(0xFFFFFFFFFFFFFFFF, 0x0001),
        quotient(1, 8),                     quotient(5, 8),
        quotient(3, 2),                     quotient(199, 2),
        sum(78, 13),                        quotient(1, 3),
    };
    // 10^k (exact up to 10^27), their neighbours, and 5, 25, ... 5^27 times powers of two
    Real ten = from_u32(10), p = from_u32(1), five = from_u32(5), f = from_u32(1);
    for (int k = 0; k < 40; k++) {
        values.push_back(p);
        values.push_back(neighbour(p, -1));
        values.push_back(neighbour(p, 1));
        values.push_back(f);
        Real tenth = f;
        for (int j = 0; j < 30; j++) real_halve(&tenth);
        values.push_back(tenth);
        real_mul(&p, &ten, &p);
        real_mul(&f, &five, &f);
    }
    // exact decimal midpoints from 10^17 up, where the scaling divides: 5^i 10^j, whose
    // digits end in the 5 of 5^i (significand 5^(i+j), i + j <= 27)
    for (int i = 1; i <= 27; i++) {
        for (int j = 0; i + j <= 27; j++) {
            Real x = from_u32(1), five = from_u32(5), ten = from_u32(10);
            for (int t = 0; t < i; t++) real_mul(&x, &five, &x);
            for (int t = 0; t < j; t++) real_mul(&x, &ten, &x);
            if (i * 0.699 + j >= 17) values.push_back(x);
        }
    }
    // 9.99..., 99.99..., 999.9... and 0.00999... with 1 to 21 nines
    for (int nines = 1; nines <= 21; nines++) {
        for (const char* exponent : {"", "e1", "e2", "e-3", "e18", "e-20"}) {
            std::string text = "9." + std::string((size_t)nines - 1, '9') + exponent;
            values.push_back(nearest(text.c_str()));
        }
    }
    long count = 0;
    for (const Real& x : values) count += every_setting_of(x);
    RecordProperty("values", (int)count);
}

// A random significand in every binade under a few random settings, and a few thousand
// random values under every setting, both signs.
TEST_F(FormatNearest, RandomValuesMatchTheOracle) {
    std::mt19937_64 rng(31);
    const std::vector<Settings> all = every_setting();
    long count = 0;
    const uint32_t stride = kSanitized ? 4 : 1; // four times slower there: every fourth binade
    for (uint32_t e = 1; e <= 0xFFFF; e += stride) {
        const Real x = make(rng() | 0x8000000000000000u, (uint16_t)e, rng() & 1);
        for (int i = 0; i < 6; i++) {
            const Settings s = all[rng() % all.size()];
            ASSERT_EQ(shown(x, s), oracle(x, s)) << describe(x, s);
            count++;
        }
    }
    for (int i = 0; i < 300; i++) {
        // mostly the binades a calculator meets, with short and long significands
        uint16_t e = (uint16_t)(0x8000 - 70 + rng() % 140);
        uint64_t m = rng() | 0x8000000000000000u;
        if (i % 3 == 0) m &= ~uint64_t{0} << (rng() % 60);
        count += every_setting_of(make(m, e, rng() & 1));
    }
    RecordProperty("values", (int)count);
}

} // namespace
