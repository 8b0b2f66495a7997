/*
 * Runs the library on fixed inputs and lays the results out as markdown rows. Where a result is
 * held against a nearest value, that value comes from MPFR at kWide bits or from the reference
 * constants, and offset_text turns the pair into a signed distance. The library's settings, error
 * byte and display buffer are global, so the functions here set them, run, and copy the text out
 * of g_display before the next real_format. Verdicts are read from what check_constant prints,
 * with standard output redirected for the length of the call.
 */
#include "tables.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "check/constants.h"
#include "check/report.h"
#include "page.h"
#include "support/ulps.h"

namespace {

// The exponent field for 2^e: 0 gives 0x8000 and -63 gives 0x7FC1.
uint16_t biased(int e) {
    return static_cast<uint16_t>(0x8000 + e);
}

Real small_int(uint8_t n) {
    Real x;
    real_from_uint8(n, &x);
    return x;
}

// Converts through MPFR instead of real_parse, so that text_rounding_table can use the result as a
// reference for the parser.
Real decimal(const char* text) {
    mpfr_t v;
    mpfr_init2(v, kWide);
    mpfr_set_str(v, text, 10, MPFR_RNDN);
    Real x = from_mpfr(v);
    mpfr_clear(v);
    return x;
}

// The text depends on g_fix, g_ee and g_eng as they stand at the call. It is returned as a string
// of its own, so a later real_format does not change it.
std::string display_of(const Real& x) {
    real_format(&x);
    return quoted(g_display);
}

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using Operation = void (*)(const Real*, const Real*, Real*);

// One row of rounding_table: op is the library's operation and exact the MPFR function for the
// same operation, both applied to a and b. The note is fixed text, so it has to be checked again
// when an operand changes; the distance beside it is computed.
struct Example {
    const char* operation;
    const char* expression;
    Operation op;
    Binary exact;
    Real a, b;
    const char* note;
};

// Signed distance got - nearest in ulps, as text.
std::string offset_text(const Real& got, const Real& nearest) {
    // The sign is added from a comparison of the two values: a result below the nearest one by one
    // ulp reads -1, one above it +1.
    double d = ulps(got, nearest);
    if (d == 0) return "0";
    return format("%s%s", real_cmp(&got, &nearest) < 0 ? "-" : "+", ulps_text(d).c_str());
}

Real nearest_of(Binary f, const Real& a, const Real& b) {
    mpfr_t x, y, r;
    mpfr_inits2(kWide, x, y, r, (mpfr_ptr)0);
    to_mpfr(a, x);
    to_mpfr(b, y);
    // The operation is done at kWide bits and only then brought to a Real, so the reference does
    // not pass through the library's own arithmetic.
    f(r, x, y, MPFR_RNDN);
    Real out{};
    nearest_real(r, &out);
    mpfr_clears(x, y, r, (mpfr_ptr)0);
    return out;
}

// What check_constant prints after the two texts, e.g. " = OK 0".
std::string verdict(const Real& computed, const Real& reference) {
    // Text already buffered must go out first, or it would end up in the capture file.
    std::fflush(stdout);
    FILE* capture = std::tmpfile();
    int saved = dup(1);
    dup2(fileno(capture), 1);
    check_constant(&computed, "", &reference);
    // Flushed while descriptor 1 still leads to the capture file; after the dup2 below, the
    // verdict would go to the real output and the capture would be empty.
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    char line[128] = {};
    std::rewind(capture);
    if (!std::fgets(line, sizeof line, capture)) line[0] = 0;
    std::fclose(capture);
    std::string s = line;
    size_t eq = s.find(" = "), dots = s.find(" ...");
    // Takes what lies between the two marks: in " = OK 0 ..." eq is 0 and dots is 7, so four
    // characters from position 3 give "OK 0". Without the dots the count is huge and substr stops
    // at the end of the line; without " = " the whole line is returned.
    return eq == std::string::npos ? s : s.substr(eq + 3, dots - eq - 3);
}

// Moves x by steps units of its last place by adding to its low eight bytes as one integer, b[0]
// being the lowest. This works on the magnitude, so a positive step on a negative x leads away
// from zero. A carry out of the top bit is dropped, so x must not lie within steps of a power of
// two where the exponent would need more than its lowest bit changed.
Real moved(const Real& x, int steps) {
    uint64_t f = 0; /* fraction and exponent bit 0 */
    for (int i = 7; i >= 0; i--) f = f << 8 | x.b[i];
    // Through int64_t a negative step is sign-extended, and the unsigned addition wraps to a
    // subtraction: -1 adds 2^64 - 1.
    f += static_cast<uint64_t>(static_cast<int64_t>(steps));
    Real y = x;
    for (int i = 0; i < 8; i++) y.b[i] = static_cast<uint8_t>(f >> 8 * i);
    return y;
}

// |q - 1| for q = computed / reference, formed as check_constant forms it, in units of 2^-63.
double quotient_offset(const Real& computed, const Real& reference) {
    Real w;
    // Division and addition are the library's own, so their rounding is part of the figure. An
    // offset of k ulps on a reference with significand s gives about k / s: 4 ulps come to about
    // 3.5 for ln 10 (s = 1.151), but to about 2.3 for 1/ln 10 (s = 1.737).
    real_div(&computed, &reference, &w);
    real_add(&c_minus_one, &w, &w);
    real_abs(&w);
    return std::ldexp(std::fabs(to_double(w)), 63);
}

// |x| scaled by its binary exponent into the range from 1 to 2; pi, with exponent 1, gives 1.571.
// The double is precise enough for the three decimals shown in the sweep's header.
double significand(const Real& x) {
    return std::ldexp(std::fabs(to_double(x)), -binary_exponent(x));
}

struct ReportLine {
    const Real* computed;
    const char* name;
    const Real* reference;
};

// The order here defines the line numbers that report_ulps_table prints and report_example takes,
// so both have to build their list with this function.
std::vector<ReportLine> report_lines() {
    std::vector<ReportLine> lines;
    // r must stay a reference: the address of its member is kept in the list, and a copy would be
    // gone after each turn of the loop.
    for (const NamedReference& r : ref_named) lines.push_back({r.computed, r.name, &r.reference});
    for (int i = 0; i < 29; i++) lines.push_back({&c_pow10[i], "exp", &ref_pow10[i]});
    for (int i = 0; i < 21; i++) lines.push_back({&c_round[i], "round", &ref_round[i]});
    for (int i = 0; i < 12; i++) lines.push_back({&c_stirling[i], "fact", &ref_stirling[i]});
    return lines;
}

} // namespace

std::string rounding_table() {
    const Real one = c_one;
    const Real half_past = make_real(0x4000000000000000, biased(-63), false); /* 1.5 2^-63 */
    const Real far = make_real(0x4000000000000000, biased(-64), false);       /* 1.5 2^-64 */
    const Real below_two = make_real(0x7FFFFFFFFFFFFFFF, biased(0), false);   /* 2 - 2^-63 */
    const Real tie = make_real(0x0000000080000000, biased(0), false);         /* 1 + 2^-32 */
    const Real ulp = make_real(0, biased(-63), false);                        /* 2^-63 */
    // The operands are chosen so that the exact result falls between two Reals or onto a grid
    // point, and the expression is written out by hand beside them. Both c_pow10[19] operands are
    // 10^16, as the exponent formula in power_table shows.
    const std::vector<Example> examples = {
        {"add", "1 + 2^-63", real_add, mpfr_add, one, ulp, "exact"},
        {"add", "1 + 1.5 2^-63", real_add, mpfr_add, one, half_past,
         "addend rounded onto 1's grid, halfway up: 1 + 2^-62"},
        {"sub", "1 - 1.5 2^-63", real_sub, mpfr_sub, one, half_past,
         "halfway toward plus infinity, then normalised: 1 - 2^-63, not the nearest 1 - 2^-62"},
        {"add", "(2 - 2^-63) + 1.5 2^-63", real_add, mpfr_add, below_two, half_past,
         "rounded twice, once aligning and once on the carry: 2 + 2^-62, not 2"},
        {"add", "1 + 1.5 2^-64", real_add, mpfr_add, one, far,
         "addend 64 places below: returned unchanged, although it would round up"},
        {"mul", "(1 + 2^-32)^2", real_mul, mpfr_mul, tie, tie,
         "exactly halfway: away from zero, 1 + 2^-31 + 2^-63 (to even would give 1 + 2^-31)"},
        {"mul", "10^16 x 10^16", real_mul, mpfr_mul, c_pow10[19], c_pow10[19],
         "correctly rounded 10^32"},
        {"div", "1 / 3", real_div, mpfr_div, one, small_int(3), "correctly rounded"},
        {"div", "2 / 3", real_div, mpfr_div, c_two, small_int(3), "correctly rounded"},
    };
    std::vector<Row> rows;
    for (const Example& e : examples) {
        Real got;
        e.op(&e.a, &e.b, &got);
        Real nearest = nearest_of(e.exact, e.a, e.b);
        rows.push_back(
            {e.operation, e.expression, "`" + hex(got) + "`", offset_text(got, nearest), e.note});
    }
    return markdown_table({"operation", "example", "result, bytes 0 to 9", "off nearest", "why"},
                          rows);
}

std::string conversion_table() {
    struct Case {
        const char* call;
        const char* argument;
        long result;
    };
    // Both helpers widen to long, so that signed and unsigned results share one field and print
    // through the same to_string.
    auto u16 = [](const char* t) {
        Real x = decimal(t);
        return long{real_to_uint16(&x)};
    };
    auto i16 = [](const char* t) {
        Real x = decimal(t);
        return long{real_to_int16(&x)};
    };
    const Case cases[] = {
        {"real_to_uint16", "65535.99", u16("65535.99")},
        {"real_to_uint16", "1000000", u16("1e6")},
        {"real_to_uint16", "-3", u16("-3")},
        {"real_to_int16", "-2.7", i16("-2.7")},
        {"real_to_int16", "40000", i16("40000")},
        {"real_to_int16", "-40000", i16("-40000")},
    };
    std::vector<Row> rows;
    for (const Case& c : cases) rows.push_back({c.call, c.argument, std::to_string(c.result)});
    return markdown_table({"conversion", "argument", "result"}, rows);
}

std::string text_rounding_table() {
    const char* texts[] = {"0.1",    "3.5e-7",
                           "1e-5",   "123456789012345678901234567890",
                           "1e4000", "2.718281828459045235360287"};
    std::vector<Row> rows;
    // Stays at 0xFF after the return; the earlier setting is not put back.
    g_fix = 0xFF;
    for (const char* t : texts) {
        Real got;
        real_parse(t, &got);
        rows.push_back(
            {"parse", format("`\"%s\"`", t), "`" + hex(got) + "`", offset_text(got, decimal(t))});
    }
    return markdown_table({"operation", "text", "result, bytes 0 to 9", "off nearest"}, rows);
}

std::string power_table() {
    std::vector<Row> rows;
    mpfr_t exact;
    mpfr_init2(exact, kWide);
    for (int j = 0; j < 29; j++) {
        // Entry 14 is 10^0, and the exponents double going outwards: entries 15, 16 and 28 are
        // 10^1, 10^2 and 10^8192, entries 13, 12 and 0 are 10^-1, 10^-2 and 10^-8192.
        long p = j == 14 ? 0 : j > 14 ? 1L << (j - 15) : -(1L << (13 - j));
        // The power is written over its base, so the 10 has to be set again for each entry.
        mpfr_set_ui(exact, 10, MPFR_RNDN);
        mpfr_pow_si(exact, exact, p, MPFR_RNDN);
        Real nearest;
        nearest_real(exact, &nearest);
        // The two distances have different references: the first is taken from the rounded power,
        // the second from the MPFR value itself. An entry that is the nearest Real thus shows 0 in
        // the first and can still show its rounding error in the second.
        rows.push_back({std::to_string(j), format("10^%ld", p), offset_text(c_pow10[j], nearest),
                        format("%.1f", relative_error(c_pow10[j], exact))});
    }
    mpfr_clear(exact);
    return markdown_table({"entry", "power", "off nearest (ulps)", "relative error (2^-63)"}, rows);
}

std::string settings_table() {
    const Real values[] = {c_pi, decimal("-1234.5678"), decimal("6.02e23"), decimal("0.00012345")};
    const uint8_t fixes[] = {0xFF, 0, 2, 5};
    std::vector<Row> rows;
    for (uint8_t eng = 0; eng < 2; eng++) {
        for (uint8_t ee = 0; ee < 2; ee++) {
            for (uint8_t fix : fixes) {
                // The three settings must be in place before display_of runs, since real_format
                // reads them from the globals. The loops give 2 x 2 x 4 = 16 rows.
                g_fix = fix, g_ee = ee, g_eng = eng;
                Row row = {fix == 0xFF ? "0xFF" : std::to_string(fix), std::to_string(ee),
                           std::to_string(eng)};
                for (const Real& v : values) row.push_back(display_of(v));
                rows.push_back(row);
            }
        }
    }
    // Puts fixed values back, not the ones found on entry, so a caller with settings of its own
    // has to set them again.
    g_fix = 0xFF, g_ee = g_eng = 0;
    return markdown_table(
        {"`g_fix`", "`g_ee`", "`g_eng`", "pi", "-1234.5678", "6.02e23", "0.00012345"}, rows);
}

// Shows what each call returns and how it leaves the error byte. Each case runs twice, once with
// g_error at 0 and once at 2, because a single run could not tell a call that leaves the byte
// alone from one that writes the value it already had.
std::string error_state_table() {
    struct Case {
        const char* call;
        std::function<Real()> run;
    };
    // The ends of the range: the largest exponent field with all fraction bits set, (2 - 2^-63)
    // 2^32767, and the smallest field above zero, 1 - 0x8000 = -32767, which is 2^-32767.
    const Real max = make_real(0x7FFFFFFFFFFFFFFF, 0xFFFF, false);
    const Real min = make_real(0, 1, false);
    auto two = [](Operation op, Real a, Real b) {
        Real r;
        op(&a, &b, &r);
        return r;
    };
    auto in_place = [](void (*f)(Real*), Real x) { return f(&x), x; };
    // For functions without parameters, which take their argument from g_x and leave the result
    // there; the comma keeps the order of store, call and read.
    auto on_gx = [](void (*f)(), Real x) { return g_x = x, f(), g_x; };
    auto parse = [](const char* t) {
        Real r;
        real_parse(t, &r);
        return r;
    };
    // Lets the calls that return an integer share the result column. v has to fit in an int16_t,
    // as the cast would wrap a larger one.
    auto integer = [](long v) {
        Real r;
        real_from_int16(static_cast<int16_t>(v), &r);
        return r;
    };
    const Real minus_max = in_place(real_neg, max);
    const Case cases[] = {
        {"`real_add`(max, max)", [&] { return two(real_add, max, max); }},
        {"`real_sub`(-max, max)", [&] { return two(real_sub, minus_max, max); }},
        {"`real_mul`(max, 4)", [&] { return two(real_mul, max, small_int(4)); }},
        {"`real_div`(5, 0)", [&] { return two(real_div, small_int(5), Real{}); }},
        {"`real_div`(0, 0)", [&] { return two(real_div, Real{}, Real{}); }},
        {"`real_double`(max)", [&] { return in_place(real_double, max); }},
        {"`real_cmp`(max, -max)", [&] { return integer(real_cmp(&max, &minus_max)); }},
        {"`real_ln`(0)", [&] { return in_place(real_ln, Real{}); }},
        {"`real_ln`(-2)", [&] { return in_place(real_ln, decimal("-2")); }},
        {"`real_exp`(23000)", [&] { return in_place(real_exp, decimal("23000")); }},
        {"`real_exp`(`c_exp_max`)", [&] { return in_place(real_exp, c_exp_max); }},
        {"`real_sqrt`(-4)", [&] { return on_gx(real_sqrt, decimal("-4")); }},
        {"`real_asin`(2)", [&] { return on_gx(real_asin, c_two); }},
        {"`real_parse`(\"1e9865\")", [&] { return parse("1e9865"); }},
        {"`real_mul`(2^-32767, 0.5)", [&] { return two(real_mul, min, c_round[0]); }},
        {"`real_div`(2^-32767, 2)", [&] { return two(real_div, min, c_two); }},
        {"`real_sub`(2^-32767, 1.5 2^-32767)",
         [&] { return two(real_sub, min, make_real(0x4000000000000000, 1, false)); }},
        {"`real_halve`(2^-32767)", [&] { return in_place(real_halve, min); }},
        {"`real_exp`(-23000)", [&] { return in_place(real_exp, decimal("-23000")); }},
        {"`real_parse`(\"1e-9865\")", [&] { return parse("1e-9865"); }},
        {"`real_parse`(\"12x\")", [&] { return parse("12x"); }},
        {"`real_to_int16`(40000)",
         [&] {
             Real x = decimal("40000");
             return integer(real_to_int16(&x));
         }},
        {"`real_to_uint16`(-3)",
         [&] {
             Real x = decimal("-3");
             return integer(real_to_uint16(&x));
         }},
        {"`real_ln`(1)", [&] { return in_place(real_ln, c_one); }},
        {"`real_asin`(1)", [&] { return on_gx(real_asin, c_one); }},
        {"`real_format`(max)", [&] { return real_format(&max), max; }},
    };
    const char* const reasons[] = {"none", "domain", "pole", "overflow", "argument", "unfilled"};
    // The cases run through on_gx overwrite g_x, so it is kept here and put back after the loop.
    const Real saved_x = g_x;
    std::vector<Row> rows;
    for (const Case& c : cases) {
        g_error = 0;
        // Cleared for each case, so that a reason left by the case before does not appear in this
        // row. It is not cleared between the two runs.
        real_clear_error_reason();
        Real r = c.run();
        // The byte is copied right after the run, before the second run resets it and before
        // display_of calls real_format.
        int from_zero = g_error;
        g_error = 2;
        c.run();
        int from_two = g_error;
        rows.push_back({c.call, display_of(r), std::to_string(from_zero),
                        std::to_string(from_two), reasons[real_error_reason()]});
    }
    g_error = 0;
    real_clear_error_reason();
    g_x = saved_x;
    return markdown_table(
        {"call", "result (display)", "`g_error` from 0", "`g_error` from 2", "reason"}, rows);
}

std::string verdict_sweep_table() {
    // The numbers are positions in ref_named, so a change of order there changes the columns.
    // Different significands are wanted because the same offset in ulps moves the quotient by a
    // different amount for each.
    const int refs[] = {2, 0, 9, 3}; /* ln 10, ln 2, pi, 1/ln 10: significands 1.15 to 1.74 */
    Row header = {"computed - reference (ulps)"};
    for (int r : refs)
        header.push_back(
            format("%s (s = %.3f)", ref_named[r].name, significand(ref_named[r].reference)));
    // Close steps around 0 show the first change of verdict, and the wider ones follow further
    // out. Even 4000 steps are tiny beside the distance of these significands from 1 and 2, so
    // moved never has to carry into the exponent.
    const int offsets[] = {-4000, -300, -40, -30, -4, -3, -2, -1, 0, 1, 2, 3, 4, 30, 40, 300, 4000};
    std::vector<Row> rows;
    for (int k : offsets) {
        Row row = {format("%+d", k)};
        for (int r : refs) {
            const Real& ref = ref_named[r].reference;
            row.push_back(verdict(moved(ref, k), ref));
        }
        rows.push_back(row);
    }
    return markdown_table(header, rows);
}

std::string report_ulps_table() {
    std::vector<Row> rows;
    int n = 0;
    for (const ReportLine& l : report_lines()) {
        n++;
        // The braced row below is evaluated from left to right, so quoted copies g_display before
        // verdict runs check_constant.
        real_format(l.reference);
        rows.push_back({std::to_string(n), l.name, quoted(g_display),
                        offset_text(*l.computed, *l.reference),
                        format("%.0f", quotient_offset(*l.computed, *l.reference)),
                        verdict(*l.computed, *l.reference)});
    }
    return markdown_table({"line", "name", "reference text", "computed - reference (ulps)",
                           "|q - 1| (2^-63)", "verdict"},
                          rows);
}

std::string report_example(int row) {
    // row counts from 1, as in the table, and must not exceed the number of report lines, since
    // the index is not checked. The entry is copied because the vector is gone at the end of this
    // statement; the pointers in it lead to the constant tables and stay valid.
    const ReportLine l = report_lines()[static_cast<size_t>(row - 1)];
    Real q;
    real_div(l.computed, l.reference, &q);
    std::string s;
    real_format(l.computed);
    // The text must be appended before real_format runs for the reference, which uses the same
    // buffer.
    s += format("computed   %s   %s\n", hex(*l.computed).c_str(), g_display);
    real_format(l.reference);
    s += format("reference  %s   %s\n", hex(*l.reference).c_str(), g_display);
    s += format("q          %s   computed / reference\n", hex(q).c_str());
    // The offset is in units of 2^-63 and is scaled back for the other two figures: 3 prints as 3
    // x 2^-63 = 3.25e-19, log10 -18.49. An offset of 0 has the logarithm minus infinity.
    double off = quotient_offset(*l.computed, *l.reference);
    s += format("|q - 1|    %.0f x 2^-63 = %.3g, log10 %.2f\n", off, std::ldexp(off, -63),
                std::log10(std::ldexp(off, -63)));
    s += format("offset     %s ulps of the reference; verdict %s\n",
                offset_text(*l.computed, *l.reference).c_str(),
                verdict(*l.computed, *l.reference).c_str());
    return s;
}
