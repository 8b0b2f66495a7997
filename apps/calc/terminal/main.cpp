// real10-calc: the calculator engine on a terminal. Interactive with a prompt when standard
// input and output are a terminal (with line editing and a history file when built with
// libedit), otherwise one line of words after another; -c runs its arguments as one line.
// After every line the X display; "stack", "help" and "quit" belong to this program, not to
// the engine. A line ends at LF, CR or CRLF and may be of any length; a line holding a NUL
// byte does not run. Exit status (usage_text says the same to the user): 0; 1 when a word
// of a -c line or a script gave Error, even when later words changed the display; 2 for a
// word it does not know, a bad argument or a NUL (the message names it; a script stops
// there); 3 when the output cannot be written; 64 for bad options. A terminal session ends
// with 0 unless the output fails.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#if !defined(__wasi__)
#include <signal.h>
#endif

#if REAL10_CALC_EDITING
#include <histedit.h>
#include <sys/stat.h>
#endif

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
    "            x! (fact)  gamma  ip (int)  fp (frac)  abs  r>p  p>r  rnd  d>r  r>d\n"
    "  y, x more %  %ch  %t  mod    time  >hms  hms>  hms+  hms-  (H.MMSS)\n"
    "  constants pi  e\n"
    "  more      r^ (roll up)  x<> N (X with memory N)  undo (the last line or word)\n"
    "  statistics s+  s-  n  mean  sdev  pdev  lr  corr  yhat  xhat  sclr\n"
    "  your words : NAME WORDS ;  (x in WORDS is the argument)  forget NAME  words\n"
    "            NAME solve (guesses in Y and X)  NAME integrate (from Y to X)\n"
    "  modes     deg  rad  grad  fix N (0..19)  sci N (0..12)  eng N (0..10)\n"
    "            digits N (floating display of N digits, 16 at start)  all (every digit)\n"
    "  terminal  stack (T Z Y X and LAST X)  words (your words)  help  quit (or end of\n"
    "            input)\n";

const char usage_text[] =
    "usage: real10-calc [-c WORDS...]\n"
    "  An RPN calculator on real10. With -c it runs WORDS (one argument or several) as one\n"
    "  line, prints the display and exits; otherwise it reads lines of words from standard\n"
    "  input and prints the display after each. On a terminal it shows a prompt with the\n"
    "  angle unit and display mode"
#if REAL10_CALC_EDITING
    ", edits the line (arrow keys, Ctrl-C clears it) and\n"
    "  keeps a history (Up and Down) in $XDG_STATE_HOME/real10-calc/history, by default\n"
    "  ~/.local/state/real10-calc/history"
#else
    " (this build has no line editing and no history)"
#endif
    ". \"help\" lists the words.\n"
    "Exit status:\n"
    "  0   done; a terminal session ends with 0 also after an Error\n"
    "  1   with -c or from a script: a word gave Error, even when later words changed the\n"
    "      display\n"
    "  2   a word it does not know, a bad argument or a NUL byte in a line: the message\n"
    "      names it, the line does not go on, a script stops there\n"
    "  3   the output could not be written\n"
    "  64  bad options\n";

bool is_space(char ch) {
    return ch == ' ' || ch == '\t';
}

// Bytes of text, not owned: a word, a line.
struct Span {
    const char* data = nullptr;
    size_t size = 0;
    bool empty() const { return size == 0; }
    bool operator==(const char* text) const {
        return size == strlen(text) && memcmp(data, text, size) == 0;
    }
};

// Whether word is name, in any case.
bool same_word(Span word, const char* name) {
    return word.size == strlen(name) && strncasecmp(word.data, name, word.size) == 0;
}

// Text that grows as needed, always NUL-terminated (this program's only heap memory; the
// C++ library is not at hand in every build).
class Text {
public:
    Text() = default;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { free(data_); }

    const char* c_str() const { return data_ ? data_ : ""; }
    size_t size() const { return size_; }
    Span span() const { return {c_str(), size_}; }
    void clear() {
        size_ = 0;
        if (data_) data_[0] = 0;
    }
    void append(const char* text, size_t n) {
        if (size_ + n + 1 > capacity_) grow(size_ + n + 1);
        memcpy(data_ + size_, text, n);
        size_ += n;
        data_[size_] = 0;
    }
    void append(Span text) { append(text.data, text.size); }
    void append(const char* text) { append(text, strlen(text)); }
    void append(char ch) { append(&ch, 1); }
    void trim_line_end() {
        while (size_ && (data_[size_ - 1] == '\n' || data_[size_ - 1] == '\r')) size_--;
        if (data_) data_[size_] = 0;
    }

private:
    void grow(size_t need) {
        size_t capacity = capacity_ ? capacity_ : 64;
        while (capacity < need) capacity *= 2;
        char* data = static_cast<char*>(realloc(data_, capacity));
        if (!data) {
            fputs("real10-calc: out of memory\n", stderr);
            exit(2);
        }
        data_ = data;
        capacity_ = capacity;
    }
    char* data_ = nullptr;
    size_t size_ = 0, capacity_ = 0;
};

// The next word of line at or after *at, empty at the end; *at moves past it.
Span next_word(Span line, size_t* at) {
    size_t start = *at;
    while (start < line.size && is_space(line.data[start])) start++;
    size_t end = start;
    while (end < line.size && !is_space(line.data[end])) end++;
    *at = end;
    return {line.data + start, end - start};
}

// text for a message: printable ASCII as it is, a backslash doubled, every other byte
// escaped (\v, \x1b), so that no byte of the input acts on the user's terminal.
class Escaped {
public:
    explicit Escaped(Span text) {
        static const char letters[] = "\aa\bb\ff\nn\rr\tt\vv";
        for (size_t i = 0; i < text.size; i++) {
            char ch = text.data[i];
            const char* letter = ch ? strchr(letters, ch) : nullptr;
            if (ch == '\\') {
                out_.append("\\\\");
            } else if (ch >= ' ' && ch <= '~') {
                out_.append(ch);
            } else if (letter && (letter - letters) % 2 == 0) {
                out_.append('\\');
                out_.append(letter[1]);
            } else {
                char hex[5];
                snprintf(hex, sizeof hex, "\\x%02x", (unsigned)(unsigned char)ch);
                out_.append(hex);
            }
        }
    }
    explicit Escaped(const char* text) : Escaped(Span{text, strlen(text)}) {}
    const char* c_str() const { return out_.c_str(); }

private:
    Text out_;
};

// The prompt: the angle unit, then the display mode when it is not the default, in the
// words that set them ("DEG FIX4 > ", "RAD > ").
const char* prompt_text(const Calc* c) {
    static const char* const angles[] = {"RAD", "DEG", "GRAD"};
    static const char* const notations[] = {"", " FIX", " SCI", " ENG"};
    static char text[40];
    char digits[16] = "";
    if (c->digits >= 19)
        snprintf(digits, sizeof digits, " ALL");
    else if (c->digits != 16)
        snprintf(digits, sizeof digits, " DIGITS%u", (unsigned)c->digits);
    if (c->notation % 4)
        snprintf(text, sizeof text, "%s%s%u > ", angles[c->angle % 3],
            notations[c->notation % 4], (unsigned)c->places);
    else
        snprintf(text, sizeof text, "%s%s > ", angles[c->angle % 3], digits);
    return text;
}

void print_stack(Calc* c) {
    const char* names[] = {"T", "Z", "Y", "X"};
    for (int level = 3; level >= 0; level--)
        printf("%-6s %s\n", names[3 - level], calc_register(c, (uint8_t)level));
    printf("%-6s %s\n", "LAST X", calc_register(c, 4));
}

// The user words, a definition a line, as they can be run again.
void print_definitions(const Calc* c, FILE* out) {
    char line[CALC_PROGRAM_SPACE + 8];
    for (uint8_t k = 0; calc_definition(c, k, line, sizeof line); k++) fprintf(out, "%s\n", line);
}

// What a line asks of the program after its words: show the display, show nothing more
// (stack and help have been shown), quit after the display or at once, or stop at a bad
// word (its message printed).
enum class Outcome { display, quiet, quit_display, quit, bad };

// Whether word is solve or integrate, which take the user word before them.
bool is_solver(Span word) {
    return same_word(word, "solve") || same_word(word, "integrate");
}

// Runs one word, with the word after it as its argument when it takes one; *at moves past
// what ran. Returns the engine's status.
uint8_t run_word(Calc* c, Span line, Span word, size_t* at) {
    size_t after = *at;
    if (word == ":") { // a definition: the words up to ";" with it
        Span next = next_word(line, &after);
        while (!next.empty() && !(next == ";")) next = next_word(line, &after);
        Text definition;
        definition.append(word.data, (size_t)(line.data + after - word.data));
        *at = after;
        return calc_word(c, definition.c_str());
    }
    Text text;
    text.append(word);
    Span next = next_word(line, &after);
    if (is_solver(next)) { // NAME solve, NAME integrate: the word and its solver as one
        text.append(' ');
        text.append(next);
        uint8_t status = calc_word(c, text.c_str());
        if (status != CALC_ARGUMENT && status != CALC_UNKNOWN) *at = after;
        if (status != CALC_ARGUMENT) return status;
        text.clear();
        text.append(word);
    }
    uint8_t status = calc_word(c, text.c_str());
    if (status != CALC_ARGUMENT) return status;
    after = *at;
    Span argument = next_word(line, &after);
    if (argument.empty()) return status;
    text.append(' ');
    text.append(argument);
    status = calc_word(c, text.c_str());
    if (status != CALC_ARGUMENT) {
        *at = after;
    } else { /* the message of the word itself (refused, it changed nothing) */
        text.clear();
        text.append(word);
        calc_word(c, text.c_str());
    }
    return status;
}

// The engine's message of the last word (why it failed), its control bytes escaped, on
// standard error with the program's name and, for an unknown word, the hint to help; standard
// output keeps one display per line.
void print_message(const Calc* c) {
    char message[96];
    calc_message(c, message, sizeof message);
    Escaped text(message);
    fflush(stdout);
    bool unknown = strncmp(message, "unknown word", 12) == 0;
    fprintf(stderr, "real10-calc: %s%s\n", text.c_str(),
        unknown ? " (help lists the words)" : "");
}

// Runs the words of line, the terminal's own among them; on a bad word prints its message.
// *error becomes true when a word gives Error.
Outcome run_line(Calc* c, Span line, bool* error) {
    bool shown = false, ran = false;
    calc_undo_step(c); // undo takes back the whole line
    size_t at = 0;
    for (;;) {
        Span bad = next_word(line, &at);
        if (bad.empty()) break;
        uint8_t status = run_word(c, line, bad, &at);
        if (status == CALC_OK || status == CALC_RANGE) {
            if (status == CALC_RANGE) print_message(c);
            ran = true;
            if (status == CALC_RANGE) *error = true;
            continue;
        }
        Escaped word(bad);
        if (status == CALC_UNKNOWN && (bad == "quit" || bad == "exit")) {
            size_t rest = at;
            Span next = next_word(line, &rest);
            if (!next.empty())
                fprintf(stderr, "real10-calc: %s ends the run: \"%s\" and the words after it "
                    "did not run\n", word.c_str(), Escaped(next).c_str());
            return ran ? Outcome::quit_display : Outcome::quit;
        }
        if (status == CALC_UNKNOWN && bad == "stack") {
            print_stack(c);
            shown = true;
        } else if (status == CALC_UNKNOWN && bad == "help") {
            fputs(help_text, stdout);
            shown = true;
        } else if (status == CALC_UNKNOWN && bad == "words") {
            print_definitions(c, stdout);
            shown = true;
        } else {
            print_message(c);
            return Outcome::bad;
        }
    }
    return ran || !shown ? Outcome::display : Outcome::quiet;
}

// status, or 3 when what was printed could not all be written.
int finish(int status) {
    if (fflush(stdout) == 0 && !ferror(stdout)) return status;
    fputs("real10-calc: cannot write the output\n", stderr);
    return 3;
}

// Lines of standard input as they come: a line ends at LF, CR or CRLF; nul is the index of
// its first NUL byte, or npos.
const size_t no_nul = (size_t)-1;

struct LineReader {
    Text text;
    size_t nul = no_nul;
    long number = 0;
    bool after_cr = false; // an LF right after a CR ends no line of its own

    // Reads the next line; false at the end of input (or on an error or interruption of
    // the read, which ferror tells) with no byte of a line read.
    bool read(FILE* in) {
        text.clear();
        nul = no_nul;
        int ch;
        bool any = false;
        while ((ch = getc(in)) != EOF) {
            bool skip = after_cr && ch == '\n' && !any;
            after_cr = ch == '\r';
            any = true;
            if (skip) {
                any = false;
                continue;
            }
            if (ch == '\n' || ch == '\r') break;
            if (ch == 0 && nul == no_nul) nul = text.size();
            text.append((char)ch);
        }
        if (ch == EOF && (!any || ferror(in))) return false;
        number++;
        return true;
    }
};

// Runs one line of input and prints the display after it (in a session also after a bad
// word); returns the outcome. A line with a NUL does not run.
Outcome run_input_line(Calc* c, const LineReader& line, bool session, bool* error) {
    if (line.nul != no_nul) {
        fprintf(stderr, "real10-calc: line %ld holds a NUL byte (byte %zu): the line did not "
            "run\n", line.number, line.nul + 1);
        return Outcome::bad;
    }
    Outcome outcome = run_line(c, line.text.span(), error);
    if (outcome == Outcome::display || outcome == Outcome::quit_display ||
        (outcome == Outcome::bad && session))
        printf("%s\n", calc_display(c));
    return outcome;
}

#if !defined(__wasi__)
volatile sig_atomic_t interrupted = 0;

void on_interrupt(int) {
    interrupted = 1;
}

// Ctrl-C interrupts the read of a line, not the program.
void catch_interrupt() {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr); // no SA_RESTART: the read returns EINTR
}
#endif

// The interactive session without line editing: the terminal's own line discipline.
int plain_session(Calc* c) {
    LineReader line;
    bool error = false;
#if !defined(__wasi__)
    catch_interrupt();
#endif
    for (;;) {
        printf("%s", prompt_text(c));
        fflush(stdout);
        if (!line.read(stdin)) {
#if !defined(__wasi__)
            if (interrupted && ferror(stdin)) {
                interrupted = 0;
                clearerr(stdin);
                printf("\n");
                continue;
            }
#endif
            printf("\n");
            break;
        }
        Outcome outcome = run_input_line(c, line, true, &error);
        if (outcome == Outcome::quit || outcome == Outcome::quit_display) break;
        fflush(stdout);
    }
    return finish(0);
}

#if REAL10_CALC_EDITING
const int history_size = 1000;

// The history file, $XDG_STATE_HOME/real10-calc/history (~/.local/state when that is not
// set or not absolute), with its folders created; empty when there is no home.
void history_file(Text* file) {
    const char* state = getenv("XDG_STATE_HOME");
    const char* home = getenv("HOME");
    if (state && state[0] == '/') {
        file->append(state);
    } else if (home && home[0]) {
        file->append(home);
        file->append("/.local/state");
    } else {
        return;
    }
    file->append("/real10-calc/");
    Text folder;
    for (size_t i = 1; i < file->size(); i++)
        if (file->c_str()[i] == '/') {
            folder.clear();
            folder.append(file->c_str(), i);
            mkdir(folder.c_str(), 0700);
        }
    file->append("history");
}

// Defines the user words of the file's lines again; a line the engine refuses is left out.
void load_definitions(Calc* c, const char* path) {
    FILE* in = fopen(path, "r");
    if (!in) return;
    LineReader line;
    while (line.read(in))
        if (line.nul == no_nul) calc_line(c, line.text.c_str(), nullptr);
    fclose(in);
    calc_line(c, "", nullptr); // no message of the file's lines
}

// Writes the user words to the file, replacing it (removing it when there are none).
void save_definitions(const Calc* c, const char* path) {
    char first[2];
    if (!calc_definition(c, 0, first, sizeof first)) {
        remove(path);
        return;
    }
    FILE* out = fopen(path, "w");
    if (!out) return;
    print_definitions(c, out);
    fclose(out);
}

char* editor_prompt(EditLine* el) {
    void* data = nullptr;
    el_get(el, EL_CLIENTDATA, &data);
    return const_cast<char*>(prompt_text(static_cast<const Calc*>(data)));
}

// Keys of common terminals that send an escape sequence libedit does not know: bound to
// nothing, so that no part of them lands in the line. Modified arrows move by words or
// through the history as the plain ones do.
void bind_other_keys(EditLine* el) {
    char key[16];
    static const int unknown[] = {2, 3, 5, 6, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24,
        25, 26, 28, 29, 31, 32, 33, 34};
    for (int n : unknown) {
        snprintf(key, sizeof key, "\\e[%d~", n);
        el_set(el, EL_BIND, key, "ed-unassigned", nullptr);
        for (int modifier = 2; modifier <= 8; modifier++) {
            snprintf(key, sizeof key, "\\e[%d;%d~", n, modifier);
            el_set(el, EL_BIND, key, "ed-unassigned", nullptr);
        }
    }
    el_set(el, EL_BIND, "\\e[1~", "ed-move-to-beg", nullptr);
    el_set(el, EL_BIND, "\\e[3~", "ed-delete-next-char", nullptr);
    el_set(el, EL_BIND, "\\e[4~", "ed-move-to-end", nullptr);
    static const struct { char key; const char* action; } moves[] = {
        {'A', "ed-prev-history"}, {'B', "ed-next-history"}, {'C', "em-next-word"},
        {'D', "ed-prev-word"}, {'H', "ed-move-to-beg"}, {'F', "ed-move-to-end"},
        {'P', "ed-unassigned"}, {'Q', "ed-unassigned"}, {'R', "ed-unassigned"},
        {'S', "ed-unassigned"}, {'E', "ed-unassigned"}};
    for (const auto& move : moves)
        for (int modifier = 2; modifier <= 8; modifier++) {
            snprintf(key, sizeof key, "\\e[1;%d%c", modifier, move.key);
            el_set(el, EL_BIND, key, move.action, nullptr);
        }
    el_set(el, EL_BIND, "\\eOE", "ed-unassigned", nullptr);
    el_set(el, EL_BIND, "\\e[E", "ed-unassigned", nullptr);
    el_set(el, EL_BIND, "\\e[Z", "ed-unassigned", nullptr);
    el_set(el, EL_BIND, "\\ex", "ed-unassigned", nullptr);  // no editor command line
    el_set(el, EL_BIND, "^V", "ed-unassigned", nullptr);    // no control bytes typed raw
}

// The interactive session with libedit: editing, history in the history file, Ctrl-C
// clears the line.
int editing_session(Calc* c) {
    EditLine* el = el_init("real10-calc", stdin, stdout, stderr);
    if (!el) return plain_session(c);
    HistEvent event;
    History* past = history_init();
    history(past, &event, H_SETSIZE, history_size);
    history(past, &event, H_SETUNIQUE, 1);
    Text file;
    history_file(&file);
    if (file.size()) history(past, &event, H_LOAD, file.c_str());
    bool history_failed = false;
    Text words; // the user words beside the history: a definition a line
    if (file.size()) {
        words.append(file.c_str(), file.size() - strlen("history"));
        words.append("words");
        load_definitions(c, words.c_str());
    }

    el_set(el, EL_CLIENTDATA, c);
    el_set(el, EL_EDITOR, "emacs");
    el_set(el, EL_PROMPT, editor_prompt);
    el_set(el, EL_HIST, history, past);
    el_set(el, EL_SIGNAL, 1);
    bind_other_keys(el);
    el_source(el, nullptr); // the user's own ~/.editrc, if any
    catch_interrupt();

    LineReader line;
    bool error = false;
    for (;;) {
        int count = 0;
        interrupted = 0;
        const char* text = el_gets(el, &count);
        if (!text && interrupted) {
            // Ctrl-C: show it after the line as typed, which does not run.
            const LineInfo* info = el_line(el);
            fwrite(info->cursor, 1, (size_t)(info->lastchar - info->cursor), stdout);
            printf("^C\n");
            fflush(stdout);
            continue;
        }
        if (!text || count <= 0) {
            printf("\n");
            break;
        }
        line.text.clear();
        line.text.append(text, (size_t)count);
        line.text.trim_line_end();
        const void* nul = memchr(line.text.c_str(), 0, line.text.size());
        line.nul = nul ? (size_t)(static_cast<const char*>(nul) - line.text.c_str()) : no_nul;
        line.number++;
        if (line.text.c_str()[strspn(line.text.c_str(), " \t")]) {
            history(past, &event, H_ENTER, line.text.c_str());
            if (file.size() && history(past, &event, H_SAVE, file.c_str()) < 0 &&
                !history_failed) {
                history_failed = true;
                fprintf(stderr, "real10-calc: cannot write the history to %s: %s\n",
                    Escaped(file.span()).c_str(), strerror(errno));
            }
        }
        Outcome outcome = run_input_line(c, line, true, &error);
        if (words.size()) save_definitions(c, words.c_str());
        if (outcome == Outcome::quit || outcome == Outcome::quit_display) break;
        fflush(stdout);
    }
    el_end(el);
    history_end(past);
    return finish(0);
}
#endif

// The lines of a script (standard input that is not a terminal): no prompt; the first bad
// line ends the run with 2.
int script(Calc* c) {
    LineReader line;
    bool error = false;
    while (line.read(stdin)) {
        Outcome outcome = run_input_line(c, line, false, &error);
        if (outcome == Outcome::bad) return finish(2);
        if (outcome == Outcome::quit || outcome == Outcome::quit_display) break;
    }
    return finish(error ? 1 : 0);
}

// -c: the arguments as one line, LF and CR in them separating words as spaces do.
int command(Calc* c, int count, char** words) {
    Text line;
    for (int i = 0; i < count; i++) {
        if (i) line.append(' ');
        for (const char* ch = words[i]; *ch; ch++) line.append(*ch == '\n' || *ch == '\r' ? ' ' : *ch);
    }
    bool error = false;
    Outcome outcome = run_line(c, line.span(), &error);
    if (outcome == Outcome::bad) return finish(2);
    if (outcome == Outcome::display || outcome == Outcome::quit_display)
        printf("%s\n", calc_display(c));
    return finish(error ? 1 : 0);
}

int usage(FILE* out) {
    fputs(usage_text, out);
    return out == stdout ? 0 : 64;
}

} // namespace

int main(int argc, char** argv) {
    static Calc calc;
    Calc* c = &calc;
    calc_init(c);

    if (argc == 2 && (!strcmp(argv[1], "-h") || !strcmp(argv[1], "--help")))
        return finish(usage(stdout));
    if (argc >= 3 && !strcmp(argv[1], "-c")) return command(c, argc - 2, argv + 2);
    if (argc != 1) return usage(stderr);

    if (!isatty(0) || !isatty(1)) return script(c);
    printf("real10-calc: an RPN calculator. \"help\" lists the words, \"quit\" ends.\n");
#if REAL10_CALC_EDITING
    return editing_session(c);
#else
    return plain_session(c);
#endif
}
