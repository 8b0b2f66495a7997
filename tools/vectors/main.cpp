// real10-vectors: test vectors of every operation for ports of the arithmetic.
//   gen OP|all [-n COUNT] [--seed S] [--level 1|2]
//   eval [--allow-empty]           (cases on stdin, completed cases on stdout)
//   check [--allow-empty] FILE...  ("-" for stdin)
#include <charconv>
#include <cstring>
#include <iostream>
#include <string_view>

#include "commands.h"

namespace {

// Gives back 2 so that callers can write `return usage()` and have it become the exit status; the
// text goes to stderr because stdout carries the cases.
int usage() {
    std::cerr << "usage: real10-vectors gen OP|all [-n COUNT] [--seed S] [--level 1|2]\n"
                 "       real10-vectors eval [--allow-empty] < cases\n"
                 "       real10-vectors check [--allow-empty] FILE... (- for standard input)\n";
    return 2;
}

// Accepts only a whole decimal uint64_t: from_chars takes no sign or leading space and reports
// overflow through ec, and the ptr test rejects a tail, as in "12x". In that last case v is
// already 12, so use v only when the result is true.
bool number(const char* text, uint64_t& v) {
    const char* end = text + std::strlen(text);
    auto r = std::from_chars(text, end, v);
    return *text && r.ec == std::errc() && r.ptr == end;
}

int gen(int argc, char** argv) {
    GenOptions options;
    bool counted = false, named = false;
    for (int i = 2; i < argc; i++) {
        std::string_view a = argv[i];
        if (a.empty() || a[0] != '-') { /* the operation, once, anywhere among the options */
            if (named) return usage();
            options.op = argv[i];
            named = true;
            continue;
        }
        // Each option takes a number, so the value is read before the option's name is looked at;
        // i++ then steps over it, or the loop would take it for the operation.
        uint64_t v = 0;
        if (i + 1 >= argc || !number(argv[i + 1], v)) return usage();
        i++;
        if (a == "-n") {
            options.count = v;
            counted = true;
        } else if (a == "--seed") {
            options.seed = v;
        } else if (a == "--level" && (v == 1 || v == 2)) {
            options.level = static_cast<int>(v);
        } else {
            return usage();
        }
    }
    if (!named) return usage();
    // Tested after the loop, when the level is final, so "-n 5 --level 1" and "--level 1 -n 5" are
    // refused alike.
    if (counted && options.level == 1) {
        std::cerr << "real10-vectors: -n applies to level 2; level 1 is a fixed set of cases\n";
        return 2;
    }
    if (counted && options.count == 0) {
        std::cerr << "real10-vectors: -n 0 gives no cases; the count is at least 1\n";
        return 2;
    }
    return run_gen(options, std::cout, std::cerr);
}

int eval(int argc, char** argv) {
    bool allow_empty = false;
    for (int i = 2; i < argc; i++) {
        if (std::strcmp(argv[i], "--allow-empty") != 0) return usage();
        allow_empty = true;
    }
    return run_eval(std::cin, std::cout, std::cerr, allow_empty);
}

int check(int argc, char** argv) {
    bool allow_empty = false;
    std::vector<CheckInput> inputs;
    for (int i = 2; i < argc; i++) {
        if (std::strcmp(argv[i], "--allow-empty") == 0)
            allow_empty = true;
        else if (std::strcmp(argv[i], "-") == 0)
            inputs.push_back({"-", &std::cin});
        else
            inputs.push_back({argv[i]});
    }
    if (inputs.empty()) return usage();
    return run_check(inputs, std::cout, std::cerr, allow_empty);
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before the first input or output on the standard streams; from here on, C stdio
    // must not be mixed with them.
    std::ios::sync_with_stdio(false);
    if (argc < 2) return usage();
    std::string_view command = argv[1];
    if (command == "gen") return gen(argc, argv);
    if (command == "eval") return eval(argc, argv);
    if (command == "check") return check(argc, argv);
    return usage();
}
