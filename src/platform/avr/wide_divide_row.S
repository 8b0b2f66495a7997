/* The short division of wide_div_small on AVR: wide_avr_divide_row, the bytes of the C++
 * path's loop of mant_divide_step in functions/wide/wide_div.cpp.
 *
 * The dividend is s[0..len-1] followed by two zero bytes, taken from the top: each byte is
 * divided with the remainder R of the byte above it as mant_avr_divide_step divides (the
 * 16-bit 256 R + byte shifted left a place at a time, R against d, the quotient bit set in
 * the byte the shift has just emptied: DIVIDE_DIGIT, platform/avr/kernels.h), here in
 * registers from one byte to the next. The eight steps are unrolled.
 *
 * Cost: 5 or 6 cycles a quotient bit, 11 more a byte, 20 for the call: 760 cycles at
 * twelve bytes (14 quotient bytes). */
#include "platform/avr/kernels.h"

#if REAL10_AVR_ASM

#define R r21                   /* the remainder */
#define B r22                   /* the dividend's byte, then the quotient's */
#define LEFT r20                /* the quotient bytes still to make */
#define D r18

    .section .text.wide_avr_divide_row,"ax",@progbits
    .global wide_avr_divide_row
    .type wide_avr_divide_row, @function
; r25:r24 = q, r23:r22 = s, r20 = len, r18 = d
wide_avr_divide_row:
    movw r26, r22
    add r26, LEFT
    adc r27, r1             ; X = s + len, read down
    movw r30, r24
    add r30, LEFT
    adc r31, r1
    adiw r30, 2             ; Z = q + len + 2, written down
    subi LEFT, -2
    clr R
1:  clr B
    cpi LEFT, 3
    brlo 3f                 ; the two zero bytes below s
    ld B, -X
3:
    DIVIDE_DIGIT R, B, D
    st -Z, B
    dec LEFT
    brne 1b
    ret
    .size wide_avr_divide_row, .-wide_avr_divide_row

#endif
