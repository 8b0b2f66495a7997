/* Peak stack of a benchmark section by painting: stack_paint() fills the free RAM below the
 * caller's frame with a pattern, and stack_used(top) gives how far below top, the stack
 * pointer the section starts from (stack_top()), the pattern has since been overwritten. On
 * AVR the free RAM starts at the end of the static data (__heap_start; nothing allocates);
 * on the other targets nothing is painted and the depth reads 0, not measured. */
#ifndef REAL10_BENCH_STACK_H
#define REAL10_BENCH_STACK_H

#include <stdint.h>

#if defined(__AVR__)
#include <avr/io.h>

enum { STACK_PAINT = 0xA5 };
extern uint8_t __heap_start; /* from the linker script */

static inline const uint8_t* stack_top() {
    return (const uint8_t*)SP;
}

__attribute__((noinline)) static void stack_paint() {
    uint8_t* end = (uint8_t*)SP - 4; /* below this function's own frame */
    for (uint8_t* p = &__heap_start; p < end; p++) *p = STACK_PAINT;
}

static inline uint16_t stack_used(const uint8_t* top) {
    const uint8_t* p = &__heap_start;
    while (p < top && *p == STACK_PAINT) p++;
    return (uint16_t)(top - p);
}
#else
static inline const uint8_t* stack_top() {
    return 0;
}
static inline void stack_paint() {}
static inline uint16_t stack_used(const uint8_t*) {
    return 0;
}
#endif

#endif
