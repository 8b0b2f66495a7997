// The circular functions' part of the functions fuzz target.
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

void check_circular(const FuzzCase& in);
