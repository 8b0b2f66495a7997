/*
 * Computes reference results for the circular functions with MPFR and runs the library on the same
 * cases. A case goes through circular_truth, which keeps its working values at 700 bits and rounds
 * into the caller's precision; circular_rounded reduces that value to a Real with nearest_away,
 * and circular_run gives the library's answer to compare with it. Exact zeros and the poles of tan
 * are found from the angle's remainder before pi enters, because a rounded pi would turn them into
 * tiny or huge numbers. circular_run changes the global g_angle and leaves it at 0.
 */
#include "support/circular_truth.h"

#include "functions/trigonometry.h"
#include "support/mpfr_real.h"

namespace {

const char* const kNames[] = {"sin",    "cos",        "tan",            "arcsin",
                              "arccos", "arctan",     "to_polar_r",     "to_polar_theta",
                              "to_rect_x", "to_rect_y", "convert_angle"};

struct Big : MpfrValue {
    explicit Big(mpfr_prec_t p = 700) : MpfrValue(p) {}
};

unsigned turn(uint8_t unit) {
    return unit == 1 ? 360 : 400;
}

// v (an angle in unit, exact) reduced modulo a turn exactly and converted to radians.
void unit_to_radians(mpfr_t v, uint8_t unit) {
    if (unit == 0) return;
    // The remainder is taken while v is still exact, so a huge angle loses nothing to a rounded
    // pi: 725 degrees becomes 5, and -725 becomes -5.
    mpfr_fmod_ui(v, v, turn(unit), MPFR_RNDN);
    Big pi;
    mpfr_const_pi(pi.v, MPFR_RNDN);
    mpfr_mul(v, v, pi.v, MPFR_RNDN);
    mpfr_div_ui(v, v, turn(unit) / 2, MPFR_RNDN);
}

void radians_to_unit(mpfr_t v, uint8_t unit) {
    if (unit == 0) return;
    Big pi;
    mpfr_const_pi(pi.v, MPFR_RNDN);
    mpfr_mul_ui(v, v, turn(unit) / 2, MPFR_RNDN);
    mpfr_div(v, v, pi.v, MPFR_RNDN);
}

uint8_t unit_code(uint8_t unit) {
    return unit == 1 || unit == 2 ? unit : 0;
}

// The exact values of the degree units: the remainder of a in unit an odd number of quarter
// turns is a zero of cos, an even number one of sin.
bool on_quarter(const Real& a, uint8_t unit, bool odd) {
    if (unit == 0) return false;
    Big r;
    to_mpfr(a, r.v);
    mpfr_abs(r.v, r.v, MPFR_RNDN);
    // Modulo half a turn, 270 degrees leaves 90, an odd quarter, and 360 leaves 0, an even one.
    mpfr_fmod_ui(r.v, r.v, turn(unit) / 2, MPFR_RNDN);
    return mpfr_cmp_ui(r.v, odd ? turn(unit) / 4 : 0) == 0;
}

} // namespace

const char* circular_op_name(CircularOp op) {
    return kNames[static_cast<int>(op)];
}

bool circular_op_named(const std::string& name, CircularOp* op) {
    for (int i = 0; i <= static_cast<int>(CircularOp::kConvert); i++) {
        if (name == kNames[i]) {
            *op = static_cast<CircularOp>(i);
            return true;
        }
    }
    return false;
}

bool circular_op_binary(CircularOp op) {
    return op == CircularOp::kPolarR || op == CircularOp::kPolarTheta ||
           op == CircularOp::kRectX || op == CircularOp::kRectY;
}

bool circular_truth(const CircularCase& c, mpfr_t v) {
    uint8_t unit = unit_code(c.unit);
    Big a, b;
    to_mpfr(c.a, a.v);
    to_mpfr(c.b, b.v);
    switch (c.op) {
    case CircularOp::kSin:
    case CircularOp::kRectY:
    case CircularOp::kCos:
    case CircularOp::kRectX:
    case CircularOp::kTan: {
        const Real& angle = c.op == CircularOp::kRectX || c.op == CircularOp::kRectY ? c.b : c.a;
        Big t;
        to_mpfr(angle, t.v);
        bool sine = c.op == CircularOp::kSin || c.op == CircularOp::kRectY;
        if (c.op == CircularOp::kTan && on_quarter(angle, unit, true)) return false;
        // sin vanishes at even quarters and cos at odd ones, hence !sine; cos of 90 degrees would
        // otherwise come out as a tiny nonzero value. For to_rect the product with r is zero too,
        // so the multiplication is skipped.
        if ((c.op != CircularOp::kTan && on_quarter(angle, unit, !sine)) ||
            (c.op == CircularOp::kTan && on_quarter(angle, unit, false))) {
            mpfr_set_zero(v, 1);
            return true;
        }
        unit_to_radians(t.v, unit);
        if (c.op == CircularOp::kTan)
            mpfr_tan(v, t.v, MPFR_RNDN);
        else if (sine)
            mpfr_sin(v, t.v, MPFR_RNDN);
        else
            mpfr_cos(v, t.v, MPFR_RNDN);
        if (c.op == CircularOp::kRectX || c.op == CircularOp::kRectY)
            mpfr_mul(v, v, a.v, MPFR_RNDN);
        return true;
    }
    case CircularOp::kArcsin:
    case CircularOp::kArccos:
    case CircularOp::kArctan: {
        Big t;
        if (c.op == CircularOp::kArcsin) mpfr_asin(t.v, a.v, MPFR_RNDN);
        if (c.op == CircularOp::kArccos) mpfr_acos(t.v, a.v, MPFR_RNDN);
        if (c.op == CircularOp::kArctan) mpfr_atan(t.v, a.v, MPFR_RNDN);
        radians_to_unit(t.v, unit);
        mpfr_set(v, t.v, MPFR_RNDN);
        return true;
    }
    case CircularOp::kPolarR:
        mpfr_hypot(v, a.v, b.v, MPFR_RNDN);
        return true;
    case CircularOp::kPolarTheta: {
        Big t;
        // a is x and b is y, while atan2 takes y first.
        mpfr_atan2(t.v, b.v, a.v, MPFR_RNDN);
        radians_to_unit(t.v, unit);
        mpfr_set(v, t.v, MPFR_RNDN);
        return true;
    }
    case CircularOp::kConvert: {
        uint8_t to = unit_code(c.to);
        if (unit != 0 && to != 0) { // exact at these precisions when the quotient ends
            // From degrees to grads, 90 is multiplied to 900 and divided to 100; no pi is
            // involved, so only the division can round.
            mpfr_mul_ui(a.v, a.v, to == 2 ? 10 : 9, MPFR_RNDN);
            mpfr_div_ui(v, a.v, to == 2 ? 9 : 10, MPFR_RNDN);
            return true;
        }
        Big pi;
        mpfr_const_pi(pi.v, MPFR_RNDN);
        // At least one unit is radians here, so at most one of these two steps runs. Whole turns
        // are kept: 720 degrees becomes 4 pi.
        if (unit != 0) {
            mpfr_mul(a.v, a.v, pi.v, MPFR_RNDN);
            mpfr_div_ui(a.v, a.v, turn(unit) / 2, MPFR_RNDN);
        }
        if (to != 0) {
            mpfr_mul_ui(a.v, a.v, turn(to) / 2, MPFR_RNDN);
            mpfr_div(a.v, a.v, pi.v, MPFR_RNDN);
        }
        mpfr_set(v, a.v, MPFR_RNDN);
        return true;
    }
    }
    return false;
}

Real nearest_away(const mpfr_t v) {
    Big t(64), rest(mpfr_get_prec(v) + 64);
    // Truncating first and judging the cut-off part exactly avoids a second rounding; t already
    // has 64 bits, so from_mpfr has no halfway case left to send to even.
    mpfr_set(t.v, v, MPFR_RNDZ);
    mpfr_sub(rest.v, v, t.v, MPFR_RNDN); // exact
    mpfr_abs(rest.v, rest.v, MPFR_RNDN);
    mpfr_mul_2si(rest.v, rest.v, 65 - mpfr_get_exp(t.v), MPFR_RNDN); // in half ulps
    // A remainder of exactly half an ulp scales to 1 and moves t one step away from zero; one of
    // 0.3 ulp scales to 0.6 and leaves it.
    if (mpfr_cmp_ui(rest.v, 1) >= 0) {
        if (mpfr_sgn(t.v) > 0)
            mpfr_nextabove(t.v);
        else
            mpfr_nextbelow(t.v);
    }
    return from_mpfr(t.v);
}

double log2_midpoint_distance(const mpfr_t v) {
    Big t(64), rest(mpfr_get_prec(v) + 64), l(53);
    mpfr_set(t.v, v, MPFR_RNDZ);
    mpfr_sub(rest.v, v, t.v, MPFR_RNDN); // exact
    mpfr_abs(rest.v, rest.v, MPFR_RNDN);
    mpfr_mul_2si(rest.v, rest.v, 64 - mpfr_get_exp(t.v), MPFR_RNDN); // in ulps, below 1
    mpfr_sub_d(rest.v, rest.v, 0.5, MPFR_RNDN);
    if (mpfr_zero_p(rest.v)) return -1000;
    mpfr_abs(rest.v, rest.v, MPFR_RNDN);
    mpfr_log2(l.v, rest.v, MPFR_RNDN);
    return mpfr_get_d(l.v, MPFR_RNDN);
}

Real circular_rounded(const CircularCase& c) {
    Big v(320);
    // Poles and true zeros end here as ten zero bytes, since nearest_away needs the exponent of a
    // nonzero value.
    if (!circular_truth(c, v.v) || mpfr_zero_p(v.v)) return Real{};
    return nearest_away(v.v);
}

Real circular_run(const CircularCase& c) {
    Real a = c.a, b = c.b;
    g_angle = c.op == CircularOp::kConvert ? 0 : c.unit;
    switch (c.op) {
    case CircularOp::kSin: real_sin(&a); break;
    case CircularOp::kCos: real_cos(&a); break;
    case CircularOp::kTan: real_tan(&a); break;
    case CircularOp::kArcsin: real_arcsin(&a); break;
    case CircularOp::kArccos: real_arccos(&a); break;
    case CircularOp::kArctan: real_arctan(&a); break;
    case CircularOp::kPolarR: real_to_polar(&a, &b); break;
    // The second result is left in b, so it is moved to a, which is what gets returned.
    case CircularOp::kPolarTheta: real_to_polar(&a, &b); a = b; break;
    case CircularOp::kRectX: real_to_rect(&a, &b); break;
    case CircularOp::kRectY: real_to_rect(&a, &b); a = b; break;
    case CircularOp::kConvert: real_convert_angle(&a, c.unit, c.to); break;
    }
    g_angle = 0;
    return a;
}
