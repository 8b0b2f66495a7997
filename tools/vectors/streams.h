// The commands' input and output: lines of bounded length, read and write errors reported
// with their reason, and text from a file made safe to show in a message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The longest line a vector file may hold, in bytes, its newline not counted.
constexpr size_t kMaxLine = 65536;

enum class LineRead { line, too_long, end, error };

// Reads a stream line by line into one buffer of kMaxLine bytes.
struct LineReader {
    explicit LineReader(std::istream& in);

    // The next line, without its newline, in `line` (valid until the next call); `number`
    // counts from 1. A longer line is skipped up to its newline and gives too_long with its
    // first kMaxLine bytes. error: the stream failed; errno holds the reason.
    LineRead next(std::string_view& line);

    uint64_t number = 0;

  private:
    std::istream& in_;
    std::vector<char> buffer_;
};

// The malformed-line message of a line longer than kMaxLine, showing how it starts.
std::string long_line_error(std::string_view start);

// The text in double quotes with '"', '\' and every byte outside printable ASCII escaped
// (\", \\, \xHH), cut after `limit` bytes with "..." after the closing quote.
std::string shown(std::string_view text, size_t limit = 40);

// The text whole, with '\' and the bytes outside printable ASCII escaped.
std::string escaped(std::string_view text);

// "real10-vectors: cannot read NAME: reason" on err, the reason from errno.
void report_read_error(const std::string& name, std::ostream& err);

// Flushes out; when it has failed, reports "real10-vectors: cannot write the output: reason"
// on err and returns true.
bool write_failed(std::ostream& out, std::ostream& err);
