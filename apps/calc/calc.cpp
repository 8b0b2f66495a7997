/* The engine's entry points: words, lines of words and entry keys, each checked completely
 * before it changes anything. */
#include "engine.h"

#include "check/constants.h"

#include <string.h>

namespace {

bool is_digit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool is_space(char ch) {
    return ch == ' ' || ch == '\t';
}

/* The length of the run of digits at s, at most n. */
size_t digits(const char* s, size_t n) {
    size_t i = 0;
    while (i < n && is_digit(s[i])) i++;
    return i;
}

/* A number word: [+-] digits [. digits] or [+-] . digits, then e or E, [+-], digits. */
bool is_number(const char* w, size_t n) {
    size_t i = (n && (w[0] == '-' || w[0] == '+')) ? 1 : 0;
    size_t mantissa = digits(w + i, n - i);
    i += mantissa;
    if (i < n && w[i] == '.') {
        i++;
        size_t fraction = digits(w + i, n - i);
        mantissa += fraction;
        i += fraction;
    }
    if (mantissa == 0) return false;
    if (i < n && (w[i] == 'e' || w[i] == 'E')) {
        i++;
        if (i < n && (w[i] == '-' || w[i] == '+')) i++;
        i += digits(w + i, n - i);
    }
    return i == n;
}

/* True when the open entry waits for the digits of its exponent. */
bool awaits_exponent(const Calc* c) {
    if (!(c->flags & FLAG_EXPONENT)) return false;
    char last = c->entry[c->entry_length - 1];
    return last == 'e' || last == '-';
}

/* The keys of a number word: its digits and point, then its signs. */
uint8_t type_keys(Calc* c, const char* w, size_t n) {
    bool negative = false;
    uint8_t status = CALC_OK;
    for (size_t i = 0; i < n && status == CALC_OK; i++) {
        char ch = w[i];
        if (ch == '+') continue;
        if (ch == '-') {
            negative = true;
            continue;
        }
        if (ch == 'E') ch = 'e';
        if (ch == 'e' && negative) {
            status = calc_entry_key(c, 'n');
            negative = false;
            if (status != CALC_OK) break;
        }
        status = calc_entry_key(c, ch);
    }
    if (status == CALC_OK && negative) status = calc_entry_key(c, 'n');
    return status;
}

struct Saved {
    Real stack[4];
    char entry[CALC_ENTRY_SIZE];
    uint8_t entry_length;
    uint8_t flags;
};

uint8_t number_word(Calc* c, const char* w, size_t n) {
    Saved saved;
    memcpy(saved.stack, c->stack, sizeof saved.stack);
    memcpy(saved.entry, c->entry, sizeof saved.entry);
    saved.entry_length = c->entry_length;
    saved.flags = c->flags;

    c->flags &= (uint8_t)~FLAG_ERROR;
    size_t sign = (w[0] == '-' || w[0] == '+') ? 1 : 0;
    bool exponent = (c->flags & FLAG_ENTRY) && awaits_exponent(c) && n > sign &&
        digits(w + sign, n - sign) == n - sign;
    if (!exponent) calc_open_entry(c);
    uint8_t status = type_keys(c, w, n);
    if (status == CALC_OK) return CALC_OK;

    memcpy(c->stack, saved.stack, sizeof saved.stack);
    memcpy(c->entry, saved.entry, sizeof saved.entry);
    c->entry_length = saved.entry_length;
    c->flags = saved.flags;
    if (status == CALC_RANGE) {
        calc_end_entry(c);
        c->flags |= FLAG_ERROR;
    }
    return status;
}

/* The argument of fix, sci, eng and digits (0..19) or of a register word (0..9), or 0xFF. */
uint8_t argument(uint8_t op, const char* a, size_t n) {
    if (n == 0 || n > 2 || digits(a, n) != n) return 0xFF;
    uint8_t value = (uint8_t)(n == 1 ? a[0] - '0' : (a[0] - '0') * 10 + a[1] - '0');
    uint8_t limit = op >= OP_STO ? 9 : 19;
    return value <= limit ? value : 0xFF;
}

uint8_t run_word(Calc* c, const char* w, size_t n, const char* a, size_t an) {
    uint8_t op = calc_lookup(w, n);
    if (op == OP_NONE) {
        if (!is_number(w, n)) return CALC_UNKNOWN;
        if (an) return CALC_ARGUMENT;
        return number_word(c, w, n);
    }
    uint8_t arg = 0;
    if (op >= OP_FIX) {
        arg = argument(op, a, an);
        if (arg == 0xFF) return CALC_ARGUMENT;
    } else if (an) {
        return CALC_ARGUMENT;
    }

    c->flags &= (uint8_t)~FLAG_ERROR;
    if ((op == OP_CHS || op == OP_EEX) && (c->flags & FLAG_ENTRY)) {
        calc_entry_key(c, op == OP_CHS ? 'n' : 'e');
        return CALC_OK;
    }
    calc_end_entry(c);
    if (op == OP_EEX) {
        calc_open_entry(c);
        calc_entry_key(c, '1');
        calc_entry_key(c, 'e');
        return CALC_OK;
    }
    uint8_t status = calc_operate(c, op, arg);
    g_error = 0;
    if (status == CALC_RANGE) c->flags |= FLAG_ERROR;
    return status;
}

/* The length of the word at s, up to a space, a tab or the end. */
size_t word_length(const char* s) {
    size_t n = 0;
    while (s[n] && !is_space(s[n])) n++;
    return n;
}

const char* skip_spaces(const char* s) {
    while (is_space(*s)) s++;
    return s;
}

} // namespace

void calc_init(Calc* c) {
    memset(c, 0, sizeof *c);
    if (real_is_zero(&c_stirling[11])) load_constants();
    g_error = 0;
}

uint8_t calc_word(Calc* c, const char* word) {
    const char* w = skip_spaces(word);
    size_t n = word_length(w);
    const char* a = skip_spaces(w + n);
    size_t an = word_length(a);
    if (*skip_spaces(a + an)) return CALC_ARGUMENT;
    return run_word(c, w, n, a, an);
}

uint8_t calc_line(Calc* c, const char* line, const char** bad) {
    uint8_t status = CALC_OK;
    const char* w = skip_spaces(line);
    while (*w) {
        size_t n = word_length(w);
        const char* a = w + n;
        size_t an = 0;
        uint8_t op = calc_lookup(w, n);
        if (op >= OP_FIX && op != OP_NONE) {
            a = skip_spaces(a);
            an = word_length(a);
        }
        status = run_word(c, w, n, a, an);
        if (status == CALC_UNKNOWN || status == CALC_ARGUMENT) {
            if (bad) *bad = w;
            return status;
        }
        w = skip_spaces(a + an);
    }
    return status;
}

uint8_t calc_entry(Calc* c, char key) {
    if (!is_digit(key) && key != '.' && key != 'e' && key != 'n' && key != 'b')
        return CALC_UNKNOWN;
    bool error = (c->flags & FLAG_ERROR) != 0;
    c->flags &= (uint8_t)~FLAG_ERROR;

    if (!(c->flags & FLAG_ENTRY)) {
        if (key == 'b') {
            if (!error) calc_operate(c, OP_CLX, 0);
            return CALC_OK;
        }
        if (key == 'n') {
            calc_operate(c, OP_CHS, 0);
            return CALC_OK;
        }
        calc_open_entry(c);
        if (key == 'e') calc_entry_key(c, '1');
    }
    calc_entry_key(c, key);
    return CALC_OK;
}
