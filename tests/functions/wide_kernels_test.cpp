// The Wide kernels (functions/wide/, the circular reductions and series, the Wide gamma
// kernels) against MPFR at 256 bits, each at the error bound its contract states, at the
// usual length of twelve bytes and at longer ones: random arguments over the kernel's domain
// and the arguments on both sides of every point where its method changes branch. Errors are
// in units of 2^-8n at the length n of n bytes, of the true result (relative), or absolute
// where a contract is absolute. The arithmetic and the exponential and logarithm state their
// bounds for every length; the circular and gamma kernels theirs in units of 2^-96, which
// must hold at every length too. The series of e^t - 1 and ln(1 + w) are also held bit for
// bit to models of their methods (a term more or less, or a branch taken at the wrong
// exponent, stays far inside the bounds), and the rounding test and the correctly rounded
// driver of wide_round.h to their contracts.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "check/constants.h"
#include "functions/circular/circular.h"
#include "functions/gamma/wide_gamma.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"
#include "support/mpfr_real.h"
#include "support/splitmix.h"

using namespace real10;

namespace {

constexpr mpfr_prec_t kPrec = 256;

// The working length in bytes, bits, and the first byte of the significand in the storage.
int length() {
    return wide_bytes;
}
int bits() {
    return 8 * wide_bytes;
}
int low() {
    return WIDE_MAX_BYTES - wide_bytes;
}

// A bound stated in units of 2^-96 as units of 2^-8n.
double at96(double units) {
    return std::ldexp(units, bits() - 96);
}

// The exact value of w at the working length (any exponent: MPFR's range is far wider than
// 2^+-2^24).
void wide_to_mpfr(const Wide& w, mpfr_t v) {
    mpfr_set_ui(v, 0, MPFR_RNDN);
    if (wide_is_zero(&w)) return;
    for (int i = WIDE_MAX_BYTES - 1; i >= low(); i--) {
        mpfr_mul_2ui(v, v, 8, MPFR_RNDN);
        mpfr_add_ui(v, v, w.m[i], MPFR_RNDN);
    }
    mpfr_mul_2si(v, v, w.e - (bits() - 1), MPFR_RNDN);
    if (w.sign) mpfr_neg(v, v, MPFR_RNDN);
}

// v truncated to 8n bits as a Wide; false when v is not exactly an 8n-bit number.
bool wide_from_mpfr(const mpfr_t v, Wide* w) {
    wide_zero(w);
    if (mpfr_zero_p(v)) return true;
    mpfr_t t;
    mpfr_init2(t, bits());
    bool exact = mpfr_set(t, v, MPFR_RNDZ) == 0;
    w->sign = mpfr_signbit(t) ? 1 : 0;
    mpfr_abs(t, t, MPFR_RNDN);
    w->e = static_cast<int32_t>(mpfr_get_exp(t) - 1);
    mpfr_mul_2si(t, t, bits() - 1 - w->e, MPFR_RNDN); // an integer in [2^(8n-1), 2^8n)
    for (int i = low(); i < WIDE_MAX_BYTES; i++) {
        mpfr_t byte;
        mpfr_init2(byte, bits());
        mpfr_fmod_ui(byte, t, 256, MPFR_RNDN);
        w->m[i] = static_cast<uint8_t>(mpfr_get_ui(byte, MPFR_RNDN));
        mpfr_sub(t, t, byte, MPFR_RNDN);
        mpfr_div_2ui(t, t, 8, MPFR_RNDN);
        mpfr_clear(byte);
    }
    mpfr_clear(t);
    return exact;
}

// A 256-bit MPFR number with its own lifetime.
struct Big {
    mpfr_t v;
    Big() {
        mpfr_init2(v, kPrec);
        mpfr_set_ui(v, 0, MPFR_RNDN);
    }
    explicit Big(const Wide& w) : Big() {
        wide_to_mpfr(w, v);
    }
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
    ~Big() {
        mpfr_clear(v);
    }
};

std::string describe(const Wide& w) {
    Big b(w);
    char text[80];
    mpfr_snprintf(text, sizeof text, "%.30Rg", b.v);
    return text;
}

// |got - want| / |want| in units of 2^-8n, or / scale when scale is given (a zero want
// allows only zero).
double error_units(const Wide& got, const mpfr_t want, const mpfr_t scale = nullptr) {
    Big d(got);
    mpfr_sub(d.v, d.v, want, MPFR_RNDN);
    mpfr_abs(d.v, d.v, MPFR_RNDN);
    if (mpfr_zero_p(d.v)) return 0;
    if (!scale && mpfr_zero_p(want)) return INFINITY;
    mpfr_div(d.v, d.v, scale ? scale : want, MPFR_RNDN);
    mpfr_abs(d.v, d.v, MPFR_RNDN);
    mpfr_mul_2ui(d.v, d.v, bits(), MPFR_RNDN);
    return mpfr_get_d(d.v, MPFR_RNDU);
}

// The worst error of one kernel over its arguments, held to the kernel's bound; printed as
// the worst fraction of the bound, with the error and the argument where it was reached.
class Worst {
  public:
    Worst(const char* name, double bound) : name_(name), bound_(bound) {}
    ~Worst() {
        std::printf("    %-16s %.3f of its bound (%.4f units of 2^-%d) at %s\n", name_, worst_,
                    units_, bits(), where_.c_str());
    }
    // Records the error of one result; fails the test when it exceeds the bound, the
    // kernel's or this argument's.
    void add(double units, const Wide& arg, double bound = 0) {
        if (bound <= 0) bound = bound_;
        EXPECT_LE(units, bound) << name_ << " at " << describe(arg);
        if (units / bound > worst_) {
            worst_ = units / bound;
            units_ = units;
            where_ = describe(arg);
        }
    }

  private:
    const char* name_;
    double bound_;
    double worst_ = 0, units_ = 0;
    std::string where_ = "-";
};

// A random Wide: a full 8n-bit significand, an exponent in [lo, hi], either sign unless
// positive is asked for.
Wide random_wide(SplitMix& rng, int32_t lo, int32_t hi, bool positive = false) {
    Wide w;
    wide_zero(&w);
    for (int i = low(); i < WIDE_MAX_BYTES; i += 4) {
        uint64_t r = rng.next();
        for (int j = 0; j < 4; j++) w.m[i + j] = static_cast<uint8_t>(r >> 8 * j);
    }
    w.m[WIDE_MAX_BYTES - 1] |= 0x80;
    w.e = static_cast<int32_t>(rng.range(lo, hi));
    w.sign = positive ? 0 : rng.coin();
    return w;
}

// v as a Wide (truncated to 8n bits).
Wide wide_of(const mpfr_t v) {
    Wide w;
    wide_from_mpfr(v, &w);
    return w;
}

// The Wide nearest below the decimal text, plus k units of its last place.
Wide wide_text(const char* text, int k = 0) {
    Big b;
    mpfr_set_str(b.v, text, 10, MPFR_RNDN);
    Wide w = wide_of(b.v);
    if (k != 0 && !wide_is_zero(&w)) {
        Wide step;
        wide_from_int32(k, &step);
        step.e += w.e - (bits() - 1);
        if (w.sign) step.sign ^= 1;
        wide_add(&w, &step, &w);
    }
    return w;
}

// The same number: every field of the value (the struct's padding is not part of it), and
// the same bytes below the working length (zero in every result).
bool same(const Wide& a, const Wide& b) {
    if (wide_is_zero(&a) || wide_is_zero(&b)) return wide_is_zero(&a) == wide_is_zero(&b);
    return memcmp(a.m, b.m, WIDE_MAX_BYTES) == 0 && a.e == b.e && a.sign == b.sign;
}

Wide wide_int(int32_t k) {
    Wide w;
    wide_from_int32(k, &w);
    return w;
}

Wide power_of_two(int32_t e, uint8_t sign = 0) {
    Wide w = wide_int(1);
    w.e = e;
    w.sign = sign;
    return w;
}

// Each test at the length of its parameter.
class WideKernels : public ::testing::TestWithParam<int> {
  protected:
    static void SetUpTestSuite() {
        init_constants();
    }
    void SetUp() override {
        wide_bytes = static_cast<uint8_t>(GetParam());
    }
    void TearDown() override {
        wide_bytes = WIDE_BYTES;
    }
    SplitMix rng{0x5EED0096};
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Lengths, WideKernels, ::testing::Values(int(WIDE_BYTES), 16, int(WIDE_MAX_BYTES)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "bytes" + std::to_string(info.param);
                         });

// Sums and differences at every distance of the exponents, the addend's bits inside, across
// and beyond the sixteen guard bits: below 2^-(8n-1) of the true result. Same signs truncate, so
// the result is never above the exact sum.
TEST_P(WideKernels, AddIsWithinItsBound) {
    Worst add("wide_add", 2), sub("wide_sub", 2);
    for (int i = 0; i < 4000; i++) {
        Wide a = random_wide(rng, -40, 40);
        Wide b = random_wide(rng, a.e - 120, a.e);
        if (i % 4 == 0) b.e = a.e - static_cast<int32_t>(rng.range(0, 3)); // cancellation
        Big want(a), nb(b);
        mpfr_add(want.v, want.v, nb.v, MPFR_RNDN);
        if (mpfr_zero_p(want.v)) continue;
        Wide r;
        wide_add(&a, &b, &r);
        (a.sign == b.sign ? add : sub).add(error_units(r, want.v), a);
        if (a.sign == b.sign) {
            Big got(r);
            EXPECT_LE(mpfr_cmpabs(got.v, want.v), 0) << describe(a) << " + " << describe(b);
        }
        Wide minus_b = b;
        wide_neg(&minus_b);
        Wide d;
        wide_sub(&a, &minus_b, &d);
        EXPECT_TRUE(same(d, r)) << "a - (-b) differs from a + b";
    }
}

// Operands within 16 binary places whose exact sum fits 8n bits add exactly, whatever the
// signs (the guard bits hold every bit of the addend); so do a number and its negation.
TEST_P(WideKernels, AddIsExactWhenTheSumFits) {
    int exact_cases = 0;
    for (int i = 0; i < 4000; i++) {
        Wide a = random_wide(rng, -40, 40);
        Wide b = random_wide(rng, a.e - 16, a.e + 16);
        int32_t low = (b.e > a.e ? b.e : a.e) - (bits() - 1); // the lowest place the sum keeps
        Big bb(b);
        mpfr_div_2si(bb.v, bb.v, low, MPFR_RNDN);
        mpfr_trunc(bb.v, bb.v);
        mpfr_mul_2si(bb.v, bb.v, low, MPFR_RNDN);
        Big want(a);
        mpfr_add(want.v, want.v, bb.v, MPFR_RNDN);
        Wide exact, bw = wide_of(bb.v);
        if (!wide_from_mpfr(want.v, &exact)) continue;
        Wide r;
        wide_add(&a, &bw, &r);
        Big got(r);
        EXPECT_EQ(mpfr_cmp(got.v, want.v), 0) << describe(a) << " + " << describe(bw);
        exact_cases++;
    }
    EXPECT_GT(exact_cases, 1000);
    Wide a = random_wide(rng, 0, 0), minus_a = a, r;
    wide_neg(&minus_a);
    wide_add(&a, &minus_a, &r);
    EXPECT_TRUE(wide_is_zero(&r));
}

// Products: the truncation (below 2^-(8n-1)) plus the byte products left out (below
// (n - 3) 2^-(8n+14)), the result never above the exact product; products that fit 8n bits,
// powers of two among them, exactly.
TEST_P(WideKernels, MulIsWithinItsBoundAndExactWhenTheProductFits) {
    Worst mul("wide_mul", 2 + (length() - 3) * 0x1p-14);
    for (int i = 0; i < 4000; i++) {
        Wide a = random_wide(rng, -200, 200), b = random_wide(rng, -200, 200);
        if (i % 8 == 0) memset(b.m + low(), 0xFF, length() - 1); // every byte product largest
        if (i % 8 == 1) memset(a.m + low(), 0xFF, length());
        Big want(a), bb(b);
        mpfr_mul(want.v, want.v, bb.v, MPFR_RNDN);
        Wide r;
        wide_mul(&a, &b, &r);
        mul.add(error_units(r, want.v), a);
        Big got(r);
        EXPECT_LE(mpfr_cmpabs(got.v, want.v), 0);
    }
    for (int i = 0; i < 500; i++) {
        Wide a = random_wide(rng, -200, 200), b = random_wide(rng, -200, 200);
        if (i % 2) {
            b = power_of_two(b.e, b.sign);
        } else { // 4n bits each: the product fits
            memset(a.m + low(), 0, length() / 2);
            memset(b.m + low(), 0, length() / 2);
        }
        Big want(a), bb(b);
        mpfr_mul(want.v, want.v, bb.v, MPFR_RNDN);
        Wide r;
        wide_mul(&a, &b, &r);
        Big got(r);
        EXPECT_EQ(mpfr_cmp(got.v, want.v), 0) << describe(a) << " * " << describe(b);
    }
}

// Division by a byte keeps enough quotient bits that its result is the exact quotient
// truncated to 8n bits, for every divisor.
TEST_P(WideKernels, DivSmallIsTheTruncatedQuotient) {
    for (int d = 1; d <= 255; d++) {
        for (int i = 0; i < 16; i++) {
            Wide w = random_wide(rng, -100, 100);
            if (i == 0) memset(w.m + low(), 0xFF, length());
            if (i == 1) w = power_of_two(w.e);
            Big q(w);
            mpfr_div_ui(q.v, q.v, static_cast<unsigned long>(d), MPFR_RNDN);
            Wide want = wide_of(q.v), got = w;
            wide_div_small(&got, static_cast<uint8_t>(d));
            EXPECT_TRUE(same(got, want)) << describe(w) << " / " << d;
        }
    }
}

// Quotients: below 2^-(8n-3) of the result; by a power of two exactly.
TEST_P(WideKernels, DivIsWithinItsBound) {
    Worst div("wide_div", 8);
    for (int i = 0; i < 4000; i++) {
        Wide a = random_wide(rng, -200, 200), b = random_wide(rng, -200, 200);
        if (i % 8 == 0) memset(b.m + low(), 0xFF, length());
        if (i % 8 == 1) memset(b.m + low(), 0, length() - 1), b.m[low()] = 1; // above 2^k
        Big want(a), bb(b);
        mpfr_div(want.v, want.v, bb.v, MPFR_RNDN);
        Wide r;
        wide_div(&a, &b, &r);
        div.add(error_units(r, want.v), b);
        Wide two = power_of_two(b.e, b.sign);
        Big exact(a), bt(two);
        mpfr_div(exact.v, exact.v, bt.v, MPFR_RNDN);
        wide_div(&a, &two, &r);
        Big got(r);
        EXPECT_EQ(mpfr_cmp(got.v, exact.v), 0) << describe(a) << " / " << describe(two);
    }
}

// Square roots of |s| over a wide range of exponents, odd and even, perfect squares among
// them; powers of four exactly.
TEST_P(WideKernels, SqrtIsWithinItsBound) {
    Worst root("wide_sqrt", 8);
    for (int i = 0; i < 4000; i++) {
        Wide s = random_wide(rng, -3000, 3000);
        if (i % 4 == 0) { // the square of a 4n-bit number
            Wide n = random_wide(rng, -1500, 1500, true);
            memset(n.m + low(), 0, length() / 2);
            wide_mul(&n, &n, &s);
        }
        Big want(s);
        mpfr_abs(want.v, want.v, MPFR_RNDN);
        mpfr_sqrt(want.v, want.v, MPFR_RNDN);
        Wide r;
        wide_sqrt(&s, &r);
        root.add(error_units(r, want.v), s);
        EXPECT_EQ(r.sign, 0);
    }
    for (int32_t e = -4000; e <= 4000; e += 250) {
        Wide s = power_of_two(2 * e), r;
        wide_sqrt(&s, &r);
        Wide want = power_of_two(e);
        EXPECT_TRUE(same(r, want)) << "sqrt 2^" << 2 * e;
    }
    Wide zero, r;
    wide_zero(&zero);
    wide_sqrt(&zero, &r);
    EXPECT_TRUE(wide_is_zero(&r));
}

// The arguments where e^t's reduction changes k (t = (k + 1/2) ln 2, a unit of the last place
// either side), the tiny ones, and the ends of the range 2^16.
std::vector<Wide> exp_edges() {
    std::vector<Wide> edges = {wide_text("1e-300"), wide_text("-1e-300"), power_of_two(-96),
                               power_of_two(-30, 1), wide_text("65535.999"),
                               wide_text("-65535.999"), wide_text("0.34657359"),
                               wide_text("-0.34657359")};
    for (int32_t k : {0, 1, 2, -1, -2, 7, 100, -1000, 90000, -90000}) {
        Big t;
        mpfr_const_log2(t.v, MPFR_RNDN);
        mpfr_mul_d(t.v, t.v, k + 0.5, MPFR_RNDN);
        for (int step = -1; step <= 1; step++) {
            Wide w = wide_of(t.v);
            Wide u = wide_int(step);
            u.e += w.e - (bits() - 1);
            u.sign ^= w.sign;
            wide_add(&w, &u, &w);
            edges.push_back(w);
        }
    }
    return edges;
}

using WideFunction = void (*)(const Wide*, Wide*);
using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The worst relative error of f against g over the arguments, each held to bound(t) units.
void check_relative(Worst& worst, WideFunction f, MpfrFunction g, const std::vector<Wide>& args,
                    const std::function<double(const Wide&)>& bound) {
    for (const Wide& t : args) {
        Big want(t);
        g(want.v, want.v, MPFR_RNDN);
        Wide r;
        f(&t, &r);
        worst.add(error_units(r, want.v), t, bound(t));
    }
}

double magnitude(const Wide& t) {
    Big b(t);
    return std::fabs(mpfr_get_d(b.v, MPFR_RNDN));
}

// True when f takes zero to zero.
bool keeps_zero(WideFunction f) {
    Wide zero, r;
    wide_zero(&zero);
    f(&zero, &r);
    return wide_is_zero(&r);
}

std::vector<Wide> random_args(SplitMix& rng, int n, int32_t lo, int32_t hi, bool positive = false) {
    std::vector<Wide> args;
    for (int i = 0; i < n; i++) args.push_back(random_wide(rng, lo, hi, positive));
    return args;
}

// e^t and e^t - 1 over |t| < 2^16, most of the arguments below 1 where the series does the
// work, at the relative errors the contracts state: e^t within (n + 20) 2^-8n +
// |t| 2^-(8n-2), e^t - 1 within (4n + 16) 2^-8n below 0.34 (the series alone) and within
// e^t / |e^t - 1| of e^t's bound
// above.
TEST_P(WideKernels, ExpAndExpm1AreWithinTheirBound) {
    std::vector<Wide> args = random_args(rng, 3000, -40, 0);
    for (const Wide& w : random_args(rng, 1000, 1, 15)) args.push_back(w);
    for (const Wide& w : exp_edges()) args.push_back(w);
    auto exp_bound = [](const Wide& t) { return length() + 20 + 4 * magnitude(t); };
    auto expm1_bound = [&](const Wide& t) {
        double a = magnitude(t);
        if (a < 0.34) return 4.0 * length() + 16;
        double weight = t.sign ? std::exp(-a) / (1 - std::exp(-a)) : 1 / (1 - std::exp(-a));
        return weight * exp_bound(t) + 2;
    };
    Worst exp("wide_exp", length() + 20), expm1("wide_expm1", 4 * length() + 16);
    check_relative(exp, wide_exp, mpfr_exp, args, exp_bound);
    check_relative(expm1, wide_expm1, mpfr_expm1, args, expm1_bound);

    Wide zero, r;
    wide_zero(&zero);
    wide_exp(&zero, &r);
    Wide one = wide_int(1);
    EXPECT_TRUE(same(r, one));
    EXPECT_TRUE(keeps_zero(wide_expm1));
}

// From |t| = 2^16 on, e^t is a Wide of exponent +-2^24 (beyond any Real) and e^t - 1 below
// zero is -1; just below 2^16 both are still the true values.
TEST_P(WideKernels, ExpBeyondTwoToThe16IsOutOfRange) {
    for (uint8_t sign : {0, 1}) {
        for (Wide t : {power_of_two(16, sign), wide_text(sign ? "-1e9" : "1e9")}) {
            Wide r;
            wide_exp(&t, &r);
            EXPECT_EQ(r.e, sign ? -0x1000000 : 0x1000000) << describe(t);
            EXPECT_EQ(r.sign, 0);
            wide_expm1(&t, &r);
            if (sign) {
                Wide minus_one = wide_int(-1);
                EXPECT_TRUE(same(r, minus_one)) << describe(t);
            } else {
                EXPECT_EQ(r.e, 0x1000000) << describe(t);
            }
        }
    }
}

// ln |x| over the whole exponent range, next to 1 on both sides (where ln x comes from the
// exact x - 1), on both sides of 1.5 (where the significand is halved) and at the powers of
// two: below (4n + 16) 2^-8n of the result; ln 1 = 0 exactly.
TEST_P(WideKernels, LnIsWithinItsBound) {
    std::vector<Wide> args = random_args(rng, 2000, -30000, 30000);
    for (int i = 0; i < 1000; i++) { // 1 + d, |d| from 2^-(8n-1) to 1/2
        Wide d = random_wide(rng, 1 - bits(), -2), one = wide_int(1);
        wide_add(&one, &d, &d);
        args.push_back(d);
    }
    for (int32_t n : {-16000, -1, 0, 1, 7, 16000}) {
        args.push_back(power_of_two(n));
        for (int step = -2; step <= 2; step++) {
            Wide x = wide_text("1.5", step), y = wide_text("0.75", step);
            x.e += n;
            y.e += n;
            args.push_back(x);
            args.push_back(y);
        }
    }
    for (int step = -3; step <= 3; step++) args.push_back(wide_text("1", step));
    Worst ln("wide_ln", 4 * length() + 16);
    auto log_abs = [](mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
        mpfr_abs(r, x, rnd);
        return mpfr_log(r, r, rnd);
    };
    check_relative(ln, wide_ln, log_abs, args, [](const Wide&) { return 4 * length() + 16; });

    Wide one = wide_int(1), r;
    wide_ln(&one, &r);
    EXPECT_TRUE(wide_is_zero(&r));
}

// ln(1 + w) for w > -1: tiny w, both sides of each end of the range where the series runs on
// w itself (-1/4, 1/2) and through [1/8, 1/4), large w; below (4n + 16) 2^-8n of the result.
TEST_P(WideKernels, Ln1pIsWithinItsBound) {
    std::vector<Wide> args = random_args(rng, 3000, -120, -1);
    for (const Wide& w : random_args(rng, 500, 0, 3000, true)) args.push_back(w);
    for (const char* text : {"-0.25", "0.5", "0.125", "0.25", "-0.125", "0.999", "-0.999"}) {
        for (int step = -3; step <= 3; step++) args.push_back(wide_text(text, step));
    }
    args.push_back(power_of_two(-20000));
    Worst ln1p("wide_ln1p", 4 * length() + 16);
    check_relative(ln1p, wide_ln1p, mpfr_log1p, args,
                   [](const Wide&) { return 4 * length() + 16; });
    EXPECT_TRUE(keeps_zero(wide_ln1p));
}

// A random Real: any significand, a biased exponent in [lo, hi], positive.
Real random_real(SplitMix& rng, uint16_t lo, uint16_t hi) {
    Real x{};
    uint64_t m = rng.next();
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(m >> 8 * i);
    x.b[7] &= 0x7F;
    real_set_exponent(&x, static_cast<uint16_t>(rng.range(lo, hi)));
    return x;
}

// The Real k units of the last place from the nearest Real to v.
Real nearest_real_of(const mpfr_t v, int step) {
    Real x = from_mpfr(v);
    Real ulp = x;
    for (int i = 0; i < 8; i++) ulp.b[i] = 0;
    real_set_exponent(&ulp, static_cast<uint16_t>(real_exponent(&x) - 63));
    for (int i = 0; i < (step < 0 ? -step : step); i++) {
        if (step < 0)
            real_sub(&x, &ulp, &x);
        else
            real_add(&x, &ulp, &x);
    }
    return x;
}

// The true reduction of |x| against pi/2: r in [-pi/4, pi/4] and the quadrant, from pi to
// more bits than the largest exponent.
void true_reduction(const Real& x, mpfr_t r, unsigned* quadrant) {
    static mpfr_t half_pi;
    static bool ready = false;
    if (!ready) {
        mpfr_init2(half_pi, 33400);
        mpfr_const_pi(half_pi, MPFR_RNDN);
        mpfr_div_2ui(half_pi, half_pi, 1, MPFR_RNDN);
        ready = true;
    }
    mpfr_t ax, rem;
    mpfr_init2(ax, 64);
    mpfr_init2(rem, 33400);
    to_mpfr(x, ax);
    mpfr_abs(ax, ax, MPFR_RNDN);
    long q = 0;
    mpfr_remquo(rem, &q, ax, half_pi, MPFR_RNDN);
    *quadrant = static_cast<unsigned>(q) & 3;
    mpfr_set(r, rem, MPFR_RNDN);
    mpfr_clears(ax, rem, nullptr);
}

// |x| reduced against pi/2 over the whole exponent range, next to multiples of pi/2 (small
// and large), on both sides of pi/4 (where the quadrant turns) and of 1/2 (below which x is
// returned as it is): the right quadrant and r within its bound.
TEST_P(WideKernels, ReduceRadiansIsWithinItsBound) {
    std::vector<Real> args;
    for (int i = 0; i < 1500; i++) args.push_back(random_real(rng, 0x7FFF, 0xFFFF));
    for (int i = 0; i < 300; i++) args.push_back(random_real(rng, 0x7FFF, 0x8050));
    Big m;
    for (double k : {1.0, 2.0, 3.0, 0.5, 4.0, 1e6, 0x1p40, 0x1p62, 12345.0}) {
        mpfr_const_pi(m.v, MPFR_RNDN);
        mpfr_mul_d(m.v, m.v, k / 2, MPFR_RNDN);
        for (int step = -2; step <= 2; step++) args.push_back(nearest_real_of(m.v, step));
    }
    mpfr_set_d(m.v, 0.5, MPFR_RNDN);
    for (int step = -2; step <= 2; step++) args.push_back(nearest_real_of(m.v, step));
    Real most;
    real_set_max(&most);
    args.push_back(most);
    Worst reduce("reduce_radians", at96(5.65) /* 2^-93.5 */);
    for (Real x : args) {
        if (args.size() % 2) real_neg(&x);
        Big want;
        unsigned quadrant;
        true_reduction(x, want.v, &quadrant);
        Reduced got;
        reduce_radians(&x, &got);
        Wide xw;
        wide_from_real(&x, &xw);
        EXPECT_EQ(got.quadrant, quadrant) << describe(xw);
        EXPECT_EQ(got.special, 0);
        reduce.add(error_units(got.r, want.v), xw);
    }
    for (int i = 0; i < 200; i++) { // below 1/2: r is |x|, exactly
        Real x = random_real(rng, 0x0001, 0x7FFE);
        Reduced got;
        reduce_radians(&x, &got);
        Wide want;
        wide_from_real(&x, &want);
        EXPECT_TRUE(same(got.r, want));
        EXPECT_EQ(got.quadrant, 0);
    }
}

// |x| in degrees and grads over the whole exponent range (past 2^64 the period of 2^s
// modulo a turn does the work), whole numbers among them: the exact remainder's quarter
// turn, the special points and r within its bound of the remainder converted to radians.
TEST_P(WideKernels, ReduceDegreesIsWithinItsBound) {
    Worst reduce("reduce_degrees", at96(5.65) /* 2^-93.5 */);
    for (uint8_t unit : {1, 2}) {
        unsigned quarter = unit == 1 ? 90 : 100;
        std::vector<Real> args;
        for (int i = 0; i < 1000; i++) args.push_back(random_real(rng, 0x7FC0, 0xFFFF));
        for (int i = 0; i < 500; i++) args.push_back(random_real(rng, 0x7FC0, 0x8050));
        for (unsigned k = 0; k <= 8 * quarter; k += 5) {
            Real x;
            real_from_uint32(k, &x);
            args.push_back(x);
        }
        for (Real x : args) {
            mpfr_t ax, rem;
            mpfr_inits2(256, ax, rem, nullptr);
            to_mpfr(x, ax);
            mpfr_fmod_ui(rem, ax, 4 * quarter, MPFR_RNDN); // exact
            unsigned q = static_cast<unsigned>(mpfr_get_ui(rem, MPFR_RNDZ)) / quarter;
            mpfr_sub_ui(rem, rem, q * quarter, MPFR_RNDN);
            int side = mpfr_cmp_ui(rem, quarter / 2);
            bool whole = mpfr_integer_p(rem);
            if (side > 0 || (side == 0 && !whole)) {
                mpfr_sub_ui(rem, rem, quarter, MPFR_RNDN);
                q++;
            }
            unsigned special = 0;
            if (whole && side == 0) special = 3;
            if (whole && unit == 1 && mpfr_cmpabs_ui(rem, 30) == 0) special = 1;
            if (whole && unit == 1 && mpfr_cmpabs_ui(rem, 60) == 0) special = 2;
            Big want;
            mpfr_const_pi(want.v, MPFR_RNDN);
            mpfr_mul(want.v, want.v, rem, MPFR_RNDN);
            mpfr_div_ui(want.v, want.v, 2 * quarter, MPFR_RNDN);
            Reduced got;
            reduce_degrees(&x, unit, &got);
            Wide xw;
            wide_from_real(&x, &xw);
            EXPECT_EQ(got.quadrant, q & 3) << describe(xw) << " unit " << int(unit);
            EXPECT_EQ(got.special, special) << describe(xw) << " unit " << int(unit);
            if (mpfr_zero_p(want.v))
                EXPECT_TRUE(wide_is_zero(&got.r)) << describe(xw);
            else
                reduce.add(error_units(got.r, want.v), xw);
            mpfr_clears(ax, rem, nullptr);
        }
    }
}

// Horner's rule on the series tables themselves, against the same coefficients in exact
// arithmetic: every product at most half the sum it enters, so within 3.01 2^-(8n-1).
TEST_P(WideKernels, PolynomialIsWithinItsBound) {
    const struct {
        const char* name;
        const WideRom* c;
        uint8_t n;
        int32_t top; // the largest exponent of x
    } tables[] = {{"sin", sin_coefficients, SIN_TERMS, -1},
                  {"cos", cos_coefficients, COS_TERMS, -1},
                  {"atan", atan_coefficients, ATAN_TERMS, -10}};
    Worst horner("wide_polynomial", 3.01 * 2);
    for (const auto& t : tables) {
        for (int i = 0; i < 1000; i++) {
            Wide x = random_wide(rng, t.top - 40, t.top, true);
            if (x.e == -1) x.m[WIDE_MAX_BYTES - 1] &= 0x9F; // r^2 for |r| <= pi/4: below 0.625
            Big want, xb(x);
            for (int k = t.n - 1; k >= 0; k--) {
                Wide c;
                wide_from_rom(&t.c[k], &c);
                Big cb(c);
                mpfr_mul(want.v, want.v, xb.v, MPFR_RNDN);
                mpfr_add(want.v, want.v, cb.v, MPFR_RNDN);
            }
            Wide r;
            wide_polynomial(t.c, t.n, &x, &r);
            horner.add(error_units(r, want.v), x);
        }
    }
}

// sin r and cos r for |r| <= pi/4 by their series, the ends of the interval where the first
// omitted term is largest among the arguments; the special points give 0.5 exactly.
TEST_P(WideKernels, ReducedSinAndCosAreWithinTheirBound) {
    Big quarter_pi;
    mpfr_const_pi(quarter_pi.v, MPFR_RNDZ);
    mpfr_div_2ui(quarter_pi.v, quarter_pi.v, 2, MPFR_RNDN);
    Wide end = wide_of(quarter_pi.v);
    std::vector<Wide> args = random_args(rng, 3000, -30, -1);
    for (const Wide& w : random_args(rng, 100, -200, -31)) args.push_back(w);
    for (int step = 0; step < 50; step++) {
        Wide w = end, d = wide_int(-step * 1000003);
        d.e += end.e - (bits() - 1);
        wide_add(&w, &d, &w);
        args.push_back(w);
    }
    Worst sine("reduced_sin", at96(28)), cosine("reduced_cos", at96(12));
    for (const Wide& r : args) {
        Big a(r);
        if (mpfr_cmpabs(a.v, quarter_pi.v) > 0) continue;
        Reduced red{r, 0, 0};
        Wide s, c;
        reduced_sin(&red, &s);
        reduced_cos(&red, &c);
        Big want_s, want_c;
        mpfr_sin_cos(want_s.v, want_c.v, a.v, MPFR_RNDN);
        sine.add(error_units(s, want_s.v), r);
        cosine.add(error_units(c, want_c.v), r);
    }
    for (uint8_t sign : {0, 1}) {
        Reduced thirty{wide_text("0.5235987755982988730771072305465838"), 0, 1};
        thirty.r.sign = sign;
        Reduced sixty{wide_text("1.0471975511965977461542144610931676"), 0, 2};
        Wide s, c, half = power_of_two(-1, sign);
        reduced_sin(&thirty, &s);
        EXPECT_TRUE(same(s, half));
        reduced_cos(&sixty, &c);
        EXPECT_TRUE(same(c, power_of_two(-1)));
    }
}

// atan t over every exponent, on both sides of 1 (where 1/t is taken), of the sixteenths and
// of the midpoints between them (where the nearest sixteenth changes) and of 2^-6 (below
// which no sixteenth is taken); the angle of a point over the four quadrants.
TEST_P(WideKernels, AtanIsWithinItsBound) {
    std::vector<Wide> args = random_args(rng, 2000, -8, 0);
    for (const Wide& w : random_args(rng, 1000, -120, 120)) args.push_back(w);
    for (int k = 1; k <= 32; k++) {
        Wide c = wide_int(k);
        c.e -= 5;
        for (int step = -1; step <= 1; step++) {
            Wide u = wide_int(step), t = c;
            u.e += c.e - (bits() - 1);
            wide_add(&t, &u, &t);
            args.push_back(t);
        }
    }
    for (int step = -2; step <= 2; step++) args.push_back(wide_text("0.015625", step));
    Worst atan("wide_atan", at96(16));
    check_relative(atan, wide_atan, mpfr_atan, args, [](const Wide&) { return at96(16); });
    EXPECT_TRUE(keeps_zero(wide_atan));

    Worst atan2("wide_atan2", at96(16));
    for (int i = 0; i < 2000; i++) {
        Wide y = random_wide(rng, -20, 20), x = random_wide(rng, -20, 20);
        Big yb(y), xb(x), want;
        mpfr_atan2(want.v, yb.v, xb.v, MPFR_RNDN);
        Wide a;
        wide_atan2(&y, &x, &a);
        atan2.add(error_units(a, want.v), y);
    }
}

// sin(pi x) next to the integers and the half-integers on both sides (where the nearest
// integer changes), for large and negative x too; the integers give exactly zero.
TEST_P(WideKernels, SinPiIsWithinTwoToTheMinus92) {
    std::vector<Wide> args = random_args(rng, 2000, -60, 12);
    for (int i = 0; i < 1000; i++) {
        Wide n = wide_int(static_cast<int32_t>(rng.range(-3000, 3000)));
        Wide d = random_wide(rng, -80, -2);
        if (i % 2) d.e = -2, d.m[WIDE_MAX_BYTES - 1] |= 0x7F; // just below a half
        wide_add(&n, &d, &n);
        args.push_back(n);
    }
    Worst sinpi("wide_sin_pi", at96(16));
    check_relative(sinpi, wide_sin_pi, mpfr_sinpi, args, [](const Wide&) { return at96(16); });
    for (int32_t n : {1, -1, 2, -7, 1000, -123456}) {
        Wide x = wide_int(n), r;
        wide_sin_pi(&x, &r);
        EXPECT_TRUE(wide_is_zero(&r)) << n;
    }
}

// Gamma and ln Gamma for positive x below and above 10 (where the recurrence stops and
// Stirling's continued fraction takes over) up to the end of the Real range, negative
// non-integers through the reflection. Gamma's bound: 2^-77 plus 2^-92 of ln Gamma at the
// argument where Stirling's series is taken.
TEST_P(WideKernels, GammaAndLnGammaAreWithinTheirBounds) {
    std::vector<Wide> args;
    for (int i = 0; i < 1500; i++) {
        Big x;
        mpfr_set_d(x.v, static_cast<double>(rng.range(1, 1 << 30)) / (1 << 30) * 40, MPFR_RNDN);
        Wide w = random_wide(rng, 0, 0, true);
        Big f(w);
        mpfr_mul_2si(f.v, f.v, -40, MPFR_RNDN);
        mpfr_add(x.v, x.v, f.v, MPFR_RNDN);
        args.push_back(wide_of(x.v));
    }
    for (const Wide& w : random_args(rng, 200, -40, -1, true)) args.push_back(w);
    for (const Wide& w : random_args(rng, 200, 5, 10, true)) args.push_back(w); // to 2047
    for (int step = -2; step <= 2; step++) args.push_back(wide_text("10", step));
    Worst gamma("wide_gamma", at96(0x1p19)), lngamma("wide_lngamma", at96(0x1p18));
    for (Wide x : args) {
        for (uint8_t sign : {0, 1}) {
            x.sign = sign;
            Big xb(x), want;
            Wide r;
            if (mpfr_integer_p(xb.v) && sign) continue;
            mpfr_gamma(want.v, xb.v, MPFR_RNDN);
            ASSERT_TRUE(wide_gamma(&x, &r));
            Big shifted; // the argument Stirling's series is taken at: x, or 1 - x, raised to 10
            if (sign) mpfr_ui_sub(shifted.v, 1, xb.v, MPFR_RNDN);
            else mpfr_set(shifted.v, xb.v, MPFR_RNDN);
            while (mpfr_cmp_ui(shifted.v, 10) < 0) mpfr_add_ui(shifted.v, shifted.v, 1, MPFR_RNDN);
            mpfr_lngamma(shifted.v, shifted.v, MPFR_RNDN);
            gamma.add(error_units(r, want.v), x,
                      at96(0x1p19 + 0x1p4 * mpfr_get_d(shifted.v, MPFR_RNDU)));
            if (sign) continue;
            int s;
            mpfr_lgamma(want.v, &s, xb.v, MPFR_RNDN);
            wide_lngamma(&x, &r);
            Big scale; // 2^-78 absolute plus 2^-93 of the result, as units of 2^-96
            mpfr_abs(scale.v, want.v, MPFR_RNDN);
            mpfr_mul_2ui(scale.v, scale.v, 3, MPFR_RNDN);
            mpfr_add_d(scale.v, scale.v, 0x1p18, MPFR_RNDN);
            mpfr_div_2ui(scale.v, scale.v, 18, MPFR_RNDN); // |error| / scale <= 2^-78, as units
            lngamma.add(error_units(r, want.v, scale.v), x, at96(0x1p18));
        }
    }
    Wide zero, r;
    wide_zero(&zero);
    EXPECT_FALSE(wide_gamma(&zero, &r));
    Wide pole = wide_int(-3);
    EXPECT_FALSE(wide_gamma(&pole, &r));
}

namespace {

// The stop rule of the series as the kernels document it: the term just added is zero or
// lies more than 8n + 2 binary places below the sum.
bool term_below_sum(const Wide& sum, const Wide& term) {
    return wide_is_zero(&term) || term.e < sum.e - (bits() + 2);
}

// A model of e^t - 1 for |t| < 0.34, where the reduction leaves r = t (k = 0): the series of
// e^(t/16) - 1 from t/16, each term the last times t/16 over j, summed until the stop rule
// holds, then four times s (2 + s). Built on the primitives, each tested above.
Wide model_expm1_near(const Wide& t) {
    Wide x = t, s = t, p = t;
    if (wide_is_zero(&t)) return t;
    x.e -= 4;
    s = p = x;
    for (int j = 2; j < 200; j++) {
        wide_mul(&p, &x, &p);
        wide_div_small(&p, static_cast<uint8_t>(j));
        wide_add(&s, &p, &s);
        if (term_below_sum(s, p)) break;
    }
    for (int i = 0; i < 4; i++) {
        Wide sq;
        wide_mul(&s, &s, &sq);
        s.e++;
        wide_add(&s, &sq, &s);
    }
    return s;
}

// A model of ln(1 + w) for -1/4 < w < 1/2 (the range where the series runs on w itself):
// 2 (u + u^3/3 + ...) at u = w / (2 + w).
Wide model_ln1p_near(const Wide& w) {
    if (wide_is_zero(&w)) return w;
    Wide two = wide_int(2), d, u;
    wide_add(&w, &two, &d);
    wide_div(&w, &d, &u);
    Wide r = u, p = u, q;
    wide_mul(&u, &u, &q);
    for (int k = 3; k < 400; k += 2) {
        wide_mul(&p, &q, &p);
        Wide t = p;
        wide_div_small(&t, static_cast<uint8_t>(k));
        wide_add(&r, &t, &r);
        if (term_below_sum(r, t)) break;
    }
    r.e++;
    return r;
}

} // namespace

// e^t - 1 and e^t next to zero against the model of their method, bit for bit: a series
// that stopped one term early or late, or a squaring too few, changes the last bits, which
// the error bounds (far above such a term) cannot see.
TEST_P(WideKernels, Expm1NearZeroIsItsMethodBitForBit) {
    std::vector<Wide> args = random_args(rng, 2000, -60, -3);
    for (const Wide& w : random_args(rng, 400, -2, -2)) // 1/4 to 0.34, where k is still 0
        if (magnitude(w) < 0.34) args.push_back(w);
    int differ = 0;
    for (const Wide& t : args) {
        Wide got, want = model_expm1_near(t);
        wide_expm1(&t, &got);
        differ += !same(got, want);
        EXPECT_TRUE(same(got, want)) << describe(t);
        Wide e, one_plus = want;
        wide_exp(&t, &e);
        Wide one = wide_int(1);
        wide_add(&one, &want, &one_plus);
        EXPECT_TRUE(same(e, one_plus)) << describe(t);
        if (differ > 10) break;
    }
}

// ln(1 + w) against the model of its series on w itself wherever that series runs: below
// 1/4 in magnitude and up to 1/2 from above, [1/8, 1/4) included; from 1/2 on and at -1/4
// and below, 1 + w is formed and its logarithm taken instead.
TEST_P(WideKernels, Ln1pRunsTheSeriesOnWBelowAQuarterBitForBit) {
    std::vector<Wide> args = random_args(rng, 1500, -60, -3);
    for (const Wide& w : random_args(rng, 300, -3, -3)) args.push_back(w); // [1/8, 1/4)
    for (const Wide& w : random_args(rng, 300, -2, -2, true)) args.push_back(w); // [1/4, 1/2)
    int differ = 0;
    for (const Wide& w : args) {
        Wide got, want = model_ln1p_near(w);
        wide_ln1p(&w, &got);
        differ += !same(got, want);
        EXPECT_TRUE(same(got, want)) << describe(w);
        if (differ > 10) break;
    }
    for (const char* text : {"0.5", "-0.25", "0.75", "-0.5"}) { // the other path
        Wide w = wide_text(text), got, x, want;
        wide_ln1p(&w, &got);
        x = w;
        Wide one = wide_int(1);
        wide_add(&x, &one, &x);
        wide_ln(&x, &want);
        EXPECT_TRUE(same(got, want)) << text;
    }
}

namespace {

// The Wide of 8n bits whose value is (m + 1/2) ulp of the Real with significand m (64 bits,
// top bit set) plus k 2^lost + c units of its last place at the working length, times 2^e: a
// midpoint between two Reals moved by that much.
Wide near_midpoint(uint64_t m, int k, int c, int lost, int32_t e, uint8_t sign) {
    Big v;
    mpfr_set_ui(v.v, static_cast<unsigned long>(m >> 32), MPFR_RNDN);
    mpfr_mul_2ui(v.v, v.v, 32, MPFR_RNDN);
    mpfr_add_ui(v.v, v.v, static_cast<unsigned long>(m & 0xFFFFFFFFu), MPFR_RNDN);
    mpfr_mul_2ui(v.v, v.v, 1, MPFR_RNDN);
    mpfr_add_ui(v.v, v.v, 1, MPFR_RNDN); // 2m + 1 halves of an ulp
    mpfr_mul_2ui(v.v, v.v, bits() - 65, MPFR_RNDN);
    Big d;
    mpfr_set_si(d.v, k, MPFR_RNDN);
    mpfr_mul_2ui(d.v, d.v, static_cast<unsigned long>(lost), MPFR_RNDN);
    mpfr_add_si(d.v, d.v, c, MPFR_RNDN);
    mpfr_add(v.v, v.v, d.v, MPFR_RNDN);
    mpfr_mul_2si(v.v, v.v, e - (bits() - 1), MPFR_RNDN);
    if (sign) mpfr_neg(v.v, v.v, MPFR_RNDN);
    Wide w;
    EXPECT_TRUE(wide_from_mpfr(v.v, &w));
    return w;
}

} // namespace

// The rounding test at the working length: false for every v within 2^lost units of a
// midpoint between two Reals (some value within the bound rounds the other way), true from
// twice that distance on; true for zero and next to a Real. Both signs, every lost from 0 to
// the last bits below the rounding bit.
TEST_P(WideKernels, RoundingIsDecidedOnlyBeyondTheBound) {
    const int below = bits() - 65; // the bits under the rounding bit
    const struct {
        int k, c; // k 2^lost + c units from the midpoint
        bool decided;
    } cases[] = {{0, 0, false},  {0, 1, false},  {0, -1, false}, {1, -1, false},
                 {1, 0, false},  {-1, 0, false}, {-1, 1, false}, {2, 1, true},
                 {-2, -1, true}, {4, 0, true},   {-4, 0, true}};
    for (int lost : {0, 1, 5, 20, below - 3}) {
        for (int i = 0; i < 20; i++) {
            uint64_t m = rng.next() | uint64_t{1} << 63;
            if (i == 0) m = ~uint64_t{0} - 1; // next to a power of two
            uint8_t sign = rng.coin();
            int32_t e = static_cast<int32_t>(rng.range(-100, 100));
            for (const auto& c : cases) {
                Wide v = near_midpoint(m, c.k, c.c, lost, e, sign);
                EXPECT_EQ(wide_rounding_decided(&v, static_cast<uint8_t>(lost)), c.decided)
                    << "lost " << lost << ", " << c.k << " 2^lost + " << c.c << " units";
            }
        }
    }
    Wide zero, real;
    wide_zero(&zero);
    EXPECT_TRUE(wide_rounding_decided(&zero, 0));
    wide_from_int32(12345, &real); // a Real exactly: far from every midpoint
    EXPECT_TRUE(wide_rounding_decided(&real, static_cast<uint8_t>(below - 2)));
}

namespace {

// An evaluation for wide_round_correctly: y (at 400 bits) truncated to the working length
// plus err units of its last place there, as an evaluation with that error would give; it
// logs the lengths it ran at.
struct Evaluation {
    mpfr_t y;
    int err;
    std::vector<int> lengths;
};

void evaluate(const void* args, Wide* v) {
    Evaluation* a = static_cast<Evaluation*>(const_cast<void*>(args));
    a->lengths.push_back(wide_bytes);
    *v = wide_of(a->y);
    Wide step = wide_int(a->err);
    step.e += v->e - (bits() - 1);
    step.sign ^= v->sign;
    wide_add(v, &step, v);
}

} // namespace

// A value 2^-100 of an ulp below a midpoint, evaluated with an error of 2^lost units: at
// twelve bytes the error carries it across the midpoint and its rounding is not decided, so
// the driver evaluates again at the longest length, counts the fallback and rounds down;
// with the fallback switched off (wide_last_bytes = WIDE_BYTES) the first evaluation's
// misrounded result is the answer. A value far from every midpoint is evaluated once. The
// working length is as before after each call.
TEST(WideRound, FallsBackToTheLongestLengthOnlyWhenTheBoundDoesNotDecide) {
    init_constants();
    const int lost = 8;
    Evaluation hard{};
    mpfr_init2(hard.y, 400);
    mpfr_set_str(hard.y, "0xB72E5A0C93F4D1E6.8p-63", 16, MPFR_RNDN);
    mpfr_t tiny;
    mpfr_init2(tiny, 400);
    mpfr_set_ui(tiny, 1, MPFR_RNDN);
    mpfr_mul_2si(tiny, tiny, -63 - 100, MPFR_RNDN); // 2^-100 ulp
    mpfr_sub(hard.y, hard.y, tiny, MPFR_RNDN);
    hard.err = 1 << lost;

    Real down{}, up{};
    { // the Reals on either side
        Big lo;
        mpfr_set_str(lo.v, "0xB72E5A0C93F4D1E6p-63", 16, MPFR_RNDN);
        down = from_mpfr(lo.v);
        mpfr_set_str(lo.v, "0xB72E5A0C93F4D1E7p-63", 16, MPFR_RNDN);
        up = from_mpfr(lo.v);
    }

    wide_bytes = 16; // restored on return
    uint16_t before = wide_fallbacks;
    Real x;
    wide_round_correctly(evaluate, &hard, lost, &x);
    EXPECT_EQ(wide_bytes, 16);
    EXPECT_EQ(memcmp(x.b, down.b, sizeof x.b), 0);
    EXPECT_EQ(static_cast<uint16_t>(wide_fallbacks - before), 1);
    EXPECT_EQ(hard.lengths, (std::vector<int>{WIDE_BYTES, WIDE_MAX_BYTES}));

    wide_last_bytes = WIDE_BYTES;
    hard.lengths.clear();
    before = wide_fallbacks;
    wide_round_correctly(evaluate, &hard, lost, &x);
    wide_last_bytes = WIDE_MAX_BYTES;
    EXPECT_EQ(memcmp(x.b, up.b, sizeof x.b), 0) << "the first evaluation alone misrounds";
    EXPECT_EQ(wide_fallbacks, before);
    EXPECT_EQ(hard.lengths, (std::vector<int>{WIDE_BYTES}));

    Evaluation easy{};
    mpfr_init2(easy.y, 400);
    mpfr_set_str(easy.y, "0xB72E5A0C93F4D1E6.4p-63", 16, MPFR_RNDN); // a quarter ulp above
    easy.err = 1 << lost;
    wide_round_correctly(evaluate, &easy, lost, &x);
    EXPECT_EQ(memcmp(x.b, down.b, sizeof x.b), 0);
    EXPECT_EQ(wide_fallbacks, before);
    EXPECT_EQ(easy.lengths, (std::vector<int>{WIDE_BYTES}));
    wide_bytes = WIDE_BYTES;
    mpfr_clears(hard.y, easy.y, tiny, nullptr);
}
