// sinh, cosh, tanh and their inverses against MPFR, tiny arguments included, and their range
// errors.
#include <cstdio>
#include <random>
#include <string>

#include "check/constants.h"
#include "functions/trigonometry.h"
#include "support/bytes.h"
#include "support/circular_support.h"
#include "support/mpfr_real.h"

#include <gtest/gtest.h>

namespace {

// init_constants runs once for the suite, but g_error is cleared before each test, because an
// error held over from one test would fail the closing check for 0 in another.
class Hyperbolic : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        init_constants();
    }
    void SetUp() override {
        g_error = 0;
    }
};

using MpfrOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The correctly rounded f(x); false beyond the range.
bool reference(MpfrOp f, const Real& x, Real* out) {
    mpfr_t v;
    // v is both argument and result. At 400 bits the error of f is far below half a step of a
    // Real, so the rounding that counts is the one in from_mpfr.
    mpfr_init2(v, 400);
    to_mpfr(x, v);
    f(v, v, MPFR_RNDN);
    // MPFR exponents go with a fraction in [1/2, 1): a value just below 2^32768 has exponent 32768
    // and passes, while 2^32768 itself has 32769 and is refused. A zero has no valid exponent, so
    // it is tested first and accepted.
    bool ok = mpfr_zero_p(v) || (mpfr_get_exp(v) <= 32768 && mpfr_get_exp(v) > -32766);
    *out = ok && !mpfr_zero_p(v) ? from_mpfr(v) : Real{};
    mpfr_clear(v);
    return ok;
}

const int kSamples = samples_per_region(2000);

template <typename Sample>
void expect_within(const char* name, void (*f)(Real*), MpfrOp op, const char* region,
                   Sample sample) {
    // Seeding from the name and the region gives each pair its own sequence, whatever order the
    // regions run in.
    std::mt19937_64 rng(std::hash<std::string>{}(std::string(name) + region));
    uint64_t worst = 0;
    Real at{};
    for (int i = 0; i < kSamples; i++) {
        Real x = sample(rng), want, got = x;
        // The skip comes before f runs, so an argument whose result is out of range cannot leave
        // g_error set for the check at the end of the test.
        if (!reference(op, x, &want)) continue;
        f(&got);
        uint64_t u = steps_between(got, want);
        // The strict comparison keeps the first argument that reached the maximum; at stays zero
        // when every result matched.
        if (u > worst) worst = u, at = x;
    }
    std::printf("%s %s: max %llu ulps at %s\n", name, region,
                static_cast<unsigned long long>(worst), hex(at).c_str());
    EXPECT_LE(worst, 3u) << name << " " << region << " at " << hex(at);
}

auto binades(int lo, int hi) {
    return [=](std::mt19937_64& rng) { return binade_sample(rng, lo, hi, true); };
}

// 1 + d for d uniform in binades from 2^lo to 2^hi: the neighbours of 1 from above.
auto above_one(int lo, int hi) {
    // Reals just above 1 lie 2^-63 apart, so d must not start below binade -63 or the sum could
    // round back to 1, the end of arcosh's domain.
    return [=](std::mt19937_64& rng) {
        Real d = binade_sample(rng, lo, hi, false), one = from_u32(1), x;
        real_add(&one, &d, &x);
        return x;
    };
}

// 1 - d: the neighbours of +-1 from inside.
auto below_one(int lo, int hi) {
    // Just below 1 the spacing is 2^-64, so lo = -64 still gives a value short of 1. With hi = -2,
    // d stays under 1/2 and the result above 1/2.
    return [=](std::mt19937_64& rng) {
        Real d = binade_sample(rng, lo, hi, false), one = from_u32(1), x;
        real_sub(&one, &d, &x);
        if (rng() & 1) real_neg(&x);
        return x;
    };
}

} // namespace

TEST_F(Hyperbolic, WithinThreeUlps) {
    struct F {
        const char* name;
        void (*f)(Real*);
        MpfrOp op;
    };
    for (const F& h : {F{"sinh", real_sinh, mpfr_sinh}, F{"cosh", real_cosh, mpfr_cosh},
                       F{"tanh", real_tanh, mpfr_tanh}, F{"arsinh", real_arsinh, mpfr_asinh}}) {
        expect_within(h.name, h.f, h.op, "|x| < 2^-20", binades(-16000, -21));
        expect_within(h.name, h.f, h.op, "2^-20 <= |x| < 1", binades(-20, -1));
        // Binade 13 ends at 16384, under the point near 22713.7 where sinh and cosh outgrow a
        // Real. arsinh and tanh have no such limit, so they go on to the top binade below.
        expect_within(h.name, h.f, h.op, "1 <= |x| < 2^14", binades(0, 13));
    }
    expect_within("arsinh", real_arsinh, mpfr_asinh, "2^14 <= |x|", binades(14, 32767));
    expect_within("tanh", real_tanh, mpfr_tanh, "2^14 <= |x|", binades(14, 32767));
    expect_within("arcosh", real_arcosh, mpfr_acosh, "1 < x < 2", above_one(-63, -1));
    expect_within("arcosh", real_arcosh, mpfr_acosh, "x >= 2",
                  [](std::mt19937_64& rng) { return binade_sample(rng, 1, 32767, false); });
    expect_within("artanh", real_artanh, mpfr_atanh, "|x| < 1/2", binades(-16000, -2));
    expect_within("artanh", real_artanh, mpfr_atanh, "1/2 <= |x| < 1", below_one(-64, -2));
    // No argument sampled above may raise the range error; nothing resets g_error in between, so
    // one check covers them all.
    EXPECT_EQ(g_error, 0);
}

// The small arguments come out without cancellation: sinh and tanh of 2^-40 are the argument
// plus or minus its cube over 6 or 3, correctly rounded.
TEST_F(Hyperbolic, TinyArgumentsAreCorrectlyRounded) {
    Real x = R("00 00 00 00 00 00 00 80 D7 3F"), want; /* 2^-40 */
    using Pair = std::pair<void (*)(Real*), MpfrOp>;
    // The cubic term is far below half a step of x, so the expected result is x itself, and
    // equality is demanded instead of the 3 ulps allowed elsewhere.
    for (auto [f, op] : {Pair{real_sinh, mpfr_sinh}, Pair{real_tanh, mpfr_tanh},
                         Pair{real_arsinh, mpfr_asinh}, Pair{real_artanh, mpfr_atanh}}) {
        Real got = x;
        f(&got);
        ASSERT_TRUE(reference(op, x, &want));
        EXPECT_EQ(got, want);
    }
}

TEST_F(Hyperbolic, RangeErrorsGiveTheDocumentedResults) {
    auto negative = [](Real x) {
        real_neg(&x);
        return x;
    };
    const Real largest = R("FF FF FF FF FF FF FF FF FF 7F");
    const Real minus_largest = R("FF FF FF FF FF FF FF FF FF FF");
    // 23000 is past ln(2^32769), about 22713.7, so sinh and cosh overflow. cosh is even and gives
    // the positive limit for either sign; artanh treats its pole at 1 like the arguments beyond
    // it, and arcosh below 1 gives zero.
    const struct {
        void (*f)(Real*);
        Real x, want;
    } cases[] = {
        {real_sinh, from_u32(23000), largest},
        {real_sinh, negative(from_u32(23000)), minus_largest},
        {real_cosh, negative(from_u32(23000)), largest},
        {real_cosh, minus_largest, largest},
        {real_artanh, from_u32(1), largest},
        {real_artanh, negative(from_u32(1)), minus_largest},
        {real_artanh, from_u32(2), largest},
        {real_arcosh, R("00 00 00 00 00 00 00 80 FF 3F"), Real{}}, /* 0.5 */
        {real_arcosh, negative(from_u32(1)), Real{}},
    };
    for (const auto& c : cases) {
        // Reset for each case, so that the 1 expected below comes from this call and not from the
        // one before.
        g_error = 0;
        Real x = c.x;
        c.f(&x);
        EXPECT_EQ(x, c.want) << hex(c.x);
        EXPECT_EQ(g_error, 1) << hex(c.x);
    }
    // Results that must be exact and free of errors. tanh of the largest magnitudes has to reach 1
    // or -1 quietly, although e^x is far out of range there.
    const struct {
        void (*f)(Real*);
        Real x, want;
    } exact[] = {
        {real_sinh, Real{}, Real{}},        {real_cosh, Real{}, from_u32(1)},
        {real_tanh, Real{}, Real{}},        {real_arsinh, Real{}, Real{}},
        {real_arcosh, from_u32(1), Real{}}, {real_artanh, Real{}, Real{}},
        {real_tanh, largest, from_u32(1)},  {real_tanh, minus_largest, negative(from_u32(1))},
    };
    g_error = 0;
    for (const auto& c : exact) {
        Real x = c.x;
        c.f(&x);
        EXPECT_EQ(x, c.want) << hex(c.x);
    }
    EXPECT_EQ(g_error, 0);
}
