// The circular and hyperbolic functions' part of the functions fuzz target.
#pragma once

#include "harness.h"

struct FuzzCase {
    Real x;        // bytes 0..9
    uint8_t error; // byte 10, modulo 3: g_error before each call
    uint8_t angle; // byte 11: g_angle, and the units of the conversion
    Real y;        // bytes 12..21: the second coordinate
    const uint8_t* data;
    size_t size;

    [[noreturn]] void fail(const char* what, const Real& got) const;
    uint8_t after_range_error() const {
        return error == 2 ? 2 : 1;
    }
};

// The correctly rounded v, or zero below the range (a true zero of the degree units comes out
// of MPFR near 2^-512).
Real rounded(const mpfr_t v);

// True when v rounds beyond the largest magnitude (taken as above largest * (1 + 2^-64)).
bool beyond_range(const mpfr_t v);

// True when v lies above the largest magnitude, where a result rounded within its bound may
// be the largest magnitude with the range error (v half an ulp or more above it must be).
bool above_largest(const mpfr_t v);

struct Check {
    const FuzzCase& in;

    void expect(bool ok, const char* what, const Real& got) const {
        if (!ok) in.fail(what, got);
    }
    // got within bound ulps of v, or the largest magnitude with the range error beyond it;
    // between the largest and that limit, within bound ulps of the largest.
    void near(const Real& got, const mpfr_t v, uint64_t bound, const char* what) const;
};

void check_circular(const FuzzCase& in);

// sinh, cosh, tanh, arsinh, arcosh and artanh (hyperbolic_checks.cpp).
void check_hyperbolic(const FuzzCase& in);
