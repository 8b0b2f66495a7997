/* Line input on UART0 for the firmware that the simulator feeds (avr-run -i). */
#ifndef REAL10_TOOLS_AVR_UART_LINE_H
#define REAL10_TOOLS_AVR_UART_LINE_H

#include <avr/io.h>
#include <stdint.h>

/* Turns UART0's receiver on. */
inline void uart_receive() {
    UCSR0B = (uint8_t)(UCSR0B | (1 << RXEN0));
}

inline char uart_read_char() {
    while (!(UCSR0A & (1 << RXC0))) {
    }
    return (char)UDR0;
}

/* Reads one line without its end (and without carriage returns) into line, NUL-terminated
 * within size bytes; false when it did not fit, the rest of it then read and dropped. */
inline bool uart_read_line(char* line, uint8_t size) {
    uint8_t n = 0;
    bool fits = true;
    for (char c = uart_read_char(); c != '\n'; c = uart_read_char()) {
        if (c == '\r') continue;
        if (n < size - 1) line[n++] = c;
        else fits = false;
    }
    line[n] = 0;
    return fits;
}

#endif
