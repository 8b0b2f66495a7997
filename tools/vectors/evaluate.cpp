// eval: each case line gets the library's results appended; whatever followed "->" is
// dropped. Comments and empty lines pass through unchanged. Output goes out in blocks, each
// checked, so that a full disk stops an endless input.
#include <string>

#include "commands.h"
#include "line_format.h"
#include "streams.h"

int run_eval(std::istream& in, std::ostream& out, std::ostream& err, bool allow_empty) {
    prepare_library();
    LineReader reader(in);
    std::string buffer;
    std::string_view line;
    ParsedLine parsed;
    uint64_t cases = 0;
    int status = 0;
    for (LineRead r; (r = reader.next(line)) != LineRead::end;) {
        if (r == LineRead::error) {
            report_read_error("standard input", err);
            status = 2;
            break;
        }
        std::string error = r == LineRead::too_long ? long_line_error(line)
                                                    : parse_line(line, false, parsed);
        if (!error.empty()) {
            err << "line " << reader.number << ": " << error << "\n";
            status = 2;
            continue;
        }
        if (parsed.is_case) {
            append_line(buffer, parsed.c, run_case(parsed.c));
            cases++;
        } else {
            buffer += line;
            buffer += '\n';
        }
        if (buffer.size() > (1 << 16)) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
            if (write_failed(out, err)) return 2;
        }
    }
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (write_failed(out, err)) return 2;
    if (cases == 0 && status == 0 && !allow_empty) {
        err << "real10-vectors: no cases in standard input\n";
        return 2;
    }
    return status;
}
