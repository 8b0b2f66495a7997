/* The digit of real_div's long division on AVR: mant_avr_divide_digit, the C++ path's
 * mant_divide_digit_rows step for step.
 *
 * The estimate: q = 255 when w[8] has reached m[7], else the top two bytes of w times
 * (v + 256) / 2^16 from two byte products, raised once when the rest top - q m[7] is still
 * m[7] or more; then lowered while m[6] shows it too large (at most twice). The row:
 * w[0..7] -= q * m[0..7], a byte product a byte, the product's high byte and the borrow
 * carried together in one byte c (q * m[j] + c is at most 65280, whose low byte is 0, so
 * the borrow never lifts c past 255). When c then exceeds w[8], q was one too high: m is
 * added back into w[0..7] and q lowered. w[8] itself is not written.
 *
 * Cost: about 40 cycles for the estimate, 13 a byte of the row, 7 a byte of the add-back:
 * some 170 cycles a digit, call included. */
#include "platform/avr/kernels.h"

#if REAL10_AVR_ASM

#define M7 r18
#define M6 r19
#define V r20
#define T r21                   /* a low byte in the estimate, c in the row */
#define C r21
#define TL r22                  /* the top two bytes of w, then the rest */
#define TH r23
#define Q r24
#define ZERO r25

    .section .text.mant_avr_divide_digit,"ax",@progbits
    .global mant_avr_divide_digit
    .type mant_avr_divide_digit, @function
; r25:r24 = w, r23:r22 = m, r20 = v
mant_avr_divide_digit:
    movw r30, r24           ; Z = w
    movw r26, r22           ; X = m
    ldd TL, Z+7
    ldd TH, Z+8
    adiw r26, 6
    ld M6, X+
    ld M7, X
    sbiw r26, 7             ; X = m
    clr ZERO

    ldi Q, 255
    cp TH, M7
    brlo 1f
    sub TH, M7              ; w[8] >= m[7]: the rest is top - 255 m[7]
    add TL, M7
    adc TH, ZERO
    rjmp 2f
1:  mul TL, V               ; t = top + w[8] v + the high byte of w[7] v
    mov T, r1
    mul TH, V
    add T, r0
    mov Q, r1
    adc Q, ZERO
    add T, TL
    adc Q, TH               ; q = t >> 8: the byte quotient or one less
    mul Q, M7
    sub TL, r0              ; the rest: top - q m[7]
    sbc TH, r1
    cp TL, M7
    cpc TH, ZERO
    brlo 2f
    inc Q
    sub TL, M7
    sbc TH, ZERO
2:  ldd T, Z+6              ; w[6]
3:  cpse TH, ZERO           ; the rest reaches 256: q stands
    rjmp 4f
    mul Q, M6
    cp T, r0
    cpc TL, r1
    brsh 4f                 ; q m[6] <= rest * 256 + w[6]: q stands
    dec Q
    add TL, M7
    adc TH, ZERO
    rjmp 3b

4:  clr C
    .rept 8                 ; w[j] -= q * m[j], j = 0..7
    ld r18, X+
    mul Q, r18
    add r0, C               ; q * m[j] + c
    adc r1, ZERO
    ld r19, Z
    sub r19, r0
    st Z+, r19
    adc r1, ZERO            ; c: the high byte and the borrow, at most 255
    mov C, r1
    .endr
    ld r19, Z               ; w[8]
    cp r19, C
    brsh 5f                 ; c <= w[8]: the digit stands
    sbiw r26, 8
    sbiw r30, 8
    clc
    .rept 8                 ; w[j] += m[j] with the carry, j = 0..7
    ld r18, Z
    ld r19, X+
    adc r18, r19
    st Z+, r18
    .endr
    dec Q
5:  clr r1
    ret
    .size mant_avr_divide_digit, . - mant_avr_divide_digit

#endif
