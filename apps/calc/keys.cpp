/* The keys of everyday sums beyond the basic set (CALC_KEYS): percentages, the floored
 * remainder, rounding to the display, roll up; and (CALC_TIME) the angle and time
 * conversions.
 *
 *   %    X = y x / 100; %ch X = 100 (x - y) / y; %t X = 100 x / y. Y is kept, as the percent
 *        keys of classic calculators keep the base.
 *   mod  X = y - floor(y / x) x, exact: the remainder of |y| by |x| is reached by subtracting
 *        |x| scaled by powers of two into |y|'s binade, each subtraction exact; then, when
 *        y and x differ in sign and the remainder is not zero, |x| - r, rounded once, takes x's
 *        sign. Exact for every pair of integers (1e30 mod 7 too).
 *   rnd  X = the value the display shows: its text parsed back as the entry parses a number.
 *   d>r, r>d  the library's correctly rounded angle conversion.
 *   hms> H.MMSSss to hours: the 19 digits of x split into hours, two digits of minutes and the
 *        seconds, then hours + (60 minutes + seconds) / 3600.
 *   >hms hours to H.MMSSss: the seconds 3600 |x| rounded to the decimals that the 19 digits
 *        leave after the hours and minutes, minutes and hours carried, then written as decimal
 *        text and parsed: 1/3 hour is 0.2, not 0.195999....
 *   hms+ hms-  both through hours, then >hms.
 * Negative times keep their sign on the whole. */
#include "engine.h"

#include "check/constants.h"
#include "functions/trigonometry.h"
#include "number/decimal_tables.h"
#include "text/decimal.h"

#include <string.h>

#if CALC_KEYS

namespace {

enum { DIGITS = 19 };

void from_small(uint8_t k, Real* r) {
    real_from_uint8(k, r);
}

/* |y| mod |x| into r, exactly; x nonzero. */
void remainder(const Real* y, const Real* x, Real* r) {
    Real a, b, t;
    real_copy(y, &a);
    real_abs(&a);
    real_copy(x, &b);
    real_abs(&b);
    while (real_compare(&a, &b) >= 0) {
        real_copy(&b, &t);
        real_set_exponent(&t, real_exponent(&a));
        if (real_compare(&t, &a) > 0) real_set_exponent(&t, (uint16_t)(real_exponent(&a) - 1));
        real_sub(&a, &t, &a);
    }
    real_copy(&a, r);
}

void modulo(const Real* y, const Real* x, Real* r) {
    Real m;
    remainder(y, x, &m);
    if (!real_is_zero(&m) && real_sign(y) != real_sign(x)) {
        Real b;
        real_copy(x, &b);
        real_abs(&b);
        real_sub(&b, &m, &m);
    }
    if (real_sign(x)) real_neg(&m);
    real_copy(&m, r);
}

#if CALC_TIME
/* The text of the digits d[from..to) at t (a digit outside 0..18 is '0'); returns its end. */
char* put_digits(const char* d, int from, int to, char* t) {
    for (int i = from; i < to; i++) *t++ = i >= 0 && i < DIGITS ? d[i] : '0';
    *t = 0;
    return t;
}

Real parsed(const char* text) {
    Real r;
    calc_read(text, &r);
    return r;
}

/* Hours from H.MMSSss. */
void from_hms(const Real* x, Real* r) {
    char d[DIGITS], text[DIGITS + 8];
    int16_t e;
    calc_digits(x, d, &e);
    if (e > DIGITS - 1 || e < -2) { /* no minutes, or only digits below them */
        if (e < -2) { /* seconds only, x 10^4 of them: x 10^4 / 3600 hours */
            Real k;
            from_small(25, &k);
            real_mul(x, &k, r);
            from_small(9, &k);
            real_div(r, &k, r);
        } else {
            real_copy(x, r);
        }
        return;
    }
    put_digits(d, 0, e + 1, text);
    Real hours = parsed(text);
    put_digits(d, e + 1, e + 3, text);
    Real minutes = parsed(text);
    char* t = put_digits(d, e + 3, e + 5, text);
    *t++ = '.';
    put_digits(d, e + 5, DIGITS, t);
    Real seconds = parsed(text), k;
    from_small(60, &k);
    real_mul(&minutes, &k, &minutes);
    real_add(&minutes, &seconds, &seconds);
    real_mul(&k, &k, &k);
    real_div(&seconds, &k, &seconds);
    real_add(&hours, &seconds, r);
    if (real_sign(x)) real_neg(r);
}

/* The whole number q = ip(a / unit) and a = a - q unit, q corrected so that 0 <= a < unit
 * (a >= 0). */
void split(Real* a, const Real* unit, Real* q) {
    Real t;
    real_div(a, unit, q);
    real_trunc(q);
    real_mul(q, unit, &t);
    real_sub(a, &t, a);
    if (real_sign(a) && !real_is_zero(a)) {
        real_add(a, unit, a);
        real_sub(q, &c_one, q);
    } else if (real_compare(a, unit) >= 0) {
        real_sub(a, unit, a);
        real_add(q, &c_one, q);
    }
}

/* The integer digits of the whole number v (below 10^19) at t, at least width of them. */
char* put_whole(const Real* v, int width, char* t) {
    char d[DIGITS];
    int16_t e;
    calc_digits(v, d, &e);
    if (real_is_zero(v)) e = 0;
    return put_digits(d, e + 1 - (width > e + 1 ? width : e + 1), e + 1, t);
}

/* H.MMSSss from hours. */
void to_hms(const Real* x, Real* r) {
    Real s, unit, h, m;
    real_copy(x, &s);
    real_abs(&s);
    real_from_uint16(3600, &unit);
    real_mul(&s, &unit, &s);
    split(&s, &unit, &h);
    char d[DIGITS];
    int16_t e;
    calc_digits(&h, d, &e);
    if (e > 13) { /* 10^14 hours and more: no digit left for the minutes */
        real_copy(x, r);
        return;
    }
    int places = DIGITS - 1 - 4 - (real_is_zero(&h) ? 1 : e + 1);
    if (places > 14) places = 14;
    if (places < 0) places = 0;
    from_small(60, &unit);
    for (int i = 0; i < places; i++) {
        real_mul(&s, &c_ten, &s);
        real_mul(&unit, &c_ten, &unit);
    }
    Real half; /* the seconds in units of the last place, rounded */
    real_add(&s, real10::c_round_at(0, &half), &s);
    real_floor(&s);
    split(&s, &unit, &m);
    from_small(60, &unit);
    if (real_compare(&m, &unit) >= 0) {
        real_sub(&m, &unit, &m);
        real_add(&h, &c_one, &h);
    }
    char text[48];
    char* t = text;
    if (real_sign(x) && !real_is_zero(x)) *t++ = '-';
    t = put_whole(&h, 1, t);
    *t++ = '.';
    t = put_whole(&m, 2, t);
    put_whole(&s, 2 + places, t);
    calc_read(text, r);
}

void hms_sum(const Real* y, const Real* x, Real* r, bool subtract) {
    Real a, b;
    from_hms(y, &a);
    from_hms(x, &b);
    if (subtract) real_neg(&b);
    real_add(&a, &b, &a);
    to_hms(&a, r);
}

#endif

/* The value of the display of x under the modes of c. */
void rounded(const Calc* c, const Real* x, Real* r) {
    char text[22];
    calc_format(c, x, text);
    const char* t = text;
    while (*t == ' ') t++;
    calc_read(t, r);
}

Real hundred() {
    Real h;
    from_small(100, &h);
    return h;
}

} // namespace

uint8_t calc_key(Calc* c, uint8_t op) {
    const Real* x = &c->stack[0];
    const Real* y = &c->stack[1];
    Real r, t, h = hundred();
    if (op == OP_ROLL_UP) {
        real_copy(&c->stack[3], &t);
        calc_lift(c);
        real_copy(&t, &c->stack[0]);
        c->flags |= FLAG_LIFT;
        return CALC_OK;
    }
    bool divides_by_y = op == OP_PERCENT_CHANGE || op == OP_PERCENT_TOTAL;
    if ((divides_by_y && real_is_zero(y)) || (op == OP_MOD && real_is_zero(x))) {
        c->reason = REASON_DIVISION_BY_ZERO;
        return CALC_RANGE;
    }
    switch (op) {
    case OP_PERCENT:
        real_mul(y, x, &t);
        real_div(&t, &h, &r);
        break;
    case OP_PERCENT_CHANGE:
        real_sub(x, y, &t);
        real_mul(&t, &h, &t);
        real_div(&t, y, &r);
        break;
    case OP_PERCENT_TOTAL:
        real_mul(x, &h, &t);
        real_div(&t, y, &r);
        break;
    case OP_MOD: modulo(y, x, &r); break;
    case OP_ROUND: rounded(c, x, &r); break;
#if CALC_TIME
    case OP_HMS_ADD: hms_sum(y, x, &r, false); break;
    case OP_HMS_SUB: hms_sum(y, x, &r, true); break;
    case OP_TO_RAD:
    case OP_TO_DEG:
        real_copy(x, &r);
        real_convert_angle(&r, op == OP_TO_RAD, op == OP_TO_DEG);
        break;
    case OP_TO_HMS: to_hms(x, &r); break;
    case OP_FROM_HMS: from_hms(x, &r); break;
#endif
    }
    return calc_result(c, op, &r, op >= OP_MOD && op <= OP_HMS_SUB);
}

#endif
