/*
 * Measures how accurately decimal text converts to and from Real, with MPFR as the reference.
 * power_table_error yields the term T that both measurements put into their bounds. measure_parse
 * draws random decimal strings and compares real_parse with the nearest Real; measure_display
 * formats random Reals, turns the text in g_display back into a number and checks what reading it
 * back gives. Both start from a fixed seed, write one raw line per sample to data and return
 * summaries, and measure_display leaves the display globals at the settings it chose.
 */
#include "text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "page.h"
#include "text/decimal.h"

double power_table_error() {
    mpfr_t exact, entry;
    mpfr_inits2(kWide, exact, entry, (mpfr_ptr)0);
    double total = 0;
    for (int j = 0; j < 29; j++) {
        // j = 0 stands for 10^-8192, j = 14 for 1 and j = 28 for 10^8192.
        long p = j == 14 ? 0 : j > 14 ? 1L << (j - 15) : -(1L << (13 - j));
        mpfr_set_ui(exact, 10, MPFR_RNDN);
        mpfr_pow_si(exact, exact, p, MPFR_RNDN);
        Real r = c_pow10[j];
        total += relative_error(r, exact);
    }
    mpfr_clears(exact, entry, (mpfr_ptr)0);
    return total;
}

namespace {

struct ParseFamily {
    const char* name;
    int lo, hi;
};

// The exact value of a display text ("  6.02+23", " -.5", "1-8192") into v; returns the
// decimal exponent of its last digit, so that one unit of it is 10^that.
long text_value(const char* text, mpfr_t v) {
    const char* p = text + std::strspn(text, " ");
    std::string mantissa;
    long decimals = 0;
    bool point = false;
    if (*p == '-') mantissa += *p++;
    for (; *p && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '.'); p++) {
        if (*p == '.') {
            point = true;
            continue;
        }
        mantissa += *p;
        if (point) decimals++;
    }
    long exponent = *p ? std::strtol(p, nullptr, 10) : 0;
    // "  6.02+23" leaves mantissa 602 with 2 decimals and exponent 23, so it becomes "602e21" and
    // 21 is returned. The scan stopped at the exponent's sign, which strtol accepts; a text
    // without exponent counts as exponent 0.
    std::string plain = mantissa + "e" + std::to_string(exponent - decimals);
    mpfr_set_str(v, plain.c_str(), 10, MPFR_RNDN);
    return exponent - decimals;
}

// Counts from the first nonzero digit up to the exponent, trailing zeros included: "0.00120" has
// 3. A minus after that digit starts the exponent and ends the scan, so "1-8192" has 1; a zero has
// none.
int significant_digits(const char* text) {
    int n = 0;
    bool started = false;
    for (const char* p = text; *p && (std::isdigit(static_cast<unsigned char>(*p)) || *p == ' ' ||
                                      *p == '.' || (*p == '-' && !started));
         p++) {
        if (*p >= '1' && *p <= '9') started = true;
        if (started && std::isdigit(static_cast<unsigned char>(*p))) n++;
    }
    return n;
}

} // namespace

ParseResult measure_parse(size_t per_row, FILE* data) {
    const ParseFamily families[] = {{"|E| <= 30", -30, 30}, {"|E| <= 9500", -9500, 9500}};
    const int groups[][2] = {{1, 9}, {10, 19}, {20, 39}, {40, 69}};
    ParseResult out;
    out.seed = 0x2001;
    out.check.bound = "1.5 N + 7.5 + T";
    const double table = power_table_error();
    SplitMix rng{out.seed};
    mpfr_t exact;
    // A 69-digit integer needs 230 bits, so 512 hold the digits exactly and leave ample room below
    // a Real's 64 for the rounded power of ten.
    mpfr_init2(exact, 512);
    for (const ParseFamily& fam : families) {
        for (const auto& g : groups) {
            std::vector<double> errors;
            while (errors.size() < per_row) {
                int n = static_cast<int>(rng.range(g[0], g[1]));
                char digits[80];
                for (int k = 0; k < n; k++) digits[k] = static_cast<char>('0' + rng.range(0, 9));
                digits[0] = static_cast<char>('1' + rng.range(0, 8));
                digits[n] = 0;
                int point = static_cast<int>(rng.range(0, n));
                int e = static_cast<int>(rng.range(fam.lo, fam.hi));
                bool minus = rng.coin();
                char text[160], plain[160];
                std::snprintf(text, sizeof text, "%s%.*s.%se%d", minus ? "-" : "", point, digits,
                              digits + point, e);
                // The same value without a point: digits 12345 with point 2 and e 7 give
                // "12.345e7" above and "12345e4" here, as 7 - (5 - 2) = 4.
                std::snprintf(plain, sizeof plain, "%s%se%d", minus ? "-" : "", digits,
                              e - (n - point));
                mpfr_set_str(exact, plain, 10, MPFR_RNDN);
                Real want, got;
                // A value that nearest_real turns down is drawn again and does not count towards
                // per_row.
                if (!nearest_real(exact, &want)) continue;
                g_error = 0;
                real_parse(text, &got);
                double err = ulps(got, want);
                errors.push_back(err);
                out.check.note(got, relative_error(got, exact), 1.5 * n + 7.5 + table);
                // The family column is told by its lower limit, so changing -30 in families means
                // changing it here too.
                std::fprintf(data, "%d %d %.9g\n", n, fam.lo == -30 ? 0 : 1, err);
            }
            out.rows.push_back({format("%d to %d", g[0], g[1]), fam.name, summarize(errors)});
        }
    }
    mpfr_clear(exact);
    return out;
}

namespace {

struct DisplayRegion {
    const char* name;
    int lo, hi; /* |binary exponent| */
};

} // namespace

DisplayResult measure_display(size_t per_row, FILE* data) {
    const DisplayRegion regions[] = {{"-63 <= e <= 63 (fixed layout below 10^19)", 0, 63},
                                     {"64 <= |e| < 997", 64, 996},
                                     {"997 <= |e| < 9966", 997, 9965},
                                     {"9966 <= |e|", 9966, 32766}};
    const char* band_names[] = {"1 to 2", "2 to 4", "4 to 8", "8 to 10"};
    DisplayResult out;
    out.seed = 0x2002;
    out.check.bound = "u/2 + (36 + 2T) 2^-63 |x|";
    const double table = power_table_error();
    SplitMix rng{out.seed};
    size_t band_count[4] = {}, band_same[4] = {};
    double band_expected[4] = {};
    mpfr_t text, value, diff, unit;
    mpfr_inits2(kWide, text, value, diff, unit, (mpfr_ptr)0);
    g_fix = 0xFF;
    g_ee = g_eng = 0;
    for (size_t r = 0; r < std::size(regions); r++) {
        DisplayRow row;
        row.name = regions[r].name;
        std::vector<double> units;
        size_t exact = 0, same_parse = 0, same_nearest = 0;
        while (units.size() < per_row) {
            // Region 0 draws signed exponents directly; the others draw a magnitude and then a
            // sign. The limit 32766 keeps the exponent field between 2 and 65534.
            int e = r == 0 ? static_cast<int>(rng.range(-63, regions[r].hi))
                           : log_uniform(rng, regions[r].lo, regions[r].hi) * (rng.coin() ? -1 : 1);
            Real x = random_real(rng, static_cast<uint16_t>(0x8000 + e), rng.coin());
            real_format(&x);
            long last = text_value(g_display, text);
            to_mpfr(x, value);
            mpfr_sub(diff, text, value, MPFR_RNDN);
            mpfr_abs(diff, diff, MPFR_RNDN);
            mpfr_set_ui(unit, 10, MPFR_RNDN);
            mpfr_pow_si(unit, unit, last, MPFR_RNDN);
            mpfr_div(diff, diff, unit, MPFR_RNDN);
            double u = mpfr_get_d(diff, MPFR_RNDN);
            units.push_back(u);
            if (u <= 0.5) exact++;
            if (u > out.worst_units) {
                out.worst_units = u, out.worst_text = g_display;
                out.worst_value = hex(x);
            }

            int digits = significant_digits(g_display);
            row.min_digits = std::min(row.min_digits, digits);
            row.max_digits = std::max(row.max_digits, digits);
            Real back, nearest;
            real_parse(g_display, &back);
            // Reading the text back through MPFR as well separates what the display lost from what
            // real_parse adds.
            bool by_nearest = nearest_real(text, &nearest) && nearest == x;
            same_parse += back == x;
            same_nearest += by_nearest;

            if (r == 0 && digits == 19) {
                double a = std::fabs(to_double(x));
                double lead = a / std::pow(10.0, std::floor(std::log10(a)));
                int b = lead < 2 ? 0 : lead < 4 ? 1 : lead < 8 ? 2 : 3;
                band_count[b]++;
                band_same[b] += by_nearest;
                // Spacing of the Reals near x over the 19th digit's unit, which estimates how
                // often the text leads back to x. For 1.5 it is 2^-63 / 10^-18, about 0.11; for 9
                // it is 2^-60 / 10^-18, about 0.87.
                band_expected[b] += std::min(
                    1.0, std::ldexp(1.0, e - 63) / std::pow(10.0, std::floor(std::log10(a)) - 18));
            }

            // The variables are reused from here: diff becomes |back - x|, value the term (36 +
            // 2T) 2^-63 |x| and unit half a last digit plus that term. value must still hold the
            // signed x for the subtraction. Their quotient is noted against a bound of 1.
            to_mpfr(back, diff);
            mpfr_sub(diff, diff, value, MPFR_RNDN);
            mpfr_abs(diff, diff, MPFR_RNDN);
            mpfr_abs(value, value, MPFR_RNDN);
            mpfr_mul_d(value, value, (36 + 2 * table) * 0x1p-63, MPFR_RNDN);
            mpfr_div_2ui(unit, unit, 1, MPFR_RNDN);
            mpfr_add(unit, unit, value, MPFR_RNDN);
            mpfr_div(diff, diff, unit, MPFR_RNDN);
            out.check.note(x, mpfr_get_d(diff, MPFR_RNDN), 1);

            std::fprintf(data, "%zu %.6g %.9g\n", r, log2_abs(x) * std::log10(2.0), u);
        }
        // per_row has to be at least 1, or the shares below become 0 / 0.
        double n = static_cast<double>(units.size());
        row.exact_share = static_cast<double>(exact) / n;
        row.same_by_parse = static_cast<double>(same_parse) / n;
        row.same_by_nearest = static_cast<double>(same_nearest) / n;
        row.units = summarize(units);
        out.rows.push_back(row);
    }
    for (int b = 0; b < 4; b++) {
        // An empty band divides by 1 and so reports shares of 0.
        double n = band_count[b] ? static_cast<double>(band_count[b]) : 1;
        out.bands.push_back(
            {band_names[b], band_count[b], double(band_same[b]) / n, band_expected[b] / n});
    }
    mpfr_clears(text, value, diff, unit, (mpfr_ptr)0);
    return out;
}
