/* The shifted window of wide_normalize on AVR: wide_avr_window, the bytes of the C++ path's
 * window loop of wide_normalize (functions/wide/wide_convert.cpp).
 *
 * out[j] is the low byte of buf[x + j + 1] f and the high byte of buf[x + j] f, ORed, for
 * j = 0..n-1 and f = 2^k (k = 0..7): one byte product a byte, its high byte carried to the
 * next. A byte of buf below buf[0] (x + j < 0, x >= -128) counts as zero and is not read.
 * Unshifted (f = 1) from x >= -1 the window is a copy of buf[x + 1] up.
 *
 * Cost: 15 cycles a byte, 7 for a copy, 20 for the call: 200 cycles at twelve bytes, 105
 * for a copy. */
#include "platform/avr/kernels.h"

#if REAL10_AVR_ASM

#define X_AT r20                /* x + j, the byte of buf that gives the low byte */
#define LEFT r18
#define F r16
#define HIGH r19
#define BYTE r21

    .section .text.wide_avr_window,"ax",@progbits
    .global wide_avr_window
    .type wide_avr_window, @function
; r25:r24 = out, r23:r22 = buf, r20 = x, r18 = n, r16 = f
wide_avr_window:
    movw r26, r24           ; X = out
    movw r30, r22
    cpi F, 1
    brne 0f
    cpi X_AT, 0xFF          ; x >= -1 unshifted: a copy of buf[x + 1] up
    brge 6f
0:
    clr BYTE
    sbrc X_AT, 7
    com BYTE
    add r30, X_AT
    adc r31, BYTE           ; Z = buf + x
    clr HIGH
    tst X_AT
    brmi 1f
    ld BYTE, Z
    mul BYTE, F
    mov HIGH, r1            ; buf[x]'s bits that reach out[0]
1:  adiw r30, 1
    inc X_AT
    brmi 2f
    ld BYTE, Z
    mul BYTE, F
    or r0, HIGH
    st X+, r0
    mov HIGH, r1
    dec LEFT
    brne 1b
    clr r1
    ret
2:  st X+, HIGH             ; below buf: HIGH is zero there
    dec LEFT
    brne 1b
    ret
6:  inc X_AT
    add r30, X_AT
    adc r31, r1             ; Z = buf + x + 1
7:  ld r0, Z+
    st X+, r0
    dec LEFT
    brne 7b
    ret
    .size wide_avr_window, .-wide_avr_window

#endif
