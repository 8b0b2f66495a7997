// Every operation that reads constant slots, run before the slots are filled: with all of
// them zero (no init_constants), with only the working constants, with a lone slot filled
// so that the guard passes but a series would never converge, and with random bytes in every
// slot. Each call must return; where a guarded slot is missing it must set the range error
// and leave its argument as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "check/constants.h"
#include "check/report.h"
#include "functions/trigonometry.h"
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
    {"ln_nearest", false, [] { return in_place(real_ln_nearest, three); }},
    {"exp_nearest", false, [] { return in_place(real_exp_nearest, three); }},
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
    {"sin", false, [] { return in_place(real_sin, three); }},
    {"cos", false, [] { return in_place(real_cos, three); }},
    {"tan", false, [] { return in_place(real_tan, three); }},
    {"arcsin", false, [] { return in_place(real_arcsin, minus_half); }},
    {"arccos", false, [] { return in_place(real_arccos, minus_half); }},
    {"arctan", false, [] { return in_place(real_arctan, three); }},
    {"convert_angle", false,
     [] {
         Real x = three;
         real_convert_angle(&x, 1, 0);
         return x == three;
     }},
    {"to_polar", false,
     [] {
         Real x = three, y = minus_half;
         real_to_polar(&x, &y);
         return x == three && y == minus_half;
     }},
    {"sinh", false, [] { return in_place(real_sinh, three); }},
    {"cosh", false, [] { return in_place(real_cosh, three); }},
    {"tanh", false, [] { return in_place(real_tanh, three); }},
    {"arsinh", false, [] { return in_place(real_arsinh, three); }},
    {"arcosh", false, [] { return in_place(real_arcosh, three); }},
    {"artanh", false, [] { return in_place(real_artanh, minus_half); }},
    {"to_rect", false,
     [] {
         Real r = three, theta = minus_half;
         real_to_rect(&r, &theta);
         return r == three && theta == minus_half;
     }},
};

TEST_F(Unfilled, WithoutInitEveryOperationSetsTheRangeErrorAndLeavesItsArgument) {
    for (const Call& c : calls) {
        zero(false);
        g_error = 0;
        real_clear_error_reason();
        EXPECT_TRUE(c.unchanged()) << c.name;
        EXPECT_EQ(g_error, 1) << c.name;
        EXPECT_EQ(real_error_reason(), REAL_REASON_UNFILLED) << c.name;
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

// The slots in the order init_constants first writes them; g_x, the arcsine's register, is
// an operand here rather than a slot.
std::vector<Real*> fill_order() {
    std::vector<Real*> order = {&c_one, &c_minus_one,      &c_round[0], &c_two,
                                &c_ten, &c_three_quarters, &c_tenth};
    for (int k = 16; k <= 28; k++) {
        order.push_back(&c_pow10[k]);
        order.push_back(&c_pow10[28 - k]);
    }
    for (int k = 1; k <= 20; k++) order.push_back(&c_round[k]);
    for (Real* r : {&c_ln2, &c_inv_ln2, &c_ln10, &c_inv_ln10, &c_log2, &c_exp_max, &c_exp_min,
                    &c_e, &c_pi, &c_two_pi, &c_half_ln_two_pi, &c_rad_to_deg, &c_deg_to_rad,
                    &c_rad_to_grad, &c_grad_to_rad})
        order.push_back(r);
    for (int k = 0; k < 12; k++) order.push_back(&c_stirling[k]);
    return order;
}

using Slots = std::vector<const Real*>;

Slots operator+(Slots a, const Slots& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Slots table(const Real* first, int count) {
    Slots s;
    for (int i = 0; i < count; i++) s.push_back(first + i);
    return s;
}

// What an operation left: its result as text, and g_error.
struct Outcome {
    std::string result;
    int error;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "\"" << o.result << "\" with g_error " << o.error;
}

Outcome in_place_outcome(void (*f)(Real*), Real x) {
    f(&x);
    return {hex(x), g_error};
}

Outcome on_g_x_outcome(void (*f)(), Real x) {
    g_x = x;
    f();
    return {hex(g_x), g_error};
}

// Each operation with every slot it reads, directly or through the operations it calls, and
// what it leaves when it refuses to run (the range error set, its argument unchanged).
struct Reader {
    const char* name;
    Slots reads;
    std::function<Outcome()> run;
    Outcome refused;
};

const Real three_quarters = R("00 00 00 00 00 00 00 C0 FF 3F");
const Real minus_three_quarters = R("00 00 00 00 00 00 00 C0 FF BF");
const Real above_three_quarters = R("01 00 00 00 00 00 00 C0 FF 3F");
const Real below_minus_three_quarters = R("01 00 00 00 00 00 00 C0 FF BF");

std::vector<Reader> readers() {
    const Slots powers = table(c_pow10, 29);
    const Slots ln = {&c_ln2, &c_one, &c_minus_one, &c_two};
    const Slots exp = {&c_exp_min, &c_exp_max, &c_inv_ln2, &c_ln2, &c_one};
    const Slots wide = {&c_inv_ln2, &c_ln2, &c_one, &c_round[0]};
    const Slots asin = {&c_one, &c_three_quarters};
    const Slots reflected = asin + ln + exp + Slots{&c_pi};
    const Slots scale = powers + Slots{&c_log2, &c_minus_one, &c_two};
    const Slots format = scale + table(c_round, 21);
    auto asin_of = [](Real x) { return [x] { return on_g_x_outcome(real_asin, x); }; };
    auto unchanged = [](Real x) { return Outcome{hex(x), 1}; };
    return {
        {"floor", {&c_minus_one}, [] { return in_place_outcome(real_floor, minus_half); },
         unchanged(minus_half)},
        {"parse", powers,
         [] {
             const char* text = "3.5e-7";
             Real x = three;
             const char* end = real_parse(text, &x);
             return Outcome{hex(x) + " " + std::to_string(end - text), g_error};
         },
         {hex(Real{}) + " 0", 1}},
        {"ln2", {&c_one, &c_two},
         [] {
             real_ln2();
             return Outcome{hex(c_ln2), g_error};
         },
         unchanged(Real{})},
        {"asin 0.5", asin, asin_of(R("00 00 00 00 00 00 00 80 FF 3F")),
         unchanged(R("00 00 00 00 00 00 00 80 FF 3F"))},
        {"asin 0.75", asin, asin_of(three_quarters), unchanged(three_quarters)},
        {"asin -0.75", asin, asin_of(minus_three_quarters), unchanged(minus_three_quarters)},
        {"asin above 0.75", reflected, asin_of(above_three_quarters),
         unchanged(above_three_quarters)},
        {"asin below -0.75", reflected, asin_of(below_minus_three_quarters),
         unchanged(below_minus_three_quarters)},
        {"asin 0.9", reflected, asin_of(nine_tenths), unchanged(nine_tenths)},
        {"ln", ln, [] { return in_place_outcome(real_ln, three); }, unchanged(three)},
        {"exp", exp, [] { return in_place_outcome(real_exp, three); }, unchanged(three)},
        {"exp of zero", exp, [] { return in_place_outcome(real_exp, Real{}); }, unchanged(Real{})},
        {"ln_nearest", wide, [] { return in_place_outcome(real_ln_nearest, three); },
         unchanged(three)},
        {"ln_nearest of zero", wide, [] { return in_place_outcome(real_ln_nearest, Real{}); },
         unchanged(Real{})},
        {"exp_nearest", wide, [] { return in_place_outcome(real_exp_nearest, three); },
         unchanged(three)},
        {"sqrt", ln + exp, [] { return on_g_x_outcome(real_sqrt, three); }, unchanged(three)},
        {"decimal_scale", scale,
         [] {
             Real x = three;
             int16_t d = real_decimal_scale(&x);
             return Outcome{hex(x) + " " + std::to_string(d), g_error};
         },
         {hex(three) + " 0", 1}},
        {"format", format,
         [] {
             g_fix = 2;
             real_format(&three);
             g_fix = 0xFF;
             return Outcome{g_display, g_error};
         },
         {zero_display, 1}},
        {"check_constant", format + ln + Slots{&c_inv_ln10},
         [] {
             testing::internal::CaptureStdout();
             check_constant(&three, "x", &nine_tenths);
             return Outcome{testing::internal::GetCapturedStdout().substr(0, 45), g_error};
         },
         {zero_display + " / " + zero_display, 1}},
    };
}

// The slots filled one at a time in the order init_constants fills them: until every slot it
// reads is filled an operation refuses, and from then on it gives what it gives with the
// whole table. A guard that looks at the wrong slot runs too early or refuses too long.
TEST_F(Unfilled, SlotsFilledOneAtATimeInTheirOrder) {
    const std::vector<Real*> order = fill_order();
    size_t slot_count = 0;
    for (const SlotRange& r : slots) slot_count += r.first == &g_x ? 0 : r.count;
    ASSERT_EQ(order.size(), slot_count);
    ASSERT_EQ(std::set<Real*>(order.begin(), order.end()).size(), order.size());

    std::vector<Real> value;
    for (Real* slot : order) value.push_back(*slot);
    auto fill_first = [&](size_t n) {
        for (size_t i = 0; i < order.size(); i++) *order[i] = i < n ? value[i] : Real{};
    };

    for (const Reader& op : readers()) {
        size_t needed = 0; /* slots of the order filled before op can run */
        for (const Real* slot : op.reads) {
            size_t at = std::find(order.begin(), order.end(), slot) - order.begin();
            ASSERT_LT(at, order.size()) << op.name;
            needed = std::max(needed, at + 1);
        }
        fill_first(order.size());
        g_error = 0;
        const Outcome whole = op.run();

        for (size_t n = 0; n <= order.size(); n++) {
            fill_first(n);
            g_error = 0;
            EXPECT_EQ(op.run(), n >= needed ? whole : op.refused)
                << op.name << " with the first " << n << " slots filled (needs " << needed << ")";
        }
    }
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

void fill_with_garbage(std::mt19937& rng) {
    for (const SlotRange& r : slots) {
        for (size_t i = 0; i < r.count * sizeof(Real); i++) {
            reinterpret_cast<uint8_t*>(r.first)[i] = static_cast<uint8_t>(rng());
        }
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
        fill_with_garbage(rng);
        for (const Real& a : args) {
            Real x = a;
            real_ln(&x);
            x = a;
            real_exp(&x);
            x = a;
            real_floor(&x);
            for (void (*f)(Real*) : {real_ln_nearest, real_exp_nearest, real_log10, real_exp10,
                                     real_ln1p, real_expm1, real_gamma,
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
            for (uint8_t unit : {0, 1, 2}) {
                g_angle = unit;
                for (void (*f)(Real*) :
                     {real_sin, real_cos, real_tan, real_arcsin, real_arccos, real_arctan}) {
                    x = a;
                    f(&x);
                }
                Real y = three;
                x = a;
                real_to_polar(&x, &y);
                real_to_rect(&y, &x);
            }
            g_angle = 0;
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

// Whatever the slots hold, a display consists of the display's own characters: spaces, the
// digits, the point and the signs, 21 of them and a NUL.
TEST_F(Unfilled, GarbageSlotsKeepTheDisplayAlphabet) {
    std::mt19937 rng(2718);
    const Real values[] = {three, minus_half, nine_tenths, R("FF FF FF FF FF FF FF FF FF 7F"),
                           R("12 34 56 78 9A BC DE F0 07 C0")};
    for (int round = 0; round < 300; round++) {
        fill_with_garbage(rng);
        for (const Real& v : values) {
            for (uint8_t fix : {uint8_t{0xFF}, uint8_t{3}, uint8_t{19}}) {
                for (uint8_t ee : {uint8_t{0}, uint8_t{1}}) {
                    g_fix = fix;
                    g_ee = ee;
                    real_format(&v);
                    std::string text(g_display, sizeof g_display);
                    ASSERT_EQ(text.find_first_not_of(" 0123456789.+-"), 21u)
                        << "round " << round << ": \"" << g_display << "\"";
                }
            }
        }
    }
    g_ee = 0;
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
