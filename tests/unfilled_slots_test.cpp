// Every operation that reads constant slots, run before the slots are filled: with all of
// them zero (no init_constants), with only the working constants, with a lone slot filled
// so that the guard passes but a series would never converge, and with random bytes in every
// slot. Each call must return; where a guarded slot is missing it must set the range error
// and leave its argument as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "check/constants.h"
#include "check/report.h"
#include "support/bytes.h"

namespace {

struct SlotRange {
    Real* first;
    size_t count;
    bool working; /* filled by init_working_constants */
};

const SlotRange slots[] = {
    {c_pow10, 29, true},          {c_round, 21, true},
    {&c_minus_one, 1, true},      {&c_two, 1, true},
    {&c_three_quarters, 1, true}, {&c_ln2, 1, false},
    {&c_inv_ln2, 1, false},       {&c_exp_max, 1, false},
    {&c_exp_min, 1, false},       {&c_pi, 1, false},
    {&c_log2, 1, false},          {&c_ln10, 1, false},
    {&c_inv_ln10, 1, false},      {&c_e, 1, false},
    {&c_two_pi, 1, false},        {&c_half_ln_two_pi, 1, false},
    {&c_rad_to_deg, 1, false},    {&c_deg_to_rad, 1, false},
    {&c_rad_to_grad, 1, false},   {&c_grad_to_rad, 1, false},
    {c_stirling, 12, false},      {&g_x, 1, false},
};

// Saves every slot, filled by init_constants, and puts it back after each test.
class Unfilled : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        init_constants();
        for (const SlotRange& r : slots)
            filled().insert(filled().end(), r.first, r.first + r.count);
    }
    void SetUp() override {
        g_error = 0;
        g_fix = 0xFF;
    }
    void TearDown() override {
        const Real* saved = filled().data();
        for (const SlotRange& r : slots) {
            std::memcpy(r.first, saved, r.count * sizeof(Real));
            saved += r.count;
        }
        g_error = 0;
        g_fix = 0xFF;
    }
    static std::vector<Real>& filled() {
        static std::vector<Real> v;
        return v;
    }
    static void zero(bool keep_working) {
        for (const SlotRange& r : slots) {
            if (!(keep_working && r.working)) std::memset(r.first, 0, r.count * sizeof(Real));
        }
    }
};

const Real three = from_u32(3);
const Real minus_half = R("00 00 00 00 00 00 00 80 FF BF");
const Real nine_tenths = R("66 66 66 66 66 66 66 E6 FF 3F");
const std::string zero_display = "                    0";

// One call of an operation that needs slots; true when it left its argument unchanged.
// working: the working constants are all it needs.
struct Call {
    const char* name;
    bool working;
    std::function<bool()> unchanged;
};

bool in_place(void (*f)(Real*), Real x) {
    Real y = x;
    f(&y);
    return y == x;
}

bool on_g_x(void (*f)(), Real x) {
    g_x = x;
    f();
    return g_x == x;
}

const Call calls[] = {
    {"ln", false, [] { return in_place(real_ln, three); }},
    {"exp", false, [] { return in_place(real_exp, three); }},
    {"exp of zero", false, [] { return in_place(real_exp, Real{}); }},
    {"sqrt", false, [] { return on_g_x(real_sqrt, three); }},
    {"asin", true, [] { return on_g_x(real_asin, minus_half); }},
    {"asin reflected", false, [] { return on_g_x(real_asin, nine_tenths); }},
    {"floor", true, [] { return in_place(real_floor, minus_half); }},
    {"log10", false, [] { return in_place(real_log10, three); }},
    {"exp10", false, [] { return in_place(real_exp10, three); }},
    {"ln1p", false, [] { return in_place(real_ln1p, three); }},
    {"expm1", false, [] { return in_place(real_expm1, three); }},
    {"ncr", false,
     [] {
         Real r = nine_tenths;
         real_ncr(&three, &three, &r);
         return r == nine_tenths;
     }},
    {"npr", false,
     [] {
         Real r = nine_tenths;
         real_npr(&three, &three, &r);
         return r == nine_tenths;
     }},
    {"gamma", false, [] { return in_place(real_gamma, three); }},
    {"gamma of an integer", false, [] { return in_place(real_gamma, from_u32(5)); }},
    {"lngamma", false, [] { return in_place(real_lngamma, minus_half); }},
    {"factorial", false, [] { return in_place(real_factorial, nine_tenths); }},
    {"pow", false,
     [] {
         Real r = nine_tenths;
         real_pow(&three, &minus_half, &r);
         return r == nine_tenths;
     }},
    {"root", false,
     [] {
         Real r = nine_tenths;
         real_root(&three, &minus_half, &r);
         return r == nine_tenths;
     }},
    {"ln2", true,
     [] {
         Real before = c_ln2;
         real_ln2();
         return c_ln2 == before;
     }},
    {"decimal_scale", false,
     [] {
         Real x = three;
         return real_decimal_scale(&x) == 0 && x == three;
     }},
    {"format", false,
     [] {
         g_fix = 2;
         real_format(&three);
         return std::string(g_display) == zero_display;
     }},
    {"parse", true,
     [] {
         const char* text = "3.5e-7";
         Real x = three;
         return real_parse(text, &x) == text && x == Real{};
     }},
};

TEST_F(Unfilled, WithoutInitEveryOperationSetsTheRangeErrorAndLeavesItsArgument) {
    for (const Call& c : calls) {
        zero(false);
        g_error = 0;
        EXPECT_TRUE(c.unchanged()) << c.name;
        EXPECT_EQ(g_error, 1) << c.name;
    }

    g_error = 0;
    testing::internal::CaptureStdout();
    check_constant(&three, "x", &three);
    std::string line = testing::internal::GetCapturedStdout();
    EXPECT_EQ(line.substr(0, 45), zero_display + " / " + zero_display);
    EXPECT_EQ(g_error, 1);
}

TEST_F(Unfilled, WithOnlyTheWorkingConstants) {
    zero(true);
    for (const Call& c : calls) {
        if (c.working) continue;
        g_error = 0;
        EXPECT_TRUE(c.unchanged()) << c.name;
        EXPECT_EQ(g_error, 1) << c.name;
    }

    // The floor, the parser, ln 2 and an arcsine up to 0.75 need nothing more.
    g_error = 0;
    Real x = minus_half;
    real_floor(&x);
    EXPECT_EQ(x, R("00 00 00 00 00 00 00 00 00 C0"));
    const char* text = "3.5e-7 s";
    EXPECT_EQ(real_parse(text, &x), text + 6);
    EXPECT_EQ(x, R("64 FA CA 28 3B A2 E7 3B F5 3F")); /* as with every slot filled */
    g_x = R("00 00 00 00 00 00 00 80 FF 3F");
    real_asin();
    EXPECT_EQ(g_x, R("23 2C 9B 6B C1 91 0A 86 FF 3F")); /* pi/6, as init_constants makes it */
    real_ln2();
    EXPECT_EQ(c_ln2, R("AB 79 CF D1 F7 17 72 B1 FF 3F"));
    EXPECT_EQ(g_error, 0);
}

// A lone slot lets the guard pass while everything else reads zero: 1 + 0 never grows the
// denominators, so the series run into their bound instead of converging.
TEST_F(Unfilled, LoneSlotsEndInTheSeriesBound) {
    const struct {
        const char* name;
        Real* slot;
        std::function<void()> run;
    } cases[] = {
        {"ln", &c_ln2,
         [] {
             Real x = three;
             real_ln(&x);
         }},
        {"exp", &c_exp_min,
         [] {
             Real x = three;
             real_exp(&x);
         }},
        {"sqrt", &c_exp_min,
         [] {
             g_x = three;
             real_sqrt();
         }},
    };
    for (const auto& c : cases) {
        Real kept = *c.slot;
        zero(false);
        *c.slot = kept;
        SCOPED_TRACE(c.name);
        c.run(); /* returns: a hang fails the test by its timeout */
    }
}

// Random bytes in every slot: each operation returns, stays inside its tables (checked by
// the sanitizer build) and leaves a terminated 21-character display text.
TEST_F(Unfilled, GarbageSlots) {
    std::mt19937 rng(12345);
    const Real args[] = {three,
                         minus_half,
                         nine_tenths,
                         Real{},
                         R("FF FF FF FF FF FF FF FF FF 7F"),
                         R("00 00 00 00 00 00 00 80 00 00")};
    for (int round = 0; round < 40; round++) {
        for (const SlotRange& r : slots) {
            for (size_t i = 0; i < r.count * sizeof(Real); i++) {
                reinterpret_cast<uint8_t*>(r.first)[i] = static_cast<uint8_t>(rng());
            }
        }
        for (const Real& a : args) {
            Real x = a;
            real_ln(&x);
            x = a;
            real_exp(&x);
            x = a;
            real_floor(&x);
            for (void (*f)(Real*) : {real_log10, real_exp10, real_ln1p, real_expm1, real_gamma,
                                     real_lngamma, real_factorial}) {
                x = a;
                f(&x);
            }
            for (const Real& b : args) {
                real_pow(&a, &b, &x);
                real_root(&a, &b, &x);
                real_ncr(&a, &b, &x);
                real_npr(&a, &b, &x);
            }
            g_x = a;
            real_sqrt();
            g_x = a;
            real_asin();
            x = a;
            if (!real_is_zero(&x)) {
                real_abs(&x);
                real_decimal_scale(&x);
            }
            for (uint8_t fix : {uint8_t{0xFF}, uint8_t{3}}) {
                for (uint8_t eng : {uint8_t{0}, uint8_t{1}}) {
                    g_fix = fix;
                    g_eng = eng;
                    real_format(&a);
                    ASSERT_EQ(std::strlen(g_display), 21u);
                }
            }
            g_eng = 0;
            g_fix = 0xFF;
            testing::internal::CaptureStdout();
            check_constant(&a, "x", &three);
            testing::internal::GetCapturedStdout();
        }
        real_ln2();
        Real x;
        real_parse("-12.5e-300", &x);
        real_parse("9e9999", &x);
    }
}

// Engineering display splits the exponent with real_floor, which reads c_minus_one: with
// -1000 there the remainder comes out near 3000, which must not widen the layout past the
// display.
TEST_F(Unfilled, GarbageInTheFloorConstantKeepsTheDisplayInBounds) {
    c_minus_one = R("00 00 00 00 00 00 00 FA 04 C0"); /* -1000 */
    g_eng = 1;
    for (uint8_t fix : {uint8_t{0xFF}, uint8_t{3}, uint8_t{0}}) {
        g_fix = fix;
        real_format(&minus_half);
        EXPECT_EQ(std::strlen(g_display), 21u) << int{fix};
    }
    g_eng = 0;
}

} // namespace
