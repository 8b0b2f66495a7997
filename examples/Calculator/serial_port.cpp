/* The sketch's serial port (serial_port.h), on the registers of USART0: the Uno's only one,
 * the Mega's first. The rate register takes the double speed setting, as the Arduino core's
 * Serial does (16 MHz, 115200 baud: 117,647 baud, 2.1 % fast). */
#include "serial_port.h"

#include <avr/interrupt.h>
#include <avr/io.h>

static volatile uint8_t ring[RECEIVE_SIZE];
static volatile uint8_t head; /* where the interrupt puts the next byte */
static uint8_t tail;          /* the next byte to read */

#if defined(USART0_RX_vect)
ISR(USART0_RX_vect)
#else
ISR(USART_RX_vect)
#endif
{
  bool parity_error = UCSR0A & _BV(UPE0);
  uint8_t b = UDR0;
  uint8_t next = (uint8_t)((head + 1) & (RECEIVE_SIZE - 1));
  if (parity_error || next == tail) return;
  ring[head] = b;
  head = next;
}

void port_begin(uint32_t baud) {
  UCSR0A = _BV(U2X0);
  UBRR0 = (uint16_t)((F_CPU / 4 / baud - 1) / 2);
  UCSR0C = _BV(UCSZ01) | _BV(UCSZ00);
  UCSR0B = _BV(RXEN0) | _BV(TXEN0) | _BV(RXCIE0);
}

uint8_t port_available() {
  return (uint8_t)((head - tail) & (RECEIVE_SIZE - 1));
}

uint8_t port_read() {
  uint8_t b = ring[tail];
  tail = (uint8_t)((tail + 1) & (RECEIVE_SIZE - 1));
  return b;
}

/* The data register is free before the first byte: simavr, once the core's start has turned
 * the USART off, shows UDRE0 clear until a byte has gone out. */
void port_write(uint8_t b) {
  static bool sent;
  if (sent) while (!(UCSR0A & _BV(UDRE0))) {}
  sent = true;
  UDR0 = b;
}

void port_print(const char* text) {
  while (*text) port_write((uint8_t)*text++);
}

void port_print_P(PGM_P text) {
  for (uint8_t b; (b = pgm_read_byte(text)) != 0; text++) port_write(b);
}

void port_println(const char* text) {
  port_print(text);
  port_print_P(PSTR("\r\n"));
}

void port_println_P(PGM_P text) {
  port_print_P(text);
  port_print_P(PSTR("\r\n"));
}
