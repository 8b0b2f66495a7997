// gen: the header comment, then each operation's cases in table order with their results.
// Lines are collected in a buffer and written in large blocks; a failed write ends the run.
#include <string>

#include "commands.h"
#include "generation.h"
#include "line_format.h"
#include "number/version.h"
#include "streams.h"

// Sends each generated case through the library and appends the completed line to one buffer,
// which is written out whenever it passes 64 KiB and once more at the end. An unknown operation is
// refused before anything is written.
int run_gen(const GenOptions& options, std::ostream& out, std::ostream& err) {
    const Operation* only = nullptr;
    if (options.op != "all" && !(only = find_operation(options.op))) {
        err << "real10-vectors: unknown operation \"" << options.op << "\"\n";
        return 2;
    }
    prepare_library();

    std::string buffer = "# real10-vectors " REAL10_VERSION " level " +
                         std::to_string(options.level) + " seed " + std::to_string(options.seed);
    // Only level 2 has a fixed number of cases, and check holds the file to this count.
    if (options.level == 2) buffer += " count " + std::to_string(options.count) + " op " + options.op;
    buffer += '\n';

    bool failed = false;
    Emit emit = [&](const Case& c) {
        // The level 1 emitter ignores the returned value and keeps calling, so after a failed
        // write this skips the remaining work.
        if (failed) return false;
        append_line(buffer, c, run_case(c));
        if (buffer.size() > (1 << 16)) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
            failed = write_failed(out, err);
        }
        return !failed;
    };
    for (const Operation& op : operations()) {
        if (only && only != &op) continue;
        if (options.level == 1) {
            level1_cases(op, emit);
        } else {
            // Seeded anew from the seed and name, so an operation's cases don't depend on which
            // others run.
            Random random = Random::for_operation(options.seed, op.name);
            level2_cases(op, options.count, random, emit);
        }
    }
    if (failed) return 2;
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    return write_failed(out, err) ? 2 : 0;
}
