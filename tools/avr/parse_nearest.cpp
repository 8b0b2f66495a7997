/* Correctly rounded reading firmware of the avr workflow: real_parse_nearest on the chip must
 * give the host's bytes (checked there against MPFR) for texts that the approximation
 * decides, for ties and texts next to them that the exact comparison decides (its small
 * frame; where the large frame would be needed, the midpoint taken without it, in a small
 * stack), and for an overflow.
 * Prints "OK", or a line for each text that differs, after the peak stack of three readings:
 * one the approximation decides, a tie in the small frame and one beyond it. The marks on GPIOR0 time the first two (1 to 2, 3 to 4). */
#include <avr/io.h>
#include <stdio.h>
#include <string.h>

#include "../../bench/firmware/stack.h"
#include "text/decimal.h"

struct Case {
    const char* text;
    uint8_t bytes[10];
    uint8_t error;
};

static const Case cases[] = {
    {"0.999999999999", {0x68, 0x86, 0xe6, 0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0x3f}, 0},
    {"3.141592653589793238462643383279", {0x35, 0xc2, 0x68, 0x21, 0xa2, 0xda, 0x0f, 0xc9, 0x00, 0x40}, 0},
    {"1e-300", {0xca, 0xc6, 0x9a, 0xc7, 0x17, 0xfe, 0x70, 0xab, 0x0d, 0x3e}, 0},
    {"123456789.123456789", {0xe7, 0xa6, 0x5b, 0xf3, 0xa3, 0xa2, 0x79, 0x6b, 0x0d, 0x40}, 0},
    {"-18446744073709551617", {0x01, 0, 0, 0, 0, 0, 0, 0, 0x20, 0xc0}, 0}, /* a tie */
    {"0.50000000000000000002710505431213761085018632002174854278564453125", /* a tie */
     {0x01, 0, 0, 0, 0, 0, 0, 0x80, 0xff, 0x3f}, 0},
    {"1e9865", {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f}, 1},
    /* a tie of 181 digits, whose exact decision would need the large frame: taken as the
     * midpoint it is */
    {"5532687425174657278391453301133481233250806518630414354900017866112696801308940492917262530318762381577517239323725290339020277320009108337449855283443143223498952002940776352841728", {0xac, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0x2a, 0x2c, 0x41}, 0},
};

static char text[340];

/* 2^64 + 1, 300 digits more either side of it: ending in 1 it reads as 2^64 + 2, the run of
 * 9s below it as 2^64. */
static const char* near_tie(bool above) {
    strcpy(text, above ? "18446744073709551617" : "18446744073709551616");
    memset(text + 20, above ? '0' : '9', 300);
    if (above) text[319] = '1';
    strcpy(text + 320, "e-300");
    return text;
}

static uint8_t check(const char* s, const uint8_t* bytes, uint8_t error) {
    Real r;
    g_error = 0;
    real_parse_nearest(s, &r);
    if (memcmp(r.b, bytes, 10) == 0 && g_error == error) return 0;
    printf("differs: %.40s", s);
    for (uint8_t i = 0; i < 10; i++) printf(" %02x", r.b[i]);
    printf(" error %u\n", g_error);
    return 1;
}

/* The peak stack of reading case i. */
static uint16_t stack_of(uint8_t i, uint8_t mark) {
    Real r;
    stack_paint();
    const uint8_t* top = stack_top();
    GPIOR0 = mark;
    real_parse_nearest(cases[i].text, &r);
    GPIOR0 = (uint8_t)(mark + 1);
    return stack_used(top);
}

int main() {
    uint8_t bad = 0;
    printf("stack: decided %u, small frame %u", stack_of(0, 1), stack_of(4, 3));
    printf(", beyond the small frame %u", stack_of(7, 5));
    printf("\n");
    for (const Case& c : cases) bad = (uint8_t)(bad + check(c.text, c.bytes, c.error));
    const uint8_t up[10] = {0x01, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x40};
    const uint8_t down[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x40};
    bad = (uint8_t)(bad + check(near_tie(true), up, 0));
    bad = (uint8_t)(bad + check(near_tie(false), down, 0));
    if (!bad) printf("OK\n");
    return 0;
}
