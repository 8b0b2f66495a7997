// Google Benchmark timings of every case of bench/cases.h in both copies of the library, the
// fast arithmetic and the step algorithms, side by side in one run; at the end a table of the
// CPU time per call of each and their ratio (absolute times drift on a shared machine, the
// ratio much less).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

#include "bench/cases.h"

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(isatty(1) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration) cpu_[r.benchmark_name()] = r.GetAdjustedCPUTime();
        }
    }

    void print_ratios() const {
        std::printf("\n%-16s %14s %14s %8s\n", "per call", "fast", "stepwise", "ratio");
        for (int i = 0; i < fast::kCaseCount; i++) {
            const std::string name = fast::kCases[i].name;
            const auto f = cpu_.find(name + "/fast");
            const auto s = cpu_.find(name + "/stepwise");
            if (f == cpu_.end() || s == cpu_.end()) continue;
            std::printf("%-16s %11.0f ns %11.0f ns %8.1f\n", name.c_str(), f->second, s->second,
                        s->second / f->second);
        }
    }

  private:
    std::map<std::string, double> cpu_;
};

void register_case(const BenchCase& c, const char* variant) {
    const std::string name = std::string(c.name) + "/" + variant;
    benchmark::RegisterBenchmark(name.c_str(), [c](benchmark::State& state) {
        while (state.KeepRunningBatch(c.batch)) c.run(1);
    })->Unit(benchmark::kNanosecond);
}

} // namespace

int main(int argc, char** argv) {
    fast::prepare();
    stepwise::prepare();
    for (int i = 0; i < fast::kCaseCount; i++) {
        register_case(fast::kCases[i], "fast");
        register_case(stepwise::kCases[i], "stepwise");
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
