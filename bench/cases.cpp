/* Measured operations over ordinary operands: a[i] = k/7 x 10^n for k = 1..6 and n = -2..2,
 * b[i] another such value, the one-byte divisors 3, 5, 6, 7, 9, 10, 12 and 100, arcsine
 * arguments k/7 and k/70 (also of artanh), 1 + a[i] for arcosh, nCr and nPr of n = 10, 17, ...
 * 59 and r = 2 .. 9, and decimal texts of 19 significant digits and of 1 to 3 digits.
 * Each run function makes every call of its pass with the same operands in both copies of
 * the library; results go to a volatile sink so that no call is dropped.
 *
 * Compiled once per copy with REAL10_BENCH_VARIANT naming the namespace (fast or stepwise). */
#include "bench/cases.h"
#include "bench/firmware/hard_cases_circular.h"
#include "bench/firmware/hard_cases_exp.h"
#include "bench/firmware/hard_cases_gamma.h"
#include "bench/firmware/hardest_display.h"

#include "check/constants.h"
#include "functions/trigonometry.h"
#include "functions/powers.h"

// Defines the timed loops and the table kCases that lists them, for whichever namespace the build
// names. prepare() builds the constants and fills the operand arrays, so it must come before the
// runs. Each run function then makes passes over its operands, calling one library function
// through a small loop template or a loop written out, and hands something of each result to sink.
// Some cases work through the library's globals g_x, g_angle and g_display, so the runs must not
// overlap. The fallback cases are generated from the lists in the hard-case headers, once as
// functions and once as table rows.
#define REAL10_STRINGIFY_NAME(x) #x
// The second step lets a macro passed as x expand before it is quoted; with # alone the string
// would hold the macro's own name.
#define REAL10_STRINGIFY(x) REAL10_STRINGIFY_NAME(x)

namespace REAL10_BENCH_VARIANT {

namespace {

// The length of the operand arrays and also the batch in kCases. A run that made a different
// number of calls per pass would have its time per call reported wrongly.
const int kOperands = 8;

// Positive and never whole, since 7 divides no k x 10^n here: a[0] = 1/7 x 10^-2, a[4] = 5/7 x
// 10^2. The logarithms, roots and powers can thus take them as they are.
Real a[kOperands];
Real b[kOperands];
Real one_byte[kOperands];
// From 2/70 to 5/7, inside the domain of both arcsine and artanh.
Real asin_args[kOperands];
Real counts[kOperands]; /* n of nCr and nPr: 10, 17, 24, ... 59 */
// Below counts[i] at each index, from 2 of 10 to 9 of 59, so that nCr and nPr have an ordinary
// result.
Real chosen[kOperands]; /* r: 2, 3, ... 9 */
Real above_one[kOperands]; /* 1 + a[i], for arcosh */
// Only the volatile accesses matter; the sum wraps at 256 and its value means nothing.
volatile uint8_t sink;

const char* const kLong[kOperands] = {"1.428571428571428571",  "28.57142857142857143",
                                      "0.4285714285714285714", "571.4285714285714286",
                                      "7.142857142857142857",  "0.08571428571428571429",
                                      "1.155727349790921717",  "85.71428571428571429"};
const Real kHardest[kOperands] = {
    REAL10_HARDEST_DISPLAY
};

const Real kHardExp[10] = {
    REAL10_HARD_CASES_EXP
};

// In the order of REAL10_HARD_CIRCULAR_FUNCTIONS, whose third argument is the index here: 4 is the
// arccos case.
const Real kHardCircular[6] = {
    REAL10_HARD_CASES_CIRCULAR
};

// Five pairs: case k takes x from entry 2k and y from entry 2k + 1.
const Real kHardGamma[10] = {
    REAL10_HARD_CASES_GAMMA
};

const char* const kShort[kOperands] = {"3.5", "0.25", "42", "100", "7", "1.5", "0.125", "640"};

/* k/7 x 10^n, n in -2..2 */
void ordinary(int k, int n, Real* x) {
    // Needs init_constants() first, for c_pow10, where entry 14 is 10^0: n = -2 reads entry 12.
    // The quotient and the product are written back over x.
    Real seven;
    real_from_uint8(7, &seven);
    real_from_uint8((uint8_t)k, x);
    real_div(x, &seven, x);
    real_mul(x, &c_pow10[14 + n], x);
}

// One byte of the result is enough to make it observable, and costs little beside the call being
// timed.
void keep(const Real* x) {
    sink = (uint8_t)(sink + x->b[0]);
}

typedef void (*Binary)(const Real*, const Real*, Real*);
typedef void (*InPlace)(Real*);

// Forces the loop into its run function even in an unoptimized build, so that the library call is
// made from run_<case> and not from a shared template.
#define REAL10_INLINE inline __attribute__((always_inline))

// F is a template argument, so the call is direct and not through a pointer. The result goes to r,
// which leaves the operands unchanged for the next pass.
template <Binary F> REAL10_INLINE void binary(const Real* x, const Real* y, int passes) {
    Real r;
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            F(&x[i], &y[i], &r);
            keep(&r);
        }
    }
}

// F overwrites its argument, so each call gets a fresh copy; otherwise the second pass would work
// on the results of the first. The copy is part of the measured time.
template <InPlace F> REAL10_INLINE void in_place(int passes, const Real* args = a) {
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            Real x = args[i];
            F(&x);
            keep(&x);
        }
    }
}

// For functions without parameters, which take their operand from the global g_x and leave the
// result there.
template <void (*F)()> REAL10_INLINE void on_register(const Real* args, int passes) {
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            g_x = args[i];
            F();
            keep(&g_x);
        }
    }
}

// The returned pointer is ignored; only the parsed number is kept.
template <const char* (*F)(const char*, Real*)>
REAL10_INLINE void parse(const char* const* texts, int passes) {
    Real r;
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            F(texts[i], &r);
            keep(&r);
        }
    }
}

} // namespace

/* One named function per case, outside the anonymous namespace, so that a profile attributes
 * each call of the library to its case: bench/callgrind reads the calls from run_<case>. */
#define RUN(name) __attribute__((noinline)) void run_##name(int passes)

RUN(add) {
    binary<real_add>(a, b, passes);
}
RUN(sub) {
    binary<real_sub>(a, b, passes);
}
RUN(mul) {
    binary<real_mul>(a, b, passes);
}
RUN(div) {
    binary<real_div>(a, b, passes);
}
// The same function and dividends as div, so the difference between the two cases is due to the
// divisors alone.
RUN(div_one_byte) {
    binary<real_div>(a, one_byte, passes);
}
// Written out because real_cmp returns its answer instead of storing a Real, which does not fit
// Binary.
RUN(cmp) {
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) sink = (uint8_t)(sink + real_cmp(&a[i], &b[i]));
    }
}
RUN(ln) {
    in_place<real_ln>(passes);
}
RUN(exp) {
    in_place<real_exp>(passes);
}
RUN(ln_nearest) {
    in_place<real_ln_nearest>(passes);
}
RUN(exp_nearest) {
    in_place<real_exp_nearest>(passes);
}
RUN(sqrt) {
    on_register<real_sqrt>(a, passes);
}
// The same operands as the sqrt case, but passed by pointer and not through g_x; the time includes
// real_abs.
RUN(square_root) {
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            Real x = a[i];
            real_abs(&x);
            real_square_root(&x);
            keep(&x);
        }
    }
}
// The shifts give a spread of magnitudes without a table: i = 0 has the top bit set and becomes
// -1640531527, i = 1 gives 331804471 and i = 7 gives 1265.
RUN(from_int32) {
    Real r;
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            real_from_int32((int32_t)(0x9E3779B9u >> (3 * i)), &r);
            keep(&r);
        }
    }
}
RUN(to_int32) {
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) sink = (uint8_t)(sink + real_to_int32(&b[i]));
    }
}
RUN(asin) {
    on_register<real_asin>(asin_args, passes);
}
RUN(log10) {
    in_place<real_log10>(passes);
}
RUN(exp10) {
    in_place<real_exp10>(passes);
}
RUN(ln1p) {
    in_place<real_ln1p>(passes);
}
RUN(expm1) {
    in_place<real_expm1>(passes);
}
RUN(pow) {
    binary<real_pow>(a, b, passes);
}
RUN(root) {
    binary<real_root>(a, b, passes);
}
RUN(gamma) {
    in_place<real_gamma>(passes);
}
RUN(lngamma) {
    in_place<real_lngamma>(passes);
}
// The operands are not whole numbers, so this does not measure the factorial of an integer.
RUN(factorial) {
    in_place<real_factorial>(passes);
}
RUN(ncr) {
    binary<real_ncr>(counts, chosen, passes);
}
RUN(npr) {
    binary<real_npr>(counts, chosen, passes);
}
// The text is left in g_display, so one character of it stands in for the result.
RUN(format) {
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            real_format(&a[i]);
            sink = (uint8_t)(sink + g_display[20]);
        }
    }
}
RUN(format_nearest) {
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            real_format_nearest(&a[i]);
            sink = (uint8_t)(sink + g_display[20]);
        }
    }
}
// Calls the same function as format_nearest; only the operands differ.
RUN(format_nearest_hardest) {
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            real_format_nearest(&kHardest[i]);
            sink = (uint8_t)(sink + g_display[20]);
        }
    }
}
RUN(parse_short) {
    parse<real_parse>(kShort, passes);
}
RUN(parse_19) {
    parse<real_parse>(kLong, passes);
}
RUN(parse_nearest_short) {
    parse<real_parse_nearest>(kShort, passes);
}
RUN(parse_nearest_19) {
    parse<real_parse_nearest>(kLong, passes);
}
RUN(sin) {
    in_place<real_sin>(passes);
}
RUN(cos) {
    in_place<real_cos>(passes);
}
RUN(tan) {
    in_place<real_tan>(passes);
}
// The mode is set outside the loops, so its cost is spread over the whole run.
RUN(sin_degrees) {
    g_angle = 1;
    in_place<real_sin>(passes);
    // The other circular cases rely on g_angle being 0, and prepare() does not set it, so it has
    // to be put back here.
    g_angle = 0;
}
RUN(arcsin) {
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            Real x = asin_args[i];
            real_arcsin(&x);
            keep(&x);
        }
    }
}
RUN(arccos) {
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            Real x = asin_args[i];
            real_arccos(&x);
            keep(&x);
        }
    }
}
RUN(arctan) {
    in_place<real_arctan>(passes);
}
// Both arguments are passed as writable, so both are copied anew for each call; only the first is
// fed to sink.
RUN(to_polar) {
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            Real x = a[i], y = b[i];
            real_to_polar(&x, &y);
            keep(&x);
        }
    }
}
RUN(to_rect) {
    for (int p = 0; p < passes; p++) {
        for (int i = 0; i < kOperands; i++) {
            Real r = b[i], theta = a[i];
            real_to_rect(&r, &theta);
            keep(&r);
        }
    }
}
RUN(sinh) {
    in_place<real_sinh>(passes);
}
RUN(cosh) {
    in_place<real_cosh>(passes);
}
RUN(tanh) {
    in_place<real_tanh>(passes);
}
RUN(arsinh) {
    in_place<real_arsinh>(passes);
}
// Takes 1 + a[i] because arcosh has no real value below 1.
RUN(arcosh) {
    in_place<real_arcosh>(passes, above_one);
}
RUN(artanh) {
    in_place<real_artanh>(passes, asin_args);
}
// Uses no operands and makes one call per pass, hence the batch of 1 in kCases. It rebuilds the
// table that the other cases read.
RUN(init_constants) {
    for (int p = 0; p < passes; p++) init_constants();
}

void prepare() {
    static const uint8_t divisors[kOperands] = {3, 5, 6, 7, 9, 10, 12, 100};
    // This and the next line come before the loop, since ordinary() reads c_pow10 and the last
    // statement reads c_one.
    g_fix = 0xFF;
    init_constants();
    for (int i = 0; i < kOperands; i++) {
        // Both indices wrap: i = 5 gives 6/7 x 10^-2, and i = 6 starts again at 1/7, now with
        // 10^-1.
        ordinary(1 + i % 6, i % 5 - 2, &a[i]);
        // The offset of 3 in a cycle of 6 keeps k different from that of a[i], so no call gets two
        // equal operands: b[0] is 4/7 and b[7] is 5/7 x 10^2.
        ordinary(1 + (i + 3) % 6, (i + 2) % 5 - 2, &b[i]);
        real_from_uint8(divisors[i], &one_byte[i]);
        // The exponent alternates between 0 and -1, giving 1/7, 2/70, 3/7, 4/70 and so on.
        ordinary(1 + i % 6, -(i % 2), &asin_args[i]);
        real_from_uint8((uint8_t)(10 + 7 * i), &counts[i]);
        real_from_uint8((uint8_t)(2 + i), &chosen[i]);
        real_add(&a[i], &c_one, &above_one[i]);
    }
}

/* the same hard case kOperands times */
#define REAL10_TABLE_FALLBACK_RUN(table, name, function, k)                                        \
    RUN(name##_fallback) {                                                                         \
        for (int p = 0; p < passes; p++) {                                                         \
            for (int i = 0; i < kOperands; i++) {                                                  \
                Real x = table[k];                                                                 \
                function(&x);                                                                      \
                keep(&x);                                                                          \
            }                                                                                      \
        }                                                                                          \
    }
// Fixes the table, leaving the three arguments that the list macro passes to its X.
#define REAL10_FALLBACK_RUN(name, function, k)                                                     \
    REAL10_TABLE_FALLBACK_RUN(kHardExp, name, function, k)
// Defines one run function per entry of the list; the same list, applied to REAL10_FALLBACK_CASE
// in kCases, adds the matching rows.
REAL10_HARD_EXP_FUNCTIONS(REAL10_FALLBACK_RUN)
#define REAL10_GAMMA_FALLBACK_RUN(name, function, k, operands)                                     \
    RUN(name##_fallback) {                                                                         \
        for (int p = 0; p < passes; p++) {                                                         \
            for (int i = 0; i < kOperands; i++) {                                                  \
                Real x = kHardGamma[2 * k], y = kHardGamma[2 * k + 1];                             \
                REAL10_HARD_GAMMA_CALL_##operands(function, &x, &y);                               \
                keep(&x);                                                                          \
            }                                                                                      \
        }                                                                                          \
    }
REAL10_HARD_GAMMA_FUNCTIONS(REAL10_GAMMA_FALLBACK_RUN)

#define REAL10_CIRCULAR_FALLBACK_RUN(name, function, k)                                            \
    REAL10_TABLE_FALLBACK_RUN(kHardCircular, name, function, k)
REAL10_HARD_CIRCULAR_FUNCTIONS(REAL10_CIRCULAR_FALLBACK_RUN)

#define CASE(name, callee, batch)                                                                  \
    { #name, REAL10_STRINGIFY(callee), batch, run_##name }

const BenchCase kCases[] = {
    CASE(add, real_add, kOperands),
    CASE(sub, real_sub, kOperands),
    CASE(mul, real_mul, kOperands),
    CASE(div, real_div, kOperands),
    CASE(div_one_byte, real_div, kOperands),
    CASE(cmp, real_cmp, kOperands),
    CASE(ln, real_ln, kOperands),
    CASE(exp, real_exp, kOperands),
    CASE(ln_nearest, real_ln_nearest, kOperands),
    CASE(exp_nearest, real_exp_nearest, kOperands),
    CASE(sqrt, real_sqrt, kOperands),
    CASE(asin, real_asin, kOperands),
    CASE(square_root, real_square_root, kOperands),
    CASE(from_int32, real_from_int32, kOperands),
    CASE(to_int32, real_to_int32, kOperands),
    CASE(log10, real_log10, kOperands),
    CASE(exp10, real_exp10, kOperands),
    CASE(ln1p, real_ln1p, kOperands),
    CASE(expm1, real_expm1, kOperands),
    CASE(pow, real_pow, kOperands),
    CASE(root, real_root, kOperands),
    CASE(gamma, real_gamma, kOperands),
    CASE(lngamma, real_lngamma, kOperands),
    CASE(factorial, real_factorial, kOperands),
    CASE(ncr, real_ncr, kOperands),
    CASE(npr, real_npr, kOperands),
    CASE(format, real_format, kOperands),
    CASE(format_nearest, real_format_nearest, kOperands),
    CASE(format_nearest_hardest, real_format_nearest, kOperands),
    CASE(parse_short, real_parse, kOperands),
    CASE(parse_19, real_parse, kOperands),
    CASE(parse_nearest_short, real_parse_nearest, kOperands),
    CASE(parse_nearest_19, real_parse_nearest, kOperands),
    CASE(sin, real_sin, kOperands),
    CASE(cos, real_cos, kOperands),
    CASE(tan, real_tan, kOperands),
    CASE(sin_degrees, real_sin, kOperands),
    CASE(arcsin, real_arcsin, kOperands),
    CASE(arccos, real_arccos, kOperands),
    CASE(arctan, real_arctan, kOperands),
    CASE(to_polar, real_to_polar, kOperands),
    CASE(to_rect, real_to_rect, kOperands),
    CASE(sinh, real_sinh, kOperands),
    CASE(cosh, real_cosh, kOperands),
    CASE(tanh, real_tanh, kOperands),
    CASE(arsinh, real_arsinh, kOperands),
    CASE(arcosh, real_arcosh, kOperands),
    CASE(artanh, real_artanh, kOperands),
#define REAL10_FALLBACK_CASE(name, function, k) CASE(name##_fallback, function, kOperands),
    REAL10_HARD_EXP_FUNCTIONS(REAL10_FALLBACK_CASE)
    REAL10_HARD_CIRCULAR_FUNCTIONS(REAL10_FALLBACK_CASE)
#define REAL10_GAMMA_FALLBACK_CASE(name, function, k, operands) \
    CASE(name##_fallback, function, kOperands),
    REAL10_HARD_GAMMA_FUNCTIONS(REAL10_GAMMA_FALLBACK_CASE)
    CASE(init_constants, init_constants, 1),
};
// Taken from the table, so a new CASE row is counted by itself. Both copies have the same rows,
// which lets bench/benchmark_main.cpp index the two tables with one count.
const int kCaseCount = sizeof kCases / sizeof kCases[0];

} // namespace REAL10_BENCH_VARIANT
