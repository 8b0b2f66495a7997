/* Benchmark firmware of the microcontroller builds, run by bench/avr/cycles in simavr and by
 * bench/qemu/instructions in qemu: times each operation between two calls of bench_mark
 * (bench/firmware/marker.h), whose cycle or instruction counts the simulator logs. Section k
 * (counted from 1 in the order below) opens with bench_mark(k) and closes with
 * bench_mark(0), and makes `count` calls of one step. After the last section the firmware
 * prints one line "name count stack" per section in the same order, so the scripts can name
 * the rows and divide by the calls; stack is the section's peak stack in bytes below the
 * stack pointer of its loop, the call of the step included (bench/firmware/stack.h: AVR
 * only, 0 elsewhere).
 *
 * Operands are ordinary values k/7 * 10^n, eight per operation, with magnitudes that suit the
 * operation (exp, sinh, cosh and tanh below 13, asin and artanh below 1, arcosh 1 + |a|). Every step is called through the same pointer and
 * loop; the section "call" times an empty step, whose cost the scripts subtract. */
#include <stdio.h>
#include <string.h>

#include "check/constants.h"
#include "functions/trigonometry.h"
#include "functions/powers.h"
#include "hard_cases_circular.h"
#include "hard_cases_exp.h"
#include "hard_cases_gamma.h"
#include "hardest_display.h"
#include "marker.h"
#include "stack.h"

enum { OPERANDS = 8 };

typedef void (*Step)(uint8_t i);

/* The table of sections stays in program memory on AVR, names included (the ATmega328P has
 * no RAM to spare for it), and is read by copying one entry. */
#if defined(__AVR__)
#include <avr/pgmspace.h>
#define IN_FLASH PROGMEM
#define copy_from_table memcpy_P
#else
#define IN_FLASH
#define copy_from_table memcpy
#endif

struct Section {
    char name[36];
    Step step;
    uint8_t count;
};

/* One operand k/7 * 10^n. */
struct Ratio {
    uint8_t k;
    int8_t n;
};

static const Ratio a_ratios[OPERANDS] = {{1, 0},  {2, 1}, {3, -1}, {4, 2},
                                         {5, -2}, {6, 3}, {8, -3}, {9, 1}};
static const Ratio b_ratios[OPERANDS] = {{3, 0},  {5, 0}, {2, -2}, {6, 1},
                                         {1, -1}, {9, 2}, {4, -3}, {8, 0}};
static const Ratio exp_ratios[OPERANDS] = {{1, 0}, {2, 1},  {3, -1}, {4, 0},
                                           {5, 1}, {6, -1}, {8, 0},  {9, 1}};
static const Ratio asin_ratios[OPERANDS] = {{1, 0},  {2, 0}, {3, -1}, {4, 0},
                                            {5, -1}, {6, 0}, {2, -2}, {5, 0}};
static const uint8_t byte_divisors[OPERANDS] = {3, 7, 10, 12, 60, 100, 180, 255};

static const char* const short_texts[OPERANDS] = {"1",   "2.5",  "-17", "0.125",
                                                  "640", "3.75", "1e5", "-99"};
static const char* const long_texts[OPERANDS] = {".1428571428571428571",    "2.857142857142857143",
                                                 "-42.85714285714285714",   "571.4285714285714286",
                                                 ".07142857142857142857",   "8571.428571428571429",
                                                 "-.001142857142857142857", "12.85714285714285714"};

/* Read from the table into r. */
static const Real hardest[OPERANDS] IN_FLASH = {
    REAL10_HARDEST_DISPLAY
};

/* One hard case per function, which falls back to the longest length. */
static const Real hard_exp[10] IN_FLASH = {
    REAL10_HARD_CASES_EXP
};
static const Real hard_gamma[10] IN_FLASH = {
    REAL10_HARD_CASES_GAMMA
};

static Real a[OPERANDS], b[OPERANDS], e[OPERANDS], s[OPERANDS], d[OPERANDS];
static Real r;
static volatile int8_t order;
static volatile int32_t integer;

static void make(const Ratio* ratios, Real* x) {
    for (uint8_t i = 0; i < OPERANDS; i++) {
        Real seven;
        real_from_uint8(7, &seven);
        real_from_uint8(ratios[i].k, &x[i]);
        real_div(&x[i], &seven, &x[i]);
        for (int8_t n = ratios[i].n; n > 0; n--) real_mul(&x[i], &c_ten, &x[i]);
        for (int8_t n = ratios[i].n; n < 0; n++) real_mul(&x[i], &c_tenth, &x[i]);
        if (i & 1) real_neg(&x[i]);
    }
}

static void call_step(uint8_t) {}
static void init_step(uint8_t) {
    init_constants();
}
static void add_step(uint8_t i) {
    real_add(&a[i], &b[i], &r);
}
static void sub_step(uint8_t i) {
    real_sub(&a[i], &b[i], &r);
}
static void mul_step(uint8_t i) {
    real_mul(&a[i], &b[i], &r);
}
static void div_step(uint8_t i) {
    real_div(&a[i], &b[i], &r);
}
static void div_byte_step(uint8_t i) {
    real_div(&a[i], &d[i], &r);
}
static void cmp_step(uint8_t i) {
    order = real_cmp(&a[i], &b[i]);
}
static void ln_step(uint8_t i) {
    real_copy(&a[i], &r);
    real_abs(&r);
    real_ln(&r);
}
static void exp_step(uint8_t i) {
    real_copy(&e[i], &r);
    real_exp(&r);
}
static void sqrt_step(uint8_t i) {
    real_copy(&a[i], &g_x);
    real_abs(&g_x);
    real_sqrt();
}
static void square_root_step(uint8_t i) {
    real_copy(&a[i], &r);
    real_abs(&r);
    real_square_root(&r);
}
static void from_int32_step(uint8_t i) {
    real_from_int32((int32_t)((uint32_t)0x9E3779B9u >> (3 * i)), &r);
}
static void to_int32_step(uint8_t i) {
    integer = real_to_int32(&b[i]);
}
static void asin_step(uint8_t i) {
    real_copy(&s[i], &g_x);
    real_asin();
}
static void format_step(uint8_t i) {
    real_format(&a[i]);
}
static void format_nearest_step(uint8_t i) {
    real_format_nearest(&a[i]);
}
static void format_nearest_hardest_step(uint8_t i) {
    copy_from_table(&r, &hardest[i], sizeof r);
    real_format_nearest(&r);
}
static void parse_short_step(uint8_t i) {
    real_parse(short_texts[i], &r);
}
static void parse_long_step(uint8_t i) {
    real_parse(long_texts[i], &r);
}
static void parse_nearest_short_step(uint8_t i) {
    real_parse_nearest(short_texts[i], &r);
}
static void parse_nearest_long_step(uint8_t i) {
    real_parse_nearest(long_texts[i], &r);
}

/* A part with 2 KB of RAM has no room for the stack of the circular functions (up to about
 * 360 bytes) beside this firmware's operands and tables: there their sections are left out. */
#if !defined(__AVR__) || RAMEND > 0x8FF
#define CIRCULAR_SECTIONS 1
#endif

#if CIRCULAR_SECTIONS
static void in_unit(void (*f)(Real*), const Real* x, uint8_t unit) {
    real_copy(x, &r);
    g_angle = unit;
    f(&r);
    g_angle = 0;
}
static void sin_step(uint8_t i) {
    in_unit(real_sin, &a[i], 0);
}
static void sin_degrees_step(uint8_t i) {
    in_unit(real_sin, &a[i], 1);
}
static void cos_step(uint8_t i) {
    in_unit(real_cos, &a[i], 0);
}
static void tan_step(uint8_t i) {
    in_unit(real_tan, &a[i], 0);
}
static void tan_degrees_step(uint8_t i) {
    in_unit(real_tan, &a[i], 1);
}
static void arcsin_step(uint8_t i) {
    in_unit(real_arcsin, &s[i], 0);
}
static void arccos_step(uint8_t i) {
    in_unit(real_arccos, &s[i], 0);
}
static void arctan_step(uint8_t i) {
    in_unit(real_arctan, &a[i], 0);
}
static void arctan_degrees_step(uint8_t i) {
    in_unit(real_arctan, &a[i], 1);
}
static void convert_angle_step(uint8_t i) {
    real_copy(&a[i], &r);
    real_convert_angle(&r, 1, 0);
}
static void to_polar_step(uint8_t i) {
    Real y;
    real_copy(&a[i], &r);
    real_copy(&b[i], &y);
    real_to_polar(&r, &y);
}
static void to_rect_step(uint8_t i) {
    Real y;
    real_copy(&b[i], &r);
    real_copy(&a[i], &y);
    real_to_rect(&r, &y);
}
/* One hard case per circular function, which falls back to the longest length. */
static const Real hard_circular[6] IN_FLASH = {
    REAL10_HARD_CASES_CIRCULAR
};
#define REAL10_CIRCULAR_FALLBACK_STEP(name, function, k)                                           \
    static void name##_fallback_step(uint8_t) {                                                    \
        copy_from_table(&r, &hard_circular[k], sizeof r);                                          \
        function(&r);                                                                              \
    }
REAL10_HARD_CIRCULAR_FUNCTIONS(REAL10_CIRCULAR_FALLBACK_STEP)

#endif

/* The extra-precision functions (powers, Gamma, hyperbolic) need up to about 500 B of stack, which the ATmega328P (2 KB)
 * does not have left beside this firmware's own data: there they are left out. */
#if defined(RAMEND) && RAMEND <= 0x900
#define REAL10_BENCH_POWERS 0
#else
#define REAL10_BENCH_POWERS 1
#endif
#if REAL10_BENCH_POWERS
static void log10_step(uint8_t i) {
    real_copy(&a[i], &r);
    real_abs(&r);
    real_log10(&r);
}
static void exp10_step(uint8_t i) {
    real_copy(&e[i], &r);
    real_exp10(&r);
}
static void ln_nearest_step(uint8_t i) {
    real_copy(&a[i], &r);
    real_abs(&r);
    real_ln_nearest(&r);
}
static void exp_nearest_step(uint8_t i) {
    real_copy(&e[i], &r);
    real_exp_nearest(&r);
}
static void ln1p_step(uint8_t i) {
    real_copy(&s[i], &r);
    real_ln1p(&r);
}
static void pow_step(uint8_t i) {
    real_copy(&a[i], &r);
    real_abs(&r);
    real_pow(&r, &b[i], &r);
}
static void root_step(uint8_t i) {
    real_copy(&a[i], &r);
    real_abs(&r);
    real_root(&r, &b[i], &r);
}
static void gamma_step(uint8_t i) {
    real_copy(&e[i], &r);
    real_gamma(&r);
}
static void lngamma_step(uint8_t i) {
    real_copy(&e[i], &r);
    real_lngamma(&r);
}
static void factorial_step(uint8_t i) {
    real_copy(&e[i], &r);
    real_factorial(&r);
}
static void ncr_step(uint8_t i) {
    Real n, k;
    real_from_uint8((uint8_t)(10 + 7 * i), &n);
    real_from_uint8((uint8_t)(2 + i), &k);
    real_ncr(&n, &k, &r);
}
static void npr_step(uint8_t i) {
    Real n, k;
    real_from_uint8((uint8_t)(10 + 7 * i), &n);
    real_from_uint8((uint8_t)(2 + i), &k);
    real_npr(&n, &k, &r);
}
static void expm1_step(uint8_t i) {
    real_copy(&e[i], &r);
    real_expm1(&r);
}
#define REAL10_FALLBACK_STEP(name, function, k)                                                    \
    static void name##_fallback_step(uint8_t) {                                                    \
        copy_from_table(&r, &hard_exp[k], sizeof r);                                               \
        function(&r);                                                                              \
    }
REAL10_HARD_EXP_FUNCTIONS(REAL10_FALLBACK_STEP)
#define REAL10_GAMMA_FALLBACK_STEP(name, function, k, operands)                                    \
    static void name##_fallback_step(uint8_t) {                                                    \
        Real y;                                                                                    \
        copy_from_table(&r, &hard_gamma[2 * k], sizeof r);                                         \
        copy_from_table(&y, &hard_gamma[2 * k + 1], sizeof y);                                     \
        REAL10_HARD_GAMMA_CALL_##operands(function, &r, &y);                                       \
    }
REAL10_HARD_GAMMA_FUNCTIONS(REAL10_GAMMA_FALLBACK_STEP)
static Real above_one[OPERANDS]; /* 1 + |a[i]|, for arcosh */
static void sinh_step(uint8_t i) {
    real_copy(&e[i], &r);
    real_sinh(&r);
}
static void cosh_step(uint8_t i) {
    real_copy(&e[i], &r);
    real_cosh(&r);
}
static void tanh_step(uint8_t i) {
    real_copy(&e[i], &r);
    real_tanh(&r);
}
static void arsinh_step(uint8_t i) {
    real_copy(&a[i], &r);
    real_arsinh(&r);
}
static void arcosh_step(uint8_t i) {
    real_copy(&above_one[i], &r);
    real_arcosh(&r);
}
static void artanh_step(uint8_t i) {
    real_copy(&s[i], &r);
    real_artanh(&r);
}
#endif

static const Section sections[] IN_FLASH = {
    {"init_constants", init_step, 1},
    {"call", call_step, OPERANDS},
    {"add", add_step, OPERANDS},
    {"sub", sub_step, OPERANDS},
    {"mul", mul_step, OPERANDS},
    {"div", div_step, OPERANDS},
    {"div, one-byte divisor", div_byte_step, OPERANDS},
    {"cmp", cmp_step, OPERANDS},
    {"ln", ln_step, OPERANDS},
    {"exp", exp_step, OPERANDS},
    {"sqrt", sqrt_step, OPERANDS},
    {"asin", asin_step, OPERANDS},
    {"square_root", square_root_step, OPERANDS},
    {"from_int32", from_int32_step, OPERANDS},
    {"to_int32", to_int32_step, OPERANDS},
    {"format", format_step, OPERANDS},
    {"format_nearest", format_nearest_step, OPERANDS},
    {"format_nearest, hardest binades", format_nearest_hardest_step, OPERANDS},
    {"parse, short text", parse_short_step, OPERANDS},
    {"parse, 19 digits", parse_long_step, OPERANDS},
    {"parse_nearest, short text", parse_nearest_short_step, OPERANDS},
    {"parse_nearest, 19 digits", parse_nearest_long_step, OPERANDS},
#if CIRCULAR_SECTIONS
    {"sin", sin_step, OPERANDS},
    {"sin, degrees", sin_degrees_step, OPERANDS},
    {"cos", cos_step, OPERANDS},
    {"tan", tan_step, OPERANDS},
    {"tan, degrees", tan_degrees_step, OPERANDS},
    {"arcsin", arcsin_step, OPERANDS},
    {"arccos", arccos_step, OPERANDS},
    {"arctan", arctan_step, OPERANDS},
    {"arctan, degrees", arctan_degrees_step, OPERANDS},
    {"convert_angle, degrees to radians", convert_angle_step, OPERANDS},
    {"to_polar", to_polar_step, OPERANDS},
    {"to_rect", to_rect_step, OPERANDS},
#define REAL10_CIRCULAR_FALLBACK_SECTION(name, function, k)                                       \
    {#name ", fallback", name##_fallback_step, 1},
    REAL10_HARD_CIRCULAR_FUNCTIONS(REAL10_CIRCULAR_FALLBACK_SECTION)
#endif
#if REAL10_BENCH_POWERS
    {"log10", log10_step, OPERANDS},
    {"exp10", exp10_step, OPERANDS},
    {"ln_nearest", ln_nearest_step, OPERANDS},
    {"exp_nearest", exp_nearest_step, OPERANDS},
    {"ln1p", ln1p_step, OPERANDS},
    {"expm1", expm1_step, OPERANDS},
    {"pow", pow_step, OPERANDS},
    {"root", root_step, OPERANDS},
    {"gamma", gamma_step, OPERANDS},
    {"lngamma", lngamma_step, OPERANDS},
    {"factorial", factorial_step, OPERANDS},
    {"ncr", ncr_step, OPERANDS},
    {"npr", npr_step, OPERANDS},
    {"sinh", sinh_step, OPERANDS},
    {"cosh", cosh_step, OPERANDS},
    {"tanh", tanh_step, OPERANDS},
    {"arsinh", arsinh_step, OPERANDS},
    {"arcosh", arcosh_step, OPERANDS},
    {"artanh", artanh_step, OPERANDS},
#define REAL10_FALLBACK_SECTION(name, function, k) {#name ", fallback", name##_fallback_step, 1},
    REAL10_HARD_EXP_FUNCTIONS(REAL10_FALLBACK_SECTION)
#define REAL10_GAMMA_FALLBACK_SECTION(name, function, k, operands) \
    {#name ", fallback", name##_fallback_step, 1},
    REAL10_HARD_GAMMA_FUNCTIONS(REAL10_GAMMA_FALLBACK_SECTION)
#endif
};
enum { SECTIONS = sizeof sections / sizeof sections[0] };

static uint16_t stack_depth[SECTIONS];

static Section section_at(uint8_t k) {
    Section s;
    copy_from_table(&s, &sections[k], sizeof s);
    return s;
}

__attribute__((noinline)) static void time_section(uint8_t k) {
    const Section section = section_at(k);
    const uint8_t* top = stack_top();
    stack_paint();
    bench_mark((uint8_t)(k + 1));
    for (uint8_t i = 0; i < section.count; i++) section.step(i);
    bench_mark(0);
    stack_depth[k] = stack_used(top);
}

int main() {
    g_fix = 0xFF;
    time_section(0); /* the operands need the constants */
    make(a_ratios, a);
    make(b_ratios, b);
    make(exp_ratios, e);
    make(asin_ratios, s);
    for (uint8_t i = 0; i < OPERANDS; i++) real_from_uint8(byte_divisors[i], &d[i]);
#if REAL10_BENCH_POWERS
    for (uint8_t i = 0; i < OPERANDS; i++) {
        real_copy(&a[i], &above_one[i]);
        real_abs(&above_one[i]);
        real_add(&above_one[i], &c_one, &above_one[i]);
    }
#endif

    for (uint8_t k = 1; k < SECTIONS; k++) time_section(k);
    for (uint8_t k = 0; k < SECTIONS; k++) {
        const Section section = section_at(k);
        printf("%s %u %u\n", section.name, section.count, stack_depth[k]);
    }
    return 0;
}
