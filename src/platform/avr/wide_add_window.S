/* The frame sum of wide_add on AVR: wide_avr_add_window, the bytes of the C++ path's
 * frame loop of functions/wide/wide_add.cpp.
 *
 * acc[j] (j = 0..n+2) gets, with the carry of the byte below, the byte made of the low byte
 * of s[x + j + 1] f and the high byte of s[x + j] f (f = 2^k, k = 0..7; a byte of s outside
 * s[0..n-1] counts as zero and is not read), XORed with flip (0 or 0xFF); the first carry in
 * is flip's low bit, so flip 0xFF subtracts the shifted s from acc modulo 2^(8(n + 3)).
 *
 * Cost: 21 cycles a byte, 30 for the call: 345 cycles at twelve bytes. */
#include "platform/avr/kernels.h"

#if REAL10_AVR_ASM

#define X_AT r20                /* x + j + 1, the byte of s that gives the low byte */
#define N r18
#define LEFT r19
#define F r16
#define FLIP r14
#define HIGH r21
#define BYTE r23
#define CARRY r22

    .section .text.wide_avr_add_window,"ax",@progbits
    .global wide_avr_add_window
    .type wide_avr_add_window, @function
; r25:r24 = acc, r23:r22 = s, r20 = x, r18 = n, r16 = f, r14 = flip
wide_avr_add_window:
    movw r26, r24           ; X = acc
    movw r30, r22
    clr BYTE
    sbrc X_AT, 7
    com BYTE
    add r30, X_AT
    adc r31, BYTE           ; Z = s + x
    mov LEFT, N
    subi LEFT, -3           ; n + 3 bytes
    clr HIGH
    cp X_AT, N
    brsh 1f
    ld BYTE, Z
    mul BYTE, F
    mov HIGH, r1            ; s[x]'s bits that reach acc[0]
1:  mov CARRY, FLIP
    andi CARRY, 1
2:  adiw r30, 1
    inc X_AT
    clr r0
    clr r1
    cp X_AT, N
    brsh 3f
    ld BYTE, Z
    mul BYTE, F
3:  or r0, HIGH
    mov HIGH, r1
    eor r0, FLIP
    ld BYTE, X
    lsr CARRY
    adc BYTE, r0
    st X+, BYTE
    clr CARRY
    adc CARRY, CARRY
    dec LEFT
    brne 2b
    clr r1
    ret
    .size wide_avr_add_window, .-wide_avr_add_window

#endif
