// Lines come from istream::getline into a fixed buffer, so a line without a newline costs no
// more memory than kMaxLine. The streams turn a failed read or write of the file into badbit
// and leave the reason in errno.
#include "streams.h"

#include <cerrno>
#include <cstring>
#include <limits>

LineReader::LineReader(std::istream& in) : in_(in), buffer_(kMaxLine + 1) {}

LineRead LineReader::next(std::string_view& line) {
    in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    size_t got = static_cast<size_t>(in_.gcount());
    if (in_.bad()) return LineRead::error;
    if (got == 0 && in_.eof()) return LineRead::end;
    number++;
    if (in_.fail()) { /* kMaxLine bytes and no newline yet */
        in_.clear();
        in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        if (in_.bad()) return LineRead::error;
        line = std::string_view(buffer_.data(), kMaxLine);
        return LineRead::too_long;
    }
    line = std::string_view(buffer_.data(), in_.eof() ? got : got - 1);
    return LineRead::line;
}

namespace {

std::string escape(std::string_view text, bool quotes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char ch : text) {
        if (ch == '\\' || (quotes && ch == '"')) {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20 || ch > 0x7E) {
            out += "\\x";
            out += kHex[ch >> 4];
            out += kHex[ch & 15];
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out;
}

std::string reason() {
    int e = errno;
    return e ? std::strerror(e) : "the stream failed";
}

} // namespace

std::string escaped(std::string_view text) {
    return escape(text, false);
}

std::string shown(std::string_view text, size_t limit) {
    std::string out = "\"" + escape(text.substr(0, limit), true) + "\"";
    if (text.size() > limit) out += "...";
    return out;
}

std::string long_line_error(std::string_view start) {
    return "longer than " + std::to_string(kMaxLine) + " bytes: " + shown(start);
}

void report_read_error(const std::string& name, std::ostream& err) {
    std::string why = reason();
    err << "real10-vectors: cannot read " << name << ": " << why << "\n";
}

bool write_failed(std::ostream& out, std::ostream& err) {
    if (out.flush()) return false;
    std::string why = reason();
    err << "real10-vectors: cannot write the output: " << why << "\n";
    return true;
}
