// Fuzz target for real_parse. The input bytes, cut at the first NUL and NUL-terminated, are
// parsed; an independent scan of the same grammar gives the decimal mantissa and exponent,
// whose exact value (MPFR) the result must match within parse_error_bound. Zero, saturation and the
// range error must follow the exact value; exponents of 16384 or more may instead give the largest
// magnitude (positive exponent) or zero (negative exponent).
#include <cstdio>
#include <cstring>
#include <string>

#include "harness.h"
#include "text/decimal.h"

namespace {

// Fraction digits from 10^-9864 on have a weight below 2^-32767 that underflows to zero.
constexpr size_t kLastWeightedDigit = 9863;

struct Scan {
    bool negative = false;
    std::string digits; // integer digits, then the weighted fraction digits
    long point = 0;     // number of fraction digits in `digits`
    size_t leading = 0; // fraction zeros before the first nonzero digit of a zero integer part
    size_t integers = 0;
    size_t fractions = 0;
    bool truncated = false; // fraction digits past the weighted ones were dropped
    bool exponent_negative = false;
    unsigned exponent = 0;
};

bool is_digit(char ch) {
    return ch >= '0' && ch <= '9';
}

Scan scan(const char* p) {
    Scan s;
    while (*p == ' ' || *p == '+') p++;
    if (*p == '-') {
        s.negative = true;
        p++;
    }
    for (; is_digit(*p); p++) s.digits += *p;
    s.integers = s.digits.size();
    if (*p == '.') {
        bool seen_nonzero = s.digits.find_first_not_of('0') != std::string::npos;
        for (p++; is_digit(*p); p++) {
            if (++s.fractions > kLastWeightedDigit) {
                s.truncated = true;
                continue;
            }
            s.digits += *p;
            s.point++;
            if (*p != '0') seen_nonzero = true;
            if (!seen_nonzero) s.leading++;
        }
    }
    while (*p == 'e' || *p == 'E' || *p == '+') p++;
    if (*p == '-') {
        s.exponent_negative = true;
        p++;
    }
    for (; is_digit(*p); p++) s.exponent = (s.exponent * 10 + unsigned(*p - '0')) & 0xFFFF;
    return s;
}

struct Check {
    const uint8_t* data;
    size_t size;
    const Real& got;

    void require(bool ok, const char* what) const {
        if (ok) return;
        std::fprintf(stderr, "result:");
        for (uint8_t byte : got.b) std::fprintf(stderr, " %02X", byte);
        std::fprintf(stderr, "  g_error %u\n", g_error);
        fuzz_fail(what, data, size);
    }
};

// -1 below lo * (1 - bound), +1 above hi * (1 + bound), 0 in between; `edge` is set when value
// lies within the bound of lo or hi, where either rounding is possible.
int classify(const mpfr_t value, const mpfr_t lo, const mpfr_t hi, double bound, bool& edge) {
    Big t;
    widen(t, hi, bound);
    if (mpfr_cmp(value, t) > 0) return 1;
    widen(t, lo, -bound);
    if (mpfr_cmp(value, t) < 0) return -1;
    widen(t, hi, -bound);
    edge = mpfr_cmp(value, t) > 0;
    widen(t, lo, bound);
    edge = edge || mpfr_cmp(value, t) < 0;
    return 0;
}

void check_value(const Scan& s, const Check& check) {
    const Real& got = check.got;
    Big mantissa, value, largest, smallest, t, err;
    set_largest(largest);
    set_smallest(smallest);
    mpfr_set_str(mantissa, s.digits.c_str(), 10, MPFR_RNDN);
    mpfr_set_ui(t, 10, MPFR_RNDN);
    mpfr_pow_si(t, t, -s.point, MPFR_RNDN);
    mpfr_mul(mantissa, mantissa, t, MPFR_RNDN);

    size_t weighted = s.fractions < kLastWeightedDigit ? s.fractions : kLastWeightedDigit;
    double mantissa_bound = parse_error_bound(s.integers, weighted, s.leading, 0);

    /* A mantissa past the largest magnitude saturates before the exponent is applied. */
    bool edge = false;
    bool saturated = classify(mantissa, smallest, largest, mantissa_bound, edge) > 0;
    if (edge) return;
    if (saturated) mpfr_set(mantissa, largest, MPFR_RNDN);

    mpfr_set_ui(t, 10, MPFR_RNDN);
    long e = s.exponent_negative ? -long(s.exponent) : long(s.exponent);
    mpfr_pow_si(t, t, e, MPFR_RNDN);
    mpfr_mul(value, mantissa, t, MPFR_RNDN);

    if (s.exponent >= 0x4000) {
        if (!s.exponent_negative && is_largest(got) && g_error == 1) return;
        if (s.exponent_negative && is_clean_zero(got)) return;
    }

    /* Digits near the last weighted one are known only to about one unit of 10^-9864. */
    bool near_last = s.truncated || s.fractions + 2 >= kLastWeightedDigit;
    double bound = parse_error_bound(s.integers, weighted, s.leading, s.exponent & 0x3FFF) +
                   (near_last ? 1e-3 : 0);

    switch (classify(value, smallest, largest, bound, edge)) {
    case 1:
        check.require(is_largest(got) && g_error == 1, "overflow does not saturate");
        return;
    case -1:
        check.require(is_clean_zero(got), "underflow does not give zero");
        check.require(g_error == (saturated ? 1 : 0), "underflow: wrong g_error");
        return;
    default:
        if (edge) return;
        check.require(g_error == (saturated ? 1 : 0), "in range: wrong g_error");
        check.require(real_exponent(&got) != 0, "in range: result is zero");
        if (s.negative) mpfr_neg(value, value, MPFR_RNDN);
        relative_error(err, got, value);
        check.require(mpfr_cmp_d(err, bound) <= 0, "value outside the error bound");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_init();
    std::string text(reinterpret_cast<const char*>(data), size);
    text.resize(std::strlen(text.c_str()));
    const Scan s = scan(text.c_str());

    Real got;
    g_error = 0;
    const char* end = real_parse(text.c_str(), &got);
    const Check check{data, size, got};
    check.require(g_error <= 1, "g_error is neither 0 nor 1");

    // The end pointer: inside the text, the text itself without a mantissa digit, and the
    // consumed part alone reads to the same bytes and is consumed whole.
    check.require(end >= text.c_str() && end <= text.c_str() + text.size(), "end outside the text");
    check.require(s.integers + s.fractions > 0 || end == text.c_str(), "no digit, yet consumed");
    const uint8_t error = g_error;
    const std::string consumed(text.c_str(), end);
    Real again;
    const char* again_end = real_parse(consumed.c_str(), &again);
    check.require(again == got && g_error == error, "the consumed part alone reads differently");
    check.require(again_end == consumed.c_str() + consumed.size(), "consumed part not consumed");
    check.require(real_exponent(&got) != 0 || is_clean_zero(got), "zero with stray bits");

    if (s.digits.find_first_not_of('0') == std::string::npos) {
        check.require(is_clean_zero(got) && g_error == 0, "zero mantissa does not give zero");
        return 0;
    }
    check.require(real_exponent(&got) == 0 || real_sign(&got) == (s.negative ? 1 : 0),
                  "wrong sign");
    check_value(s, check);
    return 0;
}
