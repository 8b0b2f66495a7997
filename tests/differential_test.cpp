// Differential test of real_add, real_sub, real_mul, real_div and real_cmp against the
// closed-form model in support/model.h: every operand pair is run through both, and the
// result bytes and the error state afterwards must agree exactly.
//
// Operands are drawn to reach the edges: zeros with stray sign and fraction bits, exponents at
// 1, 0xFFFF, 0x8000 and halfway points, fractions at 0 and all ones, sparse and dense bit
// patterns, exponent differences around 64, cancelling pairs, products and quotients aimed at
// exponents 0, 1, 0xFFFF and 0x10000, products that round up to 2^64, exact products and
// quotients. The error state is preset to 0, 1 or 2 and the result is written to separate
// storage or over either operand.
//
// REAL10_DIFF_CASES sets the number of pairs per operation (default 1000000, 100000 when
// REAL10_SANITIZED is set); REAL10_DIFF_SEED replaces the fixed seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "support/bytes.h"
#include "support/model.h"

namespace {

__extension__ typedef unsigned __int128 u128;

// A non-zero value stores only the 63 bits below its leading one. The leading one is implied, and
// its place at the top of byte 7 holds the exponent's lowest bit instead.
constexpr uint64_t kFraction = (uint64_t{1} << 63) - 1;
constexpr uint64_t kHidden = uint64_t{1} << 63;
constexpr uint64_t kDefaultSeed = 0x7265616c31306466; /* "real10df" */

// An unset or empty variable gives the fallback. Base 0 lets strtoull take hexadecimal as well as
// decimal, so the seed that run prints as 0x... can be passed back unchanged.
uint64_t env_or(const char* name, uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 0) : fallback;
}

// REAL10_SANITIZED counts as off when it is unset, empty or starts with 0. REAL10_DIFF_CASES
// overrides the default in either case.
uint64_t case_count() {
    const char* sanitized = std::getenv("REAL10_SANITIZED");
    const bool slow = sanitized && *sanitized && *sanitized != '0';
    return env_or("REAL10_DIFF_CASES", slow ? 100000 : 1000000);
}

/* ---- Operand fields ---------------------------------------------------------------------- */

unsigned exponent_of(const Real& x) {
    // The shift drops the sign and makes room for the exponent's lowest bit, kept in byte 7. For
    // 5, bytes 7 to 9 are 20 01 40: the word 0x4001 becomes 0x8002, two above the 0x8000 of 1.0,
    // and the significand is 1.25, so the value is 1.25 * 4.
    return (((x.b[8] | (x.b[9] << 8)) << 1) & 0xFFFF) | (x.b[7] >> 7);
}

// The OR also covers the exponent bit that byte 7 brings into bit 63, so no masking is needed
// first. The leading one is set even for exponent 0, so callers that care about zeros must test
// exponent_of themselves.
uint64_t significand_of(const Real& x) {
    uint64_t f = 0;
    for (int i = 7; i >= 0; i--) f = (f << 8) | x.b[i];
    return kHidden | f;
}

/* Raw fields to bytes; exponent 0 keeps the sign and fraction bits as stray bits. */
Real make(unsigned sign, unsigned exponent, uint64_t fraction) {
    Real x;
    // Callers pass full 64-bit random words, significands with the leading one still set, and sums
    // that have wrapped past bit 62. Without this mask bit 63 would leak into the exponent's
    // lowest bit.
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

/* ---- Generator --------------------------------------------------------------------------- */

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    // SplitMix64: the state advances by an odd constant, so it passes through all 2^64 values
    // before repeating, and the shifts and multiplications scatter each state into an output word.
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    // Scales a 64-bit draw to 0..n-1 by keeping the upper half of the 128-bit product: a draw of
    // 2^63 with n = 10 gives 5. The bias is negligible for the small n used here.
    uint64_t below(uint64_t n) {
        return static_cast<uint64_t>((static_cast<u128>(next()) * n) >> 64);
    }
    // Both ends are included, and lo must not exceed hi.
    int range(int lo, int hi) {
        return lo + static_cast<int>(below(static_cast<uint64_t>(hi - lo + 1)));
    }
    unsigned bit() {
        return static_cast<unsigned>(next() >> 63);
    }

  private:
    uint64_t state_;
};

// The numeric values matter: run offsets the seed by them, and operation() uses them as an index
// into its table. Reordering them changes the cases drawn and breaks that lookup unless the table
// is reordered too.
enum class Op { add, sub, mul, div, cmp };

// Produces operand pairs from a single random stream. The run loop takes its error preset and its
// aliasing choice from the same stream, so adding, removing or moving a draw anywhere changes the
// later cases for a given seed.
class Generator {
  public:
    explicit Generator(uint64_t seed) : g_(seed) {}

    // The first operand is drawn before the relation is chosen; relations 1 and 2 derive b from
    // it, while 3 to 5 replace both operands.
    void pair(Op op, Real& a, Real& b) {
        a = operand();
        switch (relation(op)) {
        case 0:
            b = operand();
            break;
        case 1:
            b = exponent_apart(a);
            break;
        case 2:
            b = nearly_equal(a, op == Op::add);
            break;
        case 3:
            aimed_exponents(op, a, b);
            break;
        case 4:
            mul_rounds_to_two(a, b);
            break;
        default:
            exact(op, a, b);
            break;
        }
        // Swapping puts the larger, the derived or the zero operand on either side. Aimed division
        // pairs stay aimed: a quotient exponent near t becomes one near 0xFFFF - t, so underflow
        // and overflow trade places.
        if (g_.bit()) std::swap(a, b);
    }

    Rng& rng() {
        return g_;
    }

  private:
    // Each table has nine equally likely entries, so repeating a number gives it weight. Addition,
    // subtraction and comparison draw exponent_apart four times in nine and nearly_equal three
    // times in nine; mul_rounds_to_two is reached by multiplication alone.
    int relation(Op op) {
        static const int additive[] = {0, 0, 1, 1, 1, 1, 2, 2, 2};
        static const int multiplicative[] = {0, 0, 2, 3, 3, 3, 4, 4, 5};
        static const int divisive[] = {0, 0, 2, 2, 3, 3, 3, 5, 5};
        const int* table = op == Op::mul ? multiplicative : op == Op::div ? divisive : additive;
        return table[g_.below(9)];
    }

    // Results may have bit 63 set, which make removes. Cases 2 and 3 stay within 1 to 8 low bits
    // of zero or of all ones. Case 4 sets each bit with probability 1/8 and case 5 with 7/8.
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
            // Keeps between 1 and 40 of the top fraction bits: a draw of 40 gives low = 23 and
            // clears bits 0 to 22.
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

    // Exponent 0 marks a zero and 0x8000 belongs to 1.0. Values near 0x4000 and 0xC000 matter in
    // pairs: a product's exponent is about the sum less 0x8000, so two of the former land near 0
    // and two of the latter near 0x10000, on the edges of the range.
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

    /* An exponent difference around 0 or 64, the smaller operand's dropped bits set to a
     * rounding edge: exactly half, just below or above half, none, all. */
    Real exponent_apart(Real& a) {
        static const int deltas[] = {0, 0, 1, 2, 3, 62, 63, 64, 65, 66, 61, 60};
        int d = g_.below(4) == 0 ? g_.range(0, 70) : deltas[g_.below(12)];
        // A zero operand has no scale to measure from, so the partner is placed relative to the
        // exponent of 1.0 instead.
        const int ea = static_cast<int>(exponent_of(a) ? exponent_of(a) : 0x8000);
        int eb = ea + (g_.bit() ? d : -d);
        // A partner outside the range is mirrored to the other side, which keeps the difference:
        // with ea = 3 and d = 64 downwards, -61 becomes 67.
        if (eb < 1 || eb > 0xFFFF) eb = ea - (eb - ea);
        if (eb < 1 || eb > 0xFFFF) eb = ea;
        d = eb > ea ? eb - ea : ea - eb;

        uint64_t fa = significand_of(a) & kFraction;
        uint64_t fb = fraction();
        // Aligning the two operands pushes d low bits of the smaller one below the larger one's
        // last place. With d = 3, half is 4 and mask is 7, so those bits become 4, 3, 5, 0 or 7.
        // Beyond 63 the half bit would no longer lie inside the fraction.
        if (d >= 1 && d <= 63 && g_.bit()) {
            const uint64_t half = uint64_t{1} << (d - 1);
            const uint64_t mask = (half << 1) - 1;
            const uint64_t edges[] = {half, half - 1, half + 1, 0, mask};
            // The smaller operand may be a itself, which is why a is taken by reference and
            // rebuilt below.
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
        // Three times in four the sign is the one that makes the operation cancel, and otherwise
        // the other one. So equal magnitudes also get added up instead of only cancelling.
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
            // Adding kFraction subtracts one modulo 2^63, as make drops the carry. The exponent is
            // not adjusted, so a fraction of 0 turns into all ones within the same exponent.
            break;
        default:
            if (e > 1 && e < 0xFFFF) e += g_.bit() ? 1 : -1;
            break;
        }
        return make(sign_of(b), e, f);
    }

    /* Exponents whose sum or difference puts the result at 0, 1, 0xFFFF or 0x10000. */
    void aimed_exponents(Op op, Real& a, Real& b) {
        static const int targets[] = {-1, 0, 1, 2, 0xFFFE, 0xFFFF, 0x10000, 0x10001};
        // One time in four the target is shifted by up to 3, to cover the neighbourhood of each
        // limit as well.
        const int t = targets[g_.below(8)] + (g_.below(4) == 0 ? g_.range(-3, 3) : 0);
        for (;;) {
            const int ea = g_.range(1, 0xFFFF);
            // Solves for the partner's exponent. A product has exponent ea + eb - 0x8000, plus one
            // if the significands multiply to 2 or more; a quotient has ea - eb + 0x8000, less one
            // if a's significand is the smaller. The results are therefore t or t + 1. For every
            // target about half of the ea values or more give a legal eb, so the retries end
            // quickly.
            const int eb = op == Op::mul ? t + 0x8000 - ea : ea + 0x7FFF - t;
            if (eb < 1 || eb > 0xFFFF) continue;
            a = make(g_.bit(), static_cast<unsigned>(ea), fraction());
            b = make(g_.bit(), static_cast<unsigned>(eb), fraction());
            return;
        }
    }

    /* Significand products in [2^127 - 2^62, 2^127) (they round up to 2^64) and their
     * neighbours, with aimed or free exponents. */
    void mul_rounds_to_two(Real& a, Real& b) {
        // Two significands multiply to at least 2^126. Below 2^127, the 64 bits kept end at bit
        // 63, so the last 2^62 before 2^127 is at least half a unit short of nothing but the next
        // power of two, and rounding carries out of the top.
        const u128 low = (static_cast<u128>(1) << 127) - (static_cast<u128>(1) << 62);
        uint64_t ma = 0;
        uint64_t mb = 0;
        for (int tries = 0; tries < 16; tries++) {
            ma = kHidden | fraction();
            // The smallest multiplier that reaches low, by rounding up the division. For ma = 2^63
            // + 1 it is 2^64 - 2, and the product 2^127 - 2 lies in the window. Multiples of ma
            // are at least 2^63 apart and the window is only 2^62 wide, so many ma miss it and
            // another is tried.
            const u128 q = (low + ma - 1) / ma;
            if (q >> 64 || q < kHidden) continue;
            mb = static_cast<uint64_t>(q);
            if (static_cast<u128>(ma) * mb < (static_cast<u128>(1) << 127)) break;
        }
        // Reached when no try gave a multiplier that fits 64 bits, as with ma = 2^63, which would
        // need 2^64. The leading one is added when b is built.
        if (mb == 0) mb = kFraction;
        if (g_.below(4) == 0) mb += static_cast<uint64_t>(g_.range(-2, 2));
        if (g_.bit()) {
            aimed_exponents(Op::mul, a, b);
        } else {
            a = operand();
            b = operand();
        }
        // Only the signs and exponents of the pair drawn above survive; the significands are the
        // ones found here.
        a = make(sign_of(a), exponent_of(a), ma);
        b = make(sign_of(b), exponent_of(b), mb | kHidden);
    }

    /* Exact products (32-bit by 32-bit significands) and exact quotients (a = b times a
     * 32-bit significand), sometimes one unit off. */
    void exact(Op op, Real& a, Real& b) {
        // Clearing the low 32 bits leaves significands of 32 bits, so their product fits 64 bits
        // without any rounding.
        const uint64_t x = kHidden | ((g_.next() & kFraction) >> 32 << 32);
        const uint64_t y = kHidden | ((g_.next() & kFraction) >> 32 << 32);
        const u128 p = static_cast<u128>(x >> 32) * (y >> 32);
        // The product of two 32-bit numbers with their top bit set is at least 2^62, so one shift
        // at most brings its leading one to bit 63.
        uint64_t m = static_cast<uint64_t>(p >> 63 ? p : p << 1);
        if (g_.bit()) m += g_.bit() ? 1 : kFraction;
        // Exponents this close to that of 1.0 keep the results far from both range limits, so that
        // rounding alone is under test.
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

    Rng g_;
};

/* ---- Running both sides ------------------------------------------------------------------ */

struct Outcome {
    Real value{};
    int cmp = 0;
    uint8_t error = 0;
    bool operands_kept = true;
};

// The model's operands_kept stays true, so comparing it too makes a changed input count as a
// mismatch even when the result is right.
bool same(const Outcome& x, const Outcome& y) {
    return x.value == y.value && x.cmp == y.cmp && x.error == y.error &&
           x.operands_kept == y.operands_kept;
}

enum Alias { kSeparate, kOverA, kOverB };

// Works on copies, so that the originals are still there to compare with after the call. An
// operand that the result was deliberately written over is left out of the operands_kept check.
template <void (*F)(const Real*, const Real*, Real*)>
Outcome library(const Real& a, const Real& b, uint8_t preset, int alias) {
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

// A comparison has no result storage to alias, so the last argument is ignored; it is there to fit
// the signature in Operation.
Outcome library_cmp(const Real& a, const Real& b, uint8_t preset, int) {
    Outcome o;
    Real x = a;
    Real y = b;
    g_error = preset;
    o.cmp = real_cmp(&x, &y);
    o.error = g_error;
    o.operands_kept = x == a && y == b;
    return o;
}

template <Real (*F)(const Real&, const Real&, uint8_t&)>
Outcome model(const Real& a, const Real& b, uint8_t preset) {
    Outcome o;
    o.error = preset;
    o.value = F(a, b, o.error);
    return o;
}

// The error state goes in and out through the last argument, as in model. A comparison can raise
// the range error although its answer is right: kMax against kMinusMax gives 1 with g_error 1.
Outcome model_cmp_outcome(const Real& a, const Real& b, uint8_t preset) {
    Outcome o;
    o.error = preset;
    o.cmp = model_cmp(a, b, o.error);
    return o;
}

struct Operation {
    const char* name;
    Op op;
    Outcome (*library)(const Real&, const Real&, uint8_t, int);
    Outcome (*model)(const Real&, const Real&, uint8_t);
    bool (*edge)(const Real&, const Real&); /* the operation's own hard case, for coverage */
};

// At 63 apart the smaller operand's leading one falls on the larger one's last place; at 64 it is
// worth half of that place, and further on less than half.
bool exponents_64_apart(const Real& a, const Real& b) {
    if (exponent_of(a) == 0 || exponent_of(b) == 0) return false;
    const int d = static_cast<int>(exponent_of(a)) - static_cast<int>(exponent_of(b));
    return (d >= 62 && d <= 66) || (d <= -62 && d >= -66);
}

bool product_rounds_to_two(const Real& a, const Real& b) {
    const u128 p = static_cast<u128>(significand_of(a)) * significand_of(b);
    return exponent_of(a) && exponent_of(b) && p < (static_cast<u128>(1) << 127) &&
           p >= (static_cast<u128>(1) << 127) - (static_cast<u128>(1) << 62);
}

// The quotient of such a pair is a power of two, and with equal exponents and signs their
// difference cancels completely.
bool significands_equal(const Real& a, const Real& b) {
    return exponent_of(a) && exponent_of(b) && significand_of(a) == significand_of(b);
}

std::string describe(const Outcome& o, bool is_cmp) {
    std::string s = is_cmp ? std::to_string(o.cmp) : hex(o.value);
    s +=
        " (g_error " + std::to_string(o.error) + (o.operands_kept ? "" : ", operand changed") + ")";
    return s;
}

void run(const Operation& op) {
    const uint64_t seed = env_or("REAL10_DIFF_SEED", kDefaultSeed);
    const uint64_t cases = case_count();
    // Each operation starts from its own state, whichever tests ran before it, so a test run alone
    // repeats the same cases.
    Generator gen(seed + 0x9E3779B97F4A7C15 * (static_cast<uint64_t>(op.op) + 1));
    const bool is_cmp = op.op == Op::cmp;

    uint64_t mismatches = 0;
    uint64_t zero_operand = 0, zero_result = 0, range_error = 0, edge = 0;
    for (uint64_t i = 0; i < cases; i++) {
        Real a, b;
        gen.pair(op.op, a, b);
        const uint8_t preset = static_cast<uint8_t>(gen.rng().below(3));
        const int alias = static_cast<int>(gen.rng().below(3));

        const Outcome want = op.model(a, b, preset);
        const Outcome got = op.library(a, b, preset, alias);

        const bool has_zero = exponent_of(a) == 0 || exponent_of(b) == 0;
        zero_operand += has_zero;
        // Counts results that underflow or cancel to zero from non-zero operands. Comparisons are
        // excluded because their value field stays all zero and would count each time.
        zero_result += !has_zero && !is_cmp && exponent_of(want.value) == 0;
        // Counts changes of the state, not overflows: an overflow with g_error already at 2 leaves
        // it at 2 and is not seen here.
        range_error += want.error != preset;
        edge += op.edge(a, b);

        // The increment is evaluated only after a difference is found, so all mismatches are
        // counted while just the first five are printed in full.
        if (!same(want, got) && ++mismatches <= 5) {
            ADD_FAILURE() << op.name << " case " << i << ": a = " << hex(a) << ", b = " << hex(b)
                          << ", g_error before " << int{preset} << ", result "
                          << (alias == kOverA   ? "over a"
                              : alias == kOverB ? "over b"
                                                : "separate")
                          << "\n  library: " << describe(got, is_cmp)
                          << "\n  model:   " << describe(want, is_cmp);
        }
    }

    std::printf(
        "%s: seed 0x%016llx, %llu cases; zero operand %llu, zero result %llu, range "
        "error %llu, edge %llu\n",
        op.name, static_cast<unsigned long long>(seed), static_cast<unsigned long long>(cases),
        static_cast<unsigned long long>(zero_operand), static_cast<unsigned long long>(zero_result),
        static_cast<unsigned long long>(range_error), static_cast<unsigned long long>(edge));
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    ::testing::Test::RecordProperty("cases", std::to_string(cases));
    EXPECT_EQ(mismatches, 0u) << op.name << ": " << mismatches << " of " << cases << " differ";

    /* The generator must keep reaching the hard cases (checked on full-size runs). */
    if (cases < 100000) return;
    // Each kind must make up more than one case in a thousand, for example over 1000 of the
    // default 1000000. A change to the generator's weights can fail here even when library and
    // model agree.
    const uint64_t floor = cases / 1000;
    EXPECT_GT(zero_operand, floor);
    EXPECT_GT(range_error, floor);
    EXPECT_GT(edge, floor);
    if (!is_cmp) {
        EXPECT_GT(zero_result, floor);
    }
}

const Operation kAdd{"add", Op::add, library<real_add>, model<model_add>, exponents_64_apart};
const Operation kSub{"sub", Op::sub, library<real_sub>, model<model_sub>, exponents_64_apart};
const Operation kMul{"mul", Op::mul, library<real_mul>, model<model_mul>, product_rounds_to_two};
const Operation kDiv{"div", Op::div, library<real_div>, model<model_div>, significands_equal};
const Operation kCmp{"cmp", Op::cmp, library_cmp, model_cmp_outcome, significands_equal};

TEST(Differential, AddMatchesModel) {
    run(kAdd);
}

TEST(Differential, SubMatchesModel) {
    run(kSub);
}

TEST(Differential, MulMatchesModel) {
    run(kMul);
}

TEST(Differential, DivMatchesModel) {
    run(kDiv);
}

TEST(Differential, CmpMatchesModel) {
    run(kCmp);
}

/* ---- The model on known vectors ---------------------------------------------------------- */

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
// Exponent 1 with an empty fraction. There are no smaller non-zero values: half of this one
// becomes zero.
const char* const kSmallest = "00 00 00 00 00 00 00 80 00 00";
// Exponent 0 makes this a zero despite its sign and fraction bits. The vectors fix when those bits
// survive: adding kZero to it keeps them, while adding it to kZero gives a plain zero.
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
    {Op::mul, "00 00 00 00 00 00 00 C0 00 C0", kZero, 0, kZero, 0},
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
    {Op::div, kZero, "00 00 00 00 00 00 00 20 01 C0", 0, kZero, 0},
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
};

// The table must list the operations in the order of the Op enumerators.
const Operation& operation(Op op) {
    static const Operation* const all[] = {&kAdd, &kSub, &kMul, &kDiv, &kCmp};
    return *all[static_cast<int>(op)];
}

// Checks the model alone against fixed bytes. The random comparison shows only that library and
// model agree, so an error common to both would go unnoticed without these rows.
TEST(Differential, ModelGivesKnownResults) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(std::string(operation(v.op).name) + " " + v.a + " , " + v.b);
        const Outcome got = operation(v.op).model(R(v.a), R(v.b), v.error_before);
        if (v.op == Op::cmp) {
            EXPECT_EQ(got.cmp, std::atoi(v.result));
        } else {
            EXPECT_EQ(got.value, R(v.result));
        }
        EXPECT_EQ(got.error, v.error_after);
    }
}

} // namespace
