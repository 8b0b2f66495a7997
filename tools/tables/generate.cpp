// Writes the read-only tables of the circular functions from MPFR at 40,000 bits: the bits of
// 2/pi (src/functions/two_over_pi.cpp) and the Wide constants and series coefficients
// (src/functions/circular_tables.cpp). Run by hand after changing a table's size:
//   g++ -O2 -std=c++20 -Isrc tools/tables/generate.cpp -lmpfr -lgmp \
//       -o /tmp/generate
//   /tmp/generate two_over_pi > src/functions/two_over_pi.cpp
//   /tmp/generate circular > src/functions/circular_tables.cpp
// tests/functions/functions_tables_test.cpp checks the tables against MPFR again.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <mpfr.h>

#include "functions/circular.h"

namespace {

// Computes each table entry at 40,000 bits and prints it as C++ source, cutting it down only as
// its bytes are written. One path peels the bytes of 2/pi off a running fraction. The other hands
// print_table a callback per table, which fills one MPFR variable for an index, and wide turns
// that value into an initializer. The command-line word picks one path per run, since the output
// goes to standard output and becomes a whole source file.
const mpfr_prec_t precision = 40000;
const int two_over_pi_bytes = TWO_OVER_PI_BYTES;

// Ties an MPFR variable to a scope, so every loop pass frees its own. A copy would share the same
// limbs and clear them twice, so keep it a local.
struct Scratch {
    mpfr_t v;
    Scratch() {
        mpfr_init2(v, precision);
    }
    ~Scratch() {
        mpfr_clear(v);
    }
};

// One Wide initializer: M truncated to 96 bits, e the exponent of its top bit.
std::string wide(const mpfr_t x) {
    std::string out = "{{";
    Scratch a;
    long e = 0;
    // Zero has no exponent to read, so e stays 0; the k = 0 entry of the arctangent table comes
    // this way.
    if (!mpfr_zero_p(x)) {
        mpfr_abs(a.v, x, MPFR_RNDN);
        e = mpfr_get_exp(a.v) - 1; // a in [2^e, 2^(e+1))
        // Moves the top bit to bit 95, so M lies in [2^95, 2^96). For 1/3, e = -2 and the factor
        // is 2^97.
        mpfr_mul_2si(a.v, a.v, 95 - e, MPFR_RNDN);
        mpfr_trunc(a.v, a.v);
    }
    for (int i = 0; i < WIDE_BYTES; i++) {
        Scratch q;
        // Takes the low byte first, so M is stored least significant byte first; the division by
        // 256 then brings down the next.
        mpfr_fmod_ui(q.v, a.v, 256, MPFR_RNDN);
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02lX", mpfr_get_ui(q.v, MPFR_RNDN));
        out += std::string(i ? ", " : "") + byte;
        mpfr_div_ui(a.v, a.v, 256, MPFR_RNDN);
        mpfr_trunc(a.v, a.v);
    }
    // The sign comes from x, because a holds only the magnitude.
    return out + "}, " + std::to_string(e) + ", " + (mpfr_signbit(x) ? "1" : "0") + "}";
}

void write_two_over_pi() {
    std::printf("/* The first %d bytes of the binary fraction of 2/pi, most significant first:\n"
                " * byte j holds bits 8j + 1 to 8j + 8 after the point (0.A2F9836E... in hex).\n"
                " * Written by tools/tables/generate.cpp; checked by functions_tables_test. */\n"
                "#include \"functions/circular.h\"\n#include \"functions/rom.h\"\n\n"
                "const uint8_t two_over_pi[TWO_OVER_PI_BYTES] REAL10_ROM = {\n",
                two_over_pi_bytes);
    Scratch t;
    mpfr_const_pi(t.v, MPFR_RNDN);
    mpfr_ui_div(t.v, 2, t.v, MPFR_RNDN);
    for (int j = 0; j < two_over_pi_bytes; j++) {
        // The integer part after multiplying by 256 is the next byte, and subtracting it leaves
        // the fraction for the next pass: 0.63661... gives 162.97..., so 0xA2, then 0.97... gives
        // 0xF9. Both steps are exact, so the table must stay well within the 40,000 bits of the
        // first quotient.
        mpfr_mul_2ui(t.v, t.v, 8, MPFR_RNDN);
        Scratch i;
        mpfr_trunc(i.v, t.v);
        mpfr_sub(t.v, t.v, i.v, MPFR_RNDN);
        std::printf("%s0x%02lX,%s", j % 12 == 0 ? "    " : "", mpfr_get_ui(i.v, MPFR_RNDN),
                    j % 12 == 11 || j + 1 == two_over_pi_bytes ? "\n" : " ");
    }
    std::printf("};\n");
}

// The callback gets an initialized variable and must set it at full precision; truncation is left
// to wide.
void print_table(const char* comment, const char* name, int n, void (*entry)(mpfr_t, int)) {
    std::printf("\n/* %s */\nconst Wide %s[%d] REAL10_ROM = {\n", comment, name, n);
    for (int i = 0; i < n; i++) {
        Scratch v;
        entry(v.v, i);
        std::printf("    %s,\n", wide(v.v).c_str());
    }
    std::printf("};\n");
}

// A nonzero sign negates: n = 3 with sign 1 gives -1/6.
void factorial_inverse(mpfr_t v, int n, int sign) {
    mpfr_fac_ui(v, n, MPFR_RNDN);
    mpfr_ui_div(v, 1, v, MPFR_RNDN);
    if (sign) mpfr_neg(v, v, MPFR_RNDN);
}

void write_circular() {
    std::printf(
        "/* Wide constants and series coefficients of the circular functions, each truncated\n"
        " * to 96 bits. Written by tools/tables/generate.cpp; checked against MPFR by\n"
        " * functions_tables_test. */\n"
        "#include \"functions/circular.h\"\n#include \"functions/rom.h\"\n");
    print_table("pi/2 - c_pi/2: the second part of pi/2, c_pi (3 arcsin 0.5 doubled) the first",
                "pi_tail", 1, [](mpfr_t v, int) {
                    Scratch c;
                    mpfr_set_str(c.v, "C90FDAA22168C235", 16, MPFR_RNDN); // c_pi * 2^62
                    // Dividing by 2^63 instead of 2^62 halves c_pi as well. The constant is pi
                    // rounded up, so the tail comes out negative.
                    mpfr_div_2ui(c.v, c.v, 63, MPFR_RNDN);
                    mpfr_const_pi(v, MPFR_RNDN);
                    mpfr_div_2ui(v, v, 1, MPFR_RNDN);
                    mpfr_sub(v, v, c.v, MPFR_RNDN);
                });
    print_table("(-1)^i / (2i + 1)!: sin r = r (c0 + c1 r^2 + ...), |r| <= pi/4",
                "sin_coefficients", SIN_TERMS,
                [](mpfr_t v, int i) { factorial_inverse(v, 2 * i + 1, i & 1); });
    print_table("(-1)^i / (2i)!: cos r = c0 + c1 r^2 + ...", "cos_coefficients", COS_TERMS,
                [](mpfr_t v, int i) { factorial_inverse(v, 2 * i, i & 1); });
    // Both ends are included, hence 17 entries, the last being atan(1) = pi/4.
    print_table("atan(k/16), k = 0..16", "atan_sixteenths", 17, [](mpfr_t v, int k) {
        mpfr_set_ui(v, k, MPFR_RNDN);
        mpfr_div_ui(v, v, 16, MPFR_RNDN);
        mpfr_atan(v, v, MPFR_RNDN);
    });
    print_table("(-1)^i / (2i + 1): atan u = u (c0 + c1 u^2 + ...), |u| <= 1/32",
                "atan_coefficients", ATAN_TERMS, [](mpfr_t v, int i) {
                    mpfr_set_ui(v, 1, MPFR_RNDN);
                    mpfr_div_ui(v, v, 2 * i + 1, MPFR_RNDN);
                    if (i & 1) mpfr_neg(v, v, MPFR_RNDN);
                });
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "two_over_pi") == 0)
        write_two_over_pi();
    else if (argc == 2 && std::strcmp(argv[1], "circular") == 0)
        write_circular();
    else
        return 2;
}
