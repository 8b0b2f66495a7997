// The true values of the circular family for its rounding tests and its hard-case generator:
// MPFR at a chosen precision, degrees and grads reduced by the exact remainder of a turn, the
// conversions between degrees and grads exact; the Real nearest a value with halfway cases
// away from zero, and how far a value lies from the nearest midpoint between two Reals.
#pragma once

#include <cstdint> // before mpfr.h, for its intmax_t functions
#include <string>

#include <mpfr.h>

#include "number/real.h"

// An MPFR number of a given precision that clears itself.
struct MpfrValue {
    mpfr_t v;
    explicit MpfrValue(mpfr_prec_t p) { mpfr_init2(v, p); }
    ~MpfrValue() { mpfr_clear(v); }
    MpfrValue(const MpfrValue&) = delete;
    MpfrValue& operator=(const MpfrValue&) = delete;
};

enum class CircularOp {
    kSin,
    kCos,
    kTan,
    kArcsin,
    kArccos,
    kArctan,
    kPolarR,     // to_polar's r of (a, b)
    kPolarTheta, // to_polar's theta of (a, b)
    kRectX,      // to_rect's x of (r a, theta b)
    kRectY,      // to_rect's y
    kConvert,    // convert_angle of a from unit to to
};

// One argument: the operation, the angle unit (g_angle; from for kConvert), to (kConvert
// only) and the operands (b for the two-operand ones).
struct CircularCase {
    CircularOp op;
    uint8_t unit;
    uint8_t to;
    Real a, b;
};

// The name of op in the hard-case tables ("sin", "to_polar_r", "convert_angle", ...);
// false from circular_op_named for an unknown one.
const char* circular_op_name(CircularOp op);
bool circular_op_named(const std::string& name, CircularOp* op);
bool circular_op_binary(CircularOp op);

// v = the case's true value rounded to v's precision (at least 128 bits; a true zero of the
// degree units gives zero). False for a pole of tan.
bool circular_truth(const CircularCase& c, mpfr_t v);

// v (nonzero, within the Real range) rounded to 64 bits, halfway away from zero.
Real nearest_away(const mpfr_t v);

// |distance of v to the nearest midpoint between two Reals| in units of the Real grid at v,
// as log2 (v nonzero; -1 for a v on a Real, -1000 for a v exactly on a midpoint).
double log2_midpoint_distance(const mpfr_t v);

// The case's correctly rounded result at 320 bits: what the function must give.
Real circular_rounded(const CircularCase& c);

// The function itself on the case (g_angle set for it and put back to 0).
Real circular_run(const CircularCase& c);
