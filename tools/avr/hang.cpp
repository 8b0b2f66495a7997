/* A firmware that never ends, for the runner's cycle-limit test: one marker, then a loop. */
#include <avr/io.h>

int main() {
    GPIOR0 = 42;
    for (;;) {
        GPIOR1 = GPIOR0; /* volatile work, so the loop stays */
    }
}
