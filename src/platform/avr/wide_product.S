/* The product columns of two n-byte numbers on AVR: wide_avr_product, the bytes of the C++
 * path's rows in functions/wide/wide_mul.cpp from the first column n - 3, and
 * the whole product from column 0 for the compact form of mant_avr_product_rounded
 * (product_small.S).
 *
 * Product scanning: column c of the product sums the byte products a[i] * b[j] with
 * i + j = c into a three-byte accumulator (r24, r25, r16), whose low byte is stored as byte
 * c - first of p before the accumulator moves down a byte; the columns below the first are
 * left out, as wide_mul's rows leave out their products. The columns up to n - 1 take a[0]
 * up against b[c] down, one product more each; the n - 1 after them start one byte further
 * up a, with b[n - 1] down, one product fewer each. After the last column (2n - 2) the
 * accumulator's middle byte is the top byte, p[2n - 1 - first]. p is written only, so it
 * may not be a or b.
 *
 * The products of a column are taken two at a time (an odd one first).
 *
 * Cost: 10.5 cycles a product, some 24 a column, 28 more for the call: 1,420 cycles at
 * twelve bytes (99 products), 4,250 at 24 (321). */
#include "platform/avr/kernels.h"

#if REAL10_AVR_ASM

#define T0 r24
#define T1 r25
#define T2 r16
#define ZERO r17
#define COUNT r19               /* the products of the column */
#define LEFT r18                /* the pairs of products still to add in the column */
#define A_AT r22                /* A_AT_HI:A_AT, a's first byte in the column */
#define A_AT_HI r23
#define B_AT r20                /* B_AT_HI:B_AT, one above b's first byte in the column */
#define B_AT_HI r21
#define B_END r14               /* B_END_HI:B_END, b + n */
#define B_END_HI r15

/* (T2:T1:T0) += a's next byte (up) * b's next byte (down) */
.macro MAC
    ld r12, X+
    ld r13, -Z
    mul r12, r13
    add T0, r0
    adc T1, r1
    adc T2, ZERO
.endm

    .section .text.wide_avr_product,"ax",@progbits
    .global wide_avr_product
    .type wide_avr_product, @function
; r25:r24 = p, r23:r22 = a, r21:r20 = b, r18 = n, r16 = first
wide_avr_product:
    push r12
    push r13
    push r14
    push r15
    push r16
    push r17
    push r28
    push r29
    movw r28, r24           ; Y = p
    clr ZERO
    movw B_END, B_AT
    add B_END, r18
    adc B_END_HI, ZERO      ; b + n
    mov COUNT, r16
    inc COUNT               ; first + 1 products
    add B_AT, COUNT
    adc B_AT_HI, ZERO       ; the first column reads b[first] down: one above it
    clr T0
    clr T1
    clr T2
1:  movw r26, A_AT          ; X walks a up
    movw r30, B_AT          ; Z walks b down
    mov LEFT, COUNT
    lsr LEFT                ; pairs of products; an odd one first
    brcc 2f
    MAC
    tst LEFT
    breq 4f
2:  MAC
    MAC
    dec LEFT
    brne 2b
4:  st Y+, T0
    mov T0, T1
    mov T1, T2
    clr T2
    cp B_AT, B_END
    cpc B_AT_HI, B_END_HI
    breq 3f
    subi B_AT, 0xFF         ; the first columns: one byte further up b, a product more
    sbci B_AT_HI, 0xFF
    inc COUNT
    rjmp 1b
3:  subi A_AT, 0xFF         ; the upper columns: one byte further up a, a product fewer
    sbci A_AT_HI, 0xFF
    dec COUNT
    brne 1b
    st Y, T0                ; p[n + 2]
    clr r1
    pop r29
    pop r28
    pop r17
    pop r16
    pop r15
    pop r14
    pop r13
    pop r12
    ret
    .size wide_avr_product, .-wide_avr_product

#endif
