// The generated page: markdown tables, number formatting, and the template whose @@name@@
// markers the measurements fill.
#pragma once

#include <map>
#include <string>
#include <vector>

using Row = std::vector<std::string>;

// A markdown table with the given header; cells are written as given.
std::string markdown_table(const Row& header, const std::vector<Row>& rows);

// An error in ulps: integers as such ("0", "14 163"), large values with a power of two.
std::string ulps_text(double e);

// printf-style formatting into a std::string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// A display text as a code span with its spaces kept: `"  22713.0468125882879"`.
std::string quoted(const char* text);

using Fields = std::map<std::string, std::string>;

// Replaces every @@name@@ in the template by its field; a marker without a field, or a field
// that no marker uses, is an error (returns false and names it on stderr).
bool fill_template(const std::string& in, const Fields& fields, std::string* out);
