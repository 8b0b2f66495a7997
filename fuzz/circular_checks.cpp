// The circular functions in the functions fuzz target: each returns (libFuzzer's -timeout
// catches a hang), sets g_error only where documented, gives clean zeros, and stays within
// its measured bound against MPFR: 2 ulps for sin, cos, tan, the inverse functions in radians
// and the polar and rectangular coordinates, 3 for the inverse functions in degrees and grads,
// 1 for the angle conversion.
#include "circular_checks.h"

#include "functions/trigonometry.h"
#include "support/circular_support.h"

Real rounded(const mpfr_t v) {
    if (mpfr_zero_p(v) || mpfr_get_exp(v) < -32766) return Real{};
    return from_mpfr(v);
}

bool beyond_range(const mpfr_t v) {
    Big limit;
    set_largest(limit);
    widen(limit, limit, 0x1p-64);
    return mpfr_cmpabs(v, limit) > 0;
}

bool above_largest(const mpfr_t v) {
    Big limit;
    set_largest(limit);
    return mpfr_cmpabs(v, limit) > 0;
}

void Check::near(const Real& got, const mpfr_t v, uint64_t bound, const char* what) const {
    expect(real_exponent(&got) != 0 || is_clean_zero(got), what, got);
    if (mpfr_get_exp(v) < -32700 && real_exponent(&got) < 70) return; /* underflow */
    if (beyond_range(v)) {
        expect(is_largest(got) && g_error == in.after_range_error(), what, got);
        return;
    }
    Real nearest = rounded(v);
    if (above_largest(v)) { /* the edge: the largest magnitude, with or without the error */
        real_set_max(&nearest);
        if (mpfr_sgn(v) < 0) real_neg(&nearest);
    }
    expect(steps_between(got, nearest) <= bound, what, got);
}

namespace {

uint8_t unit_of(uint8_t angle) {
    return angle == 1 || angle == 2 ? angle : 0;
}

void to_unit(mpfr_t v, uint8_t unit) {
    if (unit == 0) return;
    Big pi;
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_mul_ui(v, v, unit == 1 ? 180 : 200, MPFR_RNDN);
    mpfr_div(v, v, pi, MPFR_RNDN);
}

// v converted from unit to radians by the exact remainder modulo one turn. Returns 1 when v is
// an even number of quarter turns, 2 when odd: then sin and cos are exactly 0 or +-1 (and tan
// has a pole), and so results below 2^-400 must be taken as zero.
int from_unit(mpfr_t v, uint8_t unit) {
    if (unit == 0) return 0;
    Big pi, q;
    unsigned quarter = unit == 1 ? 90 : 100;
    mpfr_fmod_ui(v, v, 4 * quarter, MPFR_RNDN);
    mpfr_div_ui(q, v, quarter, MPFR_RNDN);
    int whole = 0;
    mpfr_abs(q, q, MPFR_RNDN);
    if (mpfr_integer_p(q)) whole = mpfr_get_ui(q, MPFR_RNDN) % 2 == 1 ? 2 : 1;
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_mul(v, v, pi, MPFR_RNDN);
    mpfr_div_ui(v, v, unit == 1 ? 180 : 200, MPFR_RNDN);
    return whole;
}

void clear_tiny(mpfr_t v, int whole) {
    if (whole && !mpfr_zero_p(v) && mpfr_get_exp(v) < -400) mpfr_set_zero(v, 1);
}

void check_sin_cos_tan(const Check& k, uint8_t unit) {
    void (*const calls[])(Real*) = {real_sin, real_cos, real_tan};
    int (*const ops[])(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t) = {mpfr_sin, mpfr_cos, mpfr_tan};
    const char* const names[] = {"real_sin", "real_cos", "real_tan"};
    for (int f = 0; f < 3; f++) {
        Real got = k.in.x;
        g_error = k.in.error;
        calls[f](&got);
        Big a;
        to_mpfr(k.in.x, a);
        int whole = from_unit(a, unit);
        if (f == 2 && whole == 2) {
            k.expect(is_largest(got) && g_error == k.in.after_range_error(),
                     "real_tan: pole without the largest magnitude and the range error", got);
            continue;
        }
        k.expect(g_error == k.in.error, names[f], got);
        ops[f](a, a, MPFR_RNDN);
        clear_tiny(a, whole);
        k.near(got, a, 2, names[f]);
    }
}

void check_inverse(const Check& k, uint8_t unit) {
    void (*const calls[])(Real*) = {real_arcsin, real_arccos, real_arctan};
    int (*const ops[])(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t) = {mpfr_asin, mpfr_acos, mpfr_atan};
    const char* const names[] = {"real_arcsin", "real_arccos", "real_arctan"};
    Big a;
    to_mpfr(k.in.x, a);
    bool outside = mpfr_cmpabs_ui(a, 1) > 0;
    for (int f = 0; f < 3; f++) {
        Real got = k.in.x;
        g_error = k.in.error;
        calls[f](&got);
        Big v;
        to_mpfr(k.in.x, v);
        if (f < 2 && outside) {
            k.expect(g_error == k.in.after_range_error(), names[f], got);
            mpfr_set_si(v, mpfr_sgn(v.v), MPFR_RNDN); /* the nearest end */
        } else {
            k.expect(g_error == k.in.error, names[f], got);
        }
        ops[f](v, v, MPFR_RNDN);
        to_unit(v, unit);
        k.near(got, v, unit == 0 ? 2 : 3, names[f]);
    }
}

void check_convert(const Check& k, uint8_t from, uint8_t to) {
    Real got = k.in.x;
    g_error = k.in.error;
    real_convert_angle(&got, from, to);
    if (unit_of(from) == unit_of(to)) {
        k.expect(got == k.in.x && g_error == k.in.error, "real_convert_angle: changed x", got);
        return;
    }
    Big v;
    to_mpfr(k.in.x, v);
    if (unit_of(from) != 0) {
        Big pi;
        mpfr_const_pi(pi, MPFR_RNDN);
        mpfr_mul(v, v, pi, MPFR_RNDN);
        mpfr_div_ui(v, v, unit_of(from) == 1 ? 180 : 200, MPFR_RNDN);
    }
    to_unit(v, unit_of(to));
    k.expect(g_error == k.in.error || above_largest(v), "real_convert_angle: g_error", got);
    k.near(got, v, 1, "real_convert_angle");
}

void check_polar(const Check& k, uint8_t unit) {
    Real r = k.in.x, theta = k.in.y;
    g_error = k.in.error;
    real_to_polar(&r, &theta);
    Big x, y, h, t;
    to_mpfr(k.in.x, x);
    to_mpfr(k.in.y, y);
    mpfr_hypot(h, x, y, MPFR_RNDN);
    mpfr_atan2(t, y, x, MPFR_RNDN);
    to_unit(t, unit);
    k.expect(g_error == k.in.error || above_largest(h), "real_to_polar: g_error", r);
    k.near(r, h, 2, "real_to_polar: r");
    k.near(theta, t, 2, "real_to_polar: theta");

    Real px = k.in.x, py = k.in.y;
    g_error = k.in.error;
    real_to_rect(&px, &py);
    Big a, c, s;
    to_mpfr(k.in.y, a);
    int whole = from_unit(a, unit);
    mpfr_cos(c, a, MPFR_RNDN);
    mpfr_sin(s, a, MPFR_RNDN);
    clear_tiny(c, whole);
    clear_tiny(s, whole);
    mpfr_mul(c, c, x, MPFR_RNDN);
    mpfr_mul(s, s, x, MPFR_RNDN);
    k.near(px, c, 2, "real_to_rect: x");
    k.near(py, s, 2, "real_to_rect: y");
}

} // namespace

void check_circular(const FuzzCase& in) {
    Check k{in};
    g_angle = in.angle;
    uint8_t unit = unit_of(in.angle);
    check_sin_cos_tan(k, unit);
    check_inverse(k, unit);
    check_polar(k, unit);
    g_angle = 0;
    check_convert(k, in.angle, static_cast<uint8_t>(in.angle >> 2));
}
