/* Kernel firmware of the avr workflow: each AVR assembly kernel (platform/avr/kernels.h) must
 * give the bytes of its C++ primitive (number/significand.h) on operands chosen to reach the
 * carries, the roundings and the corrections: fixed edge cases, then pseudo-random ones,
 * many with zero or all-ones bytes. The division digit is checked against the digit and
 * remainder its dividend was built from, and the quotient on dividends built from a known
 * first digit; the aligned sum against its C++ step on
 * every shift and both signs, and against the exact difference where that is known. The Wide
 * kernels against models of their own (each byte product added on its own, windows taken a
 * bit at a time, the short division's remainder rule) at 4, 8, 12, 16 and 24 bytes: every
 * window offset and shift, both signs of the frame sum, the product from any first column,
 * operands of all-ones, zero and random bytes, with a guard byte past each output that must
 * stay as it was. Prints "OK", or a line for each case that differs. */
#include <stdio.h>
#include <string.h>

#include "number/pack.h"
#include "number/significand.h"

using namespace real10;

static uint16_t failures;

/* xorshift32: a fixed sequence, the same on every run. */
static uint32_t state = 2463534242u;
static uint8_t next_byte() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (uint8_t)(state >> 24);
}

/* A byte that is often 0 or 0xFF, so that rows are skipped and carries run far. */
static uint8_t edgy_byte() {
    uint8_t kind = next_byte() & 7;
    if (kind == 0) return 0;
    if (kind == 1) return 0xFF;
    return next_byte();
}

static void fill(uint8_t* x, uint8_t n, bool edgy) {
    for (uint8_t i = 0; i < n; i++) x[i] = edgy ? edgy_byte() : next_byte();
}

static void print_bytes(const char* name, const uint8_t* x, uint8_t n) {
    printf("  %s", name);
    for (uint8_t i = n; i-- != 0;) printf("%02x", x[i]);
    printf("\n");
}

typedef uint8_t (*Pair)(const uint8_t*, const uint8_t*, uint8_t*);

/* A kernel of two significands against its C++ primitive: the same bytes and the same exponent
 * change. */
static void check_pair(const char* what, Pair kernel, Pair cxx, const uint8_t* a, const uint8_t* b) {
    uint8_t want[8], got[8];
    memset(got, 0xA5, sizeof got);
    uint8_t k_want = cxx(a, b, want);
    uint8_t k_got = kernel(a, b, got);
    if (k_want == k_got && memcmp(want, got, 8) == 0) return;
    failures++;
    printf("%s differs: exponent change %u against %u\n", what, k_got, k_want);
    print_bytes("a ", a, 8);
    print_bytes("b ", b, 8);
    print_bytes("asm ", got, 8);
    print_bytes("c++ ", want, 8);
}

static void check_product(const uint8_t* a, const uint8_t* b) {
    check_pair("product", mant_avr_product_rounded, mant_product_rounded_rows, a, b);
    check_pair("compact product", mant_avr_product_rounded_small, mant_product_rounded_rows, a, b);
}

#if !REAL10_AVR_SMALL_PRODUCT
/* x with the fraction f[0..7] (bit 7 of f[7] ignored), the biased exponent e and the sign. */
static Real make_real(const uint8_t* f, uint16_t e, uint8_t sign) {
    Real x;
    memcpy(x.b, f, 8);
    x.b[7] = (uint8_t)((f[7] & 0x7F) | (uint8_t)(e << 7));
    x.b[8] = (uint8_t)(e >> 1);
    x.b[9] = (uint8_t)((e >> 9) | (sign << 7));
    return x;
}

/* The whole product in assembly against real_mul's C++ steps: zero for a zero operand, the
 * rounded significand with ea + eb - 0x8000 plus its increment, ten zero bytes for an exponent
 * of 0 or below, only the sign (and 1 returned) above 0xFFFF; the same bytes with the result
 * over either operand. */
static void check_whole_product(const Real* a, const Real* b) {
    uint16_t ea = exponent_of(a), eb = exponent_of(b);
    uint8_t sign = (uint8_t)((a->b[9] ^ b->b[9]) >> 7);
    Real want;
    memset(&want, 0, sizeof want);
    uint8_t over = 0;
    if (ea != 0 && eb != 0) {
        uint8_t m[8];
        int32_t e = (int32_t)ea + eb - 0x8000 + mant_product_rounded_rows(a->b, b->b, m);
        if (e > 0xFFFF)
            over = 1;
        else if (e > 0)
            real_pack(m, e, sign, &want);
    }
    Real got, over_a = *a, over_b = *b;
    memset(&got, 0xA5, sizeof got);
    uint8_t r_got = real_avr_mul(a, b, &got);
    uint8_t r_a = real_avr_mul(&over_a, b, &over_a);
    uint8_t r_b = real_avr_mul(a, &over_b, &over_b);
    bool same = r_got == over && r_a == over && r_b == over;
    if (over)
        same = same && (got.b[9] & 0x80) == (sign << 7) && (over_a.b[9] & 0x80) == (sign << 7) &&
               (over_b.b[9] & 0x80) == (sign << 7);
    else
        same = same && memcmp(&got, &want, 10) == 0 && memcmp(&over_a, &want, 10) == 0 &&
               memcmp(&over_b, &want, 10) == 0;
    if (same) return;
    failures++;
    printf("whole product differs: returned %u, %u, %u against %u\n", r_got, r_a, r_b, over);
    print_bytes("a ", a->b, 10);
    print_bytes("b ", b->b, 10);
    print_bytes("asm ", got.b, 10);
    print_bytes("c++ ", want.b, 10);
}
#endif

/* The significands' quotient of a and b, the kernel against the C++ path. */
static void check_quotient(const uint8_t* a, const uint8_t* b) {
    check_pair("quotient", mant_avr_quotient_rounded, mant_quotient_rounded_rows, a, b);
}

/* A quotient whose first digit is known: for w = d M + r with a zero low byte, the first
 * remainder is R = w / 256, so a = R + M, or (R + M) / 2 when that reaches 2^64 (a below M
 * is doubled first). The fraction's top seven bits are then d's, unless the rounding carried
 * into them. */
static void check_first_digit(const uint8_t* m, uint8_t d, const uint8_t* w) {
    uint8_t a[8], b[8];
    memcpy(a, w + 1, 8);
    memcpy(b, m, 8);
    if (mant_bytes_add(a, m, 0)) {
        if (a[0] & 1) return;
        mant_bytes_halve(a, 1);
    }
    b[7] = (uint8_t)(b[7] & 0x7F);
    a[7] = (uint8_t)(a[7] & 0x7F);
    check_quotient(a, b);
    uint8_t q[8];
    mant_avr_quotient_rounded(a, b, q);
    bool carried = (q[0] | q[1] | q[2] | q[3] | q[4] | q[5] | q[6]) == 0;
    if ((q[7] & 0x7F) == (d >> 1) || carried) return;
    failures++;
    printf("first digit %u: fraction's top byte %02x\n", d, q[7]);
    print_bytes("m ", m, 8);
    print_bytes("w ", w, 9);
}

/* W = d M + r for the digit d and a remainder r below M (top bit of M set): the C++ step must
 * give d and leave r. With W's low byte lowered to zero (r less that byte, when r is that
 * large), W is a window of the long division, whose whole quotient both paths must agree
 * on. */
static void check_digit(const uint8_t* m, uint8_t d, const uint8_t* r) {
    uint8_t w[9];
    memcpy(w, r, 8);
    w[8] = mant_row_add(w, m, d);
    uint8_t v = (uint8_t)(0xFFFFu / m[7] - 256);
    if (mant_reciprocal(m[7]) != v) {
        failures++;
        printf("reciprocal of %02x: %u, not %u\n", m[7], mant_reciprocal(m[7]), v);
    }
    uint8_t want[9];
    memcpy(want, w, 9);
    uint8_t d_want = mant_divide_digit_rows(want, m, v);
    if (d_want != d || memcmp(want, r, 8) != 0) {
        failures++;
        printf("digit differs: digit %u, c++ %u\n", d, d_want);
        print_bytes("m ", m, 8);
        print_bytes("w ", w, 9);
        print_bytes("c++ ", want, 9);
    }
    if ((r[1] | r[2] | r[3] | r[4] | r[5] | r[6] | r[7]) == 0 && r[0] < w[0]) return;
    w[0] = 0;
    check_first_digit(m, d, w);
}

/* The aligned sum of y and x for op (shift and flags), the kernel against the C++ step; the
 * kernel also writes over y and over x in place, as real_add does when the result is an
 * operand. */
static void check_aligned(const uint8_t* y, const uint8_t* x, uint8_t op) {
    uint8_t want[8], got[8], in_y[8], in_x[8];
    memset(got, 0xA5, sizeof got);
    memcpy(in_y, y, 8);
    memcpy(in_x, x, 8);
    uint8_t k_want = mant_add_aligned_bytes(y, x, op, want);
    uint8_t k_got = mant_avr_add_aligned(y, x, op, got);
    uint8_t k_y = mant_avr_add_aligned(in_y, x, op, in_y);
    uint8_t k_x = mant_avr_add_aligned(y, in_x, op, in_x);
    if (k_want == k_got && k_y == k_want && k_x == k_want && memcmp(want, got, 8) == 0 &&
        memcmp(want, in_y, 8) == 0 && memcmp(want, in_x, 8) == 0)
        return;
    failures++;
    printf("aligned sum differs: op %02x, returns %u, %u in place of y, %u of x, against %u\n", op,
           k_got, k_y, k_x, k_want);
    print_bytes("y ", y, 8);
    print_bytes("x ", x, 8);
    print_bytes("asm ", got, 8);
    print_bytes("c++ ", want, 8);
}

/* y - x for equal exponents whose difference is known: y = x + 2^j, or y = x. */
static void check_cancellation(const uint8_t* x, uint8_t j) {
    uint8_t y[8], r[8];
    memcpy(y, x, 8);
    y[7] = (uint8_t)(y[7] | 0x80);
    uint8_t one[8] = {0};
    if (j < 64) one[j >> 3] = (uint8_t)(1u << (j & 7));
    if (mant_bytes_add(y, one, 0)) return; /* x + 2^j reached 2^64 */
    uint8_t k = mant_avr_add_aligned(y, x, MANT_SUBTRACT, r);
    uint8_t top[8] = {0, 0, 0, 0, 0, 0, 0, 0x80};
    bool right = j < 64 ? k == 63 - j && memcmp(r, top, 8) == 0 : k == 64 && memcmp(r, one, 8) == 0;
    if (right) return;
    failures++;
    printf("difference 2^%u: shift %u\n", j, k);
    print_bytes("x ", x, 8);
    print_bytes("asm ", r, 8);
}

/* A remainder below m: m's bytes with the top one lowered, or m - 1 when that is 0. */
static void remainder_below(const uint8_t* m, uint8_t* r, bool largest) {
    if (largest) {
        memcpy(r, m, 8);
        for (uint8_t i = 0; i < 8 && r[i]-- == 0; i++) {
        }
        return;
    }
    fill(r, 8, true);
    r[7] = (uint8_t)(r[7] % m[7]);
}

enum { WIDE_LONGEST = 24 };

/* Two outputs of len bytes, the kernel's and the model's, each followed by a guard byte. */
static bool same_output(const char* what, const uint8_t* got, const uint8_t* want, uint8_t len,
                        uint8_t n, int8_t x, uint8_t f) {
    if (memcmp(got, want, len + 1) == 0) return true;
    failures++;
    printf("%s differs: n %u, x %d, f %u\n", what, n, x, f);
    print_bytes("asm ", got, (uint8_t)(len + 1));
    print_bytes("model ", want, (uint8_t)(len + 1));
    return false;
}

/* The product model: each byte product a[i] b[j] with i + j >= first added on its own at
 * byte i + j - first of p[0..2n-1-first], its carry run up. */
static void model_product(uint8_t* p, const uint8_t* a, const uint8_t* b, uint8_t n,
                          uint8_t first) {
    uint8_t len = (uint8_t)(2 * n - first);
    memset(p, 0, len);
    for (uint8_t i = 0; i < n; i++)
        for (uint8_t j = 0; j < n; j++) {
            if (i + j < first) continue;
            uint16_t c = mant_byte_product(a[i], b[j]);
            for (uint8_t k = (uint8_t)(i + j - first); c != 0 && k < len; k++) {
                c = (uint16_t)(c + p[k]);
                p[k] = (uint8_t)c;
                c >>= 8;
            }
        }
}

/* Bit `at` of the bytes b[0..len-1], 0 outside them. */
static uint8_t bit_of(const uint8_t* b, int16_t at, uint8_t len) {
    if (at < 0 || at >= 8 * len) return 0;
    return (uint8_t)((b[at >> 3] >> (at & 7)) & 1);
}

/* The window model, a bit at a time: byte j of out[0..count-1] holds bits 8 (x + 1 + j) - k
 * up of b[0..len-1] for f = 2^k. */
static void model_window(uint8_t* out, const uint8_t* b, uint8_t len, int8_t x, uint8_t count,
                         uint8_t k) {
    for (uint8_t j = 0; j < count; j++) {
        uint8_t v = 0;
        for (uint8_t i = 0; i < 8; i++)
            v = (uint8_t)(v | bit_of(b, (int16_t)(8 * (x + 1 + j) + i - k), len) << i);
        out[j] = v;
    }
}

/* The column loop from column first of a and b at length n against the model. */
static void check_wide_product(const uint8_t* a, const uint8_t* b, uint8_t n, uint8_t first) {
    uint8_t got[2 * WIDE_LONGEST + 1], want[2 * WIDE_LONGEST + 1];
    memset(got, 0x5A, sizeof got);
    memset(want, 0x5A, sizeof want);
    wide_avr_product(got, a, b, n, first);
    model_product(want, a, b, n, first);
    if (!same_output("wide product", got, want, (uint8_t)(2 * n - first), n, (int8_t)first, 0)) {
        print_bytes("a ", a, n);
        print_bytes("b ", b, n);
    }
}

/* The window of buf[0..len-1] from x at length n, for every shift. */
static void check_wide_window(const uint8_t* buf, uint8_t len, int8_t x, uint8_t n) {
    for (uint8_t k = 0; k < 8; k++) {
        uint8_t got[WIDE_LONGEST + 1], want[WIDE_LONGEST + 1];
        memset(got, 0x5A, sizeof got);
        want[n] = 0x5A;
        wide_avr_window(got, buf, x, n, (uint8_t)(1u << k));
        model_window(want, buf, len, x, n, k);
        same_output("wide window", got, want, n, n, x, (uint8_t)(1u << k));
    }
}

/* The frame sum of acc[0..n+2] and s[0..n-1] from x at length n, for every shift and both
 * signs: the model adds the window of s byte by byte, or its complement and 1. */
static void check_wide_add(const uint8_t* acc, const uint8_t* s, int8_t x, uint8_t n) {
    for (uint8_t k = 0; k < 16; k++) {
        uint8_t f = (uint8_t)(1u << (k & 7));
        uint8_t flip = k < 8 ? 0 : 0xFF;
        uint8_t got[WIDE_LONGEST + 4], want[WIDE_LONGEST + 4], w[WIDE_LONGEST + 3];
        memcpy(got, acc, n + 3);
        memcpy(want, acc, n + 3);
        got[n + 3] = want[n + 3] = 0x5A;
        wide_avr_add_window(got, s, x, n, f, flip);
        model_window(w, s, n, x, (uint8_t)(n + 3), (uint8_t)(k & 7));
        uint16_t carry = flip & 1;
        for (uint8_t j = 0; j < n + 3; j++) {
            carry = (uint16_t)(carry + want[j] + (uint8_t)(w[j] ^ flip));
            want[j] = (uint8_t)carry;
            carry >>= 8;
        }
        same_output(flip ? "wide frame difference" : "wide frame sum", got, want,
                    (uint8_t)(n + 3), n, x, f);
    }
}

/* The short division of s[0..n-1] 2^16 by d against the division's own rule: q d plus a
 * remainder below d gives back s 2^16, and a guard byte past q stays as it was. */
static void check_wide_division(const uint8_t* s, uint8_t n, uint8_t d) {
    uint8_t q[WIDE_LONGEST + 3];
    memset(q, 0x5A, sizeof q);
    wide_avr_divide_row(q, s, n, d);
    uint16_t carry = 0, borrow = 0;
    uint8_t rest = 0;
    for (uint8_t i = 0; i < n + 3; i++) {
        uint8_t qd = 0; /* byte i of q d */
        carry = mant_row_step(&qd, d, i < n + 2 ? q[i] : 0, carry);
        uint8_t dividend = i >= 2 && i < n + 2 ? s[i - 2] : 0;
        uint16_t v = (uint16_t)(dividend - qd - borrow);
        borrow = (v >> 8) & 1;
        if (i == 0 ? (uint8_t)v >= d : (uint8_t)v != 0) rest = 1;
    }
    if (borrow == 0 && rest == 0 && carry == 0 && q[n + 2] == 0x5A) return;
    failures++;
    printf("wide division by %u leaves no remainder below it: n %u\n", d, n);
    print_bytes("s ", s, n);
    print_bytes("q ", q, (uint8_t)(n + 2));
}

/* Operand bytes of the Wide kernels: all ones, zero below a top byte, alternating, random. */
static void wide_operand(uint8_t* m, uint8_t len, uint16_t kind) {
    switch (kind % 6) {
    case 0: memset(m, 0xFF, len); break;
    case 1:
        memset(m, 0, len);
        m[len - 1] = 0x80;
        break;
    case 2:
        for (uint8_t i = 0; i < len; i++) m[i] = (i & 1) ? 0xFF : 0;
        break;
    case 3: fill(m, len, false); break;
    default: fill(m, len, true); break;
    }
}

static void check_wide_kernels() {
    static const uint8_t lengths[] = {4, 8, 12, 16, 24};
    for (uint8_t l = 0; l < sizeof lengths; l++) {
        uint8_t n = lengths[l];
        for (uint16_t c = 0; c < 300; c++) {
            uint8_t a[WIDE_LONGEST], b[WIDE_LONGEST];
            wide_operand(a, n, c);
            wide_operand(b, n, c / 6);
            check_wide_product(a, b, n, (uint8_t)(n - 3)); /* wide_mul's */
            if (c % 4 == 0) check_wide_product(a, b, n, (uint8_t)(c / 4 % n)); /* any first */
        }
        for (uint16_t c = 0; c < 12; c++) {
            /* the operands between bytes that a kernel reading past them would show */
            uint8_t guarded[WIDE_LONGEST + 3 + 8], guarded_s[WIDE_LONGEST + 8];
            memset(guarded, 0xA5, sizeof guarded);
            memset(guarded_s, 0xA5, sizeof guarded_s);
            uint8_t* buf = guarded + 4;
            uint8_t* s = guarded_s + 4;
            uint8_t len = (uint8_t)(n + 3);
            wide_operand(buf, len, c);
            for (int8_t x = -3; x + n < len; x++) check_wide_window(buf, len, x, n);
            uint8_t acc[WIDE_LONGEST + 3];
            wide_operand(acc, len, c / 2);
            wide_operand(s, n, c);
            for (int8_t x = -4; x <= n + 1; x++) check_wide_add(acc, s, x, n);
        }
        static const uint8_t divisors[] = {1, 2, 3, 7, 10, 127, 128, 200, 254, 255};
        for (uint16_t c = 0; c < 60; c++) {
            uint8_t s[WIDE_LONGEST];
            wide_operand(s, n, c);
            check_wide_division(s, n, c < 6 * sizeof divisors ? divisors[c % sizeof divisors] : next_byte() | 1);
        }
    }
}

int main() {
    check_wide_kernels();
    static const uint8_t patterns[][8] = {
        {0, 0, 0, 0, 0, 0, 0, 0},                         /* 1.0 */
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, /* just below 2 */
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, /* the exponent bit set too */
        {1, 0, 0, 0, 0, 0, 0, 0},                         /* 1 + 2^-63 */
        {0, 0, 0, 0, 0, 0, 0, 0x40},                      /* 1.5 */
        {0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33}, /* 1.6 */
        {0xF3, 0x04, 0x65, 0xBB, 0xCD, 0x5D, 0x3F, 0x35}, /* near sqrt 2 */
        {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF},
        {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, /* 2 - 2^-62: times 1 + 2^-63 */
    };                                                    /* the rounding carries out */
    enum { PATTERNS = sizeof patterns / sizeof patterns[0] };
    for (uint8_t i = 0; i < PATTERNS; i++)
        for (uint8_t j = 0; j < PATTERNS; j++) check_product(patterns[i], patterns[j]);
    for (uint16_t n = 0; n < 3000; n++) {
        uint8_t a[8], b[8];
        fill(a, 8, n & 1);
        fill(b, 8, n & 2);
        check_product(a, b);
    }
#if !REAL10_AVR_SMALL_PRODUCT
    /* The whole product at the exponents that reach zero operands, underflow, the bottom and
     * top exponents and overflow, with the patterns' and pseudo-random fractions. */
    static const uint16_t exponents[] = {0, 1, 2, 0x3FFF, 0x4000, 0x7FFE, 0x7FFF, 0x8000,
                                         0x8001, 0xBFFF, 0xC000, 0xFFFE, 0xFFFF};
    enum { EXPONENTS = sizeof exponents / sizeof exponents[0] };
    for (uint16_t n = 0; n < 3000; n++) {
        uint8_t fa[8], fb[8];
        fill(fa, 8, n & 1);
        fill(fb, 8, n & 2);
        if (n < PATTERNS * PATTERNS) {
            memcpy(fa, patterns[n / PATTERNS], 8);
            memcpy(fb, patterns[n % PATTERNS], 8);
        }
        uint16_t ea = n & 4 ? exponents[next_byte() % EXPONENTS]
                            : (uint16_t)(next_byte() << 8 | next_byte());
        uint16_t eb = exponents[next_byte() % EXPONENTS];
        if ((n & 8) == 0) { /* the sum near the bottom or the top of the range */
            uint16_t edge = n & 16 ? 0x8000 : 0x7FFF; /* 0x7FFF: 0x17FFF modulo 2^16 */
            eb = (uint16_t)(edge - ea + (int8_t)next_byte());
        }
        Real a = make_real(fa, ea, next_byte() & 1), b = make_real(fb, eb, next_byte() & 1);
        check_whole_product(&a, &b);
    }
#endif

    static const uint8_t digits[] = {0, 1, 2, 127, 128, 254, 255};
    for (uint16_t n = 0; n < 3000; n++) {
        uint8_t m[8], r[8];
        fill(m, 8, n & 1);
        m[7] = (uint8_t)(m[7] | 0x80);
        if (n % 7 == 0) m[7] = (n & 8) ? 0x80 : 0xFF; /* the reciprocal's ends */
        remainder_below(m, r, n % 5 == 0);
        uint8_t d = n < 2 * sizeof digits ? digits[n >> 1] : next_byte();
        check_digit(m, d, r);
    }

    /* Quotients of the patterns, of pseudo-random operands, of one-byte divisors (the C++
     * path's short division against the kernel's long division), of equal operands and of a
     * dividend a unit below its divisor. */
    for (uint8_t i = 0; i < PATTERNS; i++)
        for (uint8_t j = 0; j < PATTERNS; j++) check_quotient(patterns[i], patterns[j]);
    for (uint16_t n = 0; n < 3000; n++) {
        uint8_t a[8], b[8];
        fill(a, 8, n & 1);
        fill(b, 8, n & 2);
        if (n % 5 == 0) memset(b, 0, 7);
        if (n % 17 == 0) memcpy(a, b, 8);
        if (n % 19 == 0) {
            memcpy(a, b, 8);
            for (uint8_t i = 0; i < 8 && a[i]-- == 0; i++) {
            }
        }
        check_quotient(a, b);
    }

    /* The short division step on every divisor and remainder, with bytes that reach both
     * ends of the quotient, against the quotient and remainder of the 16-by-8 division. */
    static const uint8_t bytes[] = {0, 1, 0x7F, 0x80, 0xFE, 0xFF};
    for (uint16_t d = 1; d < 256; d++)
        for (uint16_t rest = 0; rest < d;
             rest = (uint16_t)(rest < 4 || rest + 4 > d ? rest + 1 : rest + 13))
            for (uint8_t i = 0; i <= sizeof bytes; i++) {
                uint8_t byte = i < sizeof bytes ? bytes[i] : next_byte();
                uint16_t n = (uint16_t)(rest << 8 | byte);
                uint8_t r_asm = (uint8_t)rest, r_cxx = (uint8_t)rest;
                uint8_t q_asm = mant_avr_divide_step(&r_asm, byte, (uint8_t)d);
                uint8_t q_cxx = mant_divide_step_bits(&r_cxx, byte, (uint8_t)d);
                if (q_asm == n / d && r_asm == n % d && q_cxx == q_asm && r_cxx == r_asm) continue;
                failures++;
                printf("step %04x / %02x: asm %u rest %u, c++ %u rest %u\n", n, (unsigned)d, q_asm,
                       r_asm, q_cxx, r_cxx);
            }

    /* Every shift 0..63 with every sign case, on the patterns (the ties and the carries out
     * are among them: x with only its guard bit, or only bits below it, left below y's grid;
     * all ones on both sides), then on pseudo-random operands. */
    static const uint8_t signs[] = {0, MANT_X_NEGATIVE, MANT_SUBTRACT,
                                    MANT_SUBTRACT | MANT_X_NEGATIVE};
    for (uint8_t d = 0; d < 64; d++)
        for (uint8_t s = 0; s < 4; s++)
            for (uint8_t i = 0; i < PATTERNS; i++)
                for (uint8_t j = 0; j < PATTERNS; j++) {
                    uint8_t op = (uint8_t)(d | signs[s]);
                    /* with d = 0 the first operand must be the larger */
                    if (d == 0 && mant_bytes_less(patterns[i], patterns[j]))
                        check_aligned(patterns[j], patterns[i], op);
                    else
                        check_aligned(patterns[i], patterns[j], op);
                }
    for (uint16_t n = 0; n < 4000; n++) {
        uint8_t y[8], x[8];
        fill(y, 8, n & 1);
        fill(x, 8, n & 2);
        uint8_t d = (uint8_t)(next_byte() & 63);
        if (n & 4) d = (uint8_t)(d & 7);
        if (n % 11 == 0) { /* a tie: only the guard bit of x below y's grid */
            d = (uint8_t)(1 + (d & 62));
            for (uint8_t b = 0; b + 1 < d; b++) x[b >> 3] = (uint8_t)(x[b >> 3] & ~(1u << (b & 7)));
            x[(d - 1) >> 3] = (uint8_t)(x[(d - 1) >> 3] | (1u << ((d - 1) & 7)));
        }
        if (n % 13 == 0) memcpy(x, y, 8); /* equal significands: d = 0 cancels to zero */
        if (d == 0 && mant_bytes_less(y, x)) {
            uint8_t t[8];
            memcpy(t, y, 8);
            memcpy(y, x, 8);
            memcpy(x, t, 8);
        }
        check_aligned(y, x, (uint8_t)(d | signs[n >> 3 & 3]));
    }
    for (uint8_t d = 2; d < 64; d++) /* a tie and one bit below it: a negative x rounds up */
        for (uint8_t b = 0; b + 1 < d; b++) {
            uint8_t x[8] = {0};
            x[(d - 1) >> 3] = (uint8_t)(1u << ((d - 1) & 7));
            x[b >> 3] = (uint8_t)(x[b >> 3] | (1u << (b & 7)));
            check_aligned(patterns[5], x, (uint8_t)(d | MANT_X_NEGATIVE));
            check_aligned(patterns[5], x, (uint8_t)(d | MANT_X_NEGATIVE | MANT_SUBTRACT));
        }
    for (uint16_t n = 0; n < 300; n++) { /* cancellation to one bit and to zero */
        uint8_t x[8];
        fill(x, 8, n & 1);
        check_cancellation(x, (uint8_t)(n < 65 ? n : next_byte() % 65));
    }

    printf(failures ? "%u cases differ\n" : "OK\n", failures);
    return 0;
}
