/* The calculator engine: an RPN machine on real10 with the classic four-level stack.
 *
 * Every front end (terminal, serial, browser) drives it with the same words and shows the same
 * 21-character display. The whole state lives in one Calc; nothing is allocated and nothing is
 * global except the library's own settings (g_fix, g_ee, g_eng, g_digits, g_angle), which the
 * engine sets from its modes before every display and every angle function.
 *
 * Number entry. A number word ("12", "-3.5", "1.5e-3", ".5") opens an entry: the display shows
 * it as typed until the next word. "chs" and "eex" continue an open entry (the sign of the
 * mantissa or, after eex, of the exponent; eex starts the exponent field), and after "eex" a
 * digits word is the exponent ("1 eex 5" is 1e5). Any other word ends the entry first; a
 * number word that does not continue one starts a new number (so "2 3 +" is 5, and
 * "2 enter 3 +" is 5 as well). Without an open entry "chs" negates X. calc_entry is the same
 * entry one key at a time, for keypads. The display shows the last 21 characters of a longer
 * entry line. A number word the line cannot hold (more than 31 characters, more than four
 * exponent digits) gives CALC_ARGUMENT, and one outside the range CALC_RANGE, both with the
 * stack as it was.
 *
 * Errors. A word whose operation sets the range error leaves the stack as it was before the
 * word, shows "Error" until the next word and clears g_error; the engine never leaves g_error
 * set. A word that is not in the language changes nothing.
 */
#ifndef REAL10_CALC_CALC_H
#define REAL10_CALC_CALC_H

#include "number/real.h"

#if defined(__AVR__)
#include <avr/io.h>
#endif

/* CALC_SMALL 1 is the key set of a part with 32 KB of flash: the engine without x!, gamma, ncr,
 * npr, ln1p, expm1 and the hyperbolic functions, whose words are then unknown words, so that
 * the linker leaves their functions out. It is 1 by default on AVR parts with less than 64 KB of
 * flash (the ATmega328P of the Uno), 0 everywhere else; define it to choose. */
#ifndef CALC_SMALL
#if defined(FLASHEND) && FLASHEND < 0xFFFF
#define CALC_SMALL 1
#else
#define CALC_SMALL 0
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
    CALC_OK = 0,      /* done */
    CALC_RANGE = 1,   /* the operation gave the range error: the display shows Error */
    CALC_UNKNOWN = 2, /* not a word of the language: nothing changed */
    CALC_ARGUMENT = 3 /* a word that takes an argument (fix 4, sto 3) without a valid one */
};

#define CALC_ENTRY_SIZE 32

typedef struct Calc {
    Real stack[4]; /* X, Y, Z, T */
    Real last_x;
    Real memory[10];
    char entry[CALC_ENTRY_SIZE]; /* the entry line as typed, NUL-terminated */
    uint8_t entry_length;
    uint8_t flags;    /* entry open, exponent field, stack lift, error shown */
    uint8_t angle;    /* 0 radians, 1 degrees, 2 grads */
    uint8_t notation; /* 0 all, 1 fix, 2 sci, 3 eng */
    uint8_t places;   /* n of fix n, sci n, eng n */
    uint8_t digits;   /* the display-digits setting, 0 all */
    char display[22];
} Calc;

/* Clears the stack, LAST X, the memories and the entry; modes to radians, all, digits 0;
 * fills the library's constants the first time, from their table (load_constants). */
void calc_init(Calc* c);

/* Carries out one word (NUL-terminated, case-insensitive) and returns its status. A word that
 * takes an argument takes it after a space in the same string ("fix 4", "sto+ 3"). */
uint8_t calc_word(Calc* c, const char* word);

/* Carries out every word of line (separated by spaces or tabs; words that take an argument
 * take the next word) up to the first CALC_UNKNOWN or CALC_ARGUMENT, which it returns, with
 * *bad (when bad is not NULL) pointing at that word in line; otherwise returns CALC_RANGE when
 * the last word gave the range error and CALC_OK when it did not. */
uint8_t calc_line(Calc* c, const char* line, const char** bad);

/* One key of number entry: '0'..'9', '.', 'e' (eex), 'n' (chs), 'b' (backspace). Returns
 * CALC_OK, or CALC_UNKNOWN for any other key. Without an open entry a digit, '.' or 'e'
 * starts a number ('e' as "1e"), 'n' negates X and 'b' is clx, or only clears an Error
 * display. A key the line cannot take is ignored: a second point, a fifth exponent digit,
 * a 32nd character, a key that would take the value out of range. A backspace over the last
 * digit leaves X = 0 as clx does. */
uint8_t calc_entry(Calc* c, char key);

/* The display the user sees now, 21 characters and NUL: the entry line while a number is
 * typed, "Error" after a range error, otherwise X formatted under the modes. */
const char* calc_display(Calc* c);

/* Register level formatted under the modes, 21 characters and NUL: 0 X, 1 Y, 2 Z, 3 T,
 * 4 LAST X, 10..19 the memories 0..9. Any other level gives the display of zero. The text is
 * the library's g_display: it holds until the next calc_register or calc_display. */
const char* calc_register(Calc* c, uint8_t level);

#ifdef __cplusplus
}
#endif

#endif
