// real10-numerics: measures the accuracy of the elementary functions and the decimal text
// against MPFR, runs the rounding, settings, error-state and verdict tables, and writes
// docs/numerics.md from its template, a summary of the figures and the plot data.
//
//   real10-numerics --template numerics.md.in --page docs/numerics.md
//                   --summary docs/numerics-summary.tsv --data DIR [--samples N] [--budget N]
//
// --budget is the number of samples per region and seed set of the functions' searches
// (support/sampler.h), --samples that per row of the text tables (halved). Every sample comes
// from a seeded splitmix64, so two runs write the same files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "check/constants.h"
#include "functions.h"
#include "page.h"
#include "support/accuracy_functions.h"
#include "tables.h"
#include "text.h"

namespace {

struct Options {
    const char* page_template = nullptr;
    const char* page = nullptr;
    const char* summary = nullptr;
    const char* data = nullptr;
    size_t samples = 20000;
    Budget budget = kPageBudget;
};

// Reads argv as name and value pairs and fails on an unknown name. strtoul turns text without
// digits into 0, so "--samples abc" is refused by the same final check that catches a zero count
// or a path left null.
bool parse_options(int argc, char** argv, Options* o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--template"))
            o->page_template = argv[i + 1];
        else if (!std::strcmp(argv[i], "--page"))
            o->page = argv[i + 1];
        else if (!std::strcmp(argv[i], "--summary"))
            o->summary = argv[i + 1];
        else if (!std::strcmp(argv[i], "--data"))
            o->data = argv[i + 1];
        else if (!std::strcmp(argv[i], "--samples"))
            o->samples = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--budget"))
            o->budget.samples = std::strtoul(argv[i + 1], nullptr, 10);
        else
            return false;
    }
    return o->page_template && o->page && o->summary && o->data && o->samples > 0 &&
           o->budget.samples > 0;
}

// Does not return on failure: it prints the path with the system's reason and ends the process
// with 1, so callers use the handle without a null check and have to close it. An existing file is
// truncated, and the directory must exist, as fopen creates none.
FILE* open_data(const Options& o, const char* name) {
    std::string path = std::string(o.data) + "/" + name;
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::perror(path.c_str());
        std::exit(1);
    }
    return f;
}

std::string percent(double share) {
    return format("%.1f %%", 100 * share);
}

// worst.error covers the candidates too, so it can exceed both entries of max, which leave them
// out.
double region_max(const RegionResult& r) {
    return r.worst.error;
}

// Each row holds nine cells in the order of the nine headers below. markdown_table does not
// compare the two counts, so a new column has to be added in both places.
std::string function_table(const Measurement& m) {
    std::vector<Row> rows;
    for (const RegionResult& r : m.regions)
        rows.push_back({r.name, r.range, std::to_string(r.evaluated), ulps_text(region_max(r)),
                        ulps_text(r.max[0]) + " / " + ulps_text(r.max[1]),
                        ulps_text(r.summary.p999), ulps_text(r.summary.p50),
                        percent(r.summary.zero_share), format("%.3f", r.bound_ratio)});
    return markdown_table({"region", "arguments", "measured", "max", "max per seed", "99.9 %",
                           "median", "correctly rounded", "largest error / bound"},
                          rows);
}

// The bytes of the arguments, joined by separator: "`, `" on the page, "; " in the summary
// (the form that known() and the accuracy test read back).
std::string arguments_hex(const Found& w, size_t arity, const char* separator) {
    std::string s = hex(w.args[0]);
    if (arity > 1) s += separator + hex(w.args[1]);
    return s;
}

// The 64-bit variable takes the Real's significand without rounding. The text is for reading: 19
// digits do not tell all neighbouring 64-bit values apart, whereas the bytes beside it in
// worst_table do.
std::string decimal(const Real& x) {
    mpfr_t v;
    mpfr_init2(v, 64);
    to_mpfr(x, v);
    char buf[64];
    mpfr_snprintf(buf, sizeof buf, "%.19Rg", v);
    mpfr_clear(v);
    return buf;
}

// results[i] has to be the measurement of functions[i], with its regions in the same order,
// because the arity is taken from the one and the argument from the other. main keeps this by
// appending one result per function, and measure by appending one entry per region.
std::string worst_table(const std::vector<AccuracyFunction>& functions,
                        const std::vector<Measurement>& results) {
    std::vector<Row> rows;
    for (size_t i = 0; i < results.size(); i++)
        for (size_t r = 0; r < results[i].regions.size(); r++) {
            const RegionResult& g = results[i].regions[r];
            size_t arity = functions[i].regions[r].axes.size();
            std::string x = decimal(g.worst.args[0]);
            if (arity > 1) x += ", " + decimal(g.worst.args[1]);
            rows.push_back({results[i].function, g.name, x,
                            "`" + arguments_hex(g.worst, arity, "`, `") + "`",
                            ulps_text(g.worst.error)});
        }
    return markdown_table({"function", "region", "argument", "bytes", "error (ulps)"}, rows);
}

// Whether the two seed sets agree within one ulp in every region, or where they do not.
std::string seed_agreement(const std::vector<Measurement>& results) {
    // Collects the regions whose two maxima differ by more than one ulp. The gap is given as a
    // share of the region's overall maximum: maxima of 5000 and 5100 with an overall 5100 are 100
    // / 5100, or 1.96 %, apart.
    std::string apart;
    for (const Measurement& m : results)
        for (const RegionResult& r : m.regions)
            if (std::fabs(r.max[0] - r.max[1]) > 1)
                apart += format("%s%s, %s (%s and %s, %.2f %% apart)", apart.empty() ? "" : "; ",
                                m.function.c_str(), r.name.c_str(), ulps_text(r.max[0]).c_str(),
                                ulps_text(r.max[1]).c_str(),
                                100 * std::fabs(r.max[0] - r.max[1]) / region_max(r));
    if (apart.empty()) return "The two seed sets agree within one ulp on every region's maximum.";
    return "The two seed sets agree within one ulp on every region's maximum except: " + apart +
           ". There the error grows with the reduction's |k| or the exponent |e| into the "
           "thousands of ulps, every one of the thousands of k (or e) in the region "
           "rounds differently, and the maximum belongs to one of them that both searches may "
           "not reach.";
}

// A check that has noted no sample keeps its starting ratio and prints as -1.000.
std::string bound_row_ratio(const BoundCheck& c) {
    return format("%.3f", c.ratio);
}

// Six cells in the order of the bounds table's headers in main. The verdict comes from the count
// of samples over, not from the rounded ratio, so a ratio of 1.0001 prints as 1.000 and still
// reads as exceeded.
Row bound_row(const char* test, const BoundCheck& c, const std::string& at) {
    return {test,
            c.bound,
            std::to_string(c.samples),
            bound_row_ratio(c),
            at,
            c.over ? format("**exceeded** by %zu", c.over) : "within"};
}

std::string at_argument(const BoundCheck& c) {
    return format("%s ulps of %s at `%s`", ulps_text(c.error).c_str(), ulps_text(c.allowed).c_str(),
                  hex(c.x).c_str());
}

// Writes the eight tab-separated columns of the header line in main. Errors are plain digits
// without the commas ulps_text would insert, which keeps them readable as numbers. worst_ulps
// equals max_ulps, since region_max returns the same worst.error.
void summary_lines(std::string* tsv, const AccuracyFunction& f, const Measurement& m) {
    for (size_t i = 0; i < m.regions.size(); i++) {
        const RegionResult& r = m.regions[i];
        *tsv +=
            format("%s\t%s\t%zu\t%.0f\t%.0f\t%.0f\t%s\t%.0f\n", m.function.c_str(), r.name.c_str(),
                   r.evaluated, region_max(r), r.summary.p999, r.summary.p50,
                   arguments_hex(r.worst, f.regions[i].axes.size(), "; ").c_str(), r.worst.error);
    }
}

bool write_file(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse_options(argc, argv, &o)) {
        std::fprintf(stderr, "usage: real10-numerics --template FILE --page FILE --summary FILE "
                             "--data DIR [--samples N]\n");
        return 2;
    }
    // The template is read before the long measurement starts, so a wrong path fails at once. A
    // failed open leaves its error state on the stream, so testing it after the copy is enough.
    std::ifstream in(o.page_template, std::ios::binary);
    std::stringstream page_template;
    page_template << in.rdbuf();
    if (!in) {
        std::perror(o.page_template);
        return 1;
    }

    g_fix = 0xFF;
    // The order matters: the constants are set up first, g_x is copied next, and only then do the
    // measurements start, since they run functions that work in g_x.
    init_constants();
    const Real half_pi = g_x; /* sqrt and asin work in g_x; the report compares it */
    Fields fields;
    fields["samples"] = std::to_string(o.samples);
    fields["budget"] = std::to_string(o.budget.samples);
    fields["spread"] = std::to_string(o.budget.samples / 2);
    fields["climbers"] = std::to_string(o.budget.climbers);
    fields["rounds"] = std::to_string(o.budget.rounds);
    fields["polished"] = std::to_string(o.budget.polished);
    fields["hops"] = std::to_string(o.budget.hops);

    const std::vector<AccuracyFunction> functions = accuracy_functions();
    std::vector<Measurement> results;
    std::string tsv = "function\tregion\tsamples\tmax_ulps\tp999_ulps\tmedian_ulps\t"
                      "worst_argument\tworst_ulps\n";
    // One pass per function: measure it, write its plot points, then fill its table and seed
    // fields. Both field names are built from f.name, so a function added to accuracy_functions()
    // also needs those two markers in the template, or fill_template fails at the end. m refers
    // into results and holds only until the next push_back, which may move the elements.
    for (const AccuracyFunction& f : functions) {
        FILE* data = open_data(o, (f.name + ".dat").c_str());
        results.push_back(measure(f, o.budget, data));
        std::fclose(data);
        const Measurement& m = results.back();
        fields[f.name + "_table"] = function_table(m);
        fields[f.name + "_seed"] = format("0x%llX", (unsigned long long)m.seed);
        summary_lines(&tsv, f, m);
    }
    fields["worst_table"] = worst_table(functions, results);
    fields["seed_agreement"] = seed_agreement(results);

    SquaresResult sq = measure_squares();
    // count fills two places because n starts at 1, so the number of squares tested is also the
    // last n. The casts come before the division, as whole-number division would give 0 for any
    // share below 1.
    fields["squares"] = format(
        "Of the %zu perfect squares n^2 for n = 1 to %zu, %zu give exactly n (%s); %zu come out "
        "one ulp low, %zu one ulp high, and the worst, n = %u, is %s ulps off. Up to 24 the "
        "misses are n = %s.",
        sq.count, sq.count, sq.exact, percent(double(sq.exact) / double(sq.count)).c_str(),
        sq.one_low, sq.one_high, sq.worst, ulps_text(sq.max).c_str(), sq.examples.c_str());

    FILE* parse_data = open_data(o, "parse.dat");
    ParseResult parse = measure_parse(o.samples / 2, parse_data);
    std::fclose(parse_data);
    std::vector<Row> parse_rows;
    for (const ParseRow& r : parse.rows)
        parse_rows.push_back({r.digits, r.exponents, std::to_string(r.summary.count),
                              ulps_text(r.summary.max), ulps_text(r.summary.p999),
                              ulps_text(r.summary.p50), percent(r.summary.zero_share)});
    fields["parse_table"] = markdown_table(
        {"digits", "decimal exponent E", "samples", "max", "99.9 %", "median", "correctly rounded"},
        parse_rows);
    fields["parse_seed"] = format("0x%llX", (unsigned long long)parse.seed);
    // These rows stop after the median, so they have six fields where the function rows have
    // eight. The digits and the exponent range together form the region name.
    for (const ParseRow& r : parse.rows)
        tsv += format("parse\t%s digits, %s\t%zu\t%.0f\t%.0f\t%.0f\n", r.digits.c_str(),
                      r.exponents.c_str(), r.summary.count, r.summary.max, r.summary.p999,
                      r.summary.p50);

    FILE* display_data = open_data(o, "display.dat");
    DisplayResult display = measure_display(o.samples / 2, display_data);
    std::fclose(display_data);
    std::vector<Row> display_rows;
    for (const DisplayRow& r : display.rows)
        display_rows.push_back(
            {r.name, std::to_string(r.units.count), format("%d to %d", r.min_digits, r.max_digits),
             format("%.3f", r.units.max), format("%.3f", r.units.p999), percent(r.exact_share),
             percent(r.same_by_parse), percent(r.same_by_nearest)});
    fields["display_table"] =
        markdown_table({"binary exponent e", "samples", "digits shown", "max (units)", "99.9 %",
                        "within 1/2 unit", "same Real by `real_parse`", "same Real by nearest"},
                       display_rows);
    std::vector<Row> band_rows;
    for (const BandRow& b : display.bands)
        band_rows.push_back(
            {b.band, std::to_string(b.count), percent(b.expected), percent(b.same_by_nearest)});
    fields["band_table"] = markdown_table(
        {"leading digits", "samples", "Real spacing / digit unit (mean)", "same Real by nearest"},
        band_rows);
    fields["display_seed"] = format("0x%llX", (unsigned long long)display.seed);
    fields["display_worst"] = format("%.3f units: `\"%s\"` for `%s`", display.worst_units,
                                     display.worst_text.c_str(), display.worst_value.c_str());
    // Four decimals, because these errors are fractions of a digit unit: 0.4987 would become 0
    // under the whole-number format used for ulps.
    for (const DisplayRow& r : display.rows)
        tsv += format("display\t%s\t%zu\t%.4f\t%.4f\t%.4f\n", r.name.c_str(), r.units.count,
                      r.units.max, r.units.p999, r.units.p50);

    fields["table_error"] = format("%.1f", power_table_error());
    std::vector<Row> bound_rows;
    // Rows follow the order functions, parse, display. The parse row states its error in steps of
    // 2^-63 relative instead of ulps, so it brings its own text in place of at_argument.
    for (const Measurement& m : results)
        bound_rows.push_back(bound_row(m.function.c_str(), m.check, at_argument(m.check)));
    bound_rows.push_back(
        bound_row("parse", parse.check,
                  format("%.1f of %.1f (2^-63 relative)", parse.check.error, parse.check.allowed)));
    bound_rows.push_back(bound_row("display read back", display.check,
                                   format("`%s`", hex(display.check.x).c_str())));
    // Names every check with at least one sample over its bound: if only parse and display are
    // over, the string becomes "parse" and then "parse, display". The verdict is reported on the
    // page and leaves the exit status as it is.
    std::string over;
    for (const Measurement& m : results)
        if (m.check.over) over += (over.empty() ? "" : ", ") + m.function;
    if (parse.check.over) over += over.empty() ? "parse" : ", parse";
    if (display.check.over) over += over.empty() ? "display" : ", display";
    fields["bounds_verdict"] = over.empty() ? "Every bound holds on every argument measured."
                                            : "The bounds of " + over + " do not hold.";
    fields["test_budget"] = std::to_string(kTestBudget.samples);
    fields["bounds_table"] = markdown_table(
        {"test", "asserted bound", "samples", "largest error / bound", "there", "verdict"},
        bound_rows);

    // Puts back the value saved after init_constants, since the sqrt and asin runs above have used
    // g_x as working space and the report compares it.
    g_x = half_pi;
    fields["below_one"] = below_one_results();
    fields["rounding_table"] = rounding_table();
    fields["conversion_table"] = conversion_table();
    fields["text_rounding_table"] = text_rounding_table();
    fields["power_table"] = power_table();
    fields["settings_table"] = settings_table();
    fields["error_state_table"] = error_state_table();
    fields["verdict_sweep_table"] = verdict_sweep_table();
    fields["report_table"] = report_ulps_table();
    fields["report_example"] = report_example(21);

    std::string page;
    // A false result returns before either file is opened, so the previous page and summary stay
    // in place, while the .dat files have already been rewritten.
    if (!fill_template(page_template.str(), fields, &page)) return 1;
    if (!write_file(o.page, page) || !write_file(o.summary, tsv)) {
        std::perror("writing the page");
        return 1;
    }
    return 0;
}
