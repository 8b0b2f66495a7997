// real10-numerics: measures the accuracy of the elementary functions and the decimal text
// against MPFR, runs the rounding, settings, error-state and verdict tables, and writes
// docs/numerics.md from its template, a summary of the figures and the plot data.
//
//   real10-numerics --template numerics.md.in --page docs/numerics.md
//                   --summary docs/numerics-summary.tsv --data DIR --hard-cases DIR
//                   [--generators DIR] [--samples N] [--budget N] [--jobs N]
//   real10-numerics --random N --data DIR [--jobs N]
//
// --budget is the number of samples per region and seed set of the functions' searches
// (support/sampler.h), --samples that per row of the text tables (halved). Every sample comes
// from a seeded splitmix64, so two runs write the same files. The work runs in --jobs
// processes (default: one per processor), each region of each function a task of its own
// with its own seeds; the page is the same for any number of them.
//
// --random N draws N arguments per correctly rounded function, spread over the regions of
// its accuracy catalogue (seeds of their own, no climbing), and prints per function the
// results other than the nearest Real and how often the fallback ran.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "check/constants.h"
#include "functions.h"
#include "hard_cases.h"
#include "page.h"
#include "pool.h"
#include "rounded.h"
#include "support/accuracy_functions.h"
#include "tables.h"
#include "text.h"

namespace {

// The pointers refer to argv and stay valid for the whole run; null marks an option that was not
// given. parse_options() decides which of them a run requires.
struct Options {
    const char* page_template = nullptr;
    const char* page = nullptr;
    const char* summary = nullptr;
    const char* data = nullptr;
    const char* hard_cases = nullptr;
    const char* generators = "";
    size_t samples = 20000;
    Budget budget = kPageBudget;
    unsigned jobs = processors();
    size_t random = 0; /* arguments per function of the --random run */
};

// Options come as name and value, and a repeated one takes its last value. A number strtoul cannot
// read becomes 0, which the checks at the end refuse for --jobs, and for --samples and --budget
// when a page is made.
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
        else if (!std::strcmp(argv[i], "--hard-cases"))
            o->hard_cases = argv[i + 1];
        else if (!std::strcmp(argv[i], "--generators"))
            o->generators = argv[i + 1];
        else if (!std::strcmp(argv[i], "--jobs"))
            o->jobs = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (!std::strcmp(argv[i], "--random"))
            o->random = std::strtoul(argv[i + 1], nullptr, 10);
        else
            return false;
    }
    // The program name and whole pairs make argc odd. An even argc means a name without its value,
    // which the loop left unread: "--data d --jobs" gives argc = 4.
    if (argc % 2 == 0 || o->jobs == 0 || !o->data) return false;
    // A random run writes no page, so it needs just the data directory and a nonzero number of
    // jobs.
    if (o->random) return true;
    return o->page_template && o->page && o->summary && o->hard_cases && o->samples > 0 &&
           o->budget.samples > 0;
}

// Returns an open file or ends the process, so callers need no check; they must close it.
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

double region_max(const RegionResult& r) {
    return r.worst.error;
}

// The table for functions that are not listed as correctly rounded. The fifth column shows the
// maxima of the two seed sets side by side, the same pair that seed_agreement() compares.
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

// 19 digits do not identify every 64-bit significand (that takes 21), which is why worst_table()
// prints the bytes beside this text. Sign, digits, point and exponent fit well within the buffer.
std::string decimal(const Real& x) {
    mpfr_t v;
    mpfr_init2(v, 64);
    to_mpfr(x, v);
    char buf[64];
    mpfr_snprintf(buf, sizeof buf, "%.19Rg", v);
    mpfr_clear(v);
    return buf;
}

std::string worst_table(const std::vector<AccuracyFunction>& functions,
                        const std::vector<Measurement>& results) {
    // results[i] and functions[i] must describe the same function, and their regions must be in
    // the same order, since the arity is taken from one and the argument from the other.
    std::vector<Row> rows;
    for (size_t i = 0; i < results.size(); i++)
        for (size_t r = 0; r < results[i].regions.size(); r++) {
            const RegionResult& g = results[i].regions[r];
            // A correctly rounded function gets a row only for a region with a recorded error; the
            // others get one for each region.
            if (rounded(results[i].function) && g.worst.error <= 0) continue;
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

std::string bound_row_ratio(const BoundCheck& c) {
    return format("%.3f", c.ratio);
}

// The cells follow the headings of the bounds table in main(): test, bound, samples, ratio, place,
// verdict. text_task() stores such rows cell by cell, so a change of columns must be made in both
// places.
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

// Eight columns, in the order of the heading line that main() starts the summary with. The lines
// text_task() adds for parse and display have the first six only, as they name no worst argument.
void summary_lines(std::string* tsv, const AccuracyFunction& f, const Measurement& m) {
    for (size_t i = 0; i < m.regions.size(); i++) {
        const RegionResult& r = m.regions[i];
        *tsv +=
            format("%s\t%s\t%zu\t%.0f\t%.0f\t%.0f\t%s\t%.0f\n", m.function.c_str(), r.name.c_str(),
                   r.evaluated, region_max(r), r.summary.p999, r.summary.p50,
                   arguments_hex(r.worst, f.regions[i].axes.size(), "; ").c_str(), r.worst.error);
    }
}

// Binary mode keeps the line ends as they are in the text on any platform.
bool write_file(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// The name of a task is part of the file name: set 1 of region 0 of sin is kept in
// "task-sin.0.1.rec".
std::string task_file(const Options& o, const std::string& name) {
    return std::string(o.data) + "/task-" + name + ".rec";
}

// A task's result travels to the collecting code through this file, since memory changed in one
// process is not seen by another. A failed write ends the process, so that no result is lost
// silently.
void save_task(const Options& o, const std::string& name, const Record& r) {
    if (!r.save(task_file(o, name))) {
        std::perror(task_file(o, name).c_str());
        std::exit(1);
    }
}

// Ends the process if the record cannot be read, so the page is never filled from an empty one.
Record load_task(const Options& o, const std::string& name) {
    Record r;
    if (!r.load(task_file(o, name))) {
        std::fprintf(stderr, "cannot read %s\n", task_file(o, name).c_str());
        std::exit(1);
    }
    return r;
}

// Appends the file at from to the one at to and removes it.
void append_file(const std::string& from, FILE* to) {
    std::ifstream in(from, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::fputs(s.str().c_str(), to);
    std::remove(from.c_str());
}

// 3 fallbacks in 200000 runs give "15.0"; without runs there is no rate, and the dash avoids a
// division by zero.
std::string per_million(const Rounding& r) {
    return r.runs ? format("%.1f",
                           1e6 * static_cast<double>(r.fallbacks) / static_cast<double>(r.runs))
                  : "-";
}

// The largest error in ulps of the result: next to one half as its distance from it,
// "0.5 - 2^-23.1" (below, from the least distance of any result from one half, to the full
// precision of the exact values).
std::string largest_text(const Rounding& r) {
    // Clearly above one half, the error is printed as a number, with seven decimals below 10 ulps.
    if (r.largest > 0.5 + 1e-6)
        return r.largest < 10 ? format("%.7f", r.largest) : ulps_text(r.largest);
    // An excess of at most 1e-6 would nearly vanish in decimals, so it is given as a power of two:
    // 0.5 + 2^-30 is printed as "0.5 + 2^-30.0".
    if (r.largest > 0.5) return format("0.5 + 2^%.1f", std::log2(r.largest - 0.5));
    // A distance of zero is an exact tie; it is handled first because log2(0) is minus infinity.
    if (r.nearest_half == 0) return "0.5";
    return format("0.5 - 2^%.1f", std::log2(r.nearest_half));
}

// The counterpart of function_table() for correctly rounded functions: it counts misrounded
// results and fallbacks where the other lists percentiles of the error. nearest_section() uses it
// as well.
std::string rounded_function_table(const Measurement& m) {
    std::vector<Row> rows;
    for (const RegionResult& r : m.regions)
        rows.push_back({r.name, r.range, std::to_string(r.rounding.runs),
                        std::to_string(r.rounding.misrounded), largest_text(r.rounding),
                        std::to_string(r.rounding.fallbacks), per_million(r.rounding)});
    return markdown_table({"region", "arguments", "measured", "misrounded",
                           "largest error (ulps of the result)", "fallbacks", "per million"},
                          rows);
}

// The backslash keeps Markdown from reading the asterisk as emphasis.
std::string bound_text(const RoundedFunction& f) {
    return std::string(f.lost) + (f.pending ? " (\\*)" : "");
}

// The rows follow rounded_functions(), not the catalogue, so a function that is checked through
// its hard cases alone still appears.
std::string rounded_table(const std::vector<AccuracyFunction>& functions,
                          const std::vector<Measurement>& results) {
    std::vector<Row> rows;
    for (const RoundedFunction& f : rounded_functions()) {
        auto it = std::find_if(functions.begin(), functions.end(),
                               [&](const AccuracyFunction& a) { return a.name == f.name; });
        // Two cases meet here: a sampled function the catalogue lacks is left out, and one that is
        // not sampled gets a row with its bound and blank figures.
        if (!f.sampled || it == functions.end()) {
            if (f.sampled) continue; /* not in this build */
            rows.push_back({"`" + std::string(f.name) + "`", f.family, bound_text(f),
                            "hard cases only", "", "", "", ""});
            continue;
        }
        // The position in functions serves as index into results, so main() must collect the
        // results in the order of the catalogue.
        const Rounding& r = results[static_cast<size_t>(it - functions.begin())].rounding;
        rows.push_back({"`" + std::string(f.name) + "`", f.family, bound_text(f),
                        std::to_string(r.runs), std::to_string(r.misrounded), largest_text(r),
                        std::to_string(r.fallbacks), per_million(r)});
    }
    return markdown_table({"function", "hard cases", "proven bound: LOST", "measured", "misrounded",
                           "largest error (ulps of the result)", "fallbacks", "per million"},
                          rows);
}

// A line is counted as unchecked or as disputed, not both, so the subtraction cannot go below
// zero: 48 cases with 2 unchecked and 1 disputed give "45 of 48 (2 not checked)". Where lines had
// no call, the misrounded column says so instead of showing a 0 that would look like success.
std::string hard_case_table(const std::vector<HardCaseFamily>& families) {
    if (families.empty()) return "No table of hard cases in this tree yet.\n";
    std::vector<Row> rows;
    for (const HardCaseFamily& f : families)
        for (const HardCaseCount& c : f.functions)
            rows.push_back({"`" + f.family + ".txt`", "`" + c.function + "`",
                            c.kinds.empty() ? "as its generator builds them" : c.kinds,
                            std::to_string(c.cases),
                            c.uncalled ? format("%zu not run (no call in this build)", c.uncalled)
                                       : std::to_string(c.misrounded),
                            std::to_string(c.cases - c.unchecked - c.disputed) + " of " +
                                std::to_string(c.cases) +
                                (c.unchecked ? format(" (%zu not checked)", c.unchecked) : ""),
                            std::to_string(c.fallbacks),
                            c.uncalled ? "" : std::to_string(c.first_length)});
    // Above the table, each file is listed with its first comment line and, indented below it, how
    // its generator builds the cases.
    std::string headers;
    for (const HardCaseFamily& f : families) {
        headers += "- `" + f.family + ".txt`: " + f.header + "\n";
        for (const std::string& b : f.built) headers += "  - " + b + "\n";
    }
    return headers + "\n" +
           markdown_table({"table", "function", "kinds", "cases", "misrounded",
                           "table agrees with MPFR", "fallbacks", "misrounded without fallback"},
                          rows);
}

// The text measurements, formatted for the page, into out.
void text_task(const Options& o, Record* out) {
    // All formatting is done inside the task, so only finished strings and two counts have to pass
    // through the record.
    FILE* parse_data = open_data(o, "parse.dat");
    ParseResult parse = measure_parse(o.samples / 2, parse_data);
    std::fclose(parse_data);
    std::vector<Row> parse_rows;
    std::string tsv;
    for (const ParseRow& r : parse.rows)
        parse_rows.push_back({r.digits, r.exponents, std::to_string(r.summary.count),
                              ulps_text(r.summary.max), ulps_text(r.summary.p999),
                              ulps_text(r.summary.p50), percent(r.summary.zero_share)});
    out->put("parse_table", markdown_table({"digits", "decimal exponent E", "samples", "max",
                                            "99.9 %", "median", "correctly rounded"},
                                           parse_rows));
    out->put("parse_seed", format("0x%llX", (unsigned long long)parse.seed));
    // Six columns, of which the first is the word parse in place of a function's name.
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
    out->put("display_table", markdown_table({"binary exponent e", "samples", "digits shown",
                                              "max (units)", "99.9 %", "within 1/2 unit",
                                              "same Real by `real_parse`", "same Real by nearest"},
                                             display_rows));
    std::vector<Row> band_rows;
    for (const BandRow& b : display.bands)
        band_rows.push_back(
            {b.band, std::to_string(b.count), percent(b.expected), percent(b.same_by_nearest)});
    out->put("band_table",
             markdown_table({"leading digits", "samples", "Real spacing / digit unit (mean)",
                             "same Real by nearest"},
                            band_rows));
    out->put("display_seed", format("0x%llX", (unsigned long long)display.seed));
    out->put("display_worst", format("%.3f units: `\"%s\"` for `%s`", display.worst_units,
                                     display.worst_text.c_str(), display.worst_value.c_str()));
    // These errors are in units of the last digit shown, often below one, hence the four decimals
    // where the parse lines have none.
    for (const DisplayRow& r : display.rows)
        tsv += format("display\t%s\t%zu\t%.4f\t%.4f\t%.4f\n", r.name.c_str(), r.units.count,
                      r.units.max, r.units.p999, r.units.p50);
    out->put("tsv", tsv);

    Row parse_row =
        bound_row("parse", parse.check,
                  format("%.1f of %.1f (2^-63 relative)", parse.check.error, parse.check.allowed));
    Row display_row =
        bound_row("display read back", display.check, format("`%s`", hex(display.check.x).c_str()));
    // One loop serves both rows because bound_row() gives them the same number of cells; they
    // become parse_row.0, parse_row.1 and so on, as stored_row() expects.
    for (size_t i = 0; i < parse_row.size(); i++) {
        out->put("parse_row." + std::to_string(i), parse_row[i]);
        out->put("display_row." + std::to_string(i), display_row[i]);
    }
    // Stored as numbers beside the rows, so that main() can reach its verdict without reading the
    // formatted text.
    out->put("parse_over", parse.check.over);
    out->put("display_over", display.check.over);
}

// Reads cells from 0 up to the first missing number, so no length is stored; an unknown name gives
// an empty row.
Row stored_row(const Record& r, const std::string& name) {
    Row row;
    for (size_t i = 0; r.values.count(name + "." + std::to_string(i)); i++)
        row.push_back(r.text(name + "." + std::to_string(i)));
    return row;
}

// One seed set of a function's region as a task.
struct RegionTask {
    // function is an index into main()'s list and region one into that function's regions; set is
    // 0 or 1.
    size_t function, region;
    int set;
};

std::string region_name(const AccuracyFunction& f, size_t r) {
    return f.name + "." + std::to_string(r);
}

// "sin.2.1" is set 1 of region 2 of sin. The name identifies the task's record, its plot data and
// its line in times.tsv, which is read word by word, so it must not contain blanks.
std::string set_name(const AccuracyFunction& f, size_t r, int set) {
    return region_name(f, r) + "." + std::to_string(set);
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The tasks in the order to start them: the slowest of the last run first, so that no long
// task starts last; those it did not time first of all, in their own order.
std::vector<size_t> longest_first(const Options& o, const std::vector<std::string>& names) {
    // Without a file from an earlier run the map stays empty, all tasks compare equal and the
    // stable sort leaves them in their own order.
    std::map<std::string, double> last;
    std::ifstream in(std::string(o.data) + "/times.tsv");
    std::string name;
    double seconds;
    while (in >> name >> seconds) last[name] = seconds;
    std::vector<size_t> order(names.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = i;
    auto time = [&](size_t i) {
        auto it = last.find(names[i]);
        // A task without a time gets a value above any real one and so comes first. With a = 3 s,
        // b unknown and c = 9 s the order is b, c, a.
        return it == last.end() ? 1e300 : it->second;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return time(a) > time(b); });
    return order;
}

// One name and its seconds per line, separated by a blank, as longest_first() reads them. The
// times affect the order of starting tasks, not the figures on the page.
void save_times(const Options& o, const std::vector<std::pair<double, std::string>>& times) {
    std::string s;
    for (const auto& [seconds, name] : times) s += format("%s %.1f\n", name.c_str(), seconds);
    write_file((std::string(o.data) + "/times.tsv").c_str(), s);
}

// The --random run: n arguments per correctly rounded function of the catalogue, each
// region's share drawn in parts of at most 100000 as tasks of their own.
int random_run(const Options& o, const std::vector<AccuracyFunction>& functions) {
    // A slice of one region's arguments; part is its number within the region and is handed to
    // random_rounding() along with the count.
    struct Part {
        size_t function, region, part, n;
    };
    std::vector<Part> parts;
    for (size_t i = 0; i < functions.size(); i++) {
        if (!rounded(functions[i].name)) continue;
        size_t regions = functions[i].regions.size();
        for (size_t r = 0; r < regions; r++) {
            // The remainder goes one by one to the first regions, so the shares add up to the
            // number asked for: 10 arguments over 3 regions are 4, 3 and 3. A region whose share
            // is 0 gets no part.
            size_t n = o.random / regions + (r < o.random % regions ? 1 : 0);
            for (size_t p = 0; n > 0; p++) {
                // 250000 arguments become parts 0, 1 and 2 of 100000, 100000 and 50000, so that a
                // large region can be spread over several processes. The split does not depend on
                // the number of jobs.
                size_t m = std::min<size_t>(n, 100000);
                parts.push_back({i, r, p, m});
                n -= m;
            }
        }
    }
    // Used both to write and to read the records, so the two cannot drift apart. The prefix keeps
    // them apart from the records of a page run in the same directory.
    auto name = [&](size_t k) {
        return "random-" + region_name(functions[parts[k].function], parts[k].region) + "." +
               std::to_string(parts[k].part);
    };
    auto start = std::chrono::steady_clock::now();
    bool ok = run_in_processes(parts.size(), o.jobs, [&](size_t k) {
        const Part& p = parts[k];
        Record out;
        save(random_rounding(functions[p.function], p.region, p.part, p.n), "rounding", &out);
        save_task(o, name(k), out);
    });
    // Some records may be absent after a failure, so nothing is read.
    if (!ok) return 1;
    std::printf("%-16s %12s %10s %10s %12s %s\n", "function", "arguments", "misrounded",
                "fallbacks", "per million", "largest error (ulps of the result)");
    size_t misrounded = 0;
    for (size_t i = 0; i < functions.size(); i++) {
        if (!rounded(functions[i].name)) continue;
        // Starts empty for each function and takes in its parts in the order they were made,
        // whichever finished first. The record is deleted once it has been added.
        Rounding total;
        for (size_t k = 0; k < parts.size(); k++) {
            if (parts[k].function != i) continue;
            total.add(load_rounding(load_task(o, name(k)), "rounding"));
            std::remove(task_file(o, name(k)).c_str());
        }
        misrounded += total.misrounded;
        std::printf("%-16s %12zu %10zu %10zu %12s %s\n", functions[i].name.c_str(), total.runs,
                    total.misrounded, total.fallbacks, per_million(total).c_str(),
                    largest_text(total).c_str());
        if (total.misrounded) std::printf("    e.g. at %s\n", hex(total.largest_at[0]).c_str());
    }
    std::printf("%zu misrounded; %zu tasks on %u processes in %.0f s\n", misrounded, parts.size(),
                o.jobs, seconds_since(start));
    // Status 3 sets a misrounded result apart from a failed run (1) and wrong usage (2), for
    // scripts that call the tool.
    return misrounded ? 3 : 0;
}

// The section of real_ln_nearest and real_exp_nearest, where this build has them.
std::string nearest_section(const std::vector<AccuracyFunction>& functions,
                            const std::vector<Measurement>& results) {
    // Picks the functions by "_nearest" in their names, the same test with which main() leaves
    // them out of the per-function fields; the two must stay alike or a table would be missing.
    std::string s;
    for (size_t i = 0; i < functions.size(); i++) {
        if (functions[i].name.find("_nearest") == std::string::npos) continue;
        s += format("`real_%s`, seeds from 0x%llX:\n\n", functions[i].name.c_str(),
                    (unsigned long long)results[i].seed);
        s += rounded_function_table(results[i]) + "\n";
    }
    // The template's field is filled even when there are no such functions.
    if (s.empty())
        return "This build has no `real_ln_nearest` and `real_exp_nearest`; the page measures "
               "them where `functions/elementary.h` declares them.\n";
    return s +
           "![ln and exp, correctly rounded: error in ulps of the result](numerics-nearest.png)\n";
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse_options(argc, argv, &o)) {
        std::fprintf(stderr,
                     "usage: real10-numerics --template FILE --page FILE --summary FILE "
                     "--data DIR --hard-cases DIR [--generators DIR] [--samples N] [--budget N] "
                     "[--jobs N]\n"
                     "       real10-numerics --random N --data DIR [--jobs N]\n");
        return 2;
    }
    g_fix = 0xFF;
    init_constants();
    // Has to be read right after init_constants(), before any measurement runs in this process.
    const Real half_pi = g_x; /* sqrt and asin work in g_x; the report compares it */

    std::vector<AccuracyFunction> functions = accuracy_functions();
    // Appended after the catalogue, so these functions share the tasks, the records and the
    // indexing of all others.
    for (AccuracyFunction& f : nearest_accuracy()) functions.push_back(f);
    // Leaves before the template is opened, since no path for one need have been given.
    if (o.random) return random_run(o, functions);

    // Read before the measurements, so that a wrong path shows at once and not after the whole
    // run.
    std::ifstream in(o.page_template, std::ios::binary);
    std::stringstream page_template;
    page_template << in.rdbuf();
    if (!in) {
        std::perror(o.page_template);
        return 1;
    }

    // Each seed set of every region of every function a task, the text and the hard cases
    // two more.
    std::vector<RegionTask> regions;
    // The order of function, region and set is the one in which the records are collected below.
    for (size_t i = 0; i < functions.size(); i++)
        for (size_t r = 0; r < functions[i].regions.size(); r++)
            for (int set = 0; set < 2; set++) regions.push_back({i, r, set});
    // The first two names belong to the two special tasks, so names[k] is regions[k - 2] from k =
    // 2 on. The tests on k in the task below rely on this.
    std::vector<std::string> names = {"text", "hard-cases"};
    for (const RegionTask& t : regions)
        names.push_back(set_name(functions[t.function], t.region, t.set));
    const std::vector<size_t> order = longest_first(o, names);
    auto start = std::chrono::steady_clock::now();
    // i is the place in the starting order and k the task itself. Each task leaves its results in
    // files under its own name, which makes the order of finishing irrelevant.
    bool ok = run_in_processes(names.size(), o.jobs, [&](size_t i) {
        size_t k = order[i];
        auto begun = std::chrono::steady_clock::now();
        Record out;
        std::string name;
        if (k == 0) {
            name = "text";
            text_task(o, &out);
        } else if (k == 1) {
            name = "hard-cases";
            save(check_hard_cases(o.hard_cases, o.generators), &out);
        } else {
            const RegionTask& t = regions[k - 2];
            const AccuracyFunction& f = functions[t.function];
            name = set_name(f, t.region, t.set);
            // Every task has a plot file of its own, because processes writing to a shared one
            // would mix their lines. The pieces are joined once all tasks are done.
            FILE* data = open_data(o, (name + ".dat").c_str());
            measure_region(f, t.region, t.set, o.budget, data, &out);
            std::fclose(data);
        }
        // Added after the work, as the time by which the next run orders its tasks.
        out.put("seconds", seconds_since(begun));
        save_task(o, name, out);
    });
    // After a failed task the old page and summary stay as they are.
    if (!ok) return 1;
    std::fprintf(stderr, "%zu tasks on %u processes in %.0f s\n", regions.size() + 2, o.jobs,
                 seconds_since(start));

    // The keys are the names by which the template asks for its text; from here on the work is
    // collecting and formatting, apart from a few tables computed in this process.
    Fields fields;
    fields["samples"] = std::to_string(o.samples);
    fields["budget"] = std::to_string(o.budget.samples);
    fields["spread"] = std::to_string(o.budget.samples / 2);
    fields["climbers"] = std::to_string(o.budget.climbers);
    fields["rounds"] = std::to_string(o.budget.rounds);
    fields["polished"] = std::to_string(o.budget.polished);
    fields["hops"] = std::to_string(o.budget.hops);

    std::vector<Measurement> results;
    std::vector<std::pair<double, std::string>> times;
    std::string tsv = "function\tregion\tsamples\tmax_ulps\tp999_ulps\tmedian_ulps\t"
                      "worst_argument\tworst_ulps\n";
    for (const AccuracyFunction& f : functions) {
        // For two regions the records are those of region 0 set 0, region 0 set 1, region 1 set 0,
        // region 1 set 1; combine() receives them in this order.
        std::vector<Record> parts;
        FILE* data = open_data(o, (f.name + ".dat").c_str());
        for (size_t r = 0; r < f.regions.size(); r++)
            for (int set = 0; set < 2; set++) {
                std::string name = set_name(f, r, set);
                parts.push_back(load_task(o, name));
                times.push_back({parts.back().number("seconds"), name});
                // The pieces are joined in catalogue order, so the plot file is the same for any
                // number of jobs. append_file() removes the piece and the line after this one the
                // record, which was loaded above.
                append_file(std::string(o.data) + "/" + name + ".dat", data);
                std::remove(task_file(o, name).c_str());
            }
        results.push_back(combine(f, parts));
        const Measurement& m = results.back();
        // Needs the combined result for the worst argument over both seed sets, so it can be
        // written only after all samples, with the file still open.
        for (size_t r = 0; r < f.regions.size(); r++) plot_worst(f, r, m.regions[r].worst, data);
        std::fclose(data);
        // The nearest functions get no fields of their own; nearest_section() puts them into one
        // text.
        if (f.name.find("_nearest") == std::string::npos) {
            fields[f.name + "_table"] =
                rounded(f.name) ? rounded_function_table(m) : function_table(m);
            fields[f.name + "_seed"] = format("0x%llX", (unsigned long long)m.seed);
        }
        summary_lines(&tsv, f, m);
    }
    const Record text = load_task(o, "text");
    const Record hard = load_task(o, "hard-cases");
    times.push_back({text.number("seconds"), "text"});
    times.push_back({hard.number("seconds"), "hard-cases"});
    save_times(o, times);
    // Sorting through reverse iterators puts the largest first. The pairs hold the seconds before
    // the name so that they compare by time.
    std::sort(times.rbegin(), times.rend());
    for (size_t i = 0; i < times.size() && i < 5; i++)
        std::fprintf(stderr, "  %s: %.0f s\n", times[i].second.c_str(), times[i].first);
    fields["nearest_section"] = nearest_section(functions, results);
    fields["rounded_table"] = rounded_table(functions, results);
    fields["worst_table"] = worst_table(functions, results);
    fields["seed_agreement"] = seed_agreement(results);

    // Runs here and not as a task, after the workers are done.
    SquaresResult sq = measure_squares();
    // sq.count appears twice, as the number of squares and as the largest n, since n runs from 1
    // without gaps.
    fields["squares"] = format(
        "Of the %zu perfect squares n^2 for n = 1 to %zu, %zu give exactly n (%s); %zu come out "
        "one ulp low, %zu one ulp high, and the worst, n = %u, is %s ulps off. Up to 24 the "
        "misses are n = %s.",
        sq.count, sq.count, sq.exact, percent(double(sq.exact) / double(sq.count)).c_str(),
        sq.one_low, sq.one_high, sq.worst, ulps_text(sq.max).c_str(), sq.examples.c_str());

    // Already formatted by text_task(), under the same names the template uses.
    for (const char* k : {"parse_table", "parse_seed", "display_table", "band_table",
                          "display_seed", "display_worst"})
        fields[k] = text.text(k);
    tsv += text.text("tsv");
    fields["hard_cases_table"] = hard_case_table(load_hard_cases(hard));

    fields["table_error"] = format("%.1f", power_table_error());
    std::vector<Row> bound_rows;
    // One row per function in catalogue order, then the two rows the text task stored as single
    // cells.
    for (const Measurement& m : results)
        bound_rows.push_back(bound_row(m.function.c_str(), m.check, at_argument(m.check)));
    bound_rows.push_back(stored_row(text, "parse_row"));
    bound_rows.push_back(stored_row(text, "display_row"));
    // Gathers the names of all tests with at least one sample over its bound, separated by commas:
    // with sin and parse over, the verdict reads "The bounds of sin, parse do not hold." An empty
    // list gives the good verdict.
    std::string over;
    for (const Measurement& m : results)
        if (m.check.over) over += (over.empty() ? "" : ", ") + m.function;
    if (text.count("parse_over")) over += over.empty() ? "parse" : ", parse";
    if (text.count("display_over")) over += over.empty() ? "display" : ", display";
    fields["bounds_verdict"] = over.empty() ? "Every bound holds on every argument measured."
                                            : "The bounds of " + over + " do not hold.";
    fields["test_budget"] = std::to_string(kTestBudget.samples);
    fields["bounds_table"] = markdown_table(
        {"test", "asserted bound", "samples", "largest error / bound", "there", "verdict"},
        bound_rows);

    // The square roots above work in g_x, so the value saved after init_constants() is put back
    // before the report tables are made.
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
    // The page is built in memory first, so a template that cannot be filled leaves the old file
    // alone.
    if (!fill_template(page_template.str(), fields, &page)) return 1;
    // The page goes first; if it cannot be written, the summary is not touched.
    if (!write_file(o.page, page) || !write_file(o.summary, tsv)) {
        std::perror("writing the page");
        return 1;
    }
    return 0;
}
