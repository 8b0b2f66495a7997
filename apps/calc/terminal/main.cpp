// real10-calc: the calculator engine on a terminal. Interactive with a prompt when standard
// input is a terminal, otherwise one line of words after another; -c runs one line. After
// every line the X display; "stack", "help" and "quit" belong to this program, not to the
// engine. Exit status: 0, 1 when the last display is Error, 2 for a word it does not know or
// a bad argument (the message names the word), 3 when the output cannot be written, 64 for
// bad options.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "calc.h"

namespace {

const char help_text[] =
    "Words, separated by spaces; a word with an argument takes the next word (fix 4).\n"
    "  numbers   12  -3.5  1.5e-3  .5     chs  eex (1 eex 5 is 1e5)\n"
    "  stack     enter (ent)  swap (x<>y, xy)  rdn (roll)  drop  clx  clear  lastx\n"
    "  memories  sto N  rcl N  sto+ N  sto- N  sto* N  sto/ N  (N 0..9)  clreg\n"
    "  y, x      +  -  *  (x)  /  y^x (pow)  xroot (root)  ncr  npr\n"
    "  x         1/x (inv)  x^2 (sq)  sqrt  ln  e^x (exp)  log  10^x (alog)  ln1p  expm1\n"
    "            sin  cos  tan  asin  acos  atan  sinh  cosh  tanh  asinh  acosh  atanh\n"
    "            x! (fact)  gamma  ip  fp  abs  r>p  p>r\n"
    "  constants pi  e\n"
    "  modes     deg  rad  grad  fix N (0..19)  sci N (0..12)  eng N (0..10)\n"
    "            digits N (floating display of N digits, 16 at start)  all (every digit)\n"
    "  terminal  stack (T Z Y X and LAST X)  help  quit (or end of input)\n";

bool is_space(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// The length of the word at s, up to a space.
int word_length(const char* s) {
    int n = 0;
    while (s[n] && !is_space(s[n])) n++;
    return n;
}

bool is_word(const char* s, int n, const char* word) {
    return n == (int)strlen(word) && strncmp(s, word, (size_t)n) == 0;
}

void print_stack(Calc* c) {
    const char* names[] = {"T", "Z", "Y", "X"};
    for (int level = 3; level >= 0; level--)
        printf("%-6s %s\n", names[3 - level], calc_register(c, (uint8_t)level));
    printf("%-6s %s\n", "LAST X", calc_register(c, 4));
}

enum class Outcome { display, quiet, quit, bad };

// Runs the words of line, the terminal's own among them; on a bad word prints its message.
Outcome run_line(Calc* c, const char* line) {
    bool shown = false, ran = false;
    const char* p = line;
    for (;;) {
        const char* bad = nullptr;
        while (is_space(*p)) p++;
        if (!*p) break;
        uint8_t status = calc_line(c, p, &bad);
        if (status != CALC_UNKNOWN && status != CALC_ARGUMENT) {
            char message[96];
            if (calc_message(c, message, sizeof message)) printf("%s\n", message);
            ran = true;
            break;
        }
        if (bad != p) ran = true;
        int n = word_length(bad);
        if (status == CALC_UNKNOWN && (is_word(bad, n, "quit") || is_word(bad, n, "exit")))
            return Outcome::quit;
        if (status == CALC_UNKNOWN && is_word(bad, n, "stack")) {
            print_stack(c);
            shown = true;
        } else if (status == CALC_UNKNOWN && is_word(bad, n, "help")) {
            fputs(help_text, stdout);
            shown = true;
        } else {
            char message[96];
            calc_message(c, message, sizeof message);
            fprintf(stderr, "real10-calc: %s%s\n", message,
                status == CALC_UNKNOWN ? " (help lists the words)" : "");
            return Outcome::bad;
        }
        p = bad + n;
    }
    return ran || !shown ? Outcome::display : Outcome::quiet;
}

bool is_error(Calc* c) {
    return strstr(calc_display(c), "Error") != nullptr;
}

// status, or 3 when what was printed could not all be written.
int finish(int status) {
    if (fflush(stdout) == 0 && !ferror(stdout)) return status;
    fputs("real10-calc: cannot write the output\n", stderr);
    return 3;
}

int usage(FILE* out) {
    fputs("usage: real10-calc [-c WORDS]\n"
               "  An RPN calculator on real10. With -c it runs WORDS, prints the display and\n"
               "  exits; otherwise it reads lines of words from standard input (with a prompt\n"
               "  on a terminal) and prints the display after each. \"help\" lists the words.\n",
        out);
    return out == stdout ? 0 : 64;
}

} // namespace

int main(int argc, char** argv) {
    static Calc calc;
    Calc* c = &calc;
    calc_init(c);

    if (argc == 2 && (!strcmp(argv[1], "-h") || !strcmp(argv[1], "--help")))
        return finish(usage(stdout));
    if (argc == 3 && !strcmp(argv[1], "-c")) {
        Outcome outcome = run_line(c, argv[2]);
        if (outcome == Outcome::bad) return finish(2);
        if (outcome == Outcome::display) printf("%s\n", calc_display(c));
        return finish(is_error(c) ? 1 : 0);
    }
    if (argc != 1) return usage(stderr);

    bool interactive = isatty(0) && isatty(1);
    if (interactive)
        printf("real10-calc: an RPN calculator. \"help\" lists the words, \"quit\" ends.\n");
    char line[1024];
    for (;;) {
        if (interactive) {
            printf("> ");
            fflush(stdout);
        }
        if (!fgets(line, sizeof line, stdin)) {
            if (interactive) printf("\n");
            break;
        }
        line[strcspn(line, "\r\n")] = 0;
        Outcome outcome = run_line(c, line);
        if (outcome == Outcome::quit) return finish(0);
        if (outcome == Outcome::bad && !interactive) return finish(2);
        if (outcome != Outcome::quiet) printf("%s\n", calc_display(c));
        fflush(stdout);
    }
    return finish(is_error(c) ? 1 : 0);
}
