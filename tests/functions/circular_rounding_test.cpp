// The circular family correctly rounded: the hard cases of tests/data/hard_cases/cr-circular.txt
// (near-zero series corrections within 2^-40 of an ulp of a midpoint, random arguments within
// 2^-20, exact ties and exact results), each against MPFR's verdict recomputed here and the
// table's; the fallback is what decides them (without it some misround); the rate at which the
// fallback runs on random arguments.
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "check/constants.h"
#include "functions/trigonometry.h"
#include "functions/wide/wide_round.h"
#include "support/bytes.h"
#include "support/circular_support.h"
#include "support/circular_truth.h"

#include <gtest/gtest.h>

using namespace real10;

namespace {

struct HardCase {
    CircularCase c;
    Real want;
    std::string text;
};

// A Real written as the table writes it: 20 hex digits, byte 0 first.
Real from_digits(const std::string& digits) {
    std::string spaced;
    for (size_t i = 0; i + 1 < digits.size(); i += 2) spaced += digits.substr(i, 2) + " ";
    return R(spaced.c_str());
}

std::vector<HardCase> read_table() {
    std::vector<HardCase> cases;
    std::ifstream in(REAL10_HARD_CASES);
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        std::string name, a, b, want;
        unsigned unit = 0, to = 0;
        HardCase h{};
        if (!(fields >> name >> unit) || !circular_op_named(name, &h.c.op)) {
            ADD_FAILURE() << "malformed line: " << text;
            continue;
        }
        if (h.c.op == CircularOp::kConvert) fields >> to;
        fields >> a;
        if (circular_op_binary(h.c.op)) fields >> b;
        fields >> want;
        h.c.unit = static_cast<uint8_t>(unit);
        h.c.to = static_cast<uint8_t>(to);
        if (a.size() != 20 || want.size() != 20 || (!b.empty() && b.size() != 20)) {
            ADD_FAILURE() << "malformed line: " << text;
            continue;
        }
        h.c.a = from_digits(a);
        if (!b.empty()) h.c.b = from_digits(b);
        h.want = from_digits(want);
        h.text = text;
        cases.push_back(h);
    }
    return cases;
}

// The near-zero cases of sin, cos and arctan again through to_rect (r = 1) and to_polar
// (x = 1), whose components are the same values.
std::vector<HardCase> with_coordinates(std::vector<HardCase> cases) {
    const Real one = R("00 00 00 00 00 00 00 00 00 40");
    size_t n = cases.size();
    for (size_t i = 0; i < n; i++) {
        HardCase h = cases[i];
        if (h.c.unit != 0) continue;
        if (h.c.op == CircularOp::kSin || h.c.op == CircularOp::kCos) {
            h.c.op = h.c.op == CircularOp::kSin ? CircularOp::kRectY : CircularOp::kRectX;
            h.c.b = h.c.a;
            h.c.a = one;
        } else if (h.c.op == CircularOp::kArctan) {
            h.c.op = CircularOp::kPolarTheta;
            h.c.b = h.c.a;
            h.c.a = one;
        } else {
            continue;
        }
        h.text += " (as " + std::string(circular_op_name(h.c.op)) + ")";
        cases.push_back(h);
    }
    return cases;
}

class CircularRounding : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        init_constants();
        cases = new std::vector<HardCase>(with_coordinates(read_table()));
    }
    static void TearDownTestSuite() {
        delete cases;
        cases = nullptr;
    }
    void SetUp() override {
        g_error = 0;
        g_angle = 0;
    }
    void TearDown() override {
        wide_last_bytes = WIDE_MAX_BYTES;
        g_angle = 0;
    }
    // The cases whose result is not the correctly rounded one.
    static int misrounded(bool report) {
        int wrong = 0;
        for (const HardCase& h : *cases) {
            Real got = circular_run(h.c);
            if (got == h.want) continue;
            wrong++;
            if (report) ADD_FAILURE() << h.text << ": got " << hex(got);
        }
        return wrong;
    }
    static std::vector<HardCase>* cases;
};

std::vector<HardCase>* CircularRounding::cases = nullptr;

} // namespace

TEST_F(CircularRounding, TheTableAgreesWithMpfr) {
    ASSERT_GT(cases->size(), 500u);
    for (const HardCase& h : *cases) EXPECT_EQ(circular_rounded(h.c), h.want) << h.text;
}

TEST_F(CircularRounding, EveryHardCaseIsCorrectlyRounded) {
    uint16_t before = wide_fallbacks;
    EXPECT_EQ(misrounded(true), 0);
    EXPECT_GT(static_cast<uint16_t>(wide_fallbacks - before), cases->size() / 2)
        << "the fallback decides most hard cases";
    EXPECT_EQ(g_error, 0);
}

TEST_F(CircularRounding, WithoutTheFallbackHardCasesMisround) {
    wide_last_bytes = WIDE_BYTES;
    uint16_t before = wide_fallbacks;
    int wrong = misrounded(false);
    std::printf("first evaluation alone: %d of %zu hard cases misrounded\n", wrong, cases->size());
    EXPECT_EQ(wide_fallbacks, before);
    EXPECT_GT(wrong, 50) << "the first evaluation alone misrounds hard cases";
}

// Exactly halfway between two Reals goes away from zero, as the table's ties do; one in the
// open: k = (2^64 + 11) / 9 is odd, and 10k grads are 9k = 2^64 + 11 degrees, 65 bits.
TEST_F(CircularRounding, TiesGoAwayFromZero) {
    Real grads = R("3F 8E E3 38 8E E3 38 0E 20 40"); /* 10k = 0x11C71C71C71C71C7E */
    CircularCase c{CircularOp::kConvert, 2, 1, grads, Real{}};
    Real want = circular_rounded(c);
    EXPECT_EQ(circular_run(c), want);
    EXPECT_EQ(want, R("06 00 00 00 00 00 00 00 20 40")) << "2^64 + 12, not 2^64 + 10";
}

// Random arguments of every function in every unit against MPFR, and how often the fallback
// runs on them (printed for the numerics page): rarely. REAL10_SAMPLES=100000000 makes it the
// long run of 10^8 arguments per function.
TEST_F(CircularRounding, RandomArgumentsAreCorrectlyRoundedAndRarelyFallBack) {
    std::mt19937_64 rng(2026);
    const long n = samples_per_region(2000);
    for (int op = 0; op <= static_cast<int>(CircularOp::kConvert); op++) {
        long runs = 0, wrong = 0;
        for (long i = 0; i < n; i++) {
            CircularCase c{static_cast<CircularOp>(op), static_cast<uint8_t>(i % 3),
                           static_cast<uint8_t>((i / 3 + 1 + i % 3) % 3),
                           binade_sample(rng, -30, 60, true), binade_sample(rng, -30, 60, true)};
            if (c.op == CircularOp::kArcsin || c.op == CircularOp::kArccos)
                c.a = binade_sample(rng, -30, -1, true);
            if (c.op == CircularOp::kConvert && c.to == c.unit) c.to = (uint8_t)((c.to + 1) % 3);
            MpfrValue pole_test(128);
            if (!circular_truth(c, pole_test.v)) continue; /* tan at an exact pole */
            uint16_t start = wide_fallbacks;
            Real got = circular_run(c);
            runs += static_cast<uint16_t>(wide_fallbacks - start);
            Real want = circular_rounded(c);
            if (got != want) {
                wrong++;
                ADD_FAILURE() << circular_op_name(c.op) << " unit " << int(c.unit) << " "
                              << hex(c.a) << " " << hex(c.b) << ": got " << hex(got)
                              << ", MPFR " << hex(want);
            }
        }
        std::printf("%s: %ld misrounded, fallback %ld times in %ld\n",
                    circular_op_name(static_cast<CircularOp>(op)), wrong, runs, n);
        EXPECT_LE(runs * 1000, n) << "more than 1 in 1000";
    }
}
