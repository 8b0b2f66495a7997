// Writing and reading case lines. Writers emit the canonical form (lowercase hex, decimal
// without leading zeros, "+" or "-0"); readers also take uppercase hex digits and are
// otherwise strict: single spaces, integers in the writer's form, every field in range,
// nothing after the last one. Fields quoted in a message are cut and escaped.
#include "line_format.h"

#include <charconv>
#include <cstring>

#include "streams.h"

namespace {

// Turns cases and outcomes into lines and lines back into cases, both directions driven by the
// argument and result lists of the case's Operation. Writing appends to the caller's string, so
// append_line is append_case and append_outcome joined by an arrow. Reading starts in parse_line,
// which cuts the line at the arrow and walks each side with a Cursor; read_field picks the parser
// for the field's kind and stores the value in the slot it was handed. A nonempty message means
// failure, and the first one ends the parse.
constexpr char kHex[] = "0123456789abcdef";

// Gives -1 for anything but a hex digit, so callers must test both halves before they shift them
// together.
int hex_value(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// The longest int64_t, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
// room.
void append_integer(std::string& out, int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// An empty text needs a visible mark: zero hex digits would leave two spaces side by side, which
// the reader rejects.
void append_text(std::string& out, const std::string& text) {
    if (text.empty()) {
        out += '-';
        return;
    }
    // Taking the bytes as unsigned keeps ch >> 4 within 0 to 15; a negative char would index
    // outside kHex.
    for (unsigned char ch : text) {
        out += kHex[ch >> 4];
        out += kHex[ch & 15];
    }
}

// Splits the fields of a line one at a time. A space must stand between two fields and
// nowhere else; an empty field (two spaces, or a space at the end) is blamed on the field
// that should have stood there.
struct Cursor {
    std::string_view rest;
    // Tells "neg" from "neg " once the name is taken: rest is empty in both, but only the second
    // still owes a field.
    bool after_space = false; /* a separating space was consumed: a field must follow */

    bool at_end() const {
        return rest.empty() && !after_space;
    }

    // The next space-free field; empty when the line has ended.
    std::string_view take(std::string& error) {
        // Running out without a pending space sets no error; the caller sees an empty field and
        // words its own message.
        if (rest.empty()) {
            if (after_space) error = "empty field: fields are separated by single spaces";
            return {};
        }
        // For the last field end is npos: substr then takes all that is left, and advance empties
        // rest.
        size_t end = rest.find(' ');
        std::string_view field = rest.substr(0, end);
        if (field.empty()) {
            error = "empty field: fields are separated by single spaces";
            return {};
        }
        advance(end, error);
        return field;
    }

    // A field in double quotes holding exactly 21 characters.
    std::string_view take_display(std::string& error) {
        // The display text may itself contain spaces, so the field is found by its fixed width:
        // quotes at 0 and 22 around 21 characters, 23 in all.
        if (rest.size() < 23 || rest[0] != '"' || rest[22] != '"') {
            error = "expected the 21 display characters in double quotes";
            return {};
        }
        std::string_view field = rest.substr(1, 21);
        advance(rest.size() == 23 ? std::string_view::npos : 23, error);
        if (field.find('"') != std::string_view::npos)
            error = "expected the 21 display characters in double quotes";
        return field;
    }

    // `end` is the index of the separator, or npos when the field closes the line. take passes a
    // space it has found, so the check below matters for take_display, where any character may
    // follow the quote.
    void advance(size_t end, std::string& error) {
        after_space = false;
        if (end == std::string_view::npos) {
            rest = {};
            return;
        }
        if (rest[end] != ' ') {
            error = "expected a space after a quoted field";
            return;
        }
        rest.remove_prefix(end + 1);
        after_space = true;
    }

    // Empty once every field was taken; else what is wrong with the rest.
    std::string trailing(const std::string& what) const {
        if (at_end()) return {};
        if (rest.empty()) return "a space too many: fields are separated by single spaces";
        return what;
    }
};

bool read_real(std::string_view f, Real& x) {
    if (f.size() != 20) return false;
    for (int i = 0; i < 10; i++) {
        int hi = hex_value(f[2 * i]), lo = hex_value(f[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        x.b[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return true;
}

// Exactly the writer's form: "0", or an optional "-" and digits without a leading zero.
bool read_integer(std::string_view f, int64_t min, int64_t max, int64_t& v) {
    std::string_view digits = f.substr(f.starts_with('-') ? 1 : 0);
    // Rejects "007" and also "-0", whose digits are "0" while f is not. "+5" gets past this test
    // and fails in from_chars, which accepts no plus sign.
    if (digits.empty() || (digits[0] == '0' && f != "0")) return false;
    auto r = std::from_chars(f.data(), f.data() + f.size(), v);
    // Comparing r.ptr with the end refuses "12x", where from_chars stops early without an error. v
    // may already be overwritten when the result is false.
    return r.ec == std::errc() && r.ptr == f.data() + f.size() && v >= min && v <= max;
}

bool read_text(std::string_view f, std::string& text) {
    text.clear();
    if (f == "-") return true;
    if (f.size() % 2 != 0) return false;
    for (size_t i = 0; i < f.size(); i += 2) {
        int hi = hex_value(f[i]), lo = hex_value(f[i + 1]);
        // hi | lo is zero only for the byte 00. A NUL has to be refused because the parse
        // operation hands the text on through c_str(), which would end there.
        if (hi < 0 || lo < 0 || (hi | lo) == 0) return false;
        text += static_cast<char>(hi << 4 | lo);
    }
    return true;
}

// Reads one field of kind `kind` into the next free slot of c (arguments) or o (results).
std::string read_field(Cursor& cur, const FieldSpec& kind, const char* role, int number, Real* real,
                       int64_t* integer, std::string* text, char* display) {
    std::string error;
    auto where = [&] { return std::string(role) + " " + std::to_string(number) + ": "; };
    // Display fields must branch off before take(), which would cut them at their first inner
    // space.
    if (kind.kind == Field::display) {
        std::string_view f = cur.take_display(error);
        if (!error.empty()) return where() + error;
        std::memcpy(display, f.data(), 21);
        display[21] = '\0';
        return {};
    }
    std::string_view f = cur.take(error);
    if (!error.empty())
        return where() + error + (kind.kind == Field::text ? "; the empty text is -" : "");
    // An empty field without an error means that the line ended before this field.
    if (f.empty()) return where() + "missing";
    switch (kind.kind) {
    case Field::real:
        if (!read_real(f, *real)) return where() + shown(f) + " is not 20 hex digits";
        return {};
    case Field::positive_real:
        if (!read_real(f, *real)) return where() + shown(f) + " is not 20 hex digits";
        if (real_is_zero(real) || real_sign(real))
            return where() + shown(f) + " must be nonzero with its sign clear";
        return {};
    case Field::integer:
        if (!read_integer(f, kind.min, kind.max, *integer))
            return where() + shown(f) + " is not a decimal integer from " +
                   std::to_string(kind.min) + " to " + std::to_string(kind.max);
        return {};
    case Field::fix:
        if (!read_integer(f, 0, 255, *integer))
            return where() + shown(f) + " is not a display setting (0 to 255)";
        return {};
    default:
        if (!read_text(f, *text))
            return where() + shown(f) + " is not the hex of a text without NUL (or -)";
        return {};
    }
}

std::string read_error_state(Cursor& cur, const char* role, uint8_t& e) {
    std::string error;
    std::string_view f = cur.take(error);
    if (!error.empty()) return std::string(role) + ": " + error;
    // The size test comes first, so f[0] is not read from an empty field.
    if (f.size() != 1 || f[0] < '0' || f[0] > '2')
        return std::string(role) + ": " + (f.empty() ? "missing" : shown(f) + " is not 0, 1 or 2");
    e = static_cast<uint8_t>(f[0] - '0');
    return {};
}

} // namespace

void append_real(std::string& out, const Real& x) {
    char buf[20];
    for (int i = 0; i < 10; i++) {
        buf[2 * i] = kHex[x.b[i] >> 4];
        buf[2 * i + 1] = kHex[x.b[i] & 15];
    }
    out.append(buf, 20);
}

void append_case(std::string& out, const Case& c) {
    out += c.op->name;
    out += ' ';
    out += static_cast<char>('0' + c.e0);
    // Each type has its own counter, so mixed arguments land in the right slots: for format the
    // real comes from real[0] and the three settings from integer[0] to integer[2]. parse_line
    // must count the same way.
    int reals = 0, integers = 0;
    for (const FieldSpec& f : c.op->args) {
        out += ' ';
        if (f.kind == Field::real || f.kind == Field::positive_real)
            append_real(out, c.real[reals++]);
        else if (f.kind == Field::text)
            append_text(out, c.text);
        else
            append_integer(out, c.integer[integers++]);
    }
}

void append_outcome(std::string& out, const Operation& op, const Outcome& o) {
    int reals = 0;
    for (const FieldSpec& f : op.results) {
        if (f.kind == Field::display) {
            out += '"';
            // The explicit length leaves out the terminating NUL in display[21].
            out.append(o.display, 21);
            out += '"';
        } else if (f.kind == Field::integer) {
            append_integer(out, o.integer);
        } else {
            append_real(out, reals++ == 0 ? o.real : o.second);
        }
        // Every result brings its own trailing space, so e1 can follow directly, whatever the
        // number of results.
        out += ' ';
    }
    out += static_cast<char>('0' + o.e1);
}

void append_line(std::string& out, const Case& c, const Outcome& o) {
    append_case(out, c);
    out += " -> ";
    append_outcome(out, *c.op, o);
    out += '\n';
}

std::string parse_line(std::string_view line, bool want_results, ParsedLine& out) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.is_case = false;
    out.has_results = false;
    if (line.empty() || line[0] == '#') return {};

    // In a valid case the first "->" is the arrow, since no name, number or hex field contains
    // '>'. An empty text before it, as in "parse 0 - -> ", is no trap: its "-" is followed by a
    // space.
    size_t arrow = line.find("->");
    std::string_view head = line.substr(0, arrow);
    std::string_view tail;
    if (arrow != std::string_view::npos) {
        if (head.empty() || head.back() != ' ') return "expected a space before \"->\"";
        // Drops just one space; a second one stays in head and is reported by trailing().
        head.remove_suffix(1);
        tail = line.substr(arrow + 2);
    }

    Cursor cur{head};
    std::string error;
    std::string_view name = cur.take(error);
    if (!error.empty()) return error;
    Case& c = out.c;
    c.op = find_operation(name);
    if (!c.op) return "unknown operation " + shown(name);
    if (std::string e = read_error_state(cur, "e0", c.e0); !e.empty()) return e;
    int reals = 0, integers = 0, n = 0;
    for (const FieldSpec& f : c.op->args) {
        // Hands out slots in the order append_case reads them; a pointer stays null when the
        // field's kind does not use it.
        Real* r =
            (f.kind == Field::real || f.kind == Field::positive_real) ? &c.real[reals++] : nullptr;
        int64_t* i =
            (f.kind == Field::integer || f.kind == Field::fix) ? &c.integer[integers++] : nullptr;
        if (std::string e = read_field(cur, f, "argument", ++n, r, i, &c.text, nullptr); !e.empty())
            return e;
    }
    if (std::string e = cur.trailing("more arguments than " + std::string(c.op->name) + " takes");
        !e.empty())
        return e;
    // Set before the results are looked at, so a line with bad results returns a message with
    // is_case true and has_results false. Test the message first.
    out.is_case = true;
    if (!want_results) return {};

    if (arrow == std::string_view::npos) return "no results (expected \"-> results... e1\")";
    if (tail.empty() || tail[0] != ' ') return "expected a space after \"->\"";
    Cursor res{tail.substr(1)};
    Outcome& o = out.expected;
    n = 0;
    int result_reals = 0;
    for (const FieldSpec& f : c.op->results) {
        // The counter moves only on real results: the first goes to o.real, the next to o.second.
        // For other kinds r points at o.real but read_field does not touch it.
        Real* r = f.kind == Field::real && result_reals++ > 0 ? &o.second : &o.real;
        if (std::string e = read_field(res, f, "result", ++n, r, &o.integer, nullptr, o.display);
            !e.empty())
            return e;
    }
    if (std::string e = read_error_state(res, "e1", o.e1); !e.empty()) return e;
    if (std::string e = res.trailing("more results than " + std::string(c.op->name) + " gives");
        !e.empty())
        return e;
    out.has_results = true;
    return {};
}
