/* The board for firmware run in the simulator: before main, stdout is wired to UART0 at
 * 1 Mbaud (UBRR0 = 0 at 16 MHz), each byte written once the data register is free; after
 * main returns, the CPU sleeps with interrupts off, which ends the simulation. C, so that C
 * firmware and C++ firmware link it alike. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <stdio.h>

static int uart_put(char c, FILE* stream) {
    (void)stream;
    while (!(UCSR0A & (1 << UDRE0))) {
    }
    UDR0 = (uint8_t)c;
    return 0;
}

static FILE uart_stdout;

__attribute__((constructor)) static void board_init(void) {
    UBRR0 = 0;
    UCSR0B = 1 << TXEN0;
    fdev_setup_stream(&uart_stdout, uart_put, NULL, _FDEV_SETUP_WRITE);
    stdout = &uart_stdout;
}

/* Runs from exit(), after the destructors, in place of the endless loop that follows. */
__attribute__((naked, used, section(".fini1"))) static void board_halt(void) {
    set_sleep_mode(SLEEP_MODE_PWR_DOWN);
    sleep_enable();
    cli();
    sleep_cpu();
}
