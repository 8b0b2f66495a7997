// eval: each case line gets the library's results appended; whatever followed "->" is
// dropped. Comments and empty lines pass through unchanged.
#include <string>

#include "commands.h"
#include "line_format.h"

int run_eval(std::istream& in, std::ostream& out, std::ostream& err) {
    prepare_library();
    std::string line, buffer;
    ParsedLine parsed;
    int status = 0;
    for (uint64_t number = 1; std::getline(in, line); number++) {
        std::string error = parse_line(line, false, parsed);
        if (!error.empty()) {
            err << "line " << number << ": " << error << "\n";
            status = 2;
            continue;
        }
        if (parsed.is_case) {
            append_line(buffer, parsed.c, run_case(parsed.c));
        } else {
            buffer += line;
            buffer += '\n';
        }
        if (buffer.size() > (1 << 16)) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
        }
    }
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    out.flush();
    return status;
}
