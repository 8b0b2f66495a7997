/* The calculator engine: an RPN machine on real10 with the classic four-level stack.
 *
 * Every front end (terminal, serial, browser) drives it with the same words, shows the same
 * 21-character display and the same message (calc_message). The whole state lives in one
 * Calc; nothing is allocated and nothing is global except the library's g_angle, which the
 * engine sets from its mode before every angle function, and g_display, the text of
 * calc_display and calc_register.
 *
 * The display. Every display starts from the value's 19 significant decimal digits (those of
 * the library's full display) and rounds that digit string in decimal, so that fewer digits
 * never disagree with the full one: 1.005 in fix 2 is 1.01, 9.995 is 10.00. A line is at most
 * 21 characters, right-aligned; a number has a leading zero before its point ("0.5",
 * "-0.25") and its exponent after an "e" ("1e-20", "1.5e5000"), a zero shows without sign.
 *   floating (the default, "digits n", "all"): at most n significant digits (16 at start;
 *     "all", "digits 0" and "digits 19" show all 19), trailing zeros dropped; the number as it
 *     stands while its integer digits are no more than n and it fits, otherwise d.ddde-x with
 *     as many of the n digits as fit.
 *   fix n (0..19): n decimals. A value whose digits the 19 do not reach, which would show as
 *     zero though it is not, or does not fit 21 characters is shown as in sci n instead, with
 *     as many of the n decimals as fit.
 *   sci n (0..12): d.ddd (n decimals) e exponent; every value fits.
 *   eng n (0..10): 1 to 3 integer digits, n decimals, an exponent that is a multiple of 3.
 *
 * Messages. A word that fails sets the message calc_message gives until the next call of
 * calc_word, calc_line or calc_entry: "Error: division by zero", "Error: sqrt of a negative
 * number", "unknown word \"x!\"", "sto needs a register 0-9", "Error: overflow: 1e9999 is
 * too large".
 *
 * Number entry. A number word ("12", "-3.5", "1.5e-3", ".5") opens an entry: the display shows
 * it as typed until the next word. "chs" and "eex" continue an open entry (the sign of the
 * mantissa or, after eex, of the exponent; eex starts the exponent field), and after "eex" a
 * digits word is the exponent ("1 eex 5" is 1e5). Any other word ends the entry first; a
 * number word that does not continue one starts a new number (so "2 3 +" is 5, and
 * "2 enter 3 +" is 5 as well). Without an open entry "chs" negates X. calc_entry is the same
 * entry one key at a time, for keypads. An entry longer than the display shows as the number
 * it is, in the floating display. A number the entry refuses (more than 31 characters, a
 * second point or eex, a value beyond the largest magnitude or below the smallest) gives
 * CALC_ARGUMENT with its message and the stack as it was, and ends a line.
 *
 * Errors. A word whose operation sets the range error leaves the stack as it was before the
 * word, shows "Error" until the next word and clears g_error; the engine never leaves g_error
 * set. A word that is not in the language changes nothing.
 */
#ifndef REAL10_CALC_CALC_H
#define REAL10_CALC_CALC_H

#include "number/real.h"

#include <stddef.h>

#if defined(__AVR__)
#include <avr/io.h>
#endif

/* The groups beyond the basic set of words, each of which a board may leave out (define it to
 * 0) to save flash and RAM; the words of a group left out are unknown words, and the linker
 * leaves its functions out. Every group is in by default, but on AVR parts with less than
 * 64 KB of flash (CALC_ROOMY 0: the ATmega328P of the Uno and the Nano), where only those that
 * fit 30 KB of flash with 300 B of RAM to spare are: CALC_KEYS, CALC_TIME, CALC_UNDO and
 * CALC_STATISTICS. Define any of them to choose (all of them 0 for the smallest engine).
 *   CALC_FUNCTIONS   x! gamma ncr npr ln1p expm1 sinh cosh tanh asinh acosh atanh (and the
 *                    Stirling constant slots that gamma reads)
 *   CALC_NEAREST     number entry correctly rounded (real_parse_nearest), the display's 19
 *                    digits too (real_nearest_digits); without it entry by real_parse and the
 *                    digits of the library's full display (real_decimal_scale)
 *   CALC_KEYS        % %ch %t mod rnd r^ x<> N
 *   CALC_TIME        d>r r>d >hms hms> hms+ hms- (with CALC_KEYS)
 *   CALC_UNDO        undo (a copy of the stack, LAST X and the memories: 184 B of RAM)
 *   CALC_STATISTICS  s+ s- n mean sdev pdev lr corr yhat xhat sclr (149 B of RAM on AVR)
 *   CALC_PROGRAMS    : NAME WORDS ;  forget NAME  NAME solve  NAME integrate (and the front
 *                    ends' "words"): CALC_PROGRAM_SPACE bytes of RAM for the definitions */
#if defined(FLASHEND) && FLASHEND < 0xFFFF
#define CALC_ROOMY 0
#else
#define CALC_ROOMY 1
#endif
#ifndef CALC_FUNCTIONS
#define CALC_FUNCTIONS CALC_ROOMY
#endif
#ifndef CALC_NEAREST
#define CALC_NEAREST CALC_ROOMY
#endif
#ifndef CALC_KEYS
#define CALC_KEYS 1
#endif
#ifndef CALC_TIME
#define CALC_TIME CALC_KEYS
#endif
#ifndef CALC_UNDO
#define CALC_UNDO 1
#endif
#ifndef CALC_STATISTICS
#define CALC_STATISTICS 1
#endif
#ifndef CALC_PROGRAMS
#define CALC_PROGRAMS CALC_ROOMY
#endif

/* The room for user words: their names and words, two bytes more each, and one byte. */
#ifndef CALC_PROGRAM_SPACE
#if defined(__AVR__)
#define CALC_PROGRAM_SPACE 1024
#else
#define CALC_PROGRAM_SPACE 4096
#endif
#endif

#define CALC_UNDO_SIZE 184       /* the Calc up to its modes: stack, entry, LAST X, memories */
/* The statistics accumulators (statistics.cpp): a 32-bit count and five Wides of 29 bytes,
 * each padded to 32 where a 32-bit field aligns to 4. */
#if defined(__AVR__)
#define CALC_STATISTICS_SIZE 149
#else
#define CALC_STATISTICS_SIZE 164
#endif
#define CALC_NAME_SIZE 16        /* a user word's name: at most 15 characters */

#ifdef __cplusplus
extern "C" {
#endif

enum {
    CALC_OK = 0,      /* done */
    CALC_RANGE = 1,   /* the operation gave the range error: the display shows Error */
    CALC_UNKNOWN = 2, /* not a word of the language: nothing changed */
    CALC_ARGUMENT = 3 /* refused: a word that takes an argument (fix 4, sto 3) without a valid
                         one, or one without an argument with one, or a number the entry does
                         not take; nothing changed */
};

#define CALC_ENTRY_SIZE 32
#define CALC_WORD_SIZE 32

typedef struct Calc { /* the stack, the entry line and the flags first: what a number changes */
    Real stack[4]; /* X, Y, Z, T */
    char entry[CALC_ENTRY_SIZE]; /* the entry line as typed, NUL-terminated */
    uint8_t entry_length;
    uint8_t flags;    /* entry open, exponent field, stack lift, error shown */
    Real last_x;
    Real memory[10];
    uint8_t angle;    /* 0 radians, 1 degrees, 2 grads */
    uint8_t notation; /* 0 all, 1 fix, 2 sci, 3 eng */
    uint8_t places;   /* n of fix n, sci n, eng n */
    uint8_t digits;   /* significant digits of the floating display, 1..19 (19 all) */
    uint8_t failure;            /* what the last call could not do (engine.h), 0 nothing */
    uint8_t failed_op;          /* the operation of that word */
    uint8_t reason;             /* why its operation failed (engine.h) */
    char word[CALC_WORD_SIZE];  /* the word or number the message names, NUL-terminated */
#if CALC_UNDO
    uint8_t undo[CALC_UNDO_SIZE]; /* the Calc up to its modes before the last line, word or key */
    uint8_t undo_state;           /* whether undo holds a state, and whether it is to be taken */
#endif
#if CALC_STATISTICS
    uint8_t statistics[CALC_STATISTICS_SIZE]; /* the accumulators (statistics.cpp) */
#endif
#if CALC_PROGRAMS
    char programs[CALC_PROGRAM_SPACE]; /* "NAME\0WORDS\0" after each other, then a NUL */
    uint16_t steps;                    /* words run in the current user word */
    uint8_t depth;                     /* user words running one inside the other */
    uint16_t running[8];               /* the offsets of their names: recursion shows */
    Real argument[8];                  /* X as each began: what "x" recalls inside it */
#endif
} Calc;

/* Clears the stack, LAST X, the memories and the entry; modes to radians, floating display
 * with 16 digits; fills the library's constants the first time, from their table
 * (load_constants, or without CALC_FUNCTIONS load_constants_except_stirling: no other word
 * needs the Stirling slots). */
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
 * display. A key the entry cannot take changes nothing and gives CALC_ARGUMENT and its
 * message: a second point, a point in the exponent, a second eex or one before a digit, a
 * 32nd character, a key that would take the value beyond the largest magnitude or below the
 * smallest. A backspace over the last digit leaves X = 0 as clx does. */
uint8_t calc_entry(Calc* c, char key);

/* The display the user sees now, 21 characters and NUL: the entry line while a number is
 * typed ("0" before a leading point), "Error" after a range error, otherwise X formatted
 * under the modes. The text is the library's g_display, as calc_register's: it holds until
 * the next calc_display or calc_register. */
const char* calc_display(Calc* c);

/* Register level formatted under the modes, 21 characters and NUL: 0 X, 1 Y, 2 Z, 3 T,
 * 4 LAST X, 10..19 the memories 0..9. Any other level gives the display of zero. The text is
 * the library's g_display: it holds until the next calc_register or calc_display. */
const char* calc_register(Calc* c, uint8_t level);

/* The message of the last call of calc_word, calc_line or calc_entry into out (size bytes,
 * NUL-terminated, cut to fit): empty when nothing failed, otherwise why the word failed
 * (of a line, its last word that failed). Returns the length written. The texts lie in
 * program memory on AVR; the Calc keeps the failure, the operation, the reason and the
 * word named (35 bytes of RAM). */
size_t calc_message(const Calc* c, char* out, size_t size);

/* For a front end that runs a line word by word (calc_word): a new step of undo begins, and
 * from this call on only this call begins one, so that undo takes back the whole line. Without
 * it every call of calc_word, calc_line and calc_entry begins one (a key, a line). */
void calc_undo_step(Calc* c);

/* User word k (0 first, in the order of definition) as the line that defines it, ": NAME
 * WORDS ;", into out (size bytes, NUL-terminated, cut to fit); returns its length, 0 when
 * there is no word k (always without CALC_PROGRAMS). Front ends list them ("words") and keep
 * them: running the lines again defines the words again. */
size_t calc_definition(const Calc* c, uint8_t k, char* out, size_t size);

#ifdef __cplusplus
}
#endif

#endif
