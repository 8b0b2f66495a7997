// Fixture of the calculator engine's tests: a fresh Calc per test, lines run with their
// status checked, the text of a right-aligned display, and the library's own results to
// compare the engine against (it must be a thin and exact layer over them).
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "calc.h"
#include "check/constants.h"
#include "support/bytes.h"

class Calculator : public ::testing::Test {
  protected:
    Calc c;

    void SetUp() override {
        calc_init(&c);
    }
    void TearDown() override {
        EXPECT_EQ(g_error, 0) << "the engine left g_error set";
    }

    // Runs the words of line and expects status.
    void run(const char* line, uint8_t status = CALC_OK) {
        EXPECT_EQ(calc_line(&c, line, nullptr), status) << line;
    }
    std::string display() {
        return calc_display(&c);
    }
    const Real& x() const { return c.stack[0]; }
    const Real& y() const { return c.stack[1]; }
    const Real& z() const { return c.stack[2]; }
    const Real& t() const { return c.stack[3]; }
};

// text right-aligned in the 21 characters of the display.
inline std::string shown(const std::string& text) {
    return std::string(21 - text.size(), ' ') + text;
}

// The Real nearest decimal text, as number entry reads it.
inline Real number(const char* text) {
    Real r;
    real_parse_nearest(text, &r);
    return r;
}

// Every word and alias of the language, those that take an argument with one.
inline const char* const every_word[] = {
    "enter", "ent", "swap", "x<>y", "xy", "rdn", "roll", "drop", "clx", "clear", "clreg",
    "lastx", "chs", "eex", "+", "-", "*", "x", "/", "y^x", "pow", "xroot", "root", "ncr",
    "npr", "1/x", "inv", "x^2", "sq", "sqrt", "ln", "e^x", "exp", "log", "10^x", "alog",
    "ln1p", "expm1", "sin", "cos", "tan", "asin", "acos", "atan", "sinh", "cosh", "tanh",
    "asinh", "acosh", "atanh", "x!", "fact", "gamma", "ip", "fp", "abs", "r>p", "p>r",
    "pi", "e", "deg", "rad", "grad", "all", "fix 1", "sci 1", "eng 1", "digits 1",
    "sto 1", "rcl 1", "sto+ 1", "sto- 1", "sto* 1", "sto/ 1",
    "int", "frac", "%", "%ch", "%t", "mod", "rnd", "d>r", "r>d", ">hms", "hms>", "hms+", "hms-",
    "r^", "x<> 1", "undo", "s+", "s-", "n", "mean", "sdev", "pdev", "lr", "corr", "yhat", "xhat",
    "sclr",
};

// The message of the last call.
inline std::string said(const Calc& c) {
    char text[96];
    calc_message(&c, text, sizeof text);
    return text;
}

// The four stack levels and LAST X, compared at once.
struct Stack {
    Real level[5];
    bool operator==(const Stack& other) const {
        for (int i = 0; i < 5; i++)
            if (level[i] != other.level[i]) return false;
        return true;
    }
};

inline Stack stack_of(const Calc& c) {
    return {{c.stack[0], c.stack[1], c.stack[2], c.stack[3], c.last_x}};
}

inline void PrintTo(const Stack& s, std::ostream* os) {
    const char* names[] = {"X", "Y", "Z", "T", "LAST X"};
    for (int i = 0; i < 5; i++) *os << "\n  " << names[i] << " " << hex(s.level[i]);
}
