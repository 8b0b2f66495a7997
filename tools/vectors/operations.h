// The operation table: every operation the vector format knows, the fields of its arguments
// and results, and how one case is run through the library.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "number/real.h"

// Kinds of field in a case line.
enum class Field : uint8_t {
    real,          // 20 hex digits, byte 0 first
    positive_real, // a real that must be nonzero with its sign clear
    integer,       // decimal, within [min, max]
    fix,           // the g_fix setting: 0..127, or 255 for floating display
    text,          // the hex of the text's bytes, "-" for the empty text
    display,       // the 21 display characters in double quotes
};

struct FieldSpec {
    Field kind;
    int64_t min = 0;
    int64_t max = 0;
};

// One case: the starting g_error and the arguments. Reals and integers are stored in the
// order in which they appear on the line.
struct Case {
    const struct Operation* op = nullptr;
    uint8_t e0 = 0;
    Real real[2]{};
    int64_t integer[3]{};
    std::string text;
};

// What a case gives: g_error afterwards and the results.
struct Outcome {
    uint8_t e1 = 0;
    Real real{};
    Real second{}; // the second real result (to_polar, to_rect)
    int64_t integer = 0;
    char display[22]{};
};

struct Operation {
    const char* name;
    std::span<const FieldSpec> args;
    std::span<const FieldSpec> results;
    void (*run)(const Case&, Outcome&);
};

// Every operation, in the order in which `gen all` writes them.
std::span<const Operation> operations();

// The operation called `name`, or nullptr.
const Operation* find_operation(std::string_view name);

// Runs the case with g_error = e0 (and the display settings or g_x it needs) and records
// the results and g_error. init_constants must have run.
Outcome run_case(const Case& c);

// True when both outcomes agree in g_error and every result of `op`.
bool same_outcome(const Operation& op, const Outcome& a, const Outcome& b);

// Builds the constant table once; every command calls it before the first case.
void prepare_library();
