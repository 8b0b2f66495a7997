/* Benchmark firmware of the calculator's keys, run by bench/avr/keys in simavr: how long the
 * user waits after each expensive key. Each case starts from a cleared calculator, types its
 * operands untimed, then carries out its word and formats the display it leaves, between
 * bench_mark(k) and bench_mark(0) (bench/firmware/marker.h), the stack painted around it
 * (bench/firmware/stack.h). After the last case it prints one line "word|operands|stack" per
 * case, in order; a case that the engine refuses or that ends in Error prints "refused" as
 * its stack, which the script reports as a failure.
 *
 * The operands of each word span its regions: small and large, negative where the word takes
 * them (gamma's reflection), the huge arguments of the circular functions (their exact
 * reduction, 1e308 on the parts whose table of 2/pi ends at 2^1024), the near-one arguments
 * of arcsin, arcosh and ln. Number entry is timed too: a long number typed from a cleared
 * calculator, carried out as the word it is, reported as the word "entry" with the number as
 * its operands. Without CALC_FUNCTIONS (the ATmega328P's default) only the cases of the keys
 * it has. */
#include <avr/pgmspace.h>
#include <stdio.h>
#include <string.h>

#include "calc.h"
#include "platform/compiler.h"
#include "marker.h"
#include "stack.h"

/* The huge radian argument: beyond 2^1024 where the library keeps the whole table of 2/pi,
 * the largest power of ten below it on the parts with the short table. */
#if REAL10_FULL_RADIAN_TABLE
#define HUGE_RADIANS "1e4000"
#else
#define HUGE_RADIANS "1e308"
#endif

struct Case {
    char word[6];
    char operands[12];
};

/* clang-format off */
static const Case cases[] PROGMEM = {
#if CALC_FUNCTIONS
    {"gamma", "0.5"}, {"gamma", "4.5"}, {"gamma", "69.5"}, {"gamma", "170.5"}, {"gamma", "1000.5"},
    {"gamma", "1e-5"}, {"gamma", "-3.7"}, {"gamma", "-150.5"}, {"gamma", "-1000.5"},
    {"x!", "5"}, {"x!", "3.5"}, {"x!", "69"}, {"x!", "170"}, {"x!", "449.5"}, {"x!", "1000"},
    {"x!", "-2.5"},
    {"ncr", "60 30"}, {"ncr", "3000 1500"}, {"ncr", "30000 15000"},
    {"npr", "30000 10"}, {"npr", "1000 3"}, {"npr", "170 85"},
#endif
    {"y^x", "2 0.5"}, {"y^x", "1.0001 1e5"}, {"y^x", "10 300"}, {"y^x", "-2 3"}, {"y^x", "7 -0.3"},
    {"xroot", "27 3"}, {"xroot", "2 7"}, {"xroot", "1e100 13"}, {"xroot", "-8 3"},
    {"asin", "0.5"}, {"asin", "0.99999"}, {"asin", "-0.3"},
    {"acos", "0.5"}, {"acos", "0.99999"}, {"acos", "-0.99"},
    {"atan", "0.5"}, {"atan", "1e10"},
    {"sin", "0.5"}, {"sin", "1e22"}, {"sin", HUGE_RADIANS},
    {"cos", "1e22"},
    {"tan", "1.5"}, {"tan", HUGE_RADIANS},
    {"r>p", "3 4"}, {"r>p", "-1e-3 5"},
    {"p>r", "2 0.5"}, {"p>r", "1 1e22"},
#if CALC_FUNCTIONS
    {"sinh", "0.5"}, {"sinh", "1e-5"}, {"sinh", "20"},
    {"cosh", "0.5"}, {"cosh", "20"},
    {"tanh", "0.5"}, {"tanh", "1e-5"},
    {"asinh", "0.5"}, {"asinh", "1e5"},
    {"acosh", "1.0001"}, {"acosh", "1e5"},
    {"atanh", "0.5"}, {"atanh", "0.999"},
#endif
    {"ln", "0.5"}, {"ln", "1e100"}, {"ln", "1.0000001"}, {"ln", "0.99999999"},
    {"exp", "0.5"}, {"exp", "-100"},
    {"log", "7"},
    {"10^x", "0.5"},
#if CALC_FUNCTIONS
    {"ln1p", "1e-5"},
    {"expm1", "1e-5"},
#endif
    {"sqrt", "2"},
    {"1/x", "7"},
    {"/", "1 7"},
    {"*", "2 3"},
};
/* clang-format on */
/* The numbers of the entry cases: 19 digits with an exponent far out, and the longest entry. */
static const char entries[][32] PROGMEM = {
    "1.234567890123456789e-4900",
    "-9.876543210987654321e4900",
    "0.0000000000000000001234567891",
};
enum {
    CASES = sizeof cases / sizeof cases[0],
    ENTRIES = sizeof entries / sizeof entries[0],
    ALL = CASES + ENTRIES
};

/* Case k in RAM: the word to time, and what the report shows of it. */
struct Key {
    char word[32];
    char operands[32];
};
static void load(uint8_t k, Key* key) {
    if (k < CASES) {
        memcpy_P(key->word, cases[k].word, sizeof cases[k].word);
        memcpy_P(key->operands, cases[k].operands, sizeof cases[k].operands);
    } else {
        memcpy_P(key->word, entries[k - CASES], sizeof key->word);
        memcpy(key->operands, key->word, sizeof key->operands);
    }
}

static Calc calc;
static uint16_t stack_depth[ALL];

/* Clears the calculator and types the operands of case k, untimed (an entry case has none). */
static uint8_t prepare(uint8_t k, const Key* key) {
    calc_init(&calc);
    return k >= CASES || calc_line(&calc, key->operands, NULL) == CALC_OK;
}

/* The timed part: the key and the display it leaves. */
__attribute__((noinline)) static uint8_t press(const char* word) {
    uint8_t status = calc_word(&calc, word);
    calc_display(&calc);
    return status;
}

int main() {
    calc_init(&calc);
    for (uint8_t k = 0; k < ALL; k++) {
        Key key;
        load(k, &key);
        uint8_t ready = prepare(k, &key);
        const uint8_t* top = stack_top();
        stack_paint();
        bench_mark((uint8_t)(k + 1));
        uint8_t status = press(key.word);
        bench_mark(0);
        stack_depth[k] = ready && status == CALC_OK ? stack_used(top) : 0;
    }
    for (uint8_t k = 0; k < ALL; k++) {
        Key key;
        load(k, &key);
        const char* word = k < CASES ? key.word : "entry";
        if (stack_depth[k])
            printf("%s|%s|%u\n", word, key.operands, stack_depth[k]);
        else
            printf("%s|%s|refused\n", word, key.operands);
    }
    return 0;
}
