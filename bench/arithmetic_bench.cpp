// Throughput of the core operations and the elementary functions on fixed operands.
#include <benchmark/benchmark.h>

#include "check/constants.h"
#include "functions/elementary.h"
#include "number/real.h"
#include "text/decimal.h"

namespace {

// Derives a = pi/e and b = ln 10 (2.3025...) from the constant table, so g_fix and
// init_constants() have to come before the division and the copy.
struct Operands {
    Real a, b;
    Operands() {
        g_fix = 0xFF;
        init_constants();
        real_div(&c_pi, &c_e, &a); /* 1.1557... */
        real_copy(&c_ln10, &b);
    }
};

// The local static runs the constructor on the first call only. Callers fetch it ahead of their
// timing loop, which keeps the setup out of the measurement.
const Operands& operands() {
    static const Operands ops;
    return ops;
}

template <void (*Op)(const Real*, const Real*, Real*)> void binary(benchmark::State& state) {
    const Operands& ops = operands();
    Real r;
    for (auto _ : state) {
        Op(&ops.a, &ops.b, &r);
        benchmark::DoNotOptimize(r);
    }
}

template <void (*Op)(Real*)> void in_place(benchmark::State& state) {
    const Operands& ops = operands();
    Real x;
    for (auto _ : state) {
        // Op overwrites x, so every iteration reloads a, and the copy is timed too. Without it
        // real_ln would receive 1.1557, then 0.1447, then -1.93.
        real_copy(&ops.a, &x);
        Op(&x);
        benchmark::DoNotOptimize(x);
    }
}

void cmp(benchmark::State& state) {
    const Operands& ops = operands();
    for (auto _ : state) benchmark::DoNotOptimize(real_cmp(&ops.a, &ops.b));
}

void sqrt_of_a(benchmark::State& state) {
    const Operands& ops = operands();
    for (auto _ : state) {
        // real_sqrt() takes no argument and works on g_x; without this reload the loop would keep
        // taking the root of its own last result.
        real_copy(&ops.a, &g_x);
        real_sqrt();
        benchmark::DoNotOptimize(g_x);
    }
}

void format(benchmark::State& state) {
    const Operands& ops = operands();
    for (auto _ : state) {
        real_format(&ops.a);
        benchmark::DoNotOptimize(g_display);
    }
}

void parse(benchmark::State& state) {
    // Called only for its side effect: the first call sets g_fix and builds the constants before
    // timing starts.
    operands();
    Real r;
    for (auto _ : state) {
        real_parse("1.155727349790921717", &r);
        benchmark::DoNotOptimize(r);
    }
}

void constants(benchmark::State& state) {
    for (auto _ : state) init_constants();
}

} // namespace

BENCHMARK(binary<real_add>)->Name("real_add");
BENCHMARK(binary<real_sub>)->Name("real_sub");
BENCHMARK(binary<real_mul>)->Name("real_mul");
BENCHMARK(binary<real_div>)->Name("real_div");
BENCHMARK(cmp)->Name("real_cmp");
BENCHMARK(in_place<real_ln>)->Name("real_ln");
BENCHMARK(in_place<real_exp>)->Name("real_exp");
BENCHMARK(sqrt_of_a)->Name("real_sqrt");
BENCHMARK(format)->Name("real_format");
BENCHMARK(parse)->Name("real_parse");
BENCHMARK(constants)->Name("init_constants");

BENCHMARK_MAIN();
