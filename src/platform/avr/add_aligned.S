/* The aligned sum or difference of two significands for real_add and real_sub on AVR:
 * mant_avr_add_aligned, the bytes of the C++ path's mant_add_aligned_bytes.
 *
 * x's significand is loaded into eight registers (r18..r25, lowest byte first) and shifted
 * right by d = op & 63 there: by four, two and one whole bytes as bits 5, 4 and 3 of d ask
 * (register moves, by pairs where the shift keeps them paired), then by d & 7 bits with one
 * byte product a byte by 2^(8 - (d & 7)), whose high byte is the shifted byte and whose low
 * byte the bits that fall into the byte below. The byte just below x0 is the guard byte G
 * (the guard bit on top); every bit that falls below G is ORed into the sticky byte S. The
 * guard bit, shifted out of G into the carry, is the rounding carry; for a negative x it is
 * dropped unless G's other bits or S are nonzero. y's bytes are then read one at a time and
 * added with the carry (or x subtracted from them with the borrow), so the sum lands in
 * x's registers; a carry out of a sum halves it, the dropped bit added back as its rounding;
 * a difference is shifted left by whole bytes while its top byte is zero, then by bits. The
 * result is stored only after both operands have been read, so r may be either.
 *
 * Returns in r24 what mant_add_aligned_bytes returns: for a sum the exponent's increment
 * (0 or 1), for a difference the normalising shift (0..63, or 64 for a zero difference).
 *
 * Cost: about 150 cycles for a sum, call included; a difference that cancels takes up to
 * 13 more a byte and 11 a bit of its shift. */
#include "platform/avr/kernels.h"

#if REAL10_AVR_ASM

#define X0 r18
#define X1 r19
#define X2 r20
#define X3 r21
#define X4 r22
#define X5 r23
#define X6 r24
#define X7 r25
#define G r26                   /* the byte below x0: the guard bit on top */
#define S r27                   /* the bits below G, ORed */
#define T r16                   /* y's byte, the factor, the shift count */
#define OP r17
#define ZERO r1

    .section .text.mant_avr_add_aligned,"ax",@progbits
    .global mant_avr_add_aligned
    .type mant_avr_add_aligned, @function
; r25:r24 = y, r23:r22 = x, r20 = op, r19:r18 = r
mant_avr_add_aligned:
    push r14
    push r15
    push r16
    push r17
    movw r14, r18           ; r
    mov OP, r20
    movw r30, r24           ; Z = y
    movw r26, r22           ; X = x
    ld X0, X+
    ld X1, X+
    ld X2, X+
    ld X3, X+
    ld X4, X+
    ld X5, X+
    ld X6, X+
    ld X7, X
    ori X7, 0x80            ; x's hidden bit
    clr G
    clr S

    sbrs OP, 5              ; whole bytes: by four
    rjmp 1f
    or S, X0
    or S, X1
    or S, X2
    mov G, X3
    movw X0, X4
    movw X2, X6
    clr X4
    clr X5
    movw X6, X4
1:  sbrs OP, 4              ; by two
    rjmp 2f
    or S, G
    or S, X0
    mov G, X1
    movw X0, X2
    movw X2, X4
    movw X4, X6
    clr X6
    clr X7
2:  sbrs OP, 3              ; by one
    rjmp 3f
    or S, G
    mov G, X0
    mov X0, X1
    mov X1, X2
    mov X2, X3
    mov X3, X4
    mov X4, X5
    mov X5, X6
    mov X6, X7
    clr X7

3:  mov T, OP               ; bits: the factor 0x100 >> b for b = d & 7 in 1..7
    andi T, 7
    breq 4f
    dec T
    mov r0, T
    ldi T, 0x80
    sbrc r0, 0
    lsr T
    sbrc r0, 1
    lsr T
    sbrc r0, 1
    lsr T
    sbrc r0, 2
    swap T                  ; T's one bit is in the high nibble here: a shift by four
    mul G, T
    or S, r0                ; the bits below G
    mov G, r1
    mul X0, T
    or G, r0
    mov X0, r1
    mul X1, T
    or X0, r0
    mov X1, r1
    mul X2, T
    or X1, r0
    mov X2, r1
    mul X3, T
    or X2, r0
    mov X3, r1
    mul X4, T
    or X3, r0
    mov X4, r1
    mul X5, T
    or X4, r0
    mov X5, r1
    mul X6, T
    or X5, r0
    mov X6, r1
    mul X7, T
    or X6, r0
    mov X7, r1
    clr ZERO

4:  lsl G                   ; the carry: the guard bit; G: the bits below it
    sbrs OP, 7
    rjmp 5f                 ; a positive x rounds half up
    or S, G                 ; (the carry stands)
    brne 5f                 ; a negative x rounds up only above the half
    clc
5:  sbrc OP, 6
    rjmp 7f

    ld T, Z+                ; the sum: x += y + the carry
    adc X0, T
    ld T, Z+
    adc X1, T
    ld T, Z+
    adc X2, T
    ld T, Z+
    adc X3, T
    ld T, Z+
    adc X4, T
    ld T, Z+
    adc X5, T
    ld T, Z+
    adc X6, T
    ld T, Z
    ori T, 0x80             ; y's hidden bit (the carry stands)
    adc X7, T
    ldi T, 0
    brcs 10f
    rjmp 9f
10: ror X7                  ; 2^64 or more: halved, the carry on top
    ror X6
    ror X5
    ror X4
    ror X3
    ror X2
    ror X1
    ror X0
    adc X0, ZERO            ; the dropped bit rounds up
    adc X1, ZERO
    adc X2, ZERO
    adc X3, ZERO
    adc X4, ZERO
    adc X5, ZERO
    adc X6, ZERO
    adc X7, ZERO
    ldi T, 1
    rjmp 9f

7:  ld T, Z+                ; the difference: x = y - x - the borrow
    sbc T, X0
    mov X0, T
    ld T, Z+
    sbc T, X1
    mov X1, T
    ld T, Z+
    sbc T, X2
    mov X2, T
    ld T, Z+
    sbc T, X3
    mov X3, T
    ld T, Z+
    sbc T, X4
    mov X4, T
    ld T, Z+
    sbc T, X5
    mov X5, T
    ld T, Z+
    sbc T, X6
    mov X6, T
    ld T, Z
    ori T, 0x80             ; (the borrow stands)
    sbc T, X7
    mov X7, T
    ldi T, 0                ; the shift
    sbrc X7, 7
    rjmp 9f
8:  tst X7                  ; by whole bytes while the top byte is zero
    brne 6f
    mov X7, X6
    mov X6, X5
    mov X5, X4
    mov X4, X3
    mov X3, X2
    mov X2, X1
    mov X1, X0
    clr X0
    subi T, -8
    cpi T, 64
    brne 8b
    rjmp 9f                 ; zero
6:  sbrc X7, 7              ; then by bits
    rjmp 9f
    lsl X0
    rol X1
    rol X2
    rol X3
    rol X4
    rol X5
    rol X6
    rol X7
    inc T
    rjmp 6b

9:  movw r30, r14
    st Z+, X0
    st Z+, X1
    st Z+, X2
    st Z+, X3
    st Z+, X4
    st Z+, X5
    st Z+, X6
    st Z, X7
    mov r24, T
    pop r17
    pop r16
    pop r15
    pop r14
    ret
    .size mant_avr_add_aligned, . - mant_avr_add_aligned

#endif
