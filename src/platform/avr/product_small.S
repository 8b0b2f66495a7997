/* The rounded product of two significands for real_mul on AVR, the compact form
 * mant_avr_product_rounded_small, the bytes of the C++ path's mant_product_rounded_rows;
 * mant_avr_product_rounded itself with REAL10_AVR_SMALL_PRODUCT 1 (platform/avr/kernels.h).
 *
 * Both significands are copied into a frame on the stack with their hidden bits set, and
 * wide_avr_product's column loop (wide_product.S) forms their whole 128-bit product there
 * (from column 0: every carry into byte 7 is exact). Bytes 7..15 are then loaded, shifted
 * one place left for a product below 2, rounded on bit 7 of byte 7, halfway up, and bytes
 * 8..15 stored, as the unrolled form (product.S) does in registers.
 *
 * Returns in r24 1 for a product of 2 or more, else 0, plus 1 when the rounding carries out
 * of the significand (m is then 0): the exponent's increment over ea + eb - 0x8000.
 *
 * Cost: the column loop's 64 products and 15 columns, some 1,050 cycles, and 200 for the
 * copies, the frame and the rounding: 1,250 cycles, against 450 for the unrolled form in
 * less than a third of its flash. */
#include "platform/avr/kernels.h"

#include <avr/io.h>

#if REAL10_AVR_ASM

#define FRAME 32                /* Y+1..Y+8: a, Y+9..Y+16: b, Y+17..Y+32: the product */

    .section .text.mant_avr_product_rounded_small,"ax",@progbits
    .global mant_avr_product_rounded_small
    .type mant_avr_product_rounded_small, @function
; r25:r24 = a, r23:r22 = b, r21:r20 = m
mant_avr_product_rounded_small:
    push r14
    push r15
    push r16
    push r28
    push r29
    in r28, _SFR_IO_ADDR(SPL)
    in r29, _SFR_IO_ADDR(SPH)
    sbiw r28, FRAME
    in r0, _SFR_IO_ADDR(SREG)
    cli
    out _SFR_IO_ADDR(SPH), r29
    out _SFR_IO_ADDR(SREG), r0
    out _SFR_IO_ADDR(SPL), r28
    movw r14, r20           ; m, kept across the column loop
    movw r30, r28
    adiw r30, 1             ; Z = the frame
    movw r26, r24
    rcall 1f                ; a's bytes
    movw r26, r22
    rcall 1f                ; b's bytes
    ldd r0, Y+8
    set
    bld r0, 7
    std Y+8, r0             ; a's hidden bit
    ldd r0, Y+16
    bld r0, 7
    std Y+16, r0            ; b's hidden bit
    movw r24, r30           ; p = Y+17
    movw r22, r28
    subi r22, 0xFF
    sbci r23, 0xFF          ; a = Y+1
    movw r20, r22
    subi r20, 0xF8
    sbci r21, 0xFF          ; b = Y+9
    ldi r18, 8
    clr r16
    call wide_avr_product   ; 16 bytes from column 0
    ldd r18, Y+24           ; bytes 7..15 of the product: r18..r26
    ldd r19, Y+25
    ldd r20, Y+26
    ldd r21, Y+27
    ldd r22, Y+28
    ldd r23, Y+29
    ldd r24, Y+30
    ldd r25, Y+31
    ldd r26, Y+32
    ldi r27, 1              ; 1: the product is 2 or more
    sbrc r26, 7
    rjmp 2f
    lsl r18                 ; below 2: one place left
    rol r19
    rol r20
    rol r21
    rol r22
    rol r23
    rol r24
    rol r25
    rol r26
    clr r27
2:  lsl r18                 ; the next bit: halfway rounds up
    adc r19, r1
    adc r20, r1
    adc r21, r1
    adc r22, r1
    adc r23, r1
    adc r24, r1
    adc r25, r1
    adc r26, r1
    adc r27, r1             ; carried out: m is 0, one more
    movw r30, r14
    st Z+, r19
    st Z+, r20
    st Z+, r21
    st Z+, r22
    st Z+, r23
    st Z+, r24
    st Z+, r25
    st Z+, r26
    adiw r28, FRAME
    in r0, _SFR_IO_ADDR(SREG)
    cli
    out _SFR_IO_ADDR(SPH), r29
    out _SFR_IO_ADDR(SREG), r0
    out _SFR_IO_ADDR(SPL), r28
    mov r24, r27
    pop r29
    pop r28
    pop r16
    pop r15
    pop r14
    ret
; copies the 8 bytes at X to Z, both moved past them
1:  ldi r18, 8
3:  ld r0, X+
    st Z+, r0
    dec r18
    brne 3b
    ret
    .size mant_avr_product_rounded_small, . - mant_avr_product_rounded_small

#endif
