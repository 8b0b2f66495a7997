/* The compiler attributes the library uses, REAL10_NOINLINE, how a short division runs on the
 * target, REAL10_DIVIDE_BY_LOOP, and the choices of what a small part leaves out or keeps in
 * program memory. Installed with the public headers, which read REAL10_CONSTANT_ARRAYS_IN_ROM;
 * the rest is internal. */
#ifndef REAL10_PLATFORM_COMPILER_H
#define REAL10_PLATFORM_COMPILER_H

/* Keeps a helper out of line: a large local frame then lives only while the helper runs,
 * instead of adding to its caller's, which bounds the stack depth on small targets. */
#if defined(__GNUC__)
#define REAL10_NOINLINE __attribute__((noinline))
#else
#define REAL10_NOINLINE
#endif

/* A function without side effects whose value depends on its arguments and the memory they
 * point to alone, so that a call whose value nothing reads can go: the rounding bounds, which
 * a part without the second evaluation computes for nothing. */
#if defined(__GNUC__)
#define REAL10_PURE __attribute__((pure))
#else
#define REAL10_PURE
#endif

/* 1 where a short loop of shift-and-subtract steps divides 16 bits by 8 faster than the
 * target's division: the 8-bit AVR, with no divider (one-byte real_div: 1708 against 2516
 * cycles), and RISC-V without the M extension (886 against 1778 instructions). 0 elsewhere:
 * the hosts and cores with a divide instruction, and ARMv6-M, whose library division is the
 * faster one (944 against 1060 instructions). */
#if defined(__AVR__) || (defined(__riscv) && !defined(__riscv_div))
#define REAL10_DIVIDE_BY_LOOP 1
#else
#define REAL10_DIVIDE_BY_LOOP 0
#endif

/* 1 where the library may take a stack frame of some 4 KB: the exact decision of a decimal
 * text next to a midpoint at an extreme exponent (text/parse_nearest.cpp). 0 on AVR, whose
 * 2 to 8 KB of RAM cannot spare it beside a program's own data (the calculator's static data
 * takes half the Mega's). Define it to choose. */
#ifndef REAL10_LARGE_FRAMES
#if defined(__AVR__)
#define REAL10_LARGE_FRAMES 0
#else
#define REAL10_LARGE_FRAMES 1
#endif
#endif

/* 1 where a correctly rounded function may evaluate again at the longest Wide length when
 * its first evaluation does not decide the rounding (functions/wide/wide_round.h). The CMake
 * build defines it 1 everywhere; the Arduino library has 0 on AVR parts with less than 64 KB
 * of flash (the ATmega328P of the Uno and the Nano), whose flash and 2 KB of RAM have no room
 * for the longer paths beside the calculator: there each function rounds its first
 * evaluation once, which gives the same Real as everywhere else but for an argument whose
 * value lies within that evaluation's bound of a midpoint (at random at most as often as
 * the fallback rates of docs/numerics.md) or on it (the exact ties of y^x), where it can be
 * the neighbour. Define it to choose. */
#ifndef REAL10_ROUNDING_FALLBACK
#if defined(__AVR__)
#include <avr/io.h>
#if defined(FLASHEND) && FLASHEND < 0xFFFF
#define REAL10_ROUNDING_FALLBACK 0
#endif
#endif
#endif
#ifndef REAL10_ROUNDING_FALLBACK
#define REAL10_ROUNDING_FALLBACK 1
#endif

/* 1 where the table of the bits of 2/pi covers every exponent of a Real (some 4 KB), so that
 * sin, cos, tan and to_rect reduce any argument in radians. 0 on AVR parts with less than
 * 64 KB of flash (the ATmega328P of the Uno and the Nano), where the table keeps only its
 * first bytes, those for |x| < 2^1024 (functions/circular/circular.h), and a radian argument
 * of 2^1024 or more in magnitude gives the range error with REAL_REASON_TOO_LARGE; degrees
 * and grads reduce exactly without the table and keep every argument. Define it to choose. */
#ifndef REAL10_FULL_RADIAN_TABLE
#if defined(__AVR__)
#include <avr/io.h>
#if defined(FLASHEND) && FLASHEND < 0xFFFF
#define REAL10_FULL_RADIAN_TABLE 0
#endif
#endif
#endif
#ifndef REAL10_FULL_RADIAN_TABLE
#define REAL10_FULL_RADIAN_TABLE 1
#endif

/* 1 where the tables c_pow10, c_round and c_stirling (620 bytes) stay in program memory and
 * the library reads their entries from there (number/decimal_tables.h,
 * functions/gamma/stirling_table.h), instead of keeping them in RAM: c_tenth, c_one and c_ten
 * are then three slots of their own, c_pow10_middle. The CMake build defines it, 0 unless its
 * option REAL10_CONSTANT_ARRAYS_IN_ROM is on; the Arduino library has 1 on AVR parts with
 * less than 64 KB of flash, whose 2 KB of RAM cannot hold the calculator beside the tables.
 * The values are the same bytes either way. Define it to choose. */
#ifndef REAL10_CONSTANT_ARRAYS_IN_ROM
#if defined(__AVR__)
#include <avr/io.h>
#if defined(FLASHEND) && FLASHEND < 0xFFFF
#define REAL10_CONSTANT_ARRAYS_IN_ROM 1
#endif
#endif
#endif
#ifndef REAL10_CONSTANT_ARRAYS_IN_ROM
#define REAL10_CONSTANT_ARRAYS_IN_ROM 0
#endif

#endif
