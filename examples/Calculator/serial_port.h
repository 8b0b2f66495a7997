/* The sketch's serial port: USART0 at a fixed rate, 8 data bits, no parity, one stop bit.
 * Received bytes go into one ring of RECEIVE_SIZE bytes from the receive interrupt (a byte
 * that finds the ring full, or comes with a parity error, is dropped), so that the ring
 * holds at most RECEIVE_SIZE - 1; bytes are sent by waiting for the transmit register,
 * with no buffer of their own, texts straight from RAM or program memory. */
#ifndef CALCULATOR_SERIAL_PORT_H
#define CALCULATOR_SERIAL_PORT_H

#include <avr/pgmspace.h>
#include <stdint.h>

enum { RECEIVE_SIZE = 64 }; /* a power of two */

/* Starts the port at baud bits per second, receiving. */
void port_begin(uint32_t baud);

/* The bytes received and not yet read, 0 .. RECEIVE_SIZE - 1. */
uint8_t port_available();

/* The oldest byte received and not yet read; call only when port_available() is not 0. */
uint8_t port_read();

/* Sends byte b once the transmitter takes it. */
void port_write(uint8_t b);

/* Sends the NUL-terminated text, in RAM or (_P) in program memory; println adds "\r\n". */
void port_print(const char* text);
void port_print_P(PGM_P text);
void port_println(const char* text);
void port_println_P(PGM_P text);

#endif
