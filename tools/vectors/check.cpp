// check: every case line is run through the library and its results compared with those on
// the line. The first mismatches are shown with the results the library gives, then a
// summary per operation. Malformed lines are reported with what is wrong and skipped; they
// decide the exit status over any mismatch.
#include <cstdio>
#include <string>

#include "commands.h"
#include "line_format.h"

namespace {

constexpr uint64_t kShown = 10; /* mismatches and malformed lines shown in full */

struct Tally {
    uint64_t cases = 0;
    uint64_t mismatches = 0;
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

} // namespace

int run_check(const std::vector<CheckInput>& inputs, std::ostream& out, std::ostream& err) {
    prepare_library();
    std::vector<Tally> tally(operations().size());
    uint64_t mismatches = 0, malformed = 0;
    std::string line, expected;
    ParsedLine parsed;
    for (const CheckInput& input : inputs) {
        for (uint64_t number = 1; std::getline(*input.in, line); number++) {
            std::string error = parse_line(line, true, parsed);
            if (!error.empty()) {
                if (++malformed <= kShown)
                    err << input.name << ":" << number << ": malformed: " << error << "\n";
                continue;
            }
            if (!parsed.is_case) continue;

            const Operation& op = *parsed.c.op;
            Outcome got = run_case(parsed.c);
            Tally& t = tally[static_cast<size_t>(&op - operations().data())];
            t.cases++;
            if (same_outcome(op, got, parsed.expected)) continue;
            t.mismatches++;
            if (++mismatches <= kShown) {
                expected.clear();
                append_outcome(expected, op, got);
                out << input.name << ":" << number << ": " << line << "\n    expected: -> "
                    << expected << "\n";
            }
        }
    }
    if (mismatches > kShown) out << "(" << mismatches - kShown << " more mismatches)\n";
    if (malformed > kShown) err << "(" << malformed - kShown << " more malformed lines)\n";
    summary(tally, out);
    return malformed ? 2 : mismatches ? 1 : 0;
}
