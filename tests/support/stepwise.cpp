/* Step algorithms of the arithmetic core, one significand primitive per step.
 *
 * Addition: both significands as 71-bit two's-complement numbers (a signed integer byte above
 * the 63 fraction bits); the one with the smaller exponent is shifted right d times, one bit
 * per step, the last bit out (the guard bit) entering the sum as the carry; the sum is negated
 * when negative, shifted right once on a carry out of the significand and rounded on that bit,
 * or shifted left one bit per step until normal. At most 63 + 1 + 63 shifts.
 *
 * Multiplication: 64 shift-and-add steps over b's significand, lowest bit first; the bits that
 * fall off the accumulator enter the top of b's copy, so the whole 128-bit product is at hand.
 * One normalising shift, rounding on the next bit, halfway away from zero. The exponent is a
 * 16-bit word with a signed overflow byte.
 *
 * Division: 66 steps of restoring division of a's significand (71-bit two's complement) by
 * b's, quotient bits 1..64 into the result with an extension byte above it, bits 65 and 66 into
 * a separate byte; at most one normalising shift (bounded at 63), rounding on the next bit.
 *
 * Comparison: the sign and zero test of the difference. */
#include "support/stepwise.h"

#include <string.h>

/* ---- Exponent word with a signed overflow byte: value = high * 2^16 + word ------------- */

struct WideExponent {
    uint16_t word;
    int8_t high;
};

static void wide_decrement(WideExponent* e) {
    if (e->word == 0) e->high = (int8_t)(e->high - 1);
    e->word = (uint16_t)(e->word - 1);
}

static void wide_increment(WideExponent* e) {
    if (e->word == 0xFFFF) e->high = (int8_t)(e->high + 1);
    e->word = (uint16_t)(e->word + 1);
}

/* Range check and final write of a product or quotient held in result's fraction. */
static void write_wide(Real* result, WideExponent e, uint8_t sign) {
    if (e.high < 0 || (e.high == 0 && e.word == 0)) {
        memset(result, 0, sizeof *result);
        return;
    }
    if (e.high > 0) {
        real_set_range_error();
        real_set_max(result);
        e.word = 0xFFFF;
    }
    real_set_exponent(result, e.word);
    result->b[9] = (uint8_t)((result->b[9] & 0x7F) | (sign << 7));
}

/* ---- Addition and subtraction ---------------------------------------------------------- */

/* Two's complement of x's significand in place; returns its integer byte. */
static uint8_t signed_form(Real* x) {
    if (!real_sign(x)) return 0x01;
    return mant_negate(x) ? 0xFF : 0xFE;
}

void stepwise_add(const Real* a, const Real* b, Real* result) {
    if (real_exponent(b) == 0) {
        real_copy(a, result);
        return;
    }
    if (real_exponent(a) == 0) {
        real_copy(b, result);
        return;
    }

    const Real* larger = a; /* equal exponents: X is b, Y is a */
    const Real* smaller = b;
    if (real_exponent(a) < real_exponent(b)) {
        larger = b;
        smaller = a;
    }
    uint16_t ey = real_exponent(larger);
    uint16_t d = (uint16_t)(ey - real_exponent(smaller));
    if (d > 63) {
        real_copy(larger, result);
        return;
    }

    Real x, y;
    real_copy(smaller, &x);
    real_copy(larger, &y);
    uint8_t xi = signed_form(&x);
    uint8_t yi = signed_form(&y);

    uint8_t g = 0;
    for (uint16_t i = 0; i < d; i++) {
        g = mant_shift_right(&x, xi & 1);
        xi = (uint8_t)((xi >> 1) | (xi & 0x80));
    }

    uint8_t carry = mant_add(&x, &y, g);
    uint8_t s = (uint8_t)(xi + yi + carry);

    uint8_t sign = s >> 7;
    if (sign) {
        uint8_t k = mant_negate(&x);
        s = (uint8_t)((uint8_t)~s + k);
    }

    uint16_t e = ey;
    if (s == 2 || s == 3) {
        uint8_t r = mant_shift_right(&x, s & 1);
        s = 1;
        if (ey == 0xFFFF) {
            real_set_range_error();
            real_set_max(result);
            result->b[9] = (uint8_t)(result->b[9] | (sign << 7));
            return;
        }
        e = (uint16_t)(ey + 1);
        if (r) mant_increment(&x);
    }

    for (int i = 0; i < 63 && s == 0; i++) {
        s = mant_shift_left(&x, 0);
        e = (uint16_t)(e - 1);
        if (e == 0) { /* underflow */
            memset(result, 0, sizeof *result);
            return;
        }
    }
    if (s == 0) { /* exact cancellation */
        memset(result, 0, sizeof *result);
        return;
    }

    real_set_exponent(&x, e);
    x.b[9] = (uint8_t)((x.b[9] & 0x7F) | (sign << 7));
    real_copy(&x, result);
}

void stepwise_sub(const Real* a, const Real* b, Real* result) {
    Real nb;
    real_copy(b, &nb);
    real_neg(&nb);
    stepwise_add(&nb, a, result);
}

/* ---- Multiplication and division ------------------------------------------------------ */

/* Copies a to x and b to y, then clears result (which may be a or b); returns the sign of the
 * product or quotient. */
static uint8_t take_operands(const Real* a, const Real* b, Real* x, Real* y, Real* result) {
    uint8_t sign = (uint8_t)(real_sign(a) ^ real_sign(b));
    real_copy(a, x);
    real_copy(b, y);
    memset(result, 0, sizeof *result);
    return sign;
}

void stepwise_mul(const Real* a, const Real* b, Real* result) {
    if (real_exponent(b) == 0 || real_exponent(a) == 0) {
        memset(result, 0, sizeof *result);
        return;
    }

    uint16_t ea = real_exponent(a);
    uint16_t eb = real_exponent(b);
    Real p, q;
    uint8_t sign = take_operands(a, b, &p, &q, result);
    uint8_t h = 0;
    uint8_t incoming = 1;

    for (int step = 0; step < 64; step++) {
        uint8_t m = mant_shift_right(&q, incoming);
        if (m) {
            uint8_t carry = mant_add(result, &p, 0);
            h = (uint8_t)(h + carry + 1);
        }
        incoming = mant_shift_right(result, h & 1);
        h = (uint8_t)(h >> 1);
    }

    /* ea + eb - 0x7FFF */
    uint16_t low = (uint16_t)(ea + eb);
    uint8_t carry = (uint8_t)(low < ea);
    WideExponent e;
    e.high = (int8_t)(carry - (low < 0x7FFF ? 1 : 0));
    e.word = (uint16_t)(low + 0x8001);

    uint8_t r = incoming;
    if (h == 0) {
        mant_shift_left(result, incoming);
        r = mant_shift_left(&q, 0);
        wide_decrement(&e);
    }

    if (r && mant_increment(result)) wide_increment(&e); /* rounded up to 2^64 */

    write_wide(result, e, sign);
}

static void write_unit(Real* result) {
    memset(result, 0, sizeof *result);
    result->b[9] = 0x40;
}

void stepwise_div(const Real* a, const Real* b, Real* result) {
    if (real_exponent(b) == 0) {
        real_set_range_error();
        if (real_exponent(a) != 0) {
            real_set_max(result);
        } else {
            write_unit(result); /* 0 / 0 */
        }
        return;
    }
    if (real_exponent(a) == 0) {
        memset(result, 0, sizeof *result);
        return;
    }

    uint16_t ea = real_exponent(a);
    uint16_t eb = real_exponent(b);
    Real rem, div;
    uint8_t sign = take_operands(a, b, &rem, &div, result);
    uint8_t r = 1;
    uint8_t h = 0;
    uint8_t t = 0;

    for (int step = 1; step <= 66; step++) {
        uint8_t borrow = mant_sub(&rem, &div);
        r = (uint8_t)(r - 1 - borrow);

        uint8_t bit = 1;
        if (r & 0x80) {
            uint8_t carry = mant_add(&rem, &div, 0);
            r = (uint8_t)(r + 1 + carry);
            bit = 0;
        }

        if (step <= 64) {
            uint8_t out = mant_shift_left(result, bit);
            h = (uint8_t)((h << 1) | out);
        } else {
            t = (uint8_t)((t << 1) | bit);
        }

        uint8_t out = mant_shift_left(&rem, 0);
        r = (uint8_t)((r << 1) | out);
    }

    /* ea - eb + 0x8000 */
    uint16_t biased = (uint16_t)(ea + 0x8000);
    uint8_t carry = (uint8_t)(biased < ea);
    WideExponent e;
    e.word = (uint16_t)(biased - eb);
    e.high = (int8_t)(carry - (biased < eb ? 1 : 0));

    for (int i = 0; i < 63 && h == 0; i++) {
        h = mant_shift_left(result, (t >> 1) & 1);
        t = (uint8_t)(t << 1);
        wide_decrement(&e);
    }

    if (t & 2) mant_increment(result);

    write_wide(result, e, sign);
}

/* ---- Comparison ------------------------------------------------------------------------ */

int8_t stepwise_cmp(const Real* a, const Real* b) {
    Real d;
    stepwise_sub(a, b, &d);
    if (real_exponent(&d) == 0) return 0;
    return real_sign(&d) ? (int8_t)-1 : (int8_t)1;
}
