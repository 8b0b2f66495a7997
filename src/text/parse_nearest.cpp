/* Decimal text to the nearest Real: the value of the whole text, exactly, rounded once to 64
 * bits, an exact midpoint away from zero.
 *
 * The text is read as real_parse reads it (the same syntax, the same end pointer); its value is
 * D = 0.d1 d2 d3 ... * 10^P, d1 the first nonzero digit, P the position of the point plus
 * the exponent (counted modulo 65536 as real_parse counts it), in 32 bits. Every digit counts,
 * however many there are.
 *
 * Approximation. The first 40 significant digits make an integer W < 10^40 < 2^133 (the
 * digits after them only say whether any is nonzero, the sticky flag), and W * 10^q, q = P -
 * (digits taken), is computed as W * 5^q * 2^q in 21-byte numbers with a counted error
 * (text/exact_scale.h): the product S * 2^E, S normalised to 168 bits, lies in [S, S + 2r]
 * units of 2^E, r the count; with the sticky flag D lies below (W + 1) 10^q, at most
 * 10^-39 * 2^168 < 2^39 units more, and 2^40 is added to the upper end. Past the range
 * checks |q| <= 9906, where r is at most 29,718 (the count of this code for every such q),
 * so the interval is below 2^41 units, against 2^103 units of half an ulp at 64 bits. S and
 * the upper end, each plus half an ulp, are cut to their top 64 bits (and a carry): when
 * they agree, every value of the interval, D included, rounds to that, and it is the result.
 *
 * Exact decision. Otherwise one midpoint M = c * 2^f (c odd, 65 bits) lies in the interval,
 * and the result is the upper neighbour when D >= M, else the lower: a midpoint itself goes
 * away from zero. D >= M is decided exactly, in one byte array: for f >= 0 (M an integer)
 * the integer part of D is accumulated in binary (x = 10x + d) and compared with c * 2^f,
 * the digits after the point not mattering; for f < 0 the integer parts are compared
 * (that of M is below 2^65), then the fraction digits of M = c * 2^-t are generated one at
 * a time (the fraction times 10, the byte carried out is the digit) and compared with the
 * text's, after z leading zeros that both have are skipped by starting from the fraction
 * times 5^z over 2^(t - z); the text's digits after M's expansion ends (at most t - z
 * digits) only count as nonzero or not. The array needs (f + 66) / 8 + 2 bytes for f >= 0
 * and about 0.7 t / 8 for f < 0: up to 64 bytes (values from about 1e-190 to 1e149) from a
 * 64-byte frame, beyond that from a frame of 4,100 bytes, enough for every exponent. A part
 * without room for that frame (REAL10_LARGE_FRAMES 0, the default on AVR) takes
 * the upper neighbour there, as for an exact midpoint: the result can then be one ulp off,
 * only for a text within 2^-62 of half an ulp of a midpoint beyond about 1e149 or below
 * about 1e-190.
 *
 * Range, decided on the rounded value: beyond the largest magnitude the result is the
 * largest magnitude with its sign and the range error (a text just above the largest
 * magnitude that rounds down to it is no overflow), below the smallest positive it is ten
 * zero bytes, as a product gives (a text just below it that rounds up to it gives it). A text
 * whose mantissa has no nonzero digit is zero with the sign clear. No constant slot is read;
 * g_error is touched only for an overflow. */
#include "number/pack.h"
#include "platform/compiler.h"
#include "text/decimal.h"
#include "text/scan.h"
#include "text/exact_scale.h"

#include <string.h>

using namespace real10;

namespace {

const uint8_t kept = 40;      /* significant digits in the approximation's integer W */
const uint8_t n = long_length; /* bytes of the approximation */
const uint16_t small_bytes = 64;
const uint16_t large_bytes = 4100;

/* The mantissa's digits from p to end, the point passed over. */
struct Cursor {
    const char* p;
    const char* end;
};

/* What decides the value: the significant digits, the sign and P. */
struct Number {
    Cursor digits; /* from the first nonzero digit; empty when there is none */
    int16_t point; /* the value is 0.d1 d2 ... * 10^point, held within -9865..9866 */
    bool negative;
};

/* A midpoint c * 2^f and the text to compare with it. */
struct Midpoint {
    const Number* x;
    uint8_t c[9];
    int32_t f;
};

} // namespace

/* The next digit, -1 after the last. */
static int8_t next_digit(Cursor* c) {
    if (c->p < c->end && *c->p == '.') c->p++;
    if (c->p >= c->end) return -1;
    return (int8_t)(*c->p++ - '0');
}

/* The mantissa from ch on: x->digits, *point (the digits from the first nonzero one to the
 * point, or minus the zeros after it) and whether it had a digit; returns the character after
 * it. */
static char mantissa(const char** p, char ch, Number* x, int32_t* point, bool* digits) {
    bool fraction = false;
    x->digits.p = 0;
    for (;; ch = next_char(p)) {
        if (ch == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (!is_digit(ch)) break;
        *digits = true;
        if (ch != '0' && !x->digits.p) x->digits.p = place_of(ch, *p);
        if (x->digits.p && !fraction) (*point)++;
        if (!x->digits.p && fraction) (*point)--;
    }
    x->digits.end = place_of(ch, *p);
    if (!x->digits.p) x->digits.p = x->digits.end;
    return ch;
}

/* The exponent from ch on, its digits counted modulo 65536, into *point; sets *any when it had
 * a digit and returns the character after it. */
static char exponent_part(const char** p, char ch, int32_t* point, bool* any) {
    while (ch == 'e' || ch == 'E' || ch == '+') ch = next_char(p);
    bool negative = ch == '-';
    if (negative) ch = next_char(p);
    uint16_t exponent = 0;
    *any = is_digit(ch);
    for (; is_digit(ch); ch = next_char(p)) exponent = (uint16_t)(exponent * 10 + (ch - '0'));
    *point += negative ? -(int32_t)exponent : (int32_t)exponent;
    return ch;
}

/* Reads the text as real_parse does and returns the same end. */
static const char* scan(const char* text, Number* x) {
    const char* p = text;
    char ch = next_char(&p);
    while (ch == ' ' || ch == '+') ch = next_char(&p);
    x->negative = ch == '-';
    if (x->negative) ch = next_char(&p);

    int32_t point = 0;
    bool digits = false, exp_digits = false;
    ch = mantissa(&p, ch, x, &point, &digits);
    const char* end = digits ? x->digits.end : text;
    ch = exponent_part(&p, ch, &point, &exp_digits);
    if (digits && exp_digits) end = place_of(ch, p);
    x->point = (int16_t)(point < -9865 ? -9865 : point > 9866 ? 9866 : point); /* beyond: 0, max */
    return end;
}

/* a[from..to) = a * k + carry; returns the byte carried out of a[to - 1]. */
static uint8_t mul_small(uint8_t* a, uint16_t from, uint16_t to, uint8_t k, uint8_t carry) {
    for (uint16_t i = from; i < to; i++) {
        uint16_t t = (uint16_t)((uint16_t)a[i] * k + carry);
        a[i] = (uint8_t)t;
        carry = (uint8_t)(t >> 8);
    }
    return carry;
}

/* Byte j of c * 2^s, c of 9 bytes, 8 j - s within 16 bits. */
static uint8_t shifted_byte(const uint8_t* c, int16_t s, uint16_t j) {
    int16_t pos = (int16_t)(uint16_t)(8 * j - (uint16_t)s);
    if (pos <= -8 || pos >= 72) return 0;
    if (pos < 0) return (uint8_t)(c[0] << -pos);
    uint8_t i = (uint8_t)(pos >> 3);
    uint16_t pair = (uint16_t)(c[i] | (i < 8 ? c[i + 1] << 8 : 0));
    return (uint8_t)(pair >> (pos & 7));
}

/* The sign of a - (byte j of c * 2^s), a of len bytes, from the top byte down. */
static int8_t compare_shifted(const uint8_t* a, uint16_t len, const uint8_t* c, int16_t s) {
    for (uint16_t j = len; j-- > 0;) {
        uint8_t b = shifted_byte(c, s, j);
        if (a[j] != b) return a[j] > b ? 1 : -1;
    }
    return 0;
}

/* x = the integer of the next count digits (missing ones 0), in len bytes; false when it
 * does not fit. */
static bool integer_part(Cursor* d, int16_t count, uint8_t* x, uint16_t len) {
    memset(x, 0, len);
    uint16_t used = 0;
    for (int16_t i = 0; i < count; i++) {
        int8_t digit = next_digit(d);
        uint8_t carry = mul_small(x, 0, used, 10, (uint8_t)(digit < 0 ? 0 : digit));
        if (!carry) continue;
        if (used == len) return false;
        x[used++] = carry;
    }
    return true;
}

/* D >= c 2^f for f >= 0: the integer part of D against it, in len bytes. */
static bool integer_at_least(const Midpoint* m, uint8_t* x, uint16_t len) {
    Cursor d = m->x->digits;
    if (m->x->point <= 0) return false;
    if (!integer_part(&d, m->x->point, x, len)) return true;
    return compare_shifted(x, len, m->c, (int16_t)m->f) >= 0; /* f below 2^15 in range */
}

/* a[0..*used) *= k, the carry growing *used (the product stays below 2^(8 len)). */
static void grow(uint8_t* a, uint16_t* used, uint16_t len, uint8_t k) {
    uint8_t carry = mul_small(a, 0, *used, k, 0);
    if (carry && *used < len) a[(*used)++] = carry;
}

/* Leading zeros that both fractions have, at least: those of the text, up to a lower bound
 * of M's, (t - 65) * 77/256 < (t - 65) log10 2, c being below 2^65 (its top bit is that of
 * a normalised significand). */
static uint16_t common_zeros(const Midpoint* m, uint16_t t) {
    uint16_t text = m->x->point < 0 ? (uint16_t)-m->x->point : 0;
    uint16_t below = t > 65 ? (uint16_t)(t - 65) : 0; /* bits of M's fraction below c's top */
    uint16_t mid = (uint16_t)((below >> 8) * 77 + (((below & 0xFF) * 77) >> 8));
    return text < mid ? text : mid;
}

/* Bytes of the fraction array for M = c 2^-t. */
static uint16_t fraction_bytes(const Midpoint* m, uint16_t t) {
    return (uint16_t)((t - common_zeros(m, t) + 7) >> 3);
}

/* a[0..len) = the fraction of M = c 2^-t times 5^z, over 2^(8 len): its decimal digits after
 * the z leading zeros come out of a one at a time, times 10. */
static void scaled_fraction(const Midpoint* m, uint16_t t, uint16_t z, uint8_t* a, uint16_t len) {
    memset(a, 0, len);
    for (uint8_t j = 0; j < len && j < 9; j++) { /* the fraction bits of c, below 2^(t - z) */
        uint8_t bit = (uint8_t)(8 * j);          /* the lowest bit of byte j */
        uint8_t keep = t >= bit + 8u ? 0xFF : t <= bit ? 0 : (uint8_t)((1u << (t - bit)) - 1);
        a[j] = (uint8_t)(m->c[j] & keep);
    }
    uint16_t used = len < 9 ? len : 9;
    for (uint16_t k = z; k;) { /* times 5^z, three factors a step */
        uint8_t step = k >= 3 ? 125 : k == 2 ? 25 : 5;
        k = (uint16_t)(k >= 3 ? k - 3 : 0);
        grow(a, &used, len, step);
    }
    uint8_t spare = (uint8_t)((8 * len - (t - z)) & 7); /* 0..7: len is (t - z + 7) / 8 */
    grow(a, &used, len, (uint8_t)(1u << spare));        /* over 2^(8 len) */
}

/* The text's fraction digits at d (after zeros more zeros) >= M's, generated from a. */
static bool digits_at_least(uint8_t* a, uint16_t len, Cursor d, int16_t zeros) {
    uint16_t low = 0;
    for (;;) {
        while (low < len && !a[low]) low++;
        if (low == len) return true; /* M's digits ended */
        uint8_t digit = mul_small(a, low, len, 10, 0);
        int8_t text = 0;
        if (zeros > 0)
            zeros--;
        else if ((text = next_digit(&d)) < 0)
            return false; /* the text's digits ended before M's */
        if (text != digit) return text > digit;
    }
}

/* D >= c 2^-t, t = -f >= 1: integer parts, then the fraction digits, in len bytes. */
static bool fraction_at_least(const Midpoint* m, uint8_t* a, uint16_t len) {
    Cursor d = m->x->digits;
    int16_t point = m->x->point;
    uint16_t t = (uint16_t)-m->f;
    if (point > 20) return true; /* D >= 10^20 > 2^66 > M */
    uint8_t whole[9];
    integer_part(&d, point, whole, 9); /* below 10^20: fits */
    int8_t sign = compare_shifted(whole, 9, m->c, (int16_t)(m->f < -80 ? -80 : m->f)); /* c 2^-80 < 1 */
    if (sign) return sign > 0;

    uint16_t z = common_zeros(m, t);
    scaled_fraction(m, t, z, a, len);
    return digits_at_least(a, len, d, (int16_t)((point < 0 ? -point : 0) - z)); /* the text's zeros to come */
}

/* D >= M, from a 64-byte frame. */
REAL10_NOINLINE static bool at_least_small(const Midpoint* m, uint16_t len) {
    uint8_t a[small_bytes];
    return m->f >= 0 ? integer_at_least(m, a, len) : fraction_at_least(m, a, len);
}

#if REAL10_LARGE_FRAMES
/* D >= M, from a frame large enough for every exponent. */
REAL10_NOINLINE static bool at_least_large(const Midpoint* m, uint16_t len) {
    uint8_t a[large_bytes];
    return m->f >= 0 ? integer_at_least(m, a, len) : fraction_at_least(m, a, len);
}
#endif

static bool at_least(const Midpoint* m) {
    uint16_t len = m->f >= 0 ? (uint16_t)((m->f + 66) / 8 + 2) : fraction_bytes(m, (uint16_t)-m->f);
    if (len <= small_bytes) return at_least_small(m, len);
#if REAL10_LARGE_FRAMES
    return at_least_large(m, len < large_bytes ? len : large_bytes); /* at most 4,098 */
#else
    return true; /* no room to decide: as a midpoint */
#endif
}

/* w = W, the first kept significant digits, normalised; returns how many were taken and
 * sets *sticky when a later digit is nonzero. */
static uint8_t first_digits(const Number* x, Long* w, bool* sticky) {
    Cursor d = x->digits;
    memset(w, 0, sizeof *w);
    uint8_t taken = 0;
    int8_t digit;
    while (taken < kept && (digit = next_digit(&d)) >= 0) {
        mul_small(w->s, 0, n, 10, (uint8_t)digit);
        taken++;
    }
    *sticky = false;
    while ((digit = next_digit(&d)) >= 0) *sticky = *sticky || digit;

    uint8_t top = n; /* W is nonzero: its first digit is */
    while (!w->s[top - 1]) top--;
    uint8_t bytes = (uint8_t)(n - top);
    memmove(w->s + bytes, w->s, top);
    memset(w->s, 0, bytes);
    int16_t e = (int16_t)(-8 * bytes);
    while (!(w->s[n - 1] & 0x80)) {
        mul_small(w->s, 0, n, 2, 0);
        e--;
    }
    w->e = e;
    return taken;
}

/* result = the significand top[0..7] with the carry top[8] (a carry makes it 2^64, one
 * binade up; no top: 2^63), its top bit standing for 2^e, and the sign, through the core's
 * packing: zero below the smallest magnitude, the largest magnitude with the range error
 * beyond it. */
static void write(const uint8_t* top, int32_t e, bool negative, Real* result) {
    uint8_t m[8] = {0, 0, 0, 0, 0, 0, 0, 0x80}; /* with a carry the 64 bits below it are zeros */
    if (top && !top[8]) memcpy(m, top, 8);
    if (top && top[8]) e++;
    real_pack_call(m, e + 0x8000, negative, result);
}

/* The nearest Real to 0.d1 d2 ... * 10^point, point within the range's reach. */
static void nearest(const Number* x, Real* result) {
    Long y;
    bool sticky;
    int16_t q = (int16_t)(x->point - first_digits(x, &y, &sticky));
    uint8_t low[n + 1], high[n + 1];
    long_scale(&y, q, high);
    int32_t e = (int32_t)y.e + q; /* the value lies in [S, S + 2r] * 2^e */

    memcpy(low, y.s, n);
    low[n] = 0;
    if (sticky) long_add_small(high + 5, n + 1 - 5, 1);
    long_add_small(low + n - 9, 10, 0x80); /* half an ulp of the top 64 bits */
    long_add_small(high + n - 9, 10, 0x80);

    const uint8_t* top = low + n - 8; /* the rounded significand and its carry */
    if (memcmp(top, high + n - 8, 9) != 0) { /* c = 2 * (lower neighbour) + 1 */
        Midpoint m;
        m.x = x;
        memcpy(m.c, top, 9);
        mul_small(m.c, 0, 9, 2, 1);
        m.f = e + 8 * n - 65;
        if (at_least(&m)) top = high + n - 8;
    }
    write(top, e + 8 * n - 1, x->negative, result);
}

const char* real_parse_nearest(const char* text, Real* result) {
    Number x;
    const char* end = scan(text, &x);
    if (x.digits.p == x.digits.end || x.point <= -9865) { /* below 10^-9865: zero */
        memset(result, 0, sizeof *result);
    } else if (x.point >= 9866) { /* at least 10^9865: beyond the largest magnitude */
        write(0, 0x8000, x.negative, result);
    } else {
        nearest(&x, result);
    }
    return end;
}
