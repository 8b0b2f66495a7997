// check: every case line is run through the library and its results compared with those on
// the line. The first mismatches are shown with the results the library gives, then a
// summary per operation. Malformed lines are reported with what is wrong and skipped; they
// decide the exit status over any mismatch, as an unreadable input does. Files are opened
// one at a time, when their turn comes. A level 2 header ("# real10-vectors ... count N op
// OP") promises N cases of OP, or of every operation for "op all" (a header without "op",
// from an older version, promises N of each operation the file holds): a file that holds
// another number, cut short for one, is an error naming both numbers.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "commands.h"
#include "line_format.h"
#include "streams.h"

namespace {

constexpr uint64_t kShown = 10; /* mismatches and malformed lines shown in full */

struct Tally {
    uint64_t cases = 0;
    uint64_t mismatches = 0;
};

/* The cases a header promises and those read since it. */
struct Promise {
    uint64_t line = 0;  /* of the header; 0: none in force */
    uint64_t count = 0; /* per operation */
    std::string op;     /* an operation, "all", or empty for a header without "op" */
    std::vector<uint64_t> read = std::vector<uint64_t>(operations().size());
};

/* The number after " key " in a header, or false. */
bool header_field(std::string_view line, std::string_view key, std::string& value) {
    std::string pattern = " " + std::string(key) + " ";
    size_t at = line.find(pattern);
    if (at == std::string_view::npos) return false;
    std::string_view rest = line.substr(at + pattern.size());
    value = std::string(rest.substr(0, rest.find_first_of(" \r")));
    return true;
}

struct Totals {
    std::vector<Tally> tally = std::vector<Tally>(operations().size());
    uint64_t cases = 0, mismatches = 0, malformed = 0;
    bool unreadable = false;
};

void summary(const std::vector<Tally>& tally, std::ostream& out) {
    char row[96];
    std::snprintf(row, sizeof row, "%-14s %12s %12s\n", "operation", "cases", "mismatches");
    out << row;
    Tally total;
    for (size_t i = 0; i < tally.size(); i++) {
        if (tally[i].cases == 0) continue;
        std::snprintf(row, sizeof row, "%-14s %12llu %12llu\n", operations()[i].name,
                      static_cast<unsigned long long>(tally[i].cases),
                      static_cast<unsigned long long>(tally[i].mismatches));
        out << row;
        total.cases += tally[i].cases;
        total.mismatches += tally[i].mismatches;
    }
    std::snprintf(row, sizeof row, "%-14s %12llu %12llu\n", "total",
                  static_cast<unsigned long long>(total.cases),
                  static_cast<unsigned long long>(total.mismatches));
    out << row;
}

/* Reports every operation whose cases disagree with the promise in force, then clears it. */
void keep_promise(const std::string& name, Promise& p, Totals& t, std::ostream& err) {
    if (p.line == 0) return;
    for (size_t i = 0; i < operations().size(); i++) {
        const char* op = operations()[i].name;
        bool promised = p.op == "all" || p.op == op || (p.op.empty() && p.read[i] > 0);
        uint64_t want = promised ? p.count : 0;
        if (p.read[i] == want) continue;
        if (++t.malformed <= kShown)
            err << name << ":" << p.line << ": the header says count " << p.count << " of "
                << (p.op.empty() ? "each operation" : p.op) << ", but " << p.read[i]
                << " cases of " << op << " follow\n";
    }
    p = Promise{};
}

void check_lines(const std::string& name, std::istream& in, Totals& t, std::ostream& out,
                 std::ostream& err) {
    LineReader reader(in);
    std::string_view line;
    std::string expected;
    ParsedLine parsed;
    Promise promise;
    for (LineRead r; (r = reader.next(line)) != LineRead::end;) {
        if (r == LineRead::error) {
            report_read_error(name == "-" ? "standard input" : name, err);
            t.unreadable = true;
            return;
        }
        std::string count;
        if (line.starts_with("# real10-vectors ")) {
            keep_promise(name, promise, t, err);
            if (header_field(line, "count", count)) {
                promise.line = reader.number;
                promise.count = std::strtoull(count.c_str(), nullptr, 10);
                header_field(line, "op", promise.op);
            }
        }
        std::string error =
            r == LineRead::too_long ? long_line_error(line) : parse_line(line, true, parsed);
        if (!error.empty()) {
            if (++t.malformed <= kShown)
                err << name << ":" << reader.number << ": malformed: " << error << "\n";
            continue;
        }
        if (!parsed.is_case) continue;

        const Operation& op = *parsed.c.op;
        Outcome got = run_case(parsed.c);
        size_t index = static_cast<size_t>(&op - operations().data());
        Tally& tally = t.tally[index];
        promise.read[index]++;
        tally.cases++;
        t.cases++;
        if (same_outcome(op, got, parsed.expected)) continue;
        tally.mismatches++;
        if (++t.mismatches <= kShown) {
            expected.clear();
            append_outcome(expected, op, got);
            out << name << ":" << reader.number << ": " << escaped(line)
                << "\n    expected: -> " << expected << "\n";
        }
    }
    keep_promise(name, promise, t, err);
}

} // namespace

int run_check(const std::vector<CheckInput>& inputs, std::ostream& out, std::ostream& err,
              bool allow_empty) {
    prepare_library();
    Totals t;
    for (const CheckInput& input : inputs) {
        if (input.in) {
            check_lines(input.name, *input.in, t, out, err);
            continue;
        }
        std::ifstream file(input.name);
        if (!file) {
            report_read_error(input.name, err);
            t.unreadable = true;
            continue;
        }
        check_lines(input.name, file, t, out, err);
    }
    if (t.mismatches > kShown) out << "(" << t.mismatches - kShown << " more mismatches)\n";
    if (t.malformed > kShown) err << "(" << t.malformed - kShown << " more malformed lines)\n";
    summary(t.tally, out);
    if (write_failed(out, err)) return 2;
    if (t.cases == 0 && !t.malformed && !t.unreadable && !allow_empty) {
        err << "real10-vectors: no cases\n";
        return 2;
    }
    return t.malformed || t.unreadable ? 2 : t.mismatches ? 1 : 0;
}
