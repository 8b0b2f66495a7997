/* Internal header: program-memory tables, REAL10_ROM and their readers rom_copy and rom_byte.
 *
 * The library's read-only tables (bits of 2/pi, series coefficients, the constant check's
 * references and texts, the calculator's words), kept in program memory on AVR, where the
 * compiler would otherwise copy them into RAM at start. A table defined with REAL10_ROM is
 * read only through rom_copy and rom_byte (and platform/flash.h for texts); elsewhere both are
 * plain reads. Internal to the library and the programs built on it (not installed). */
#ifndef REAL10_PLATFORM_ROM_H
#define REAL10_PLATFORM_ROM_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#if defined(__AVR__)
#include <avr/pgmspace.h>
#define REAL10_ROM PROGMEM
#else
#define REAL10_ROM
#endif

namespace real10 {

/* Copies n bytes from program memory at src to RAM at dst. */
inline void rom_copy(void* dst, const void* src, size_t n) {
#if defined(__AVR__)
    memcpy_P(dst, src, n);
#else
    memcpy(dst, src, n);
#endif
}

/* The byte at p in program memory. */
inline uint8_t rom_byte(const uint8_t* p) {
#if defined(__AVR__)
    return pgm_read_byte(p);
#else
    return *p;
#endif
}

} // namespace real10

#endif
