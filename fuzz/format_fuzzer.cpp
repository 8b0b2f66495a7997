// Fuzz target for real_format. Input: the value (10 bytes), then g_fix, g_ee and g_eng (one
// byte each); shorter inputs are padded with zeros. The display must be 21 characters of
// " -+.0123456789" and a NUL, laid out as fill, sign, mantissa and exponent field, with "-"
// exactly when the sign bit is set. The number it shows must lie within half a unit of its
// last digit of the exact value (a whole unit when only zeros are shown, since then nothing
// is rounded), plus the relative error of the scaling: the power-of-ten factors and a few
// roundings for the rounding addition, the carry and the digit extraction. Floating display
// drops trailing zeros, so there the last digit's place follows from the layout: 19 digit
// positions less the exponent field. Finally real_parse must read the text back within its
// own error bound of the number shown.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "harness.h"
#include "text/decimal.h"

namespace {

struct Display {
    bool negative = false;
    std::string integers, fractions; // digits before and after the point
    bool point = false;
    long exponent = 0;
    size_t exp_len = 0; // exponent field with its sign
};

struct Input {
    Real x;
    const uint8_t* data;
    size_t size;

    void require(bool ok, const char* what) const {
        if (ok) return;
        std::fprintf(stderr, "g_fix %u g_ee %u g_eng %u display \"%s\"\n", g_fix, g_ee, g_eng,
                     g_display);
        fuzz_fail(what, data, size);
    }
};

bool is_digit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Reads the display into its parts; false when the text is not of the form
// spaces, optional "-", digits with at most one point, optional exponent field.
bool read_display(const char* text, Display& out) {
    const char* p = text;
    while (*p == ' ') p++;
    if (*p == '-') {
        out.negative = true;
        p++;
    }
    for (; is_digit(*p) || *p == '.'; p++) {
        if (*p == '.') {
            if (out.point) return false;
            out.point = true;
        } else {
            (out.point ? out.fractions : out.integers) += *p;
        }
    }
    if (out.integers.empty() && out.fractions.empty()) return false;
    if (*p == '+' || *p == '-') {
        const char* field = p;
        bool minus = *p++ == '-';
        const char* digits = p;
        for (; is_digit(*p); p++) out.exponent = out.exponent * 10 + (*p - '0');
        size_t n = size_t(p - digits);
        if (n == 0 || n > 5 || (n > 1 && *digits == '0')) return false;
        if (minus) out.exponent = -out.exponent;
        out.exp_len = size_t(p - field);
    }
    return *p == '\0';
}

// The place (power of ten) of the first digit position: a lone integer "0" before the point is
// the filler put there by the alignment, not a digit position.
long first_place(const Display& s) {
    bool filler = s.integers == "0" && s.point;
    return (filler ? -1 : long(s.integers.size()) - 1) + s.exponent;
}

void check_value(const Input& in, const Display& shown_text, bool floating) {
    Big x, shown, t, err, unit;
    to_mpfr(in.x, x);
    std::string digits = shown_text.integers + shown_text.fractions;
    mpfr_set_str(shown, digits.c_str(), 10, MPFR_RNDN);
    mpfr_set_ui(t, 10, MPFR_RNDN);
    mpfr_pow_si(t, t, shown_text.exponent - long(shown_text.fractions.size()), MPFR_RNDN);
    mpfr_mul(shown, shown, t, MPFR_RNDN);
    if (shown_text.negative) mpfr_neg(shown, shown, MPFR_RNDN);

    long last = floating ? first_place(shown_text) - (19 - long(shown_text.exp_len)) + 1
                         : shown_text.exponent - long(shown_text.fractions.size());
    bool rounded = digits.find_first_not_of('0') != std::string::npos;
    mpfr_set_ui(unit, 10, MPFR_RNDN);
    mpfr_pow_si(unit, unit, last, MPFR_RNDN);
    if (rounded) mpfr_div_2ui(unit, unit, 1, MPFR_RNDN);

    long decimal_exponent = 0;
    if (!mpfr_zero_p(x)) {
        mpfr_abs(t, x, MPFR_RNDN);
        mpfr_log10(t, t, MPFR_RNDN);
        decimal_exponent = mpfr_get_si(t, MPFR_RNDA);
    }
    unsigned scale = unsigned(decimal_exponent < 0 ? -decimal_exponent : decimal_exponent) + 2;
    double scaling = pow10_table_error(scale) + 64 * 0x1p-64;

    mpfr_sub(err, shown, x, MPFR_RNDA);
    mpfr_abs(err, err, MPFR_RNDU);
    mpfr_abs(t, x, MPFR_RNDU);
    mpfr_mul_d(t, t, scaling, MPFR_RNDU);
    mpfr_add(t, t, unit, MPFR_RNDU);
    in.require(mpfr_cmp(err, t) <= 0, "the display is not the value rounded to its last digit");

    /* The display text parses back to the number it shows. */
    Real parsed;
    g_error = 0;
    real_parse(g_display, &parsed);
    if (mpfr_zero_p(shown)) {
        in.require(real_exponent(&parsed) == 0, "a zero display does not parse as zero");
        in.require(g_error == 0, "parsing a zero display set g_error");
        return;
    }
    size_t leading = shown_text.integers.find_first_not_of('0') == std::string::npos
                         ? shown_text.fractions.find_first_not_of('0')
                         : 0;
    double bound = parse_error_bound(shown_text.integers.size(), shown_text.fractions.size(),
                                     leading, unsigned(std::labs(shown_text.exponent)));

    /* The rounded display of a value next to the largest or the smallest magnitude may lie
     * beyond it; reading it back then saturates or underflows. */
    Big limit;
    mpfr_abs(t, shown, MPFR_RNDN);
    set_largest(limit);
    widen(limit, limit, -bound);
    if (mpfr_cmp(t, limit) > 0 && g_error == 1) return;
    set_smallest(limit);
    widen(limit, limit, bound);
    if (mpfr_cmp(t, limit) < 0 && real_exponent(&parsed) == 0) return;

    in.require(g_error == 0, "parsing the display set g_error");
    relative_error(err, parsed, shown);
    in.require(mpfr_cmp_d(err, bound) <= 0, "the display does not parse back to what it shows");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_init();
    uint8_t bytes[13] = {};
    if (size > 0) std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const Input in{fuzz_real(bytes), data, size};
    g_fix = bytes[10];
    g_ee = bytes[11];
    g_eng = bytes[12];

    std::memset(g_display, 'X', sizeof g_display);
    g_error = 0;
    real_format(&in.x);
    in.require(g_error == 0, "real_format changed g_error");
    in.require(g_display[21] == '\0', "position 21 is not NUL");
    for (int i = 0; i < 21; i++) {
        in.require(g_display[i] != '\0' && std::strchr(" -+.0123456789", g_display[i]),
                   "character outside \" -+.0123456789\"");
    }

    Display shown;
    in.require(read_display(g_display, shown), "display is not fill, mantissa, exponent");
    in.require(shown.negative == (real_sign(&in.x) == 1), "sign shown differs from the sign bit");
    bool floating = g_fix >= 0x80;
    in.require(shown.exp_len > 0 || (!g_ee && !g_eng), "no exponent field in ee or eng notation");
    in.require(floating || shown.point, "no point with fixed decimals");
    check_value(in, shown, floating);
    return 0;
}
