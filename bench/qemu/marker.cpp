/* bench_mark for qemu: the counting plugin watches this function's first instruction. */
#include "marker.h"

extern "C" __attribute__((noinline)) void bench_mark(uint8_t k) {
    __asm__ volatile("" : : "r"(k) : "memory");
}
