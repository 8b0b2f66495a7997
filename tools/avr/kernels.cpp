/* Kernel firmware of the avr workflow: each AVR assembly kernel (platform/avr/kernels.h) must
 * give the bytes of its C++ primitive (number/significand.h) on operands chosen to reach the
 * carries, the roundings and the corrections: fixed edge cases, then pseudo-random ones,
 * many with zero or all-ones bytes. The division digit is checked against the digit and
 * remainder its dividend was built from as well. Prints "OK", or a line for each case that differs. */
#include <stdio.h>
#include <string.h>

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

static void check_product(const uint8_t* a, const uint8_t* b) {
    uint8_t want[8], got[8];
    memset(got, 0xA5, sizeof got);
    uint8_t k_want = mant_product_rounded_rows(a, b, want);
    uint8_t k_got = mant_avr_product_rounded(a, b, got);
    if (k_want == k_got && memcmp(want, got, 8) == 0) return;
    failures++;
    printf("product differs: increment %u against %u\n", k_got, k_want);
    print_bytes("a ", a, 8);
    print_bytes("b ", b, 8);
    print_bytes("asm ", got, 8);
    print_bytes("c++ ", want, 8);
}

/* W = d M + r for the digit d and a remainder r below M (top bit of M set): both the kernel
 * and the C++ step must give d and leave r. */
static void check_digit(const uint8_t* m, uint8_t d, const uint8_t* r) {
    uint8_t w[9];
    memcpy(w, r, 8);
    w[8] = mant_row_add(w, m, d);
    uint8_t v = (uint8_t)(0xFFFFu / m[7] - 256);
    uint8_t want[9], got[9];
    memcpy(want, w, 9);
    memcpy(got, w, 9);
    uint8_t d_want = mant_divide_digit_rows(want, m, v);
    uint8_t d_got = mant_avr_divide_digit(got, m, v);
    if (d_got == d && d_want == d && memcmp(got, r, 8) == 0 && memcmp(want, r, 8) == 0 &&
        got[8] == w[8])
        return;
    failures++;
    printf("digit differs: digit %u, asm %u, c++ %u\n", d, d_got, d_want);
    print_bytes("m ", m, 8);
    print_bytes("w ", w, 9);
    print_bytes("asm ", got, 9);
    print_bytes("c++ ", want, 9);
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

int main() {
    static const uint8_t patterns[][8] = {
        {0, 0, 0, 0, 0, 0, 0, 0},                          /* 1.0 */
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  /* just below 2 */
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  /* the exponent bit set too */
        {1, 0, 0, 0, 0, 0, 0, 0},                          /* 1 + 2^-63 */
        {0, 0, 0, 0, 0, 0, 0, 0x40},                       /* 1.5 */
        {0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33},  /* 1.6 */
        {0xF3, 0x04, 0x65, 0xBB, 0xCD, 0x5D, 0x3F, 0x35},  /* near sqrt 2 */
        {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF},
        {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  /* 2 - 2^-62: times 1 + 2^-63 */
    };                                                     /* the rounding carries out */
    enum { PATTERNS = sizeof patterns / sizeof patterns[0] };
    for (uint8_t i = 0; i < PATTERNS; i++)
        for (uint8_t j = 0; j < PATTERNS; j++) check_product(patterns[i], patterns[j]);
    for (uint16_t n = 0; n < 3000; n++) {
        uint8_t a[8], b[8];
        fill(a, 8, n & 1);
        fill(b, 8, n & 2);
        check_product(a, b);
    }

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

    printf(failures ? "%u cases differ\n" : "OK\n", failures);
    return 0;
}
