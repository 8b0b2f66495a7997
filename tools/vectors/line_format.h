// The line format of a vector file: one case a line, "op e0 args... -> results... e1", fields
// separated by single spaces; "#" lines and empty lines carry no case. Reals are 20 hex
// digits, byte 0 first; integers decimal; texts the hex of their bytes ("-" when empty);
// display texts their 21 characters in double quotes.
#pragma once

#include <string>
#include <string_view>

#include "operations.h"

// Appends the 20 lowercase hex digits of x.
void append_real(std::string& out, const Real& x);

// Appends "op e0 args...".
void append_case(std::string& out, const Case& c);

// Appends "results... e1".
void append_outcome(std::string& out, const Operation& op, const Outcome& o);

// Appends the complete line "op e0 args... -> results... e1" and a newline.
void append_line(std::string& out, const Case& c, const Outcome& o);

struct ParsedLine {
    bool is_case = false; // false for an empty line or a comment
    Case c;
    bool has_results = false;
    Outcome expected;
};

// Reads one line (without its newline; a trailing carriage return is ignored). With
// `want_results` the results after "->" are read and required, otherwise everything from
// "->" on is ignored. Returns an empty string on success, else what is wrong.
std::string parse_line(std::string_view line, bool want_results, ParsedLine& out);
