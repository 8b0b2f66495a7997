// Three-way differential test of real_add, real_sub, real_mul, real_div and real_cmp: every
// operand pair runs through the library, the closed-form model in support/model.h and the step
// algorithms in support/stepwise.h, and the result bytes and the error state afterwards must
// agree exactly among all three.
//
// Operands are drawn by classes aimed at the edges of both the bit-serial and the
// byte-at-a-time arithmetic: zeros with stray sign and fraction bits, exponents at 1, 0xFFFF,
// 0x8000 and halfway points, fractions at 0 and all ones, sparse and dense bit patterns;
// exponent differences around 64 and at whole bytes (0, 7, 8, 9, ... 63, 64), cancelling pairs
// whose sum needs a normalising shift of any length; products and quotients aimed at exponents
// 0, 1, 0xFFFF and 0x10000, products that round up to 2^64 and products just below 2^128, exact
// products and quotients; for division, divisors whose top byte alone overestimates a base-256
// quotient digit, remainders that make a two-byte digit estimate one too high (so that a
// base-256 divider must add back), one-byte divisors (fraction bytes 0..6 zero) and quotients
// whose base-256 digits are all 0 or 255. The error state is preset to 0, 1 or 2 and the
// result is written to separate storage or over either operand.
//
// Each run prints its case count per generator class and how often it reached each hard case;
// full-size runs assert that every hard case is reached often.
//
// REAL10_DIFF_CASES sets the number of pairs per operation (default 1000000, 100000 when
// REAL10_SANITIZED is set); REAL10_DIFF_SEED replaces the fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/bytes.h"
#include "support/model.h"
#include "support/stepwise.h"

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr uint64_t kFraction = (uint64_t{1} << 63) - 1;
constexpr uint64_t kHidden = uint64_t{1} << 63;
constexpr uint64_t kDefaultSeed = 0x7265616c31306466; /* "real10df" */

uint64_t env_or(const char* name, uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 0) : fallback;
}

uint64_t case_count() {
    const char* sanitized = std::getenv("REAL10_SANITIZED");
    const bool slow = sanitized && *sanitized && *sanitized != '0';
    return env_or("REAL10_DIFF_CASES", slow ? 100000 : 1000000);
}

/* ---- Operand fields ---------------------------------------------------------------------- */

unsigned exponent_of(const Real& x) {
    return (((x.b[8] | (x.b[9] << 8)) << 1) & 0xFFFF) | (x.b[7] >> 7);
}

uint64_t significand_of(const Real& x) {
    uint64_t f = 0;
    for (int i = 7; i >= 0; i--) f = (f << 8) | x.b[i];
    return kHidden | f;
}

/* Raw fields to bytes; exponent 0 keeps the sign and fraction bits as stray bits. */
Real make(unsigned sign, unsigned exponent, uint64_t fraction) {
    Real x;
    fraction &= kFraction;
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(fraction >> (8 * i));
    x.b[7] |= static_cast<uint8_t>((exponent & 1) << 7);
    unsigned word = ((exponent & 0xFFFF) >> 1) | (sign << 15);
    x.b[8] = static_cast<uint8_t>(word);
    x.b[9] = static_cast<uint8_t>(word >> 8);
    return x;
}

unsigned sign_of(const Real& x) {
    return x.b[9] >> 7;
}

/* ---- Base-256 long division, as a byte-at-a-time divider runs it ------------------------- */

/* The significand ratio normalised to [1, 2) (a's significand doubled when below b's), then
 * 8 base-256 digits of (A - B) / B. Each digit has a first estimate from the top two remainder
 * bytes by B's top byte, capped at 255, and an estimate corrected with B's next byte (the
 * largest value not above the first whose product with B's top two bytes fits the top three
 * remainder bytes); a corrected estimate above the true digit is what an add-back repairs. */
struct DigitRun {
    bool capped = false;        /* some first estimate above 255 before the cap */
    bool estimate_high = false; /* some first estimate above its digit */
    bool add_back = false;      /* some corrected estimate above its digit */
    bool extreme = true;        /* every digit 0 or 255 */
};

DigitRun base256_digits(uint64_t ma, uint64_t mb) {
    DigitRun run;
    u128 rem = ma < mb ? static_cast<u128>(ma) << 1 : ma;
    rem -= mb;
    const unsigned top = static_cast<unsigned>(mb >> 56);
    const unsigned top2 = static_cast<unsigned>(mb >> 48);
    for (int digit = 0; digit < 8; digit++) {
        rem <<= 8;
        const unsigned q = static_cast<unsigned>(rem / mb);
        const unsigned raw = static_cast<unsigned>(rem >> 56) / top;
        const unsigned first = std::min(255u, raw);
        const unsigned corrected = std::min(first, static_cast<unsigned>((rem >> 48) / top2));
        run.capped |= raw > 255;
        run.estimate_high |= first > q;
        run.add_back |= corrected > q;
        run.extreme &= q == 0 || q == 255;
        rem -= static_cast<u128>(q) * mb;
    }
    return run;
}

/* a's significand for a quotient whose normalised fraction (A - B) / B lies just below the
 * (k+1)-digit base-256 fraction qdigits / 256^(k+1): below it by the least amount that keeps
 * the remainder whole, plus delta units of 256^-(k+1). The remainder before digit k+1 is then
 * just below (last digit) * B, the digits before it are those of qdigits. Returns 0 when no
 * significand fits. */
uint64_t dividend_for(uint64_t mb, u128 qdigits, int k, u128 delta) {
    const int bits = 8 * (k + 1); /* k <= 7: the product stays below 2^128 */
    const u128 product = static_cast<u128>(mb) * qdigits;
    const u128 unit = static_cast<u128>(1) << bits;
    u128 d = (product & (unit - 1)) + delta * unit;
    if (d == 0) d = unit;
    if (d > product) return 0;
    const u128 normalised = mb + ((product - d) >> bits); /* A', in [B, 2B) */
    if (normalised >> 64 == 0) return static_cast<uint64_t>(normalised);
    if (normalised & 1) return 0;
    return static_cast<uint64_t>(normalised >> 1);
}

/* ---- Generator --------------------------------------------------------------------------- */

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    uint64_t below(uint64_t n) {
        return static_cast<uint64_t>((static_cast<u128>(next()) * n) >> 64);
    }
    int range(int lo, int hi) {
        return lo + static_cast<int>(below(static_cast<uint64_t>(hi - lo + 1)));
    }
    unsigned bit() {
        return static_cast<unsigned>(next() >> 63);
    }

  private:
    uint64_t state_;
};

enum class Op { add, sub, mul, div, cmp };

enum Class {
    kRandom,
    kApart,
    kByteApart,
    kNearlyEqual,
    kCancel,
    kAimed,
    kRoundsToTwo,
    kTopProduct,
    kExact,
    kEstimateHigh,
    kAddBack,
    kOneByte,
    kExtremeDigits,
    kClasses
};

const char* const kClassNames[kClasses] = {
    "random",         "64 apart",         "byte apart",  "nearly equal", "cancelling",
    "aimed exponent", "rounds to 2^64",   "below 2^128", "exact",        "estimate high",
    "add-back",       "one-byte divisor", "digits 0/255"};

/* Relative frequency of each class per operation (add, sub, mul, div, cmp). */
const int kWeights[5][kClasses] = {
    /*        rnd apart byte near canc aim two top exact est back one ext */
    /* add */ {3, 3, 3, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0},
    /* sub */ {3, 3, 3, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0},
    /* mul */ {3, 0, 0, 1, 0, 4, 3, 2, 2, 0, 0, 0, 0},
    /* div */ {3, 0, 0, 2, 0, 3, 0, 0, 2, 2, 2, 2, 2},
    /* cmp */ {3, 3, 3, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0},
};

class Generator {
  public:
    explicit Generator(uint64_t seed) : g_(seed) {}

    /* Draws a pair for op; returns its class. */
    Class pair(Op op, Real& a, Real& b) {
        const Class c = pick(op);
        a = operand();
        switch (c) {
        case kRandom:
            b = operand();
            break;
        case kApart: {
            static const int deltas[] = {0, 0, 1, 2, 3, 62, 63, 64, 65, 66, 61, 60};
            b = exponent_apart(a, g_.below(4) == 0 ? g_.range(0, 70) : deltas[g_.below(12)]);
            break;
        }
        case kByteApart: { /* whole bytes of alignment and one bit either side */
            const int bytes = g_.range(0, 8);
            b = exponent_apart(a, std::max(0, 8 * bytes + g_.range(-1, 1)));
            break;
        }
        case kNearlyEqual:
            b = nearly_equal(a, op == Op::add);
            break;
        case kCancel:
            cancelling(a, b, op == Op::add);
            break;
        case kAimed:
            aimed_exponents(op, a, b);
            break;
        case kRoundsToTwo:
            mul_rounds_to_two(a, b);
            break;
        case kTopProduct:
            top_product(a, b);
            break;
        case kExact:
            exact(op, a, b);
            break;
        case kEstimateHigh:
            estimate_high(a, b);
            break;
        case kAddBack:
            add_back(a, b);
            break;
        case kOneByte:
            one_byte_divisor(a, b);
            break;
        default:
            extreme_digits(a, b);
            break;
        }
        if (c < kEstimateHigh && g_.bit()) std::swap(a, b); /* the division classes need order */
        return c;
    }

    Rng& rng() {
        return g_;
    }

  private:
    Class pick(Op op) {
        const int* w = kWeights[static_cast<int>(op)];
        int total = 0;
        for (int c = 0; c < kClasses; c++) total += w[c];
        int r = static_cast<int>(g_.below(static_cast<uint64_t>(total)));
        int c = 0;
        while (r >= w[c]) r -= w[c++];
        return static_cast<Class>(c);
    }

    uint64_t fraction() {
        switch (g_.below(10)) {
        case 0:
            return 0;
        case 1:
            return kFraction;
        case 2:
            return g_.next() & ((uint64_t{2} << g_.below(8)) - 1);
        case 3:
            return kFraction - (g_.next() & ((uint64_t{2} << g_.below(8)) - 1));
        case 4:
            return g_.next() & g_.next() & g_.next();
        case 5:
            return g_.next() | g_.next() | g_.next();
        case 6:
            return uint64_t{1} << g_.below(63);
        case 7: { /* top bits only, so products and sums are often exact or halfway */
            const unsigned low = 63 - static_cast<unsigned>(g_.range(1, 40));
            return (g_.next() >> low) << low;
        }
        case 8: { /* any bit density */
            uint64_t f = g_.next();
            for (int n = g_.range(0, 3); n > 0; n--) f = g_.bit() ? f & g_.next() : f | g_.next();
            return f;
        }
        default:
            return g_.next();
        }
    }

    unsigned exponent() {
        switch (g_.below(12)) {
        case 0:
            return 0;
        case 1:
            return static_cast<unsigned>(g_.range(1, 3));
        case 2:
            return static_cast<unsigned>(g_.range(1, 70));
        case 3:
            return static_cast<unsigned>(g_.range(0xFFFD, 0xFFFF));
        case 4:
            return static_cast<unsigned>(g_.range(0xFFFF - 70, 0xFFFF));
        case 5:
            return static_cast<unsigned>(g_.range(0x8000 - 2, 0x8000 + 2));
        case 6:
            return static_cast<unsigned>(g_.range(0x8000 - 70, 0x8000 + 70));
        case 7:
            return static_cast<unsigned>(g_.range(0x4000 - 70, 0x4000 + 70));
        case 8:
            return static_cast<unsigned>(g_.range(0xC000 - 70, 0xC000 + 70));
        default:
            return static_cast<unsigned>(g_.range(1, 0xFFFF));
        }
    }

    Real operand() {
        const unsigned sign = g_.bit();
        const unsigned e = exponent();
        return make(sign, e, fraction());
    }

    /* b's exponent d away from a's, the smaller operand's dropped bits set to a rounding
     * edge: exactly half, just below or above half, none, all. */
    Real exponent_apart(Real& a, int d) {
        const int ea = static_cast<int>(exponent_of(a) ? exponent_of(a) : 0x8000);
        int eb = ea + (g_.bit() ? d : -d);
        if (eb < 1 || eb > 0xFFFF) eb = ea - (eb - ea);
        if (eb < 1 || eb > 0xFFFF) eb = ea;
        d = eb > ea ? eb - ea : ea - eb;

        uint64_t fa = significand_of(a) & kFraction;
        uint64_t fb = fraction();
        if (d >= 1 && d <= 63 && g_.bit()) {
            const uint64_t half = uint64_t{1} << (d - 1);
            const uint64_t mask = (half << 1) - 1;
            const uint64_t edges[] = {half, half - 1, half + 1, 0, mask};
            uint64_t& low = eb < ea ? fb : fa; /* the addend being rounded */
            low = (low & ~mask) | (edges[g_.below(5)] & mask);
        }
        a = make(sign_of(a), exponent_of(a), fa);
        return make(g_.bit(), static_cast<unsigned>(eb), fb);
    }

    /* b = a or -a, possibly one bit, one unit or one exponent step away: exact or nearly
     * exact cancellation (opposite sign preferred for addition, same sign otherwise). */
    Real nearly_equal(const Real& a, bool opposite) {
        Real b = a;
        if (g_.below(4) == 0 ? !opposite : opposite) b.b[9] ^= 0x80;
        uint64_t f = significand_of(b) & kFraction;
        unsigned e = exponent_of(b);
        switch (g_.below(6)) {
        case 0:
        case 1:
            break;
        case 2:
            f ^= uint64_t{1} << g_.below(63);
            break;
        case 3:
            f ^= uint64_t{1} << g_.below(8);
            break;
        case 4:
            f += g_.bit() ? 1 : kFraction;
            break;
        default:
            if (e > 1 && e < 0xFFFF) e += g_.bit() ? 1 : -1;
            break;
        }
        return make(sign_of(b), e, f);
    }

    /* Operands whose sum (opposite signs) or difference (same signs) has magnitude in
     * [2^p, 2^(p+1)) units of the larger operand's last place, p = 0..62, whole bytes and one
     * bit either side preferred: the result needs a normalising shift of 63 - p. Exponents 0
     * or 1 apart. */
    void cancelling(Real& a, Real& b, bool opposite) {
        int p = g_.bit() ? 8 * g_.range(0, 7) + g_.range(-1, 1) : g_.range(0, 62);
        p = std::clamp(p, 0, 62);
        const uint64_t gap = (uint64_t{1} << p) | (g_.next() & ((uint64_t{1} << p) - 1));
        const unsigned ey = exponent_of(a) > 1 ? exponent_of(a) : 0x8000;
        const unsigned sign = g_.bit();
        uint64_t my = 0;
        uint64_t mx = 0;
        unsigned ex = ey;
        if (g_.bit()) { /* equal exponents */
            mx = kHidden | fraction();
            my = mx + gap;
            if (my < mx) {
                mx = kHidden;
                my = kHidden + gap;
            }
        } else { /* one apart: the addend's low bit is the guard bit */
            my = kHidden + g_.below(gap);
            mx = ((my - gap) << 1) | g_.bit();
            ex = ey - 1;
            if (mx < kHidden) {
                mx = kHidden;
                ex = ey;
            }
        }
        a = make(sign, ey, my);
        b = make(opposite ? sign ^ 1 : sign, ex, mx);
    }

    /* Exponents whose sum or difference puts the result at 0, 1, 0xFFFF or 0x10000; for
     * addition, both exponents at the top with the signs that make the magnitudes add. */
    void aimed_exponents(Op op, Real& a, Real& b) {
        if (op != Op::mul && op != Op::div) {
            const unsigned ea = 0xFFFF - static_cast<unsigned>(g_.below(2));
            const unsigned eb = ea - static_cast<unsigned>(g_.below(2));
            const unsigned sign = g_.bit();
            const unsigned same = (op == Op::add) ^ (g_.below(4) == 0);
            a = make(sign, ea, fraction());
            b = make(same ? sign : sign ^ 1, eb, fraction());
            return;
        }
        static const int targets[] = {-1, 0, 1, 2, 0xFFFE, 0xFFFF, 0x10000, 0x10001};
        const int t = targets[g_.below(8)] + (g_.below(4) == 0 ? g_.range(-3, 3) : 0);
        for (;;) {
            const int ea = g_.range(1, 0xFFFF);
            const int eb = op == Op::mul ? t + 0x8000 - ea : ea + 0x7FFF - t;
            if (eb < 1 || eb > 0xFFFF) continue;
            a = make(g_.bit(), static_cast<unsigned>(ea), fraction());
            b = make(g_.bit(), static_cast<unsigned>(eb), fraction());
            return;
        }
    }

    /* Exponents free or aimed, as aimed_exponents, with the given significands. */
    void place(Op op, Real& a, Real& b, uint64_t ma, uint64_t mb) {
        if (g_.bit()) {
            aimed_exponents(op, a, b);
        } else {
            a = operand();
            b = operand();
        }
        a = make(sign_of(a), exponent_of(a), ma);
        b = make(sign_of(b), exponent_of(b), mb);
    }

    /* Significand products in [2^127 - 2^62, 2^127) (they round up to 2^64) and their
     * neighbours. */
    void mul_rounds_to_two(Real& a, Real& b) {
        const u128 low = (static_cast<u128>(1) << 127) - (static_cast<u128>(1) << 62);
        uint64_t ma = 0;
        uint64_t mb = 0;
        for (int tries = 0; tries < 16; tries++) {
            ma = kHidden | fraction();
            const u128 q = (low + ma - 1) / ma;
            if (q >> 64 || q < kHidden) continue;
            mb = static_cast<uint64_t>(q);
            if (static_cast<u128>(ma) * mb < (static_cast<u128>(1) << 127)) break;
        }
        if (mb == 0) mb = kFraction;
        if (g_.below(4) == 0) mb += static_cast<uint64_t>(g_.range(-2, 2));
        place(Op::mul, a, b, ma, mb | kHidden);
    }

    /* Both significands near 2^64 - 1: products just below the largest, (2^64 - 1)^2, with
     * the rounding bit either way and every byte-product row at its carry limit. */
    void top_product(Real& a, Real& b) {
        uint64_t deficit[2];
        for (uint64_t& d : deficit) {
            d = g_.bit() ? g_.below(256) : g_.next() >> (64 - g_.range(1, 40));
        }
        place(Op::mul, a, b, ~uint64_t{0} - deficit[0], ~uint64_t{0} - deficit[1]);
    }

    /* Exact products (32-bit by 32-bit significands) and exact quotients (a = b times a
     * 32-bit significand), sometimes one unit off. */
    void exact(Op op, Real& a, Real& b) {
        const uint64_t x = kHidden | ((g_.next() & kFraction) >> 32 << 32);
        const uint64_t y = kHidden | ((g_.next() & kFraction) >> 32 << 32);
        const u128 p = static_cast<u128>(x >> 32) * (y >> 32);
        uint64_t m = static_cast<uint64_t>(p >> 63 ? p : p << 1);
        if (g_.bit()) m += g_.bit() ? 1 : kFraction;
        const unsigned ea = static_cast<unsigned>(g_.range(0x8000 - 40, 0x8000 + 40));
        const unsigned eb = static_cast<unsigned>(g_.range(0x8000 - 40, 0x8000 + 40));
        if (op == Op::div) {
            a = make(g_.bit(), ea, m);
            b = make(g_.bit(), eb, x);
        } else {
            a = make(g_.bit(), ea, x);
            b = make(g_.bit(), eb, y);
        }
    }

    /* A dividend whose quotient fraction lies just below a random base-256 fraction of
     * 1 to 8 digits, so that the remainder before its last digit is just below a multiple of
     * the divisor. */
    uint64_t dividend_below_multiple(uint64_t mb) {
        for (int tries = 0; tries < 8; tries++) {
            const int k = g_.range(0, 7);
            u128 q = 0;
            for (int i = 0; i <= k; i++) {
                const unsigned digit =
                    g_.bit() ? static_cast<unsigned>(g_.below(256)) : (g_.bit() ? 255u : 0u);
                q = (q << 8) | digit;
            }
            if ((q & 0xFF) == 0) q |= static_cast<unsigned>(g_.range(1, 255));
            const uint64_t ma = dividend_for(mb, q, k, g_.below(4) == 0 ? g_.below(3) : 0);
            if (ma) return ma;
        }
        return kHidden | fraction();
    }

    /* Divisors with a top byte followed by large bytes (0x80 FF FF ..): the top byte alone
     * overestimates most quotient digits. */
    void estimate_high(Real& a, Real& b) {
        const uint64_t top = g_.below(4) == 0 ? 0x80 : 0x80 + g_.below(g_.bit() ? 4 : 128);
        const uint64_t rest = g_.bit() ? (~uint64_t{0} >> 8) - (g_.next() >> g_.range(8, 63))
                                       : (g_.next() | g_.next()) >> 8;
        const uint64_t mb = (top << 56) | rest;
        const uint64_t ma = g_.bit() ? dividend_below_multiple(mb) : kHidden | fraction();
        place(Op::div, a, b, ma, mb);
    }

    /* Remainders just below a multiple of a divisor whose bytes below the top two are large:
     * the estimate corrected with the second divisor byte is still one too high. */
    void add_back(Real& a, Real& b) {
        uint64_t ma = 0;
        uint64_t mb = 0;
        for (int tries = 0; tries < 8; tries++) {
            const uint64_t low = g_.bit() ? (~uint64_t{0} >> 16) - (g_.next() >> g_.range(17, 63))
                                          : (g_.next() | g_.next()) >> 16;
            mb = kHidden | (g_.next() & (uint64_t{0x7FFF} << 48)) | low;
            ma = dividend_below_multiple(mb);
            if (base256_digits(ma, mb).add_back) break;
        }
        place(Op::div, a, b, ma, mb);
    }

    /* Divisors whose fraction bytes 0..6 are zero, at every exponent class. */
    void one_byte_divisor(Real& a, Real& b) {
        static const uint64_t tops[] = {0x00, 0x7F, 0x40, 0x20, 0x60};
        const uint64_t top = g_.bit() ? tops[g_.below(5)] : g_.below(128);
        const uint64_t mb = kHidden | (top << 56);
        const uint64_t ma = g_.below(3) == 0 ? dividend_below_multiple(mb) : kHidden | fraction();
        place(Op::div, a, b, ma, mb);
    }

    /* Quotient fractions whose base-256 digits are each 0 or 255 (a = b included), reached
     * from a dividend just above b times that fraction. */
    void extreme_digits(Real& a, Real& b) {
        const uint64_t mb = kHidden | fraction();
        uint64_t ma = 0;
        for (int tries = 0; tries < 8 && ma == 0; tries++) {
            uint64_t q = 0;
            for (int i = 0; i < 8; i++) q = (q << 8) | (g_.bit() ? 0xFF : 0);
            if (g_.below(4) == 0) q = g_.bit() ? 0 : ~uint64_t{0};
            const u128 r0 = (static_cast<u128>(mb) * q + ~uint64_t{0}) >> 64; /* ceiling */
            const u128 normalised = mb + r0 + g_.below(2);
            if (normalised >> 64 == 0) {
                ma = static_cast<uint64_t>(normalised);
            } else if ((normalised & 1) == 0) {
                ma = static_cast<uint64_t>(normalised >> 1);
            }
        }
        if (ma == 0) ma = mb;
        place(Op::div, a, b, ma, mb);
    }

    Rng g_;
};

/* ---- Running the three forms ------------------------------------------------------------- */

struct Outcome {
    Real value{};
    int cmp = 0;
    uint8_t error = 0;
    bool operands_kept = true;
};

bool same(const Outcome& x, const Outcome& y) {
    return x.value == y.value && x.cmp == y.cmp && x.error == y.error &&
           x.operands_kept == y.operands_kept;
}

enum Alias { kSeparate, kOverA, kOverB };

/* The library or the step algorithms, with the result over an operand when alias says so. */
template <void (*F)(const Real*, const Real*, Real*)>
Outcome direct(const Real& a, const Real& b, uint8_t preset, int alias) {
    Outcome o;
    Real x = a;
    Real y = b;
    Real* result = alias == kOverA ? &x : alias == kOverB ? &y : &o.value;
    g_error = preset;
    F(&x, &y, result);
    o.error = g_error;
    o.value = *result;
    o.operands_kept = (alias == kOverA || x == a) && (alias == kOverB || y == b);
    return o;
}

template <int8_t (*F)(const Real*, const Real*)>
Outcome direct_cmp(const Real& a, const Real& b, uint8_t preset, int) {
    Outcome o;
    Real x = a;
    Real y = b;
    g_error = preset;
    o.cmp = F(&x, &y);
    o.error = g_error;
    o.operands_kept = x == a && y == b;
    return o;
}

template <Real (*F)(const Real&, const Real&, uint8_t&)>
Outcome model(const Real& a, const Real& b, uint8_t preset, int) {
    Outcome o;
    o.error = preset;
    o.value = F(a, b, o.error);
    return o;
}

Outcome model_cmp_outcome(const Real& a, const Real& b, uint8_t preset, int) {
    Outcome o;
    o.error = preset;
    o.cmp = model_cmp(a, b, o.error);
    return o;
}

typedef Outcome (*Form)(const Real&, const Real&, uint8_t, int);

/* A hard case of an operation, counted so that the generator is seen to reach it. */
struct Hard {
    const char* name;
    bool (*test)(const Real& a, const Real& b, const Outcome& result);
};

struct Operation {
    const char* name;
    Op op;
    Form library;
    Form model;
    Form stepwise;
    std::vector<Hard> hard;
};

bool nonzero(const Real& a, const Real& b) {
    return exponent_of(a) != 0 && exponent_of(b) != 0;
}

int exponent_gap(const Real& a, const Real& b) {
    return std::abs(static_cast<int>(exponent_of(a)) - static_cast<int>(exponent_of(b)));
}

bool exponents_64_apart(const Real& a, const Real& b, const Outcome&) {
    const int d = exponent_gap(a, b);
    return nonzero(a, b) && d >= 62 && d <= 66;
}

bool exponents_byte_apart(const Real& a, const Real& b, const Outcome&) {
    const int d = exponent_gap(a, b);
    return nonzero(a, b) && d >= 7 && d <= 65 && (d % 8 == 7 || d % 8 == 0 || d % 8 == 1);
}

/* A nonzero sum at least 7 binary places below the larger operand: a normalising shift of
 * about a byte or more. */
bool long_normalisation(const Real& a, const Real& b, const Outcome& r) {
    const unsigned larger = std::max(exponent_of(a), exponent_of(b));
    return nonzero(a, b) && exponent_of(r.value) != 0 && exponent_of(r.value) + 7 <= larger;
}

bool product_rounds_to_two(const Real& a, const Real& b, const Outcome&) {
    const u128 p = static_cast<u128>(significand_of(a)) * significand_of(b);
    return nonzero(a, b) && p < (static_cast<u128>(1) << 127) &&
           p >= (static_cast<u128>(1) << 127) - (static_cast<u128>(1) << 62);
}

/* The upper half of the significand product at 2^64 - 256 or more: its top seven bytes all
 * ones. */
bool product_near_top(const Real& a, const Real& b, const Outcome&) {
    const u128 p = static_cast<u128>(significand_of(a)) * significand_of(b);
    return nonzero(a, b) && static_cast<uint64_t>(p >> 64) >= ~uint64_t{0} - 255;
}

bool significands_equal(const Real& a, const Real& b, const Outcome&) {
    return nonzero(a, b) && significand_of(a) == significand_of(b);
}

bool digit_estimate_high(const Real& a, const Real& b, const Outcome&) {
    return nonzero(a, b) && base256_digits(significand_of(a), significand_of(b)).estimate_high;
}

bool digit_estimate_capped(const Real& a, const Real& b, const Outcome&) {
    return nonzero(a, b) && base256_digits(significand_of(a), significand_of(b)).capped;
}

bool digit_add_back(const Real& a, const Real& b, const Outcome&) {
    return nonzero(a, b) && base256_digits(significand_of(a), significand_of(b)).add_back;
}

bool one_byte_divisor(const Real& a, const Real& b, const Outcome&) {
    return nonzero(a, b) && (significand_of(b) << 8) == 0;
}

bool extreme_digits(const Real& a, const Real& b, const Outcome&) {
    return nonzero(a, b) && base256_digits(significand_of(a), significand_of(b)).extreme;
}

std::string describe(const Outcome& o, bool is_cmp) {
    std::string s = is_cmp ? std::to_string(o.cmp) : hex(o.value);
    s +=
        " (g_error " + std::to_string(o.error) + (o.operands_kept ? "" : ", operand changed") + ")";
    return s;
}

std::string thousands(uint64_t n) {
    return n >= 10000 ? std::to_string((n + 500) / 1000) + "k" : std::to_string(n);
}

void run(const Operation& op) {
    const uint64_t seed = env_or("REAL10_DIFF_SEED", kDefaultSeed);
    const uint64_t cases = case_count();
    Generator gen(seed + 0x9E3779B97F4A7C15 * (static_cast<uint64_t>(op.op) + 1));
    const bool is_cmp = op.op == Op::cmp;

    uint64_t mismatches = 0;
    uint64_t per_class[kClasses] = {};
    std::vector<uint64_t> hard(op.hard.size());
    uint64_t zero_operand = 0, zero_result = 0, range_error = 0;
    for (uint64_t i = 0; i < cases; i++) {
        Real a, b;
        per_class[gen.pair(op.op, a, b)]++;
        const uint8_t preset = static_cast<uint8_t>(gen.rng().below(3));
        const int alias = static_cast<int>(gen.rng().below(3));

        const Outcome want = op.model(a, b, preset, alias);
        const Outcome got = op.library(a, b, preset, alias);
        const Outcome step = op.stepwise(a, b, preset, alias);

        const bool has_zero = !nonzero(a, b);
        zero_operand += has_zero;
        zero_result += !has_zero && !is_cmp && exponent_of(want.value) == 0;
        range_error += want.error != preset;
        for (size_t h = 0; h < op.hard.size(); h++) hard[h] += op.hard[h].test(a, b, want);

        if ((!same(want, got) || !same(want, step)) && ++mismatches <= 5) {
            ADD_FAILURE() << op.name << " case " << i << ": a = " << hex(a) << ", b = " << hex(b)
                          << ", g_error before " << int{preset} << ", result "
                          << (alias == kOverA   ? "over a"
                              : alias == kOverB ? "over b"
                                                : "separate")
                          << "\n  library:  " << describe(got, is_cmp)
                          << "\n  model:    " << describe(want, is_cmp)
                          << "\n  stepwise: " << describe(step, is_cmp);
        }
    }

    std::string classes;
    for (int c = 0; c < kClasses; c++) {
        if (per_class[c])
            classes += std::string(classes.empty() ? "" : ", ") + kClassNames[c] + " " +
                       thousands(per_class[c]);
    }
    std::string reached =
        "zero operand " + thousands(zero_operand) + ", range error " + thousands(range_error);
    if (!is_cmp) reached += ", zero result " + thousands(zero_result);
    for (size_t h = 0; h < op.hard.size(); h++) {
        reached += std::string(", ") + op.hard[h].name + " " + thousands(hard[h]);
    }
    std::printf("%s: seed 0x%016llx, %llu cases, three forms each\n  classes: %s\n  reached: %s\n",
                op.name, static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(cases), classes.c_str(), reached.c_str());
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    ::testing::Test::RecordProperty("cases", std::to_string(cases));
    EXPECT_EQ(mismatches, 0u) << op.name << ": " << mismatches << " of " << cases << " differ";

    /* The generator must keep reaching the hard cases (checked on full-size runs). */
    if (cases < 100000) return;
    const uint64_t floor = cases / 1000;
    EXPECT_GT(zero_operand, floor);
    EXPECT_GT(range_error, floor);
    if (!is_cmp) {
        EXPECT_GT(zero_result, floor);
    }
    for (size_t h = 0; h < op.hard.size(); h++) {
        EXPECT_GT(hard[h], floor) << op.hard[h].name;
    }
}

const Hard kAddHard[] = {{"64 apart", exponents_64_apart},
                         {"byte apart", exponents_byte_apart},
                         {"long normalisation", long_normalisation}};

const Operation kAdd{"add",
                     Op::add,
                     direct<real_add>,
                     model<model_add>,
                     direct<stepwise_add>,
                     {std::begin(kAddHard), std::end(kAddHard)}};
const Operation kSub{"sub",
                     Op::sub,
                     direct<real_sub>,
                     model<model_sub>,
                     direct<stepwise_sub>,
                     {std::begin(kAddHard), std::end(kAddHard)}};
const Operation kMul{
    "mul",
    Op::mul,
    direct<real_mul>,
    model<model_mul>,
    direct<stepwise_mul>,
    {{"rounds to 2^64", product_rounds_to_two}, {"below 2^128", product_near_top}}};
const Operation kDiv{"div",
                     Op::div,
                     direct<real_div>,
                     model<model_div>,
                     direct<stepwise_div>,
                     {{"significands equal", significands_equal},
                      {"estimate high", digit_estimate_high},
                      {"estimate capped", digit_estimate_capped},
                      {"add-back", digit_add_back},
                      {"one-byte divisor", one_byte_divisor},
                      {"digits 0/255", extreme_digits}}};
const Operation kCmp{
    "cmp",
    Op::cmp,
    direct_cmp<real_cmp>,
    model_cmp_outcome,
    direct_cmp<stepwise_cmp>,
    {{"significands equal", significands_equal}, {"byte apart", exponents_byte_apart}}};

TEST(Differential, AddThreeWays) {
    run(kAdd);
}

TEST(Differential, SubThreeWays) {
    run(kSub);
}

TEST(Differential, MulThreeWays) {
    run(kMul);
}

TEST(Differential, DivThreeWays) {
    run(kDiv);
}

TEST(Differential, CmpThreeWays) {
    run(kCmp);
}

/* ---- The three forms on known vectors ------------------------------------------------- */

struct Vector {
    Op op;
    const char* a;
    const char* b;
    uint8_t error_before;
    const char* result; /* bytes, or "-1", "0", "1" for cmp */
    uint8_t error_after;
};

const char* const kOne = "00 00 00 00 00 00 00 00 00 40";
const char* const kZero = "00 00 00 00 00 00 00 00 00 00";
const char* const kMax = "FF FF FF FF FF FF FF FF FF 7F";
const char* const kMinusMax = "FF FF FF FF FF FF FF FF FF FF";
const char* const kTwo = "00 00 00 00 00 00 00 80 00 40";
const char* const kThree = "00 00 00 00 00 00 00 C0 00 40";
const char* const kFive = "00 00 00 00 00 00 00 20 01 40";
const char* const kTen = "00 00 00 00 00 00 00 A0 01 40";
const char* const kSmallest = "00 00 00 00 00 00 00 80 00 00";
const char* const kStrayZero = "01 02 03 04 05 06 07 7F 00 80";
const char* const kOnePlusUlp = "01 00 00 00 00 00 00 00 00 40";     /* 1 + 2^-63 */
const char* const kTwoMinusUlp = "FF FF FF FF FF FF FF 7F 00 40";    /* 2 - 2^-63 */
const char* const kUlp = "00 00 00 00 00 00 00 80 E0 3F";            /* 2^-63 */
const char* const kThreeHalvesUlp = "00 00 00 00 00 00 00 C0 E0 3F"; /* 1.5 * 2^-63 */

const Vector kVectors[] = {
    {Op::add, kOne, kUlp, 0, kOnePlusUlp, 0},
    {Op::add, kOne, "00 00 00 00 00 00 00 00 E0 3F", 0, kOne, 0}, /* 2^-64 */
    {Op::add, kOne, kThreeHalvesUlp, 0, "02 00 00 00 00 00 00 00 00 40", 0},
    {Op::add, kOne, "00 00 00 00 00 00 00 C0 E0 BF", 0, "FE FF FF FF FF FF FF FF FF 3F", 0},
    {Op::add, "00 00 00 00 00 00 00 00 00 C0", kThreeHalvesUlp, 0, "FC FF FF FF FF FF FF FF FF BF",
     0},
    {Op::add, kTwoMinusUlp, kThreeHalvesUlp, 0, "01 00 00 00 00 00 00 80 00 40", 0},
    {Op::add, kTwoMinusUlp, kTwoMinusUlp, 0, "FF FF FF FF FF FF FF FF 00 40", 0},
    {Op::add, kThree, kFive, 0, "00 00 00 00 00 00 00 80 01 40", 0},
    {Op::add, kMax, kMax, 0, kMax, 1},
    {Op::add, kMax, kMax, 2, kMax, 2},
    {Op::add, kSmallest, "00 00 00 00 00 00 00 C0 00 80", 0, kZero, 0},
    {Op::add, kStrayZero, kZero, 0, kStrayZero, 0},
    {Op::add, kZero, kStrayZero, 0, kZero, 0},
    {Op::add, kZero, kFive, 0, kFive, 0},
    {Op::sub, kOnePlusUlp, kOne, 0, kUlp, 0},
    {Op::sub, kOne, kOnePlusUlp, 0, "00 00 00 00 00 00 00 80 E0 BF", 0},
    {Op::sub, kMinusMax, kMax, 0, kMinusMax, 1},
    {Op::sub, kZero, kFive, 0, "00 00 00 00 00 00 00 20 01 C0", 0},
    {Op::sub, kFive, kZero, 0, kFive, 0},
    {Op::sub, kZero, kStrayZero, 0, kStrayZero, 0},
    {Op::sub, kFive, kFive, 0, kZero, 0},
    {Op::mul, kTen, kTen, 0, "00 00 00 00 00 00 00 48 03 40", 0},
    {Op::mul, "CD CC CC CC CC CC CC 4C FE 3F", kTen, 0, kOne, 0},
    {Op::mul, "00 00 00 04 BF C9 1B 8E 1A 40", "00 00 00 04 BF C9 1B 8E 1A 40", 0,
     "9E B5 70 2B A8 AD C5 1D 35 40", 0},
    {Op::mul, kTwoMinusUlp, kTwoMinusUlp, 0, "FE FF FF FF FF FF FF FF 00 40", 0},
    {Op::mul, kOnePlusUlp, kOnePlusUlp, 0, "02 00 00 00 00 00 00 00 00 40", 0},
    {Op::mul, "00 00 00 00 00 00 00 C0 00 C0", "00 00 00 00 00 00 00 60 01 40", 0,
     "00 00 00 00 00 00 00 28 02 C0", 0},
    {Op::mul, "00 00 00 00 00 00 00 C0 00 C0", "00 00 00 00 00 00 00 60 01 C0", 0,
     "00 00 00 00 00 00 00 28 02 40", 0},
    {Op::mul, "00 00 00 00 00 00 00 C0 00 C0", kZero, 0, kZero, 0},
    {Op::mul, kZero, "00 00 00 00 00 00 00 C0 00 C0", 0, kZero, 0},
    {Op::mul, kMax, kOne, 0, kMax, 0},
    {Op::mul, "00 00 00 00 00 00 00 80 FF 7F", kOne, 0, "00 00 00 00 00 00 00 80 FF 7F", 0},
    {Op::mul, kSmallest, kOne, 0, kSmallest, 0},
    {Op::mul, "00 00 00 00 00 00 00 00 00 20", "00 00 00 00 00 00 00 00 00 20", 0, kZero, 0},
    {Op::mul, kMax, "00 00 00 00 00 00 00 00 01 40", 0, kMax, 1},
    {Op::mul, kMinusMax, "00 00 00 00 00 00 00 00 01 40", 2, kMinusMax, 2},
    {Op::mul, "00 00 00 00 00 00 00 80 FF 7F", kTwo, 0, kMax, 1},
    {Op::mul, kSmallest, "00 00 00 00 00 00 00 80 FF 3F", 0, kZero, 0},
    {Op::mul, "00 00 00 00 00 00 00 80 00 20", "00 00 00 00 00 00 00 00 00 20", 0, kSmallest, 0},
    /* significand products just below 2 that round up to 2 */
    {Op::mul, kOnePlusUlp, "FE FF FF FF FF FF FF 7F 00 40", 0, kTwo, 0},
    {Op::mul, "01 00 00 00 00 00 00 80 00 00", "FE FF FF FF FF FF FF FF FF 3F", 0, kSmallest, 0},
    {Op::mul, "01 00 00 00 00 00 00 80 FF 7F", "FE FF FF FF FF FF FF 7F 00 40", 0, kMax, 1},
    {Op::div, kOne, kTen, 0, "CD CC CC CC CC CC CC 4C FE 3F", 0},
    {Op::div, kOne, kThree, 0, "AB AA AA AA AA AA AA 2A FF 3F", 0},
    {Op::div, kTwo, kThree, 0, "AB AA AA AA AA AA AA AA FF 3F", 0},
    {Op::div, "00 00 00 00 00 00 00 40 01 C0", kThree, 0, "00 00 00 00 00 00 00 80 00 C0", 0},
    {Op::div, kThree, kThree, 0, kOne, 0},
    {Op::div, "00 00 00 00 00 00 00 40 01 C0", "00 00 00 00 00 00 00 C0 00 C0", 0, kTwo, 0},
    {Op::div, kZero, "00 00 00 00 00 00 00 20 01 C0", 0, kZero, 0},
    {Op::div, kMax, "00 00 00 00 00 00 00 80 FF 3F", 0, kMax, 1},
    {Op::div, "00 00 00 00 00 00 00 20 01 C0", kZero, 0, kMax, 1},
    {Op::div, kFive, kZero, 2, kMax, 2},
    {Op::div, kZero, kZero, 0, kOne, 1},
    {Op::div, kMax, "00 00 00 00 00 00 00 00 FE 3F", 0, kMax, 1},
    {Op::div, kSmallest, kTwo, 0, kZero, 0},
    {Op::cmp, kTwo, kOne, 0, "1", 0},
    {Op::cmp, kOne, kTwo, 0, "-1", 0},
    {Op::cmp, kOne, kOne, 0, "0", 0},
    {Op::cmp, kZero, kOne, 0, "-1", 0},
    {Op::cmp, "00 00 00 00 00 00 00 00 00 C0", kZero, 0, "-1", 0},
    {Op::cmp, kMax, kMinusMax, 0, "1", 1},
    {Op::cmp, kZero, kStrayZero, 0, "0", 0}, /* the difference is the signed zero itself */
    {Op::cmp, kStrayZero, kZero, 0, "0", 0}, /* equal although the difference has its sign bit */
};

const Operation& operation(Op op) {
    static const Operation* const all[] = {&kAdd, &kSub, &kMul, &kDiv, &kCmp};
    return *all[static_cast<int>(op)];
}

void check_vectors(Form Operation::*form) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(std::string(operation(v.op).name) + " " + v.a + " , " + v.b);
        for (int alias : {kSeparate, kOverA, kOverB}) {
            const Outcome got = (operation(v.op).*form)(R(v.a), R(v.b), v.error_before, alias);
            if (v.op == Op::cmp) {
                EXPECT_EQ(got.cmp, std::atoi(v.result));
            } else {
                EXPECT_EQ(got.value, R(v.result)) << "alias " << alias;
            }
            EXPECT_EQ(got.error, v.error_after);
        }
    }
}

TEST(Differential, ModelGivesKnownResults) {
    check_vectors(&Operation::model);
}

TEST(Differential, StepAlgorithmsGiveKnownResults) {
    check_vectors(&Operation::stepwise);
}

TEST(Differential, LibraryGivesKnownResults) {
    check_vectors(&Operation::library);
}

} // namespace
