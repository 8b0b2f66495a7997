// Set-up, failure reports and MPFR conversions shared by the fuzz targets.
#include "harness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "check/constants.h"

void fuzz_init() {
    static bool done = false;
    if (done) return;
    // Set before the tables are built, so a later call returns at once; g_error is zeroed first so
    // that a nonzero value afterwards can only come from init_constants.
    done = true;
    g_error = 0;
    init_constants();
    if (g_error != 0) {
        std::fprintf(stderr, "init_constants set g_error to %u\n", g_error);
        std::abort();
    }
}

void fuzz_fail(const char* what, const uint8_t* data, size_t size) {
    std::fprintf(stderr, "\nFUZZ FAILURE: %s\ninput (%zu bytes):", what, size);
    for (size_t i = 0; i < size && i < 256; i++) std::fprintf(stderr, " %02X", data[i]);
    std::fprintf(stderr, size > 256 ? " ...\n" : "\n");
    std::abort();
}

Real fuzz_real(const uint8_t* bytes) {
    Real x;
    std::memcpy(x.b, bytes, sizeof x.b);
    return x;
}

bool is_clean_zero(const Real& x) {
    return x == Real{};
}

bool is_largest(const Real& x) {
    Real m = x;
    real_abs(&m);
    return m == R("FF FF FF FF FF FF FF FF FF 7F");
}

// v must be nonzero and must not share storage with err, which is overwritten before v is used as
// the divisor.
void relative_error(mpfr_t err, const Real& x, const mpfr_t v) {
    Big got;
    to_mpfr(x, got);
    mpfr_sub(err, got, v, MPFR_RNDA);
    mpfr_div(err, err, v, MPFR_RNDA);
    mpfr_abs(err, err, MPFR_RNDN);
}

void widen(mpfr_t y, const mpfr_t x, double factor) {
    Big t;
    // The product goes to a temporary, so y may be x itself; forming 1 + factor as a double would
    // lose a factor such as 2^-60.
    mpfr_mul_d(t, x, factor, MPFR_RNDN);
    mpfr_add(y, x, t, MPFR_RNDN);
}

void set_largest(mpfr_t y) {
    mpfr_set_uj_2exp(y, UINTMAX_MAX, 32768 - 64, MPFR_RNDN);
}

void set_smallest(mpfr_t y) {
    mpfr_set_ui_2exp(y, 1, -32767, MPFR_RNDN);
}

double pow10_table_error(unsigned limit) {
    double worst = 0;
    Big exact, err;
    for (int side = -1; side <= 1; side += 2) {
        double sum = 0;
        for (unsigned j = 0; j < 14 && (1u << j) <= limit; j++) {
            mpfr_set_ui(exact, 10, MPFR_RNDN);
            mpfr_pow_si(exact, exact, side * (1L << j), MPFR_RNDN);
            // Entry 14 is the centre: j = 0 reads entry 15 for 10 and entry 13 for 1/10. A limit
            // of 5 sums j = 0, 1, 2; a limit of 0 sums nothing.
            relative_error(err, c_pow10[14 + side * static_cast<int>(j + 1)], exact);
            sum += mpfr_get_d(err, MPFR_RNDU);
        }
        if (sum > worst) worst = sum;
    }
    return worst;
}

double parse_error_bound(size_t integers, size_t fractions, size_t leading, unsigned exponent) {
    // Two integer digits and one fraction digit, no leading zeros, give 4 + 3 + 20 + 40 = 67
    // roundings; with exponent 0 the bound is 69 * 2^-61.
    size_t roundings = 2 * integers + 3 * fractions + 10 * (leading + 2) + 40;
    return double(roundings) * 0x1p-61 + pow10_table_error(exponent) + 16 * 0x1p-64;
}
