/* The rounded product of two significands for real_mul on AVR: mant_avr_product_rounded.
 *
 * Both significands are loaded into sixteen registers (b's in r8..r15, a's in r18..r25) and
 * multiplied column by column (product scanning): column k sums the byte products a[i] * b[j]
 * with i + j = k into a three-byte accumulator that rotates through r16, r17 and r26, so no
 * product byte is stored and read again. Columns 0..6 only give the carries into byte 7 and
 * are dropped; byte k of columns 7..13 goes into the register of a[k - 7], which no later
 * column reads. The top 72 bits of the product (bytes 7..15) are then normalised (a product
 * below 2 is shifted one place left) and rounded on bit 7 of byte 7, halfway up, in
 * registers, and bytes 8..15 are stored.
 *
 * Returns in r24 1 for a product of 2 or more, else 0, plus 1 when the rounding carries out
 * of the significand (m is then 0): the exponent's increment over ea + eb - 0x8000.
 *
 * Cost: 64 multiplies of 5 cycles, 16 loads, 8 stores, the normalisation and the rounding in
 * 20 cycles, ten registers saved: about 450 cycles, call included. */
#include "platform/avr/kernels.h"

#if REAL10_AVR_ASM && !REAL10_AVR_SMALL_PRODUCT

#define A0 r18
#define A1 r19
#define A2 r20
#define A3 r21
#define A4 r22
#define A5 r23
#define A6 r24
#define A7 r25
#define B0 r8
#define B1 r9
#define B2 r10
#define B3 r11
#define B4 r12
#define B5 r13
#define B6 r14
#define B7 r15
#define ZERO r27

/* (hi:mid:lo) += ai * bj */
.macro MAC ai, bj, lo, mid, hi
    mul \ai, \bj
    add \lo, r0
    adc \mid, r1
    adc \hi, ZERO
.endm

    .macro SAVE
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
    .endm
    .macro RESTORE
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
    .endm

    .section .text.mant_avr_product_rounded,"ax",@progbits
    .global mant_avr_product_rounded
    .type mant_avr_product_rounded, @function
; r25:r24 = a, r23:r22 = b, r21:r20 = m
mant_avr_product_rounded:
    SAVE
    movw r30, r20           ; Z = m
    call product_core
    st Z+, A1
    st Z+, A2
    st Z+, A3
    st Z+, A4
    st Z+, A5
    st Z+, A6
    st Z+, r26
    st Z+, r16
    mov r24, r17
    clr r1
    RESTORE
    ret
    .size mant_avr_product_rounded, . - mant_avr_product_rounded

    .section .text.real_avr_mul,"ax",@progbits
    .global real_avr_mul
    .type real_avr_mul, @function
; r25:r24 = a, r23:r22 = b, r21:r20 = result. The exponent ea + eb - 0x8000 + k in
; r2:r29:r28 (24 bits, signed), the sign in T.
real_avr_mul:
    SAVE
    push r2
    push r28
    push r29
    movw r30, r20           ; Z = result
    movw r28, r24           ; Y = a
    ldd r16, Y+7
    ldd r18, Y+8
    ldd r19, Y+9
    lsl r16                 ; ea = bits 1..15 of bytes 8 and 9, bit 0 the top of byte 7
    rol r18
    mov r17, r19            ; a's sign in bit 7
    rol r19                 ; the sign bit shifted out
    movw r28, r22           ; Y = b
    ldd r16, Y+7
    ldd r20, Y+8
    ldd r21, Y+9
    lsl r16
    rol r20
    eor r17, r21            ; the product's sign in bit 7
    rol r21
    bst r17, 7
    cp r18, r1
    cpc r19, r1
    breq 2f                 ; a zero
    cp r20, r1
    cpc r21, r1
    breq 2f                 ; b zero
    clr r2
    movw r28, r18
    add r28, r20            ; ea + eb - 0x8000
    adc r29, r21
    adc r2, r1
    subi r29, 0x80
    sbc r2, r1
    rcall product_core
    add r28, r17            ; plus the increment
    adc r29, ZERO
    adc r2, ZERO
    clr r1
    tst r2
    brmi 2f                 ; below 0: underflow
    brne 3f                 ; above 0xFFFF: the caller saturates
    cp r28, r1
    cpc r29, r1
    breq 2f                 ; 0: underflow
    st Z+, A1
    st Z+, A2
    st Z+, A3
    st Z+, A4
    st Z+, A5
    st Z+, A6
    st Z+, r26
    lsl r16                 ; the hidden bit dropped
    lsr r29                 ; bit 0 of the exponent in its place
    ror r28
    ror r16
    st Z+, r16
    st Z+, r28
    bld r29, 7
    st Z+, r29
    clr r24
    rjmp 4f
2:  ldi r24, 10             ; ten zero bytes
1:  st Z+, r1
    dec r24
    brne 1b
    rjmp 4f
3:  clr r24                 ; the sign in byte 9, 1 returned
    bld r24, 7
    std Z+9, r24
    ldi r24, 1
4:  pop r29
    pop r28
    pop r2
    RESTORE
    ret
    .size real_avr_mul, . - real_avr_mul

; a's and b's significands, at r25:r24 and r23:r22, multiplied and rounded: bytes 8..15 of the
; rounded product in A1..A6, r26, r16, the increment in r17; ZERO (r27) 0, r1 not. Z, r2..r7
; and Y untouched.
product_core:
    movw r26, r22           ; X = b
    ld B0, X+
    ld B1, X+
    ld B2, X+
    ld B3, X+
    ld B4, X+
    ld B5, X+
    ld B6, X+
    ld r16, X+
    ori r16, 0x80           ; b's hidden bit
    mov B7, r16
    movw r26, r24           ; X = a
    ld A0, X+
    ld A1, X+
    ld A2, X+
    ld A3, X+
    ld A4, X+
    ld A5, X+
    ld A6, X+
    ld A7, X+
    ori A7, 0x80            ; a's hidden bit
    clr ZERO                ; X is free: r27 is the zero of the carries

    ; column 0: bits 0..7 of the product
    mul A0, B0
    movw r16, r0
    clr r26
    clr r16
    ; column 1: bits 8..15 of the product
    MAC A0, B1, r17, r26, r16
    MAC A1, B0, r17, r26, r16
    clr r17
    ; column 2: bits 16..23 of the product
    MAC A0, B2, r26, r16, r17
    MAC A1, B1, r26, r16, r17
    MAC A2, B0, r26, r16, r17
    clr r26
    ; column 3: bits 24..31 of the product
    MAC A0, B3, r16, r17, r26
    MAC A1, B2, r16, r17, r26
    MAC A2, B1, r16, r17, r26
    MAC A3, B0, r16, r17, r26
    clr r16
    ; column 4: bits 32..39 of the product
    MAC A0, B4, r17, r26, r16
    MAC A1, B3, r17, r26, r16
    MAC A2, B2, r17, r26, r16
    MAC A3, B1, r17, r26, r16
    MAC A4, B0, r17, r26, r16
    clr r17
    ; column 5: bits 40..47 of the product
    MAC A0, B5, r26, r16, r17
    MAC A1, B4, r26, r16, r17
    MAC A2, B3, r26, r16, r17
    MAC A3, B2, r26, r16, r17
    MAC A4, B1, r26, r16, r17
    MAC A5, B0, r26, r16, r17
    clr r26
    ; column 6: bits 48..55 of the product
    MAC A0, B6, r16, r17, r26
    MAC A1, B5, r16, r17, r26
    MAC A2, B4, r16, r17, r26
    MAC A3, B3, r16, r17, r26
    MAC A4, B2, r16, r17, r26
    MAC A5, B1, r16, r17, r26
    MAC A6, B0, r16, r17, r26
    clr r16
    ; column 7: bits 56..63 of the product
    MAC A0, B7, r17, r26, r16
    MAC A1, B6, r17, r26, r16
    MAC A2, B5, r17, r26, r16
    MAC A3, B4, r17, r26, r16
    MAC A4, B3, r17, r26, r16
    MAC A5, B2, r17, r26, r16
    MAC A6, B1, r17, r26, r16
    MAC A7, B0, r17, r26, r16
    mov A0, r17           ; byte 7 kept in the free A0
    clr r17
    ; column 8: bits 64..71 of the product
    MAC A1, B7, r26, r16, r17
    MAC A2, B6, r26, r16, r17
    MAC A3, B5, r26, r16, r17
    MAC A4, B4, r26, r16, r17
    MAC A5, B3, r26, r16, r17
    MAC A6, B2, r26, r16, r17
    MAC A7, B1, r26, r16, r17
    mov A1, r26           ; byte 8 kept in the free A1
    clr r26
    ; column 9: bits 72..79 of the product
    MAC A2, B7, r16, r17, r26
    MAC A3, B6, r16, r17, r26
    MAC A4, B5, r16, r17, r26
    MAC A5, B4, r16, r17, r26
    MAC A6, B3, r16, r17, r26
    MAC A7, B2, r16, r17, r26
    mov A2, r16           ; byte 9 kept in the free A2
    clr r16
    ; column 10: bits 80..87 of the product
    MAC A3, B7, r17, r26, r16
    MAC A4, B6, r17, r26, r16
    MAC A5, B5, r17, r26, r16
    MAC A6, B4, r17, r26, r16
    MAC A7, B3, r17, r26, r16
    mov A3, r17           ; byte 10 kept in the free A3
    clr r17
    ; column 11: bits 88..95 of the product
    MAC A4, B7, r26, r16, r17
    MAC A5, B6, r26, r16, r17
    MAC A6, B5, r26, r16, r17
    MAC A7, B4, r26, r16, r17
    mov A4, r26           ; byte 11 kept in the free A4
    clr r26
    ; column 12: bits 96..103 of the product
    MAC A5, B7, r16, r17, r26
    MAC A6, B6, r16, r17, r26
    MAC A7, B5, r16, r17, r26
    mov A5, r16           ; byte 12 kept in the free A5
    clr r16
    ; column 13: bits 104..111 of the product
    MAC A6, B7, r17, r26, r16
    MAC A7, B6, r17, r26, r16
    mov A6, r17           ; byte 13 kept in the free A6
    clr r17
    ; column 14: bits 112..119 of the product
    MAC A7, B7, r26, r16, r17

    ; bytes 7..15: A0..A6, r26, r16; r17 (0) becomes the increment
    inc r17                 ; 1: the product is 2 or more
    sbrc r16, 7
    rjmp 1f
    lsl A0                  ; below 2: one place left
    rol A1
    rol A2
    rol A3
    rol A4
    rol A5
    rol A6
    rol r26
    rol r16
    clr r17
1:  lsl A0                  ; the next bit: halfway rounds up
    adc A1, ZERO
    adc A2, ZERO
    adc A3, ZERO
    adc A4, ZERO
    adc A5, ZERO
    adc A6, ZERO
    adc r26, ZERO
    adc r16, ZERO
    adc r17, ZERO           ; carried out: m is 0, one more
    ret

#endif
