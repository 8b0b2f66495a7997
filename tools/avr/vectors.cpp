/* Vector firmware of the avr workflow: reads case lines of real10-vectors on UART0
 * ("op e0 args...", anything from "->" on ignored), runs each through the library on the chip
 * and writes the line completed with its results in the same format, so that the host's
 * real10-vectors check compares every result with the host's. Comment and empty lines are
 * copied; the line "end" ends the run. A line it cannot take (an operation not in the table,
 * a malformed field, more than LINE - 1 characters) is answered with a comment, so that the
 * count of completed cases falls short of the count sent.
 *
 * Adding an operation is one entry in the table below: the name real10-vectors gives it, its
 * fields (arguments, '>', results; 'r' a Real, 'i' a signed and 'u' an unsigned 32-bit
 * integer; at most two Reals each way), and the function that runs it on the parsed fields.
 * tools/avr/vectors.cmake reads the names from the table, one entry a line, to generate the
 * cases. The table comes in families, each under its own "#if IN_FAMILY(n)": all of them
 * together do not fit the ATmega328P's 32 KB of flash, so cmake/Avr.cmake builds one firmware
 * a family (VECTOR_FAMILY = n) and runs each operation on the firmware of its family. */
#include <stdio.h>
#include <string.h>

#include "uart_line.h"

#include "check/constants.h"
#include "functions/powers.h"
#include "functions/trigonometry.h"

enum { LINE = 112 }; /* the longest case line, to_polar with its results, has 103 */

/* The parsed arguments, Reals and integers each in their order on the line, and the results. */
struct Fields {
    Real real[2];
    int32_t integer[3];
    Real result[2];
    int32_t number;
};

typedef void (*Run)(Fields*);

struct Operation {
    const char* name;
    const char* fields;
    Run run;
};

template <void (*f)(Real*)> void in_place(Fields* c) {
    c->result[0] = c->real[0];
    f(&c->result[0]);
}

template <void (*f)(const Real*, const Real*, Real*)> void binary(Fields* c) {
    f(&c->real[0], &c->real[1], &c->result[0]);
}

/* A function of x in the angle unit of the first integer (g_angle, back to radians after). */
template <void (*f)(Real*)> void in_unit(Fields* c) {
    g_angle = (uint8_t)c->integer[0];
    in_place<f>(c);
    g_angle = 0;
}

template <void (*f)(Real*, Real*)> void coordinates(Fields* c) {
    c->result[0] = c->real[0];
    c->result[1] = c->real[1];
    g_angle = (uint8_t)c->integer[0];
    f(&c->result[0], &c->result[1]);
    g_angle = 0;
}

/* Not static: a firmware of one family leaves the others' unused. */
void convert_angle(Fields* c) {
    c->result[0] = c->real[0];
    real_convert_angle(&c->result[0], (uint8_t)c->integer[0], (uint8_t)c->integer[1]);
}

template <void (*f)()> void on_gx(Fields* c) {
    g_x = c->real[0];
    f();
    c->result[0] = g_x;
}

void cmp(Fields* c) {
    c->number = real_cmp(&c->real[0], &c->real[1]);
}

void from_uint8(Fields* c) {
    real_from_uint8((uint8_t)c->integer[0], &c->result[0]);
}

void from_uint16(Fields* c) {
    real_from_uint16((uint16_t)c->integer[0], &c->result[0]);
}

void from_int16(Fields* c) {
    real_from_int16((int16_t)c->integer[0], &c->result[0]);
}

void from_uint32(Fields* c) {
    real_from_uint32((uint32_t)c->integer[0], &c->result[0]);
}

void to_uint16(Fields* c) {
    c->number = real_to_uint16(&c->real[0]);
}

void to_int16(Fields* c) {
    c->number = real_to_int16(&c->real[0]);
}

void from_int32(Fields* c) {
    real_from_int32(c->integer[0], &c->result[0]);
}

void to_int32(Fields* c) {
    c->number = real_to_int32(&c->real[0]);
}

#ifndef VECTOR_FAMILY
#define VECTOR_FAMILY 0 /* every family */
#endif
#define IN_FAMILY(n) (VECTOR_FAMILY == 0 || VECTOR_FAMILY == (n))

static const Operation operations[] = {
#if IN_FAMILY(1) /* conversions, square root, powers, logarithms */
    {"from_int32", "i>r", from_int32},
    {"to_int32", "r>i", to_int32},
    {"square_root", "r>r", in_place<real_square_root>},
    {"log10", "r>r", in_place<real_log10>},
    {"exp10", "r>r", in_place<real_exp10>},
    {"ln1p", "r>r", in_place<real_ln1p>},
    {"expm1", "r>r", in_place<real_expm1>},
    {"pow", "rr>r", binary<real_pow>},
    {"root", "rr>r", binary<real_root>},
#endif
#if IN_FAMILY(4) /* Gamma and the counts */
    {"gamma", "r>r", in_place<real_gamma>},
    {"lngamma", "r>r", in_place<real_lngamma>},
    {"factorial", "r>r", in_place<real_factorial>},
    {"ncr", "rr>r", binary<real_ncr>},
    {"npr", "rr>r", binary<real_npr>},
#endif
#if IN_FAMILY(2) /* circular functions */
    {"sin", "ru>r", in_unit<real_sin>},
    {"cos", "ru>r", in_unit<real_cos>},
    {"tan", "ru>r", in_unit<real_tan>},
    {"arcsin", "ru>r", in_unit<real_arcsin>},
    {"arccos", "ru>r", in_unit<real_arccos>},
    {"arctan", "ru>r", in_unit<real_arctan>},
    {"convert_angle", "ruu>r", convert_angle},
    {"to_polar", "rru>rr", coordinates<real_to_polar>},
    {"to_rect", "rru>rr", coordinates<real_to_rect>},
#endif
#if IN_FAMILY(5) /* hyperbolic functions */
    {"sinh", "r>r", in_place<real_sinh>},
    {"cosh", "r>r", in_place<real_cosh>},
    {"tanh", "r>r", in_place<real_tanh>},
    {"arsinh", "r>r", in_place<real_arsinh>},
    {"arcosh", "r>r", in_place<real_arcosh>},
    {"artanh", "r>r", in_place<real_artanh>},
#endif
#if IN_FAMILY(3) /* the arithmetic, the other conversions, the first functions */
    {"add", "rr>r", binary<real_add>},
    {"sub", "rr>r", binary<real_sub>},
    {"mul", "rr>r", binary<real_mul>},
    {"div", "rr>r", binary<real_div>},
    {"cmp", "rr>i", cmp},
    {"trunc", "r>r", in_place<real_trunc>},
    {"floor", "r>r", in_place<real_floor>},
    {"neg", "r>r", in_place<real_neg>},
    {"double", "r>r", in_place<real_double>},
    {"halve", "r>r", in_place<real_halve>},
    {"from_uint8", "u>r", from_uint8},
    {"from_uint16", "u>r", from_uint16},
    {"from_int16", "i>r", from_int16},
    {"from_uint32", "u>r", from_uint32},
    {"to_uint16", "r>u", to_uint16},
    {"to_int16", "r>i", to_int16},
    {"ln", "r>r", in_place<real_ln>},
    {"exp", "r>r", in_place<real_exp>},
    {"sqrt", "r>r", on_gx<real_sqrt>},
    {"asin", "r>r", on_gx<real_asin>},
#endif
};

static const Operation* find(const char* name) {
    for (const Operation& op : operations)
        if (strcmp(op.name, name) == 0) return &op;
    return 0;
}

/* The next space-separated field of *p, NUL-terminated in place; "" at the end. */
static char* field(char** p) {
    while (**p == ' ') ++*p;
    char* start = *p;
    while (**p && **p != ' ') ++*p;
    if (**p) *(*p)++ = 0;
    return start;
}

static int8_t hex_digit(char c) {
    if (c >= '0' && c <= '9') return (int8_t)(c - '0');
    if (c >= 'a' && c <= 'f') return (int8_t)(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return (int8_t)(c - 'A' + 10);
    return -1;
}

static bool parse_real(const char* s, Real* x) {
    if (strlen(s) != 20) return false;
    for (uint8_t i = 0; i < 10; i++) {
        int8_t hi = hex_digit(s[2 * i]), lo = hex_digit(s[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        x->b[i] = (uint8_t)(hi << 4 | lo);
    }
    return true;
}

/* A decimal integer, '-' allowed, as the low 32 bits of its value. */
static bool parse_integer(const char* s, int32_t* v) {
    bool negative = *s == '-';
    if (negative) s++;
    if (!*s) return false;
    uint32_t u = 0;
    for (; *s; s++) {
        if (*s < '0' || *s > '9') return false;
        u = u * 10 + (uint8_t)(*s - '0');
    }
    *v = (int32_t)(negative ? 0 - u : u);
    return true;
}

/* Parses the arguments of op from p into c; false on a malformed or missing field. */
static bool parse_arguments(const Operation* op, char* p, Fields* c) {
    uint8_t reals = 0, integers = 0;
    for (const char* k = op->fields; *k != '>'; k++) {
        const char* f = field(&p);
        bool ok = *k == 'r' ? parse_real(f, &c->real[reals++])
                            : parse_integer(f, &c->integer[integers++]);
        if (!ok) return false;
    }
    return *field(&p) == 0;
}

static void print_results(const Operation* op, const Fields* c) {
    const char* k = strchr(op->fields, '>') + 1;
    for (uint8_t reals = 0; *k; k++) {
        if (*k == 'r') {
            putchar(' ');
            for (uint8_t i = 0; i < 10; i++) printf("%02x", c->result[reals].b[i]);
            reals++;
        } else {
            if (*k == 'i') printf(" %ld", (long)c->number);
            else printf(" %lu", (unsigned long)(uint32_t)c->number);
        }
    }
}

/* Runs one case line; the echo is the line up to "->" without trailing spaces. */
static void run_line(char* line) {
    char* arrow = strstr(line, "->");
    if (arrow) *arrow = 0;
    for (uint8_t n = (uint8_t)strlen(line); n > 0 && line[n - 1] == ' ';) line[--n] = 0;
    char echo[LINE];
    strcpy(echo, line);

    char* p = line;
    const Operation* op = find(field(&p));
    const char* e0 = field(&p);
    Fields c;
    memset(&c, 0, sizeof c);
    if (!op || strlen(e0) != 1 || e0[0] < '0' || e0[0] > '2' || !parse_arguments(op, p, &c)) {
        printf("# not run: %s\n", echo);
        return;
    }
    g_error = (uint8_t)(e0[0] - '0');
    op->run(&c);
    printf("%s ->", echo);
    print_results(op, &c);
    printf(" %u\n", g_error);
}

int main() {
    init_constants();
    uart_receive();
    static char line[LINE];
    for (;;) {
        bool fits = uart_read_line(line, LINE);
        if (strcmp(line, "end") == 0) return 0;
        if (!fits) printf("# not run: a line longer than %u characters\n", LINE - 1);
        else if (line[0] == '#' || line[0] == 0) printf("%s\n", line);
        else run_line(line);
    }
}
