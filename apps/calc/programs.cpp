/* User words (CALC_PROGRAMS): ": NAME WORDS ;" defines NAME as the line WORDS, "forget NAME"
 * removes it, and NAME then runs as a word of the language.
 *
 * The definitions lie in the Calc's fixed room one after the other, "NAME\0WORDS\0" each
 * (the words separated by one space), and a NUL after the last: CALC_PROGRAM_SPACE bytes in
 * all, 2 more than the name and the words of each. A definition is checked whole before it
 * is kept: its name is not a word of the calculator, a number or "x", and has at most
 * CALC_NAME_SIZE - 1 characters; each of its words is a word of the calculator, a number, "x"
 * or a user word defined before, never NAME itself. A new definition of a name replaces the
 * old one.
 *
 * Inside a user word, "x" is its argument: a word whose words use x takes X as it begins (X
 * dropped, the stack moving down) and "x" recalls it, so that ": f x x * 1 - ;" makes f a
 * function of X, as solve and integrate need. A word without x runs its words on the stack as
 * they would run typed. The first word that fails ends the user word (and all that run it),
 * with its message; what the words before it did stays. A user word runs at most
 * CALC_STEPS words in all, those of the user words it calls included, and at most 8 run one
 * inside the other: beyond, "Error: too many steps" and "Error: words nested too deep". A
 * word that calls itself, through others (a name defined again after them), stops with
 * "Error: NAME calls itself". */
#include "engine.h"

#include <string.h>

#if CALC_PROGRAMS

namespace {

enum { CALC_STEPS = 5000, DEPTH = 8 };

char lower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? (char)(ch - 'A' + 'a') : ch;
}

bool is_space(char ch) {
    return ch == ' ' || ch == '\t';
}

const char* skip_spaces(const char* s, const char* end) {
    while (s < end && is_space(*s)) s++;
    return s;
}

size_t word_length(const char* s, const char* end) {
    size_t n = 0;
    while (s + n < end && !is_space(s[n])) n++;
    return n;
}

bool same(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; i++)
        if (lower(a[i]) != lower(b[i])) return false;
    return b[n] == 0;
}

/* The offset of the NUL that ends the definitions. */
uint16_t used(const Calc* c) {
    uint16_t p = 0;
    while (c->programs[p]) {
        p = (uint16_t)(p + strlen(&c->programs[p]) + 1);
        p = (uint16_t)(p + strlen(&c->programs[p]) + 1);
    }
    return p;
}

/* The bytes of the definition at p. */
uint16_t record_size(const Calc* c, int16_t p) {
    size_t name = strlen(&c->programs[p]) + 1;
    return (uint16_t)(name + strlen(&c->programs[p + name]) + 1);
}

const char* body_of(const Calc* c, int16_t p) {
    return &c->programs[p] + strlen(&c->programs[p]) + 1;
}

/* Whether the words of body use the argument x. */
bool uses_argument(const char* body) {
    for (const char* w = body; *w;) {
        size_t n = word_length(w, w + strlen(w));
        if (n == 1 && lower(*w) == 'x') return true;
        w = skip_spaces(w + n, w + strlen(w));
    }
    return false;
}

bool is_argument_word(const char* w, size_t n) {
    return n == 1 && lower(*w) == 'x';
}

/* Records a failure of the user word at p, with its name as the word. */
uint8_t fail_program(Calc* c, int16_t p, uint8_t reason) {
    const char* name = &c->programs[p];
    calc_fail(c, FAIL_RANGE, OP_NONE, name, strlen(name));
    c->reason = reason;
    return CALC_RANGE;
}

/* Whether a word of the n characters at w is one a definition may hold (its argument, for a
 * word that takes one, checked when it runs). */
uint8_t check_word(Calc* c, const char* w, size_t n, const char* name, size_t name_length) {
    if (is_argument_word(w, n)) return CALC_OK;
    bool self = n == name_length;
    for (size_t i = 0; self && i < n; i++) self = lower(w[i]) == lower(name[i]);
    if (self) {
        calc_fail(c, FAIL_SELF, OP_NONE, name, name_length);
        return CALC_ARGUMENT;
    }
    uint8_t op = calc_lookup(w, n);
    if (op == OP_DEFINE || op == OP_END_DEFINITION) {
        calc_fail(c, FAIL_DEFINITION, OP_NONE, w, n);
        return CALC_ARGUMENT;
    }
    if (op != OP_NONE || calc_is_number(w, n) || calc_find_program(c, w, n) >= 0) return CALC_OK;
    calc_fail(c, FAIL_UNKNOWN, OP_NONE, w, n);
    return CALC_UNKNOWN;
}

/* Whether the n characters at name may name a user word. */
bool valid_name(const Calc* c, const char* name, size_t n) {
    (void)c;
    if (n == 0 || n >= CALC_NAME_SIZE || is_argument_word(name, n)) return false;
    for (size_t i = 0; i < n; i++)
        if (name[i] <= ' ' || name[i] > '~') return false;
    return calc_lookup(name, n) == OP_NONE && !calc_is_number(name, n);
}

void remove_at(Calc* c, int16_t p) {
    uint16_t size = record_size(c, p);
    uint16_t end = used(c);
    memmove(&c->programs[p], &c->programs[p + size], (size_t)(end + 1 - (p + size)));
}

} // namespace

int16_t calc_find_program(const Calc* c, const char* word, size_t n) {
    int16_t p = 0;
    while (c->programs[p]) {
        if (same(word, &c->programs[p], n)) return p;
        p = (int16_t)(p + record_size(c, p));
    }
    return -1;
}

uint8_t calc_define(Calc* c, const char* text, size_t n, const char** bad) {
    const char* end = text + n;
    const char* name = skip_spaces(text, end);
    size_t name_length = word_length(name, end);
    if (name_length == 0) {
        calc_fail(c, FAIL_DEFINITION, OP_NONE, ":", 1);
        if (bad) *bad = text;
        return CALC_ARGUMENT;
    }
    if (!valid_name(c, name, name_length)) {
        calc_fail(c, FAIL_NAME, OP_NONE, name, name_length);
        if (bad) *bad = name;
        return CALC_ARGUMENT;
    }
    size_t body_length = 0; /* the words with one space between them */
    for (const char* w = skip_spaces(name + name_length, end); w < end;) {
        size_t k = word_length(w, end);
        uint8_t status = check_word(c, w, k, name, name_length);
        if (status != CALC_OK) {
            if (bad) *bad = w;
            return status;
        }
        body_length += k + (body_length != 0);
        w = skip_spaces(w + k, end);
    }
    int16_t old = calc_find_program(c, name, name_length);
    size_t room = CALC_PROGRAM_SPACE - 1 - used(c) + (old >= 0 ? record_size(c, old) : 0);
    if (name_length + body_length + 2 > room) {
        calc_fail(c, FAIL_FULL, OP_NONE, name, name_length);
        if (bad) *bad = name;
        return CALC_ARGUMENT;
    }
    if (old >= 0) remove_at(c, old);
    char* p = &c->programs[used(c)];
    memcpy(p, name, name_length);
    p += name_length;
    *p++ = 0;
    size_t written = 0;
    for (const char* w = skip_spaces(name + name_length, end); w < end;) {
        size_t k = word_length(w, end);
        if (written) *p++ = ' ';
        memcpy(p, w, k);
        p += k;
        written += k;
        w = skip_spaces(w + k, end);
    }
    *p++ = 0;
    *p = 0;
    return CALC_OK;
}

uint8_t calc_forget(Calc* c, const char* name, size_t n) {
    int16_t p = n ? calc_find_program(c, name, n) : -1;
    if (p < 0) {
        calc_fail(c, FAIL_ARGUMENT, OP_FORGET, name, n);
        return CALC_ARGUMENT;
    }
    remove_at(c, p);
    return CALC_OK;
}

uint8_t calc_run_program(Calc* c, int16_t p) {
    if (c->depth >= DEPTH) return fail_program(c, p, REASON_NESTING);
    for (uint8_t i = 0; i < c->depth; i++)
        if (c->running[i] == (uint16_t)p) return fail_program(c, p, REASON_RECURSION);
    if (c->depth == 0) c->steps = 0;
    const char* body = body_of(c, p);
    real_copy(&c->stack[0], &c->argument[c->depth]);
    if (uses_argument(body)) {
        calc_drop(c);
        c->flags |= FLAG_LIFT;
    }
    c->running[c->depth++] = (uint16_t)p;
    uint8_t status = calc_run_words(c, body, strlen(body), 0);
    c->depth--;
    return status;
}

uint8_t calc_step(Calc* c) {
    if (++c->steps <= CALC_STEPS) return CALC_OK;
    return fail_program(c, (int16_t)c->running[0], REASON_STEPS);
}

uint8_t calc_argument(Calc* c) {
    calc_push(c, &c->argument[c->depth - 1]);
    return CALC_OK;
}

uint8_t calc_evaluate(Calc* c, int16_t p, const Real* t, Real* f) {
    enum { STATE = offsetof(Calc, memory) }; /* the stack, the entry, the flags, LAST X */
    uint8_t saved[STATE];
    memcpy(saved, c, STATE);
    for (uint8_t i = 0; i < 4; i++) real_copy(t, &c->stack[i]);
    c->flags = FLAG_LIFT;
    uint8_t status = calc_run_program(c, p);
    real_copy(&c->stack[0], f);
    memcpy(c, saved, STATE);
    return status;
}

#endif

size_t calc_definition(const Calc* c, uint8_t k, char* out, size_t size) {
    if (size == 0) return 0;
    out[0] = 0;
#if CALC_PROGRAMS
    int16_t p = 0;
    for (; c->programs[p] && k; k--) p = (int16_t)(p + record_size(c, p));
    if (!c->programs[p]) return 0;
    size_t n = 0;
    const char* parts[5] = {": ", &c->programs[p], " ", body_of(c, p), " ;"};
    if (!*body_of(c, p)) parts[2] = "";
    for (uint8_t i = 0; i < 5; i++)
        for (const char* s = parts[i]; *s && n + 1 < size; s++) out[n++] = *s;
    out[n] = 0;
    return n;
#else
    (void)c;
    (void)k;
    return 0;
#endif
}
