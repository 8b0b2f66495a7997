// The three commands of real10-vectors. Each returns the process exit status: 2 also for a
// failed read or write (reported on err with its reason) and, unless `allow_empty`, for an
// input without a single case.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct GenOptions {
    std::string op = "all"; // an operation name or "all"
    int level = 1;
    uint64_t count = 10000; // level 2: cases per operation
    uint64_t seed = 1;
};

// Writes the header comment and the cases with their results. 2 for an unknown operation; a
// failed write stops it.
int run_gen(const GenOptions& options, std::ostream& out, std::ostream& err);

// Completes every "op e0 args..." line of `in` (standard input) with its results; other
// lines are copied. 0, or 2 after a malformed line (reported on err with its line number,
// then skipped).
int run_eval(std::istream& in, std::ostream& out, std::ostream& err, bool allow_empty = false);

struct CheckInput {
    std::string name;           // as shown in the messages; "-" is standard input
    std::istream* in = nullptr; // nullptr: the file `name`, opened when its turn comes
};

// Recomputes every case of the inputs, one input after the other, prints the first
// mismatches and a summary per operation. 0 when all match, 1 when any result differs, 2
// for a malformed line or an unreadable input (the others are still checked).
int run_check(const std::vector<CheckInput>& inputs, std::ostream& out, std::ostream& err,
              bool allow_empty = false);
