/* Internal header: texts and pointers in program memory, and printf with its format there.
 *
 * The constant check's texts in program memory on AVR: the report's names and formats and the
 * Stirling texts, and the pointers of its table. Its read-only data (references, texts) is
 * placed with REAL10_ROM and copied with rom_copy (platform/rom.h), like every table of the
 * library; this header adds what only texts and pointers need. On other targets these are
 * plain reads and plain printf. Internal to the library and its programs (not installed,
 * C++ only). */
#ifndef REAL10_PLATFORM_FLASH_H
#define REAL10_PLATFORM_FLASH_H

#include "platform/rom.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#if defined(__AVR__)
#define REAL10_FLASH_TEXT(s) PSTR(s)
#define flash_printf printf_P
#define flash_fputs fputs_P
#define REAL10_FLASH_STRNCPY strncpy_P
#define REAL10_FLASH_READ_PTR(p) pgm_read_ptr(p)
#else
#define REAL10_FLASH_TEXT(s) (s)
#define flash_printf printf
#define flash_fputs fputs
#define REAL10_FLASH_STRNCPY strncpy
#define REAL10_FLASH_READ_PTR(p) (*(p))
#endif

/* REAL10_FLASH_TEXT(s) is the string literal s in program memory, inside a function only;
 * flash_printf is printf with its format in program memory, flash_fputs fputs with its text
 * there. */

namespace real10 {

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

} // namespace real10

#endif
