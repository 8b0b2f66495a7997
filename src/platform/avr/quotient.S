/* real_div's significand on AVR: mant_avr_quotient_rounded, the C++ path's
 * mant_quotient_rounded_rows, all of it in registers.
 *
 * The divisor m sits in r2..r9 and the 72-bit window w of the long division in r10..r18.
 * The dividend (doubled when below m, modulo 2^64, since 2a - m < m) less m is the first
 * remainder R, placed as w = 256 R. Each of the eight digits is estimated as in the C++ step
 * (255 when w[8] has reached m[7], else the top two bytes of w times (v + 256) / 2^16, with
 * v = floor(0xFFFF / m[7]) - 256 taken once by eight shift-and-subtract steps; raised once
 * by a compare, lowered while m[6] shows it too large), then w[0..7] -= q m, a byte product
 * a byte with the product's high byte and the borrow carried in one byte c (q m[j] + c is at
 * most 65280, so c stays below 256). When c exceeds w[8], q was one too high and m is added
 * back. The remainder is then w[0..7]; the window slides up a byte, the next dividend byte
 * being zero. Each digit's high seven bits and the low bit of the digit above make a byte of
 * the fraction, stored top first; the last digit's low bit rounds it, halfway away from
 * zero (the quotient is at most 2^64 - 2 before halving, so the increment never carries
 * out).
 *
 * Cost: 64 cycles for the saved registers, about 60 for the operands and the first
 * remainder, 70 for the reciprocal and 107 a digit on the usual path (no raise, no lowering,
 * no add-back): some 1,080 cycles, call included, whatever the divisor's lower bytes. */
#include "platform/avr/kernels.h"

#if REAL10_AVR_ASM

#define V r19
#define Q r20
#define FLAG r21                /* 1 when the dividend was doubled */
#define TL r22                  /* the top two bytes of w, then the rest of the estimate */
#define TH r23
#define T r24                   /* a low byte in the estimate, c in the row */
#define C r24
#define ZERO r25
#define CNT r26
#define PREV r27                /* the digit above */

    .section .text.mant_avr_quotient_rounded,"ax",@progbits
    .global mant_avr_quotient_rounded
    .type mant_avr_quotient_rounded, @function
; r25:r24 = a, r23:r22 = b, r21:r20 = q
mant_avr_quotient_rounded:
    push r2
    push r3
    push r4
    push r5
    push r6
    push r7
    push r8
    push r9
    push r10
    push r11
    push r12
    push r13
    push r14
    push r15
    push r16
    push r17
    movw r26, r22           ; X = b
    ld r2, X+
    ld r3, X+
    ld r4, X+
    ld r5, X+
    ld r6, X+
    ld r7, X+
    ld r8, X+
    ld r9, X+
    movw r26, r24           ; X = a
    ld r11, X+
    ld r12, X+
    ld r13, X+
    ld r14, X+
    ld r15, X+
    ld r16, X+
    ld r17, X+
    ld r18, X+
    movw r30, r20
    adiw r30, 8             ; Z = q + 8: the fraction is stored top first
    ldi T, 0x80             ; the hidden bits
    or r9, T
    or r18, T
    clr ZERO
    clr FLAG
    cp r11, r2
    cpc r12, r3
    cpc r13, r4
    cpc r14, r5
    cpc r15, r6
    cpc r16, r7
    cpc r17, r8
    cpc r18, r9
    brsh 1f
    lsl r11                 ; a below m: 2a, modulo 2^64
    rol r12
    rol r13
    rol r14
    rol r15
    rol r16
    rol r17
    rol r18
    inc FLAG
1:  sub r11, r2             ; R = a - m (or 2a - m)
    sbc r12, r3
    sbc r13, r4
    sbc r14, r5
    sbc r15, r6
    sbc r16, r7
    sbc r17, r8
    sbc r18, r9
    clr r10                 ; w = 256 R

    ldi V, 255              ; v: (256 (255 - m[7]) + 255) / m[7], a bit a step
    mov TH, V
    sub TH, r9
    ldi CNT, 8
2:  lsl V
    rol TH
    brcs 3f
    cp TH, r9
    brlo 4f
3:  sub TH, r9
    inc V
4:  dec CNT
    brne 2b

    ldi CNT, 8
    clr PREV
.Ldigit:
    ldi Q, 255
    mov TL, r17             ; top = w[8] w[7]
    mov TH, r18
    cp TH, r9
    brlo 1f
    sub TH, r9              ; w[8] >= m[7]: the rest is top - 255 m[7]
    add TL, r9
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
    mul Q, r9
    sub TL, r0              ; the rest: top - q m[7]
    sbc TH, r1
    cp TL, r9
    cpc TH, ZERO
    brlo 2f
    inc Q
    sub TL, r9
    sbc TH, ZERO
2:  cpse TH, ZERO           ; the rest reaches 256: q stands
    rjmp 3f
    mul Q, r8
    cp r16, r0              ; against rest * 256 + w[6]
    cpc TL, r1
    brsh 3f                 ; q m[6] is not above it: q stands
    dec Q
    add TL, r9
    adc TH, ZERO
    rjmp 2b

3:  mul Q, r2               ; w[j] -= q m[j], j = 0..7
    sub r10, r0
    adc r1, ZERO
    mov C, r1
    mul Q, r3
    add r0, C               ; q m[1] + c
    adc r1, ZERO
    sub r11, r0
    adc r1, ZERO
    mov C, r1
    mul Q, r4
    add r0, C               ; q m[2] + c
    adc r1, ZERO
    sub r12, r0
    adc r1, ZERO
    mov C, r1
    mul Q, r5
    add r0, C               ; q m[3] + c
    adc r1, ZERO
    sub r13, r0
    adc r1, ZERO
    mov C, r1
    mul Q, r6
    add r0, C               ; q m[4] + c
    adc r1, ZERO
    sub r14, r0
    adc r1, ZERO
    mov C, r1
    mul Q, r7
    add r0, C               ; q m[5] + c
    adc r1, ZERO
    sub r15, r0
    adc r1, ZERO
    mov C, r1
    mul Q, r8
    add r0, C               ; q m[6] + c
    adc r1, ZERO
    sub r16, r0
    adc r1, ZERO
    mov C, r1
    mul Q, r9
    add r0, C               ; q m[7] + c
    adc r1, ZERO
    sub r17, r0
    adc r1, ZERO
    mov C, r1
    cp r18, C
    brsh 4f                 ; c <= w[8]: the digit stands
    add r10, r2             ; one too high: w[0..7] += m
    adc r11, r3
    adc r12, r4
    adc r13, r5
    adc r14, r6
    adc r15, r7
    adc r16, r8
    adc r17, r9
    dec Q
4:
    mov r18, r17
    mov r17, r16
    mov r16, r15
    mov r15, r14
    mov r14, r13
    mov r13, r12
    mov r12, r11
    mov r11, r10
    clr r10                 ; w = 256 remainder
    lsr PREV                ; the low bit of the digit above
    mov PREV, Q
    ror Q
    st -Z, Q                ; the fraction byte
    dec CNT
    breq 5f
    rjmp .Ldigit

5:  sbrs PREV, 0            ; the last digit's low bit: round up
    rjmp 7f
    ldi CNT, 8
6:  ld T, Z
    inc T
    st Z+, T
    brne 7f
    dec CNT
    brne 6b
7:  mov r24, FLAG
    pop r17
    pop r16
    pop r15
    pop r14
    pop r13
    pop r12
    pop r11
    pop r10
    pop r9
    pop r8
    pop r7
    pop r6
    pop r5
    pop r4
    pop r3
    pop r2
    clr r1
    ret
    .size mant_avr_quotient_rounded, . - mant_avr_quotient_rounded

#endif
