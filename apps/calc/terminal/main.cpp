// real10-calc: the calculator engine on a terminal. Interactive with a prompt when standard
// input is a terminal, otherwise one line of words after another; -c runs one line. After
// every line the X display; "stack", "help" and "quit" belong to this program, not to the
// engine. Exit status: 0, 1 when the last display is Error, 2 for a word it does not know or
// a bad argument (the message names the word), 64 for bad options.
#include <cstdio>
#include <cstring>
#include <string>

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
    "  modes     deg  rad  grad  all  fix N  sci N  eng N  digits N  (N 0..19)\n"
    "  terminal  stack (T Z Y X and LAST X)  help  quit (or end of input)\n";

bool is_space(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// The word at s, up to a space.
std::string word_at(const char* s) {
    size_t n = 0;
    while (s[n] && !is_space(s[n])) n++;
    return std::string(s, n);
}

void print_stack(Calc* c) {
    const char* names[] = {"T", "Z", "Y", "X"};
    for (int level = 3; level >= 0; level--)
        std::printf("%-6s %s\n", names[3 - level], calc_register(c, (uint8_t)level));
    std::printf("%-6s %s\n", "LAST X", calc_register(c, 4));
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
            ran = true;
            break;
        }
        if (bad != p) ran = true;
        std::string word = word_at(bad);
        if (status == CALC_UNKNOWN && (word == "quit" || word == "exit")) return Outcome::quit;
        if (status == CALC_UNKNOWN && word == "stack") {
            print_stack(c);
            shown = true;
        } else if (status == CALC_UNKNOWN && word == "help") {
            std::fputs(help_text, stdout);
            shown = true;
        } else if (status == CALC_UNKNOWN) {
            std::fprintf(stderr, "real10-calc: unknown word \"%s\" (help lists the words)\n",
                word.c_str());
            return Outcome::bad;
        } else {
            std::string next = word_at(bad + word.size() + std::strspn(bad + word.size(), " \t"));
            if (!word.empty() && (word[0] == '-' || word[0] == '+' || word[0] == '.' ||
                                  (word[0] >= '0' && word[0] <= '9')))
                std::fprintf(stderr, "real10-calc: the number \"%s\" does not fit the entry "
                    "(31 characters, 4 exponent digits)\n", word.c_str());
            else
                std::fprintf(stderr, "real10-calc: \"%s\" needs an argument: 0..19 for fix, "
                    "sci, eng and digits, 0..9 for a register%s%s%s\n", word.c_str(),
                    next.empty() ? "" : " (not \"", next.c_str(), next.empty() ? "" : "\")");
            return Outcome::bad;
        }
        p = bad + word.size();
    }
    return ran || !shown ? Outcome::display : Outcome::quiet;
}

bool is_error(Calc* c) {
    return std::strstr(calc_display(c), "Error") != nullptr;
}

int usage(FILE* out) {
    std::fputs("usage: real10-calc [-c WORDS]\n"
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

    if (argc == 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help")))
        return usage(stdout);
    if (argc == 3 && !std::strcmp(argv[1], "-c")) {
        Outcome outcome = run_line(c, argv[2]);
        if (outcome == Outcome::bad) return 2;
        if (outcome == Outcome::display) std::printf("%s\n", calc_display(c));
        return is_error(c) ? 1 : 0;
    }
    if (argc != 1) return usage(stderr);

    bool interactive = isatty(0) && isatty(1);
    if (interactive)
        std::printf("real10-calc: an RPN calculator. \"help\" lists the words, \"quit\" ends.\n");
    char line[1024];
    for (;;) {
        if (interactive) {
            std::printf("> ");
            std::fflush(stdout);
        }
        if (!std::fgets(line, sizeof line, stdin)) {
            if (interactive) std::printf("\n");
            break;
        }
        line[std::strcspn(line, "\r\n")] = 0;
        Outcome outcome = run_line(c, line);
        if (outcome == Outcome::quit) return 0;
        if (outcome == Outcome::bad && !interactive) return 2;
        if (outcome != Outcome::quiet) std::printf("%s\n", calc_display(c));
        std::fflush(stdout);
    }
    return is_error(c) ? 1 : 0;
}
