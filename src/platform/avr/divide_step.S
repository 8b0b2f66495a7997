/* One digit of a short division on AVR: mant_avr_divide_step, the C++ path's
 * mant_divide_step_bits.
 *
 * The 16-bit 256 rem + byte is shifted left one place at a time, its high byte R (rem, with
 * the carry as a ninth bit) against d: when R reaches d it is lowered by d and the quotient
 * bit set in the low byte, which the shift has just emptied. After eight steps the low byte
 * is the quotient and R the remainder. Unrolled: a loop count would cost a third more.
 *
 * Cost: 5 or 6 cycles a quotient bit, some 60 cycles call included (libgcc's 16-by-8
 * division, which the reciprocal took before, about 210). */
#include "platform/avr/kernels.h"

#if REAL10_AVR_ASM

#define R r25
#define B r22
#define D r20

    .section .text.mant_avr_divide_step,"ax",@progbits
    .global mant_avr_divide_step
    .type mant_avr_divide_step, @function
; r25:r24 = rem, r22 = byte, r20 = d
mant_avr_divide_step:
    movw r30, r24
    ld R, Z
    DIVIDE_DIGIT R, B, D
    st Z, R
    mov r24, B
    ret
    .size mant_avr_divide_step, . - mant_avr_divide_step

#endif
