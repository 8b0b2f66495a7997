/*
 * Pairs the library's exponential and hyperbolic functions with their MPFR counterparts, works out
 * the correctly rounded result for an argument, and writes and reads the text lines that hold such
 * cases. mpfr_verdict supplies the result and distance that hard_case_line prints; read_hard_case
 * takes a line apart again.
 */
#include "support/hard_cases_exp.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "functions/elementary.h"
#include "functions/powers.h"
#include "functions/trigonometry.h"

const std::vector<ExpFamilyFunction>& exp_family() {
    // Built on the first call and kept for the rest of the run, so the pointers
    // exp_family_function returns into it stay valid.
    static const std::vector<ExpFamilyFunction> all = {
        {"sinh", real_sinh, mpfr_sinh},       {"cosh", real_cosh, mpfr_cosh},
        {"tanh", real_tanh, mpfr_tanh},       {"arsinh", real_arsinh, mpfr_asinh},
        {"arcosh", real_arcosh, mpfr_acosh},  {"artanh", real_artanh, mpfr_atanh},
        {"ln1p", real_ln1p, mpfr_log1p},      {"expm1", real_expm1, mpfr_expm1},
        {"ln_nearest", real_ln_nearest, mpfr_log}, {"exp_nearest", real_exp_nearest, mpfr_exp},
    };
    return all;
}

const ExpFamilyFunction* exp_family_function(const std::string& name) {
    for (const ExpFamilyFunction& f : exp_family())
        if (name == f.name) return &f;
    return nullptr;
}

bool mpfr_verdict(MpfrUnary f, const Real& x, Verdict* out) {
    mpfr_t v, a, d;
    mpfr_inits2(400, v, d, static_cast<mpfr_ptr>(nullptr));
    mpfr_init2(a, 64);
    to_mpfr(x, v);
    f(v, v, MPFR_RNDN);
    bool ok = mpfr_number_p(v) && !mpfr_zero_p(v);
    if (ok) {
        mpfr_set(a, v, MPFR_RNDZ);
        mpfr_sub(d, v, a, MPFR_RNDN); /* exact: a is v's top 64 bits */
        mpfr_abs(d, d, MPFR_RNDN);
        mpfr_mul_2si(d, d, 64 - mpfr_get_exp(a), MPFR_RNDN); /* in ulps, 0 <= d < 1 */
        mpfr_sub_d(d, d, 0.5, MPFR_RNDN);
        // A nonnegative d means at least half an ulp was cut off, so v itself is rounded again,
        // away from zero; exact halves go that way too.
        if (mpfr_sgn(d) >= 0) mpfr_set(a, v, MPFR_RNDA);
        out->distance = std::fabs(mpfr_get_d(d, MPFR_RNDN));
        long e = mpfr_get_exp(a);
        // MPFR's significand lies in [0.5, 1), so e is one above the Real's unbiased exponent:
        // 32768 maps to the biased 65535 and -32766 to 1. The test follows the rounding because
        // that can raise e.
        ok = e <= 32768 && e >= -32766; /* 2^-32767 is the smallest positive Real */
        if (ok) out->nearest = from_mpfr(a);
    }
    mpfr_clears(v, a, d, static_cast<mpfr_ptr>(nullptr));
    return ok;
}

namespace {

std::string hex20(const Real& x) {
    char s[21];
    for (int i = 0; i < 10; i++) std::snprintf(s + 2 * i, 3, "%02x", x.b[i]);
    return s;
}

bool parse20(const std::string& s, Real* x) {
    if (s.size() != 20) return false;
    for (int i = 0; i < 10; i++) {
        unsigned v;
        if (std::sscanf(s.c_str() + 2 * i, "%2x", &v) != 1) return false;
        x->b[i] = static_cast<uint8_t>(v);
    }
    return true;
}

} // namespace

std::string hard_case_line(const char* name, const Real& x, const Verdict& v) {
    char d[32];
    // A distance of 0.25 is written as -2.0; 0 has no finite log2 and becomes -999.0.
    std::snprintf(d, sizeof d, "%.1f", v.distance > 0 ? std::log2(v.distance) : -999.0);
    return std::string(name) + " " + hex20(x) + " " + hex20(v.nearest) + " " + d;
}

bool read_hard_case(const std::string& line, HardCase* c) {
    if (line.empty() || line[0] == '#') return false;
    std::istringstream in(line);
    std::string x, want;
    if (!(in >> c->name >> x >> want >> c->log2_distance)) return false;
    return parse20(x, &c->x) && parse20(want, &c->want);
}
