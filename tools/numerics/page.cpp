/*
 * Turns measured values into page text: numbers become strings, strings become escaped table
 * cells, and fill_template puts the finished fields into the template. The formatting functions
 * keep no state, so they can run in any order; fill_template needs the complete set of fields.
 */
#include "page.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <set>

std::string format(const char* fmt, ...) {
    // Holds 511 characters and the terminator; vsnprintf cuts longer text.
    char buf[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return buf;
}

namespace {

// A table cell: a bar inside it, in code spans too, must be escaped.
std::string cell(const std::string& text) {
    std::string s = " ";
    for (char c : text) {
        if (c == '|') s += '\\';
        s += c;
    }
    return s + " |";
}

} // namespace

std::string markdown_table(const Row& header, const std::vector<Row>& rows) {
    std::string s = "|";
    for (const std::string& h : header) s += cell(h);
    s += "\n|";
    for (size_t i = 0; i < header.size(); i++) s += "---|";
    s += "\n";
    for (const Row& r : rows) {
        s += "|";
        for (const std::string& c : r) s += cell(c);
        s += "\n";
    }
    return s;
}

std::string ulps_text(double e) {
    if (e < 1e6) {
        std::string digits = format("%.0f", e), s;
        for (size_t i = 0; i < digits.size(); i++) {
            // 14163 has five digits, so at i = 2 three remain and the result is 14,163.
            if (i && (digits.size() - i) % 3 == 0) s += ",";
            s += digits[i];
        }
        return s;
    }
    // 1048576 becomes 2^20.0.
    return format("2^%.1f", std::log2(e));
}

std::string quoted(const char* text) {
    return std::string("`\"") + text + "\"`";
}

bool fill_template(const std::string& in, const Fields& fields, std::string* out) {
    std::set<std::string> used;
    bool ok = true;
    out->clear();
    size_t pos = 0;
    for (;;) {
        size_t open = in.find("@@", pos);
        if (open == std::string::npos) break;
        size_t close = in.find("@@", open + 2);
        // An opening marker without a closing one is copied as plain text.
        if (close == std::string::npos) break;
        std::string name = in.substr(open + 2, close - open - 2);
        *out += in.substr(pos, open - pos);
        auto it = fields.find(name);
        if (it == fields.end()) {
            std::fprintf(stderr, "template: no field for @@%s@@\n", name.c_str());
            // The loop goes on, so one run names every missing field.
            ok = false;
        } else {
            *out += it->second;
            used.insert(name);
        }
        // The search resumes in the template, so @@ inside a field's value is not expanded.
        pos = close + 2;
    }
    *out += in.substr(pos);
    for (const auto& [name, value] : fields) {
        if (!used.count(name)) {
            std::fprintf(stderr, "template: field %s is not used\n", name.c_str());
            ok = false;
        }
    }
    return ok;
}
