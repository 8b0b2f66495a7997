// Runs every case of bench/cases.h once in each copy of the library, for bench/callgrind:
// under callgrind, the calls from each run_<case> into the library give the instructions per
// call. Prints one line per case: its name and the library function of each copy.
#include <cstdio>

#include "bench/cases.h"

int main() {
    fast::prepare();
    stepwise::prepare();
    for (int i = 0; i < fast::kCaseCount; i++) {
        fast::kCases[i].run(1);
        stepwise::kCases[i].run(1);
        std::printf("%s %s %s\n", fast::kCases[i].name, fast::kCases[i].callee,
                    stepwise::kCases[i].callee);
    }
    return 0;
}
