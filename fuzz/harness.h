// Shared pieces of the fuzz targets: one-time set-up of the library's constants, failure
// reports that libFuzzer records as crashes, and MPFR helpers for the oracles.
#pragma once

// <cstdint> first: MPFR declares its intmax_t functions only when it is already included.
#include <cstddef>
#include <cstdint>
#include <mpfr.h>

#include "number/real.h"
#include "support/bytes.h"
#include "support/mpfr_real.h"

// An MPFR number of 512 bits that frees itself.
struct Big {
    mpfr_t v;
    Big() {
        mpfr_init2(v, 512);
    }
    ~Big() {
        mpfr_clear(v);
    }
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
    operator mpfr_ptr() {
        return v;
    }
    operator mpfr_srcptr() const {
        return v;
    }
};

// y = x * (1 + factor), exact also for factors far below the double epsilon.
void widen(mpfr_t y, const mpfr_t x, double factor);

// The largest magnitude, (2 - 2^-63) * 2^32767, and the smallest positive value, 2^-32767.
void set_largest(mpfr_t y);
void set_smallest(mpfr_t y);

// Builds the whole constant table on the first call; later calls do nothing.
void fuzz_init();

// Prints what failed with the input bytes in hexadecimal and aborts; libFuzzer saves the
// input as a crash.
[[noreturn]] void fuzz_fail(const char* what, const uint8_t* data, size_t size);

// Ten zero bytes, the only zero a computation may produce.
bool is_clean_zero(const Real& x);

// The largest magnitude, FF FF FF FF FF FF FF FF FF 7F, with either sign.
bool is_largest(const Real& x);

// Loads ten bytes from the input into a Real.
Real fuzz_real(const uint8_t* bytes);

// The relative error |x - v| / |v| of x against the exact value v, rounded up.
void relative_error(mpfr_t err, const Real& x, const mpfr_t v);

// Relative error bound of real_parse for a mantissa of `integers` integer digits and
// `fractions` weighted fraction digits, of which the first `leading` are zeros before the first
// significant digit of a zero integer part, and a decimal exponent of magnitude `exponent`:
// two roundings per integer digit, three per fraction digit, the drift of the running tenth
// (ten times the leading zeros, with margin), and one rounding per table factor plus the
// tables' own error.
double parse_error_bound(size_t integers, size_t fractions, size_t leading, unsigned exponent);

// Sum of the relative errors of the power-of-ten entries 10^(+-2^j) with 2^j <= limit against the
// exact powers, the larger of the two sides: a bound on what the tables add when a decimal
// exponent up to limit is applied bit by bit.
double pow10_table_error(unsigned limit);
