/* Decimal text to Real with the library's own arithmetic.
 *
 * Integer digits accumulate as result = 10 * result + digit; each fraction digit adds
 * digit * w, where the weight w is a running product of tenths. After the mantissa any run of
 * "e", "E" and "+" is passed over, then one "-" and the exponent digits, counted modulo
 * 65536; so display notation ("1.5-3", "2+4") reads back. The exponent is applied bit by bit
 * with the power-of-ten table, lowest bit first. Bits 14 and 15 have no table entry: with them
 * a negative exponent gives zero, and a positive one turns a nonzero result into the largest
 * magnitude with its sign and the range error.
 *
 * Every step rounds as real_mul and real_add do, so digits beyond 64 bits are absorbed by
 * rounding and an oversized mantissa saturates. The text ends at the first character that
 * does not fit; nothing is reported, but the end is returned: after the mantissa (its point
 * included) when it has a digit, after the exponent digits when there are any, and the text
 * itself when the mantissa has no digit (the value is then zero whatever follows). With the
 * power-of-ten table not filled yet the range error is set, the result is zero and nothing
 * is consumed. */
#include "number/decimal_tables.h"
#include "number/error.h"
#include "text/decimal.h"
#include "text/scan.h"

#include <string.h>

using namespace real10;

static void add_digit(char ch, const Real* weight, Real* x) {
    Real t;
    real_from_uint8((uint8_t)(ch - '0'), &t);
    if (weight) real_mul(weight, &t, &t);
    real_add(&t, x, x);
}

static void scale_by_pow10(uint16_t exponent, bool negative, Real* x) {
    int k = 14;
    int step = negative ? -1 : 1;
    for (uint16_t bits = exponent & 0x3FFF; bits; bits >>= 1) {
        k += step;
        Real p;
        if (bits & 1) real_mul(c_pow10_at(k, &p), x, x);
    }

    if (exponent < 0x4000 || real_is_zero(x)) return;
    if (negative) {
        memset(x, 0, sizeof *x);
        return;
    }
    uint8_t sign = real_sign(x);
    real_set_max(x);
    if (sign) real_neg(x);
    real_set_error(REAL_REASON_OVERFLOW);
}

const char* real_parse(const char* text, Real* result) {
    const char* p = text;
    Real x, weight;
    memset(&x, 0, sizeof x);
    if (real_unfilled(pow10_guard())) {
        real_copy(&x, result);
        return text;
    }
    real_copy(&c_one, &weight);
    bool digits = false;

    char ch = next_char(&p);
    while (ch == ' ' || ch == '+') ch = next_char(&p);
    bool negative = ch == '-';
    if (negative) ch = next_char(&p);

    if (ch != '.') {
        for (; is_digit(ch); ch = next_char(&p)) {
            real_mul(&c_ten, &x, &x);
            add_digit(ch, 0, &x);
            digits = true;
        }
    }
    if (ch == '.') {
        for (ch = next_char(&p); is_digit(ch); ch = next_char(&p)) {
            real_mul(&c_tenth, &weight, &weight);
            add_digit(ch, &weight, &x);
            digits = true;
        }
    }
    if (negative) real_neg(&x); /* a zero keeps its sign clear */
    const char* end = digits ? place_of(ch, p) : text;

    while (ch == 'e' || ch == 'E' || ch == '+') ch = next_char(&p);
    bool exp_negative = ch == '-';
    if (exp_negative) ch = next_char(&p);
    uint16_t exponent = 0;
    bool exp_digits = is_digit(ch);
    for (; is_digit(ch); ch = next_char(&p)) exponent = (uint16_t)(exponent * 10 + (ch - '0'));
    if (digits && exp_digits) end = place_of(ch, p);

    scale_by_pow10(exponent, exp_negative, &x);
    real_copy(&x, result);
    return end;
}
