/* Number entry: the entry line as typed, and X holding its value after every key. */
#include "engine.h"

#include "text/decimal.h"

#include <string.h>

namespace {

// Edits the entry text by one key, then parses the whole line again, so that X follows from the
// text and not from running arithmetic. calc_open_entry must come before the first calc_entry_key,
// as it empties the line and makes room on the stack. The two entry flags in Calc tell edit which
// field a key belongs to, and calc_end_entry clears just these, leaving text and X in place.
bool is_digit(char ch) {
    return ch >= '0' && ch <= '9';
}

/* The position of the exponent's 'e', or the length when there is none. */
uint8_t exponent_at(const Calc* c) {
    uint8_t i = 0;
    while (i < c->entry_length && c->entry[i] != 'e') i++;
    return i;
}

bool has_digit(const Calc* c, uint8_t from, uint8_t to) {
    for (uint8_t i = from; i < to; i++)
        if (is_digit(c->entry[i])) return true;
    return false;
}

bool insert(Calc* c, uint8_t at, char ch) {
    if (c->entry_length >= CALC_ENTRY_SIZE - 1) return false;
    // The count takes the NUL along: inserting at 0 in "12" moves three bytes.
    memmove(&c->entry[at + 1], &c->entry[at], (size_t)c->entry_length - at + 1);
    c->entry[at] = ch;
    c->entry_length++;
    return true;
}

void erase(Calc* c, uint8_t at) {
    memmove(&c->entry[at], &c->entry[at + 1], (size_t)c->entry_length - at);
    c->entry_length--;
}

/* The sign at position at: removed when there, inserted when not. */
bool toggle_sign(Calc* c, uint8_t at) {
    if (at < c->entry_length && c->entry[at] == '-') {
        erase(c, at);
        return true;
    }
    return insert(c, at, '-');
}

/* Edits the entry line with key; returns FAIL_NONE, or the failure with nothing changed. */
uint8_t edit(Calc* c, char key) {
    uint8_t e = exponent_at(c);
    bool in_exponent = (c->flags & FLAG_EXPONENT) != 0;

    if (is_digit(key)) return insert(c, c->entry_length, key) ? FAIL_NONE : FAIL_LONG;
    if (key == '.') {
        if (in_exponent) return FAIL_EXPONENT_POINT;
        if (memchr(c->entry, '.', c->entry_length)) return FAIL_POINT;
        return insert(c, c->entry_length, key) ? FAIL_NONE : FAIL_LONG;
    }
    if (key == 'e') {
        if (in_exponent) return FAIL_EEX;
        if (!has_digit(c, 0, e)) return FAIL_EEX_FIRST;
        if (!insert(c, c->entry_length, key)) return FAIL_LONG;
        c->flags |= FLAG_EXPONENT;
        return FAIL_NONE;
    }
    if (key == 'n') return toggle_sign(c, in_exponent ? (uint8_t)(e + 1) : 0) ? FAIL_NONE : FAIL_LONG;
    if (c->entry_length == 0) return FAIL_NONE;

    if (c->entry[c->entry_length - 1] == 'e') c->flags &= (uint8_t)~FLAG_EXPONENT;
    erase(c, (uint8_t)(c->entry_length - 1));
    return FAIL_NONE;
}

/* The value of the entry line into value; FAIL_OVERFLOW or FAIL_UNDERFLOW when a nonzero
 * mantissa with its exponent lies beyond the largest magnitude or below the smallest. The
 * exponent's digits are counted here, so that the library never reads more than four
 * (it counts an exponent modulo 65536). Without read, a line whose exponent has at most three
 * digits is not read (value zero): at most 31 characters, it lies within 10^-1030..10^1031,
 * and cannot fail. */
uint8_t entry_value(const Calc* c, Real* value, bool read) {
    uint8_t e = exponent_at(c);
    bool nonzero = false;
    for (uint8_t i = 0; i < e; i++)
        if (c->entry[i] >= '1' && c->entry[i] <= '9') nonzero = true;
    bool negative = e + 1 < c->entry_length && c->entry[e + 1] == '-';
    uint8_t i = (uint8_t)(e + 1 + negative);
    while (i < c->entry_length && c->entry[i] == '0') i++;
    uint8_t failure = negative ? FAIL_UNDERFLOW : FAIL_OVERFLOW;
    memset(value, 0, sizeof *value);
    if (!nonzero) return FAIL_NONE;
    if (c->entry_length - i > 4) return failure;
    if (!read && c->entry_length - i < 4) return FAIL_NONE; /* within the range: below 10^1031 */

    g_error = 0;
    calc_read(c->entry, value);
    bool range = g_error != 0 || real_is_zero(value);
    g_error = 0;
    return range ? failure : (uint8_t)FAIL_NONE;
}

} // namespace

void calc_end_entry(Calc* c) {
    c->flags &= (uint8_t)~(FLAG_ENTRY | FLAG_EXPONENT);
}

void calc_open_entry(Calc* c) {
    calc_end_entry(c);
    if (c->flags & FLAG_LIFT) calc_lift(c);
    memset(&c->stack[0], 0, sizeof c->stack[0]);
    c->entry_length = 0;
    c->entry[0] = 0;
    c->flags |= FLAG_ENTRY | FLAG_LIFT;
}

uint8_t calc_entry_key(Calc* c, char key, bool more) {
    uint8_t failure = edit(c, key);
    if (failure == FAIL_NONE && key == 'b' && !has_digit(c, 0, c->entry_length)) {
        calc_end_entry(c);
        memset(&c->stack[0], 0, sizeof c->stack[0]);
        c->flags &= (uint8_t)~FLAG_LIFT;
        return CALC_OK;
    }
    Real value;
    bool edited = failure == FAIL_NONE;
    if (edited) failure = entry_value(c, &value, !more);
    if (failure == FAIL_NONE) {
        real_copy(&value, &c->stack[0]);
        return CALC_OK;
    }
    calc_fail(c, failure, OP_NONE, c->entry, c->entry_length);
    /* A key whose value is out of range takes itself back: a sign toggles again; anything else
     * (a digit: a backspace only brings the exponent nearer zero) is the last character. */
    if (edited) edit(c, key == 'n' ? 'n' : 'b');
    return CALC_ARGUMENT;
}

void calc_read(const char* text, Real* value) {
#if CALC_NEAREST
    real_parse_nearest(text, value);
#else
    real_parse(text, value); /* 2.8 KB less flash than the correctly rounded reading */
#endif
}
