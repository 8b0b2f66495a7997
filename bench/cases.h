/* The operations that bench/ measures, each a loop over a fixed set of ordinary operands
 * (k/7 x 10^n and the like). bench/cases.cpp is compiled twice: in namespace fast against the
 * library, and in namespace stepwise against the library's second copy, whose add, sub, mul
 * and div are the step algorithms. Both tables list the same cases in the same order. */
#ifndef REAL10_BENCH_CASES_H
#define REAL10_BENCH_CASES_H

struct BenchCase {
    const char* name;   /* "mul", "div_one_byte", ... */
    const char* callee; /* the library function each call goes to, e.g. "real_mul" */
    int batch;          /* calls per pass over the operands */
    void (*run)(int passes);
};

namespace fast {
/* Builds the constant table and the operands; call once before any run. */
void prepare();
extern const BenchCase kCases[];
extern const int kCaseCount;
} // namespace fast

namespace stepwise {
void prepare();
extern const BenchCase kCases[];
extern const int kCaseCount;
} // namespace stepwise

#endif
