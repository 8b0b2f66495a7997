/* The benchmark firmware's marker: bench_mark(k) opens section k (k >= 1), bench_mark(0)
 * closes it. On AVR it writes k to GPIOR0, whose writes simavr's runner logs with the cycle
 * count; elsewhere it is an empty function of its own, never inlined, whose entry the
 * counting plugin of qemu (tools/qemu/count) logs with the instruction count. */
#ifndef REAL10_BENCH_MARKER_H
#define REAL10_BENCH_MARKER_H

#include <stdint.h>

#if defined(__AVR__)
#include <avr/io.h>
static inline void bench_mark(uint8_t k) {
    GPIOR0 = k;
}
#else
extern "C" void bench_mark(uint8_t k);
#endif

#endif
