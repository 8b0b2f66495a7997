/* Calculator firmware of the avr workflow: reads lines of words on UART0 and answers each as
 * real10-calc does when it reads a pipe, with the display, or with the stack for "stack", so
 * that its answers to tests/data/calc_script.txt can be compared byte for byte with those of
 * the host (tests/calc/calc_script_test.cmake). The line "end" ends the run; a bad word and a
 * line of more than LINE - 1 characters are answered with a comment, which the host never
 * writes. */
#include <stdio.h>
#include <string.h>

#include "uart_line.h"

#include "calc.h"

enum { LINE = 128 };

static void print_stack(Calc* c) {
    static const char names[5][7] = {"T", "Z", "Y", "X", "LAST X"};
    static const uint8_t levels[5] = {3, 2, 1, 0, 4};
    for (uint8_t i = 0; i < 5; i++) printf("%-6s %s\n", names[i], calc_register(c, levels[i]));
}

int main() {
    static Calc calc;
    static char line[LINE];
    calc_init(&calc);
    uart_receive();
    for (;;) {
        bool fits = uart_read_line(line, LINE);
        if (strcmp(line, "end") == 0) return 0;
        if (!fits) {
            printf("# not run: a line longer than %u characters\n", LINE - 1);
        } else if (strcmp(line, "stack") == 0) {
            print_stack(&calc);
        } else {
            const char* bad = 0;
            if (calc_line(&calc, line, &bad) >= CALC_UNKNOWN) printf("# bad word: %s\n", bad);
            printf("%s\n", calc_display(&calc));
        }
    }
}
