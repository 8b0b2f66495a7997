/*
 * Computes reference values in MPFR at 320 bits and reads and writes the table lines that hold
 * them. power_value checks the domain and leaves a wide value in the caller's v; rounded_away then
 * turns it into a Real, and log2_distance_to_midpoint tells how close that rounding was to a tie.
 * Roots take their own path, which stays exact for perfect powers where a logarithm would not. The
 * table reader and writer share one name list and one byte order, so a written line reads back to
 * the same bytes.
 */
#include "support/power_reference.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

constexpr mpfr_prec_t kBits = 320;

// Indexed by the value of PowerFunction and searched in reverse by read_hard_cases, so the order
// must follow the enum.
const char* const kNames[] = {"log10", "exp10", "pow", "root", "square_root"};

// x = a 2^s with a odd, when a fits 32 bits.
bool odd_times_power_of_two(const Real& x, unsigned long* a, long* s) {
    // 64 bits hold a Real's significand, so doubling and halving here are exact. x must be
    // nonzero, since zero halves to an integer forever. For 0.75, two doublings give 3 and shift
    // -2; for 6, one halving gives 3 and shift 1.
    mpfr_t v;
    mpfr_init2(v, 64);
    to_mpfr(x, v);
    mpfr_abs(v, v, MPFR_RNDN);
    long shift = 0;
    while (!mpfr_integer_p(v)) mpfr_mul_2ui(v, v, 1, MPFR_RNDN), shift--;
    mpfr_t half;
    mpfr_init2(half, 64);
    for (;;) {
        mpfr_div_2ui(half, v, 1, MPFR_RNDN);
        if (!mpfr_integer_p(half)) break;
        mpfr_set(v, half, MPFR_RNDN);
        shift++;
    }
    bool fits = mpfr_cmp_ui(v, 0xFFFFFFFFul) <= 0;
    if (fits) *a = mpfr_get_ui(v, MPFR_RNDN), *s = shift;
    mpfr_clears(v, half, nullptr);
    return fits;
}

bool odd_integer(const Real& x) {
    mpfr_t v;
    mpfr_init2(v, 64);
    to_mpfr(x, v);
    // The bound of 1 excludes zero, which is an integer too.
    bool odd = mpfr_integer_p(v) && mpfr_cmpabs_ui(v, 1) >= 0;
    if (odd) {
        mpfr_div_2ui(v, v, 1, MPFR_RNDN);
        odd = !mpfr_integer_p(v);
    }
    mpfr_clear(v);
    return odd;
}

// |y|^(1/x), exact when x = a 2^s with a small: the a-th root (exact on perfect powers),
// then squared -s times or rooted s times.
void root_magnitude(const mpfr_t y, const Real& x, mpfr_t v) {
    unsigned long a;
    long s;
    mpfr_t ay;
    mpfr_init2(ay, kBits);
    mpfr_abs(ay, y, MPFR_RNDN);
    // a and s are set only when the call returns true, so it must come first. With x = 0.75 the
    // cube root is squared twice, giving |y|^(4/3).
    if (odd_times_power_of_two(x, &a, &s) && a <= 1000 && s >= -64 && s <= 64) {
        mpfr_rootn_ui(v, ay, a, MPFR_RNDN);
        for (long i = 0; i < -s; i++) mpfr_sqr(v, v, MPFR_RNDN);
        for (long i = 0; i < s; i++) mpfr_sqrt(v, v, MPFR_RNDN);
        if (real_sign(&x)) mpfr_ui_div(v, 1, v, MPFR_RNDN);
    } else {
        mpfr_t r;
        mpfr_init2(r, kBits);
        to_mpfr(x, r);
        // Any other order goes through exp(ln|y| / x), whose three roundings can miss an exact
        // tie.
        mpfr_log(v, ay, MPFR_RNDN);
        mpfr_div(v, v, r, MPFR_RNDN);
        mpfr_exp(v, v, MPFR_RNDN);
        mpfr_clear(r);
    }
    mpfr_clear(ay);
}

Real parse_real(const std::string& h, const std::string& line) {
    if (h.size() != 20) {
        std::fprintf(stderr, "bad Real %s in: %s\n", h.c_str(), line.c_str());
        std::abort();
    }
    Real x{};
    for (int i = 0; i < 10; i++)
        x.b[i] = static_cast<uint8_t>(std::stoul(h.substr(2 * i, 2), nullptr, 16));
    return x;
}

std::string hex20(const Real& x) {
    // Each snprintf ends with a null that the next pair overwrites; the last lands in s[20].
    char s[21];
    for (int i = 0; i < 10; i++) std::snprintf(s + 2 * i, 3, "%02x", x.b[i]);
    return s;
}

} // namespace

const char* power_function_name(PowerFunction f) {
    return kNames[static_cast<int>(f)];
}

int power_arity(PowerFunction f) {
    return f == PowerFunction::pow || f == PowerFunction::root ? 2 : 1;
}

bool power_value(PowerFunction f, const Real& a, const Real& b, mpfr_t v) {
    mpfr_t x, y;
    mpfr_inits2(kBits, x, y, nullptr);
    to_mpfr(a, y);
    to_mpfr(b, x);
    bool ok = true;
    switch (f) {
    case PowerFunction::log10:
        ok = mpfr_sgn(y) > 0;
        if (ok) mpfr_log10(v, y, MPFR_RNDN);
        break;
    case PowerFunction::exp10:
        mpfr_exp10(v, y, MPFR_RNDN);
        break;
    case PowerFunction::square_root:
        ok = mpfr_sgn(y) > 0;
        if (ok) mpfr_sqrt(v, y, MPFR_RNDN);
        break;
    case PowerFunction::pow:
        mpfr_pow(v, y, x, MPFR_RNDN);
        break;
    case PowerFunction::root:
        // odd_integer runs only for negative y; root_magnitude then works on |y| and the sign is
        // put back.
        ok = !mpfr_zero_p(x) && !mpfr_zero_p(y) && (mpfr_sgn(y) > 0 || odd_integer(b));
        if (ok) {
            root_magnitude(y, b, v);
            if (mpfr_sgn(y) < 0) mpfr_neg(v, v, MPFR_RNDN);
        }
        break;
    }
    mpfr_clears(x, y, nullptr);
    // Also turns away the NaN of a negative base with a fractional exponent, and infinities.
    return ok && mpfr_number_p(v);
}

bool rounded_away(const mpfr_t v, Real* out) {
    if (mpfr_zero_p(v) || !mpfr_number_p(v)) return false;
    mpfr_t r;
    mpfr_init2(r, 64);
    // MPFR_RNDN would send a tie to the even neighbour.
    mpfr_round_nearest_away(mpfr_set, r, v);
    // MPFR keeps significands in [1/2, 1), so its exponent is one higher. It is read after
    // rounding, so a value that rounds up to 2^32768 is rejected.
    long e = mpfr_get_exp(r) - 1; // |r| = 1.f 2^e
    bool ok = e >= 1 - 0x8000 && e <= 0x7FFF;
    if (ok) *out = from_mpfr(r);
    mpfr_clear(r);
    return ok;
}

double log2_distance_to_midpoint(const mpfr_t v) {
    mpfr_t s, f;
    mpfr_inits2(kBits, s, f, nullptr);
    mpfr_abs(s, v, MPFR_RNDN);
    // v must be nonzero and finite to have an exponent. A midpoint now has fraction 0.5; a
    // representable value has 0 and yields log2(0.5) = -1, the largest result.
    mpfr_mul_2si(s, s, 64 - mpfr_get_exp(s), MPFR_RNDN); // in [2^63, 2^64): units of the last place
    mpfr_frac(f, s, MPFR_RNDN);
    mpfr_sub_d(f, f, 0.5, MPFR_RNDN);
    mpfr_abs(f, f, MPFR_RNDN);
    double l = -1000.0;
    if (!mpfr_zero_p(f)) {
        long e;
        double d = mpfr_get_d_2exp(&e, f, MPFR_RNDN);
        l = static_cast<double>(e) + std::log2(d);
    }
    mpfr_clears(s, f, nullptr);
    return l;
}

std::string hard_case_line(PowerFunction f, const Real& a, const Real& b, const Real& r) {
    std::string s = power_function_name(f);
    s += " " + hex20(a);
    if (power_arity(f) == 2) s += " " + hex20(b);
    return s + " " + hex20(r);
}

std::vector<HardCase> read_hard_cases(const char* path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::abort();
    }
    std::vector<HardCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, w1, w2, w3;
        words >> name >> w1 >> w2 >> w3;
        HardCase c;
        c.line = line;
        int k = 0;
        while (k < 5 && name != kNames[k]) k++;
        // k reaches 5 only when no name matched.
        if (k == 5) {
            std::fprintf(stderr, "unknown function in: %s\n", line.c_str());
            std::abort();
        }
        c.f = static_cast<PowerFunction>(k);
        c.a = parse_real(w1, line);
        // A missing word stays empty and fails parse_real's length check.
        if (power_arity(c.f) == 2) {
            c.b = parse_real(w2, line);
            c.expected = parse_real(w3, line);
        } else {
            c.expected = parse_real(w2, line);
        }
        cases.push_back(c);
    }
    return cases;
}
