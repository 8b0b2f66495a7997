// Fixture for the functions of functions/powers.h: the whole constant table once per suite,
// g_error cleared before every test, and the worst error over a set of samples.
#pragma once

#include <functional>
#include <ostream>
#include <random>

#include <gtest/gtest.h>

#include "check/constants.h"
#include "functions/powers.h"
#include "support/bytes.h"
#include "support/ulps.h"

class Powers : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        init_constants();
    }
    void SetUp() override {
        g_error = 0;
    }
};

inline Real integer(uint32_t k) {
    Real x;
    real_from_uint32(k, &x);
    return x;
}

inline Real largest() {
    Real x;
    real_set_max(&x);
    return x;
}

// d rounded to the nearest Real (d nonzero and finite).
inline Real from_double(double d) {
    mpfr_t v;
    mpfr_init2(v, 64);
    mpfr_set_d(v, d, MPFR_RNDN);
    Real r{};
    nearest_real(v, &r);
    mpfr_clear(v);
    return r;
}

// Distances and references on support/ulps.h, seeded samples uniform within one binade.
inline uint64_t ulps_between(const Real& a, const Real& b) {
    return static_cast<uint64_t>(ulps(a, b));
}

using MpfrUnary = MpfrOp;
using MpfrBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

inline bool mpfr_reference(MpfrUnary f, const Real& x, Real* out) {
    return reference(f, x, out);
}

// f(a, b) at 320 bits, rounded to the nearest Real; false outside the range.
inline bool mpfr_reference(MpfrBinary f, const Real& a, const Real& b, Real* out) {
    mpfr_t va, vb, r;
    mpfr_inits2(320, va, vb, r, nullptr);
    to_mpfr(a, va);
    to_mpfr(b, vb);
    f(r, va, vb, MPFR_RNDN);
    bool ok = mpfr_regular_p(r) && nearest_real(r, out);
    mpfr_clears(va, vb, r, nullptr);
    return ok;
}

// A Real uniform in [2^e, 2^(e+1)), negated when negative is set.
inline Real in_binade(std::mt19937_64& rng, int e, bool negative = false) {
    return make_real(rng(), static_cast<uint16_t>(0x8000 + e), negative);
}

// The sample with the largest error in ulps.
struct Worst {
    uint64_t ulps = 0;
    Real x{}, y{};
    size_t samples = 0;

    void note(uint64_t u, const Real& a, const Real& b = Real{}) {
        samples++;
        if (u >= ulps && (u > ulps || samples == 1)) ulps = u, x = a, y = b;
    }
};

inline void PrintTo(const Worst& w, std::ostream* os) {
    *os << w.ulps << " ulps at " << hex(w.x) << " / " << hex(w.y) << " over " << w.samples
        << " samples";
}

// A one-argument function of the library as a value-to-value call.
inline Real apply(void (*f)(Real*), Real x) {
    f(&x);
    return x;
}

inline Real apply(void (*f)(const Real*, const Real*, Real*), const Real& a, const Real& b) {
    Real r;
    f(&a, &b, &r);
    return r;
}
