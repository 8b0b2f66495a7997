/* The engine's entry points: words, lines of words and entry keys, each checked completely
 * before it changes anything. */
#include "engine.h"

#include "check/constants.h"
#include "platform/rom.h"

#include <string.h>

using real10::rom_byte;

namespace {

// Splits text into words with optional arguments and decides whether each is an operation, a
// number or neither. calc_word and calc_line hand each word to run_word, which asks the word table
// first and tries a number only for what the table lacks. Numbers are typed key by key through
// calc_entry_key, as calc_entry does, so words and keypad presses can continue the same open
// entry. calc_init must fill the Calc before the first word or key.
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

/* 1 when the n characters at s start with a sign, otherwise 0. */
size_t sign_length(const char* s, size_t n) {
    return n && (s[0] == '-' || s[0] == '+');
}

bool is_number(const char* w, size_t n) {
    return calc_is_number(w, n);
}

/* Calc.undo_state: the copy holds a state to go back to; the call has yet to take it. */
enum { UNDO_HELD = 1, UNDO_PENDING = 2, UNDO_BY_LINE = 4 };

/* Takes the copy for undo when the call has not taken it yet: before its first word that
 * changes anything. */
void take_undo(Calc* c) {
#if CALC_UNDO
    if (!(c->undo_state & UNDO_PENDING)) return;
    memcpy(c->undo, c, CALC_UNDO_SIZE);
    c->undo_state = (uint8_t)((c->undo_state & UNDO_BY_LINE) | UNDO_HELD);
#else
    (void)c;
#endif
}

/* A call of the front end begins: its first change takes the copy for undo. */
void begin_call(Calc* c) {
#if CALC_UNDO
    static_assert(offsetof(Calc, angle) == CALC_UNDO_SIZE, "undo keeps the Calc up to its modes");
    if (!(c->undo_state & UNDO_BY_LINE)) c->undo_state |= UNDO_PENDING;
#else
    (void)c;
#endif
}

} // namespace

/* A number word: [+-] digits [. digits] or [+-] . digits, then e or E, [+-], digits. */
bool calc_is_number(const char* w, size_t n) {
    size_t i = sign_length(w, n);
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
        i += sign_length(w + i, n - i);
        i += digits(w + i, n - i);
    }
    return i == n;
}

namespace {

/* True when the open entry waits for the digits of its exponent. */
bool awaits_exponent(const Calc* c) {
    // A set exponent flag means the line holds at least a digit and an 'e', so the index below
    // cannot fall under zero.
    if (!(c->flags & FLAG_EXPONENT)) return false;
    char last = c->entry[c->entry_length - 1];
    return last == 'e' || last == '-';
}

/* The keys of a number word, a sign as chs where it stands; the number is read once, at the
 * last key (number_word puts the state back when a key fails), but without CALC_NEAREST,
 * whose real_parse is quick. */
uint8_t type_keys(Calc* c, const char* w, size_t n) {
    uint8_t status = CALC_OK;
    /* with the correctly rounded reading; not "1e+", whose every key reads it */
    bool read_last = CALC_NEAREST && w[n - 1] != '+';
    for (size_t i = 0; i < n && status == CALC_OK; i++) {
        char ch = w[i];
        if (ch == '+') continue;
        if (ch == '-') ch = 'n';
        if (ch == 'E') ch = 'e';
        status = calc_entry_key(c, ch, read_last && i + 1 < n);
    }
    return status;
}

/* What a number word may change: the entry line, its length and the flags, which lie together
 * in the Calc (the size of calc_work), and the stack: X, or all four levels when the number
 * lifts it (T then lost). */
uint8_t number_word(Calc* c, const char* w, size_t n) {
    char* state = c->entry;
    memcpy(calc_work, state, sizeof calc_work);
    c->flags &= (uint8_t)~FLAG_ERROR;
    size_t sign = sign_length(w, n);
    bool exponent = (c->flags & FLAG_ENTRY) && awaits_exponent(c) && n > sign &&
        digits(w + sign, n - sign) == n - sign;
    bool lifts = !exponent && (c->flags & FLAG_LIFT);
    Real lost; /* the level the number overwrites: T when it lifts, otherwise X */
    real_copy(&c->stack[lifts ? 3 : 0], &lost);
    if (!exponent) calc_open_entry(c);
    uint8_t status = type_keys(c, w, n);
    if (status == CALC_OK) return CALC_OK;

    if (lifts) calc_drop(c);
    real_copy(&lost, &c->stack[lifts ? 3 : 0]);
    memcpy(state, calc_work, sizeof calc_work);
    if (c->failure == FAIL_OVERFLOW || c->failure == FAIL_UNDERFLOW) {
        /* the message names the number as typed, not the part the entry had reached: built
         * in calc_work, free again, which holds enough to be shown cut */
        size_t m = exponent ? c->entry_length : 0;
        memcpy(calc_work, c->entry, m);
        if (n > CALC_WORD_SIZE - m) n = CALC_WORD_SIZE - m;
        memcpy(calc_work + m, w, n);
        calc_fail(c, c->failure, OP_NONE, calc_work, m + n);
    }
    return status;
}

/* The argument of fix (0..19), sci (0..12), eng (0..10), digits (0..19) or of a register word
 * (0..9), or 0xFF. */
uint8_t argument(uint8_t op, const char* a, size_t n) {
    if (n == 0 || n > 2 || digits(a, n) != n) return 0xFF;
    uint8_t value = 0;
    for (size_t i = 0; i < n; i++) value = (uint8_t)(value * 10 + a[i] - '0');
    static const uint8_t limits[] REAL10_ROM = {19, 12, 10, 19}; /* fix, sci, eng, digits */
    uint8_t limit = op >= OP_STO ? 9 : rom_byte(&limits[op - OP_FIX]);
    return value <= limit ? value : 0xFF;
}

#if CALC_PROGRAMS
/* A user word (at p), with solve or integrate after it as its argument. */
uint8_t run_program(Calc* c, int16_t p, const char* w, size_t n, const char* a, size_t an) {
    uint8_t op = an ? calc_lookup(a, an) : (uint8_t)OP_NONE;
    if (an && op != OP_SOLVE && op != OP_INTEGRATE) {
        calc_fail(c, FAIL_NO_ARGUMENT, OP_NONE, w, n);
        return CALC_ARGUMENT;
    }
    c->flags &= (uint8_t)~FLAG_ERROR;
    calc_end_entry(c);
    take_undo(c);
    uint8_t status = op == OP_SOLVE ? calc_solve(c, p)
        : op == OP_INTEGRATE        ? calc_integrate(c, p)
                                    : calc_run_program(c, p);
    g_error = 0;
    if (status == CALC_RANGE) c->flags |= FLAG_ERROR;
    return status;
}

/* Whether the word of the n characters at w is solve or integrate. */
bool is_solver(const char* w, size_t n) {
    uint8_t op = calc_lookup(w, n);
    return op == OP_SOLVE || op == OP_INTEGRATE;
}
#endif

uint8_t run_word(Calc* c, const char* w, size_t n, const char* a, size_t an) {
    uint8_t op = calc_lookup(w, n);
#if CALC_PROGRAMS
    if (c->depth && n == 1 && (w[0] | 0x20) == 'x') {
        if (an) {
            calc_fail(c, FAIL_NO_ARGUMENT, OP_NONE, w, n);
            return CALC_ARGUMENT;
        }
        calc_end_entry(c);
        return calc_argument(c);
    }
    if (op == OP_NONE) {
        int16_t p = calc_find_program(c, w, n);
        if (p >= 0) return run_program(c, p, w, n, a, an);
    }
    if (op == OP_SOLVE || op == OP_INTEGRATE) {
        calc_fail(c, FAIL_NEEDS_WORD, op, w, n);
        return CALC_ARGUMENT;
    }
    if (op == OP_DEFINE || op == OP_END_DEFINITION) {
        calc_fail(c, FAIL_DEFINITION, OP_NONE, w, n);
        return CALC_ARGUMENT;
    }
    if (op == OP_FORGET) {
        uint8_t status = calc_forget(c, a, an);
        if (status == CALC_OK) c->flags &= (uint8_t)~FLAG_ERROR;
        return status;
    }
#endif
    if (op == OP_NONE) {
        if (!is_number(w, n)) {
            calc_fail(c, FAIL_UNKNOWN, OP_NONE, w, n);
            return CALC_UNKNOWN;
        }
        if (an) {
            calc_fail(c, FAIL_NO_ARGUMENT, OP_NONE, w, n);
            return CALC_ARGUMENT;
        }
        take_undo(c);
        return number_word(c, w, n);
    }
    uint8_t arg = 0;
    if (op >= OP_FIX) {
        arg = argument(op, a, an);
        if (arg == 0xFF) {
            calc_fail(c, FAIL_ARGUMENT, op, a, an);
            return CALC_ARGUMENT;
        }
    } else if (an) {
        calc_fail(c, FAIL_NO_ARGUMENT, op, w, n);
        return CALC_ARGUMENT;
    }

    if (op != OP_UNDO) take_undo(c);
    bool error = (c->flags & FLAG_ERROR) != 0;
    c->flags &= (uint8_t)~FLAG_ERROR;
#if CALC_UNDO
    if (op == OP_UNDO && !(c->undo_state & UNDO_HELD)) {
        calc_end_entry(c);
        return CALC_OK;
    }
#endif
    if ((op == OP_CHS || op == OP_EEX) && (c->flags & FLAG_ENTRY)) {
        uint8_t status = calc_entry_key(c, op == OP_CHS ? 'n' : 'e');
        if (status != CALC_OK && error) c->flags |= FLAG_ERROR;
        return status;
    }
    calc_end_entry(c);
    if (op == OP_EEX) {
        calc_open_entry(c);
        calc_entry_key(c, '1');
        calc_entry_key(c, 'e');
        return CALC_OK;
    }
    uint8_t status = calc_operate(c, op, arg); /* the one call: inlined here on AVR */
    g_error = 0;
#if CALC_UNDO
    if (op == OP_UNDO) /* the state it replaced is held: undo again takes it back */
        c->undo_state = (uint8_t)((c->undo_state & UNDO_BY_LINE) | UNDO_HELD);
#endif
    if (status == CALC_RANGE) {
        c->flags |= FLAG_ERROR;
        calc_fail(c, FAIL_RANGE, op, w, 0);
    }
    return status;
}

/* Whether op is a word that takes an argument (OP_FIX and after, not OP_NONE). */
bool takes_argument(uint8_t op) {
    return (uint8_t)(op - OP_FIX) < OP_NONE - OP_FIX;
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
    c->digits = 16;
    if (real_is_zero(&c_grad_to_rad)) { /* the last slot both fill */
#if CALC_FUNCTIONS
        load_constants();
#else
        load_constants_except_stirling(); /* no word but those of gamma reads c_stirling */
#endif
    }
    g_error = 0;
}

void calc_undo_step(Calc* c) {
#if CALC_UNDO
    c->undo_state |= UNDO_BY_LINE | UNDO_PENDING;
#else
    (void)c;
#endif
}

uint8_t calc_word(Calc* c, const char* word) {
    const char* w = skip_spaces(word);
    size_t n = word_length(w);
    const char* a = skip_spaces(w + n);
    size_t an = word_length(a);
#if CALC_PROGRAMS
    if (calc_lookup(w, n) == OP_DEFINE) return calc_line(c, word, 0);
#endif
    c->failure = FAIL_NONE;
    begin_call(c);
    if (*skip_spaces(a + an)) { /* more than one argument: as a word with a bad argument */
        uint8_t op = calc_lookup(w, n);
        if (takes_argument(op)) return run_word(c, w, n, "", 0);
        return run_word(c, w, n, a, an);
    }
    return run_word(c, w, n, a, an);
}

namespace {

/* The words of line up to end: as calc_line, and when inner (the words of a user word) each
 * counted against the step limit and the first range error ending them too. */
uint8_t run_words(Calc* c, const char* line, const char* end, const char** bad, bool inner) {
    uint8_t status = CALC_OK;
    const char* w = skip_spaces(line);
    while (w < end && *w) {
        size_t n = word_length(w);
        const char* a = w + n;
        size_t an = 0;
        uint8_t op = calc_lookup(w, n);
        if (takes_argument(op)) {
            a = skip_spaces(a);
            an = word_length(a);
        }
#if CALC_PROGRAMS
        if (op == OP_DEFINE) { /* the definition runs to the word ";" */
            const char* d = skip_spaces(a);
            while (*d && calc_lookup(d, word_length(d)) != OP_END_DEFINITION)
                d = skip_spaces(d + word_length(d));
            if (!*d) {
                calc_fail(c, FAIL_DEFINITION, OP_NONE, w, n);
                status = CALC_ARGUMENT;
            } else {
                status = calc_define(c, a, (size_t)(d - a), bad);
            }
            if (status != CALC_OK) {
                if (bad && status == CALC_ARGUMENT && !*d) *bad = w;
                return status;
            }
            c->flags &= (uint8_t)~FLAG_ERROR;
            w = skip_spaces(d + 1);
            continue;
        }
        if (op == OP_NONE && calc_find_program(c, w, n) >= 0) {
            const char* next = skip_spaces(a);
            if (is_solver(next, word_length(next))) {
                a = next;
                an = word_length(next);
            }
        }
        if (inner && calc_step(c) != CALC_OK) return CALC_RANGE;
#endif
        status = run_word(c, w, n, a, an);
        if (status == CALC_UNKNOWN || status == CALC_ARGUMENT || (inner && status == CALC_RANGE)) {
            if (bad) *bad = w;
            return status;
        }
        w = skip_spaces(a + an);
    }
    return status;
}

} // namespace

uint8_t calc_run_words(Calc* c, const char* text, size_t n, const char** bad) {
    return run_words(c, text, text + n, bad, true);
}

uint8_t calc_line(Calc* c, const char* line, const char** bad) {
    c->failure = FAIL_NONE;
    begin_call(c);
    return run_words(c, line, line + strlen(line), bad, false);
}

uint8_t calc_entry(Calc* c, char key) {
    if (!is_digit(key) && key != '.' && key != 'e' && key != 'n' && key != 'b')
        return CALC_UNKNOWN;
    c->failure = FAIL_NONE;
    begin_call(c);
    take_undo(c);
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
    uint8_t status = calc_entry_key(c, key);
    if (status != CALC_OK && error) c->flags |= FLAG_ERROR;
    return status;
}
