/* Read-only data of the constant check (reference tables, Stirling texts, names and report
 * formats) kept in program memory on AVR, where the compiler would otherwise copy every such
 * table into RAM at start. Data defined with REAL10_FLASH or REAL10_FLASH_TEXT is read only
 * through the functions below; on other targets they are plain reads and plain printf.
 * Internal to the library and its programs (not installed, C++ only). */
#ifndef REAL10_CHECK_FLASH_H
#define REAL10_CHECK_FLASH_H

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#if defined(__AVR__)
#include <avr/pgmspace.h>
#define REAL10_FLASH PROGMEM
#define REAL10_FLASH_TEXT(s) PSTR(s)
#define flash_printf printf_P
#define flash_fputs fputs_P
#define REAL10_FLASH_MEMCPY memcpy_P
#define REAL10_FLASH_STRNCPY strncpy_P
#define REAL10_FLASH_READ_PTR(p) pgm_read_ptr(p)
#else
#define REAL10_FLASH
#define REAL10_FLASH_TEXT(s) (s)
#define flash_printf printf
#define flash_fputs fputs
#define REAL10_FLASH_MEMCPY memcpy
#define REAL10_FLASH_STRNCPY strncpy
#define REAL10_FLASH_READ_PTR(p) (*(p))
#endif

/* REAL10_FLASH places a const object in program memory; REAL10_FLASH_TEXT(s) is the string
 * literal s in program memory, inside a function only; flash_printf is printf with its
 * format in program memory, flash_fputs fputs with its text there. */

/* Copies n bytes from program memory at src to RAM at dst. */
inline void flash_copy(void* dst, const void* src, size_t n) {
    REAL10_FLASH_MEMCPY(dst, src, n);
}

/* Copies the text at src in program memory to dst: at most size - 1 characters, then a NUL.
 * size >= 1. */
inline void flash_copy_text(char* dst, const char* src, size_t size) {
    REAL10_FLASH_STRNCPY(dst, src, size - 1);
    dst[size - 1] = '\0';
}

/* Reads a pointer stored in program memory. */
template <typename T> inline T* flash_pointer(T* const* p) {
    return (T*)REAL10_FLASH_READ_PTR(p);
}

#endif
