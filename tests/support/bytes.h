// Test helpers: Reals written as the byte strings used throughout the tests
// ("00 00 00 00 00 00 00 00 00 40" is 1.0, byte 0 first), compared and printed as such.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "number/real.h"

// Parses ten hexadecimal bytes separated by spaces; aborts the test program on bad input.
Real R(const char* bytes);

// The bytes of x as "00 00 ... 40".
std::string hex(const Real& x);

bool operator==(const Real& a, const Real& b);
inline bool operator!=(const Real& a, const Real& b) { return !(a == b); }

// GoogleTest prints Reals as their bytes.
void PrintTo(const Real& x, std::ostream* os);

// Convenience constructors for values that are exact in the format.
Real from_u32(uint32_t v);
Real from_i16(int16_t v);

// Runs init_working_constants with g_error cleared before and after, for fixtures.
void load_working_constants();

// c_pow10[k] and c_round[k], wherever the build keeps them (number/decimal_tables.h: in RAM,
// or with REAL10_CONSTANT_ARRAYS_IN_ROM read from program memory).
Real pow10_entry(int k);
Real round_entry(int k);
