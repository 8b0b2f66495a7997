/* Internal header: the switch between the AVR assembly kernels and the C++ path, and the
 * kernels' declarations.
 *
 * REAL10_AVR_ASM is 1 on AVR parts with the hardware multiply (every ATmega; not the reduced
 * cores of the small ATtinys), else 0; defining it as 0 (the CMake option REAL10_AVR_ASM=OFF,
 * or -DREAL10_AVR_ASM=0) builds the C++ path on AVR too. The C++ primitives of
 * number/significand.h are the core kernels' oracle on every target: each kernel below
 * computes the same bytes as the primitive named with it; the Wide kernels replace the loops
 * of the Wide arithmetic named with them, kept there under #else. The kernels follow
 * avr-gcc's calling convention; all but the compact product (which calls the column loop)
 * are leaf functions, and none reads its arguments from the stack, so a 2- or 3-byte return
 * address makes no difference. Included by the assembly sources too: outside __ASSEMBLER__
 * only preprocessor lines, inside it the assembler's macros. */
#ifndef REAL10_PLATFORM_AVR_KERNELS_H
#define REAL10_PLATFORM_AVR_KERNELS_H

#if !defined(REAL10_AVR_ASM)
#if defined(__AVR__) && defined(__AVR_HAVE_MUL__) && defined(__AVR_HAVE_MOVW__) && \
    !defined(__AVR_TINY__)
#define REAL10_AVR_ASM 1
#else
#define REAL10_AVR_ASM 0
#endif
#endif

/* REAL10_AVR_SMALL_PRODUCT chooses the form of mant_avr_product_rounded: 0, the default, the
 * unrolled one (product.S: 706 B, real_mul 745 cycles); 1, the compact one
 * (product_small.S: 196 B beside wide_avr_product's column loop, real_mul 1,532 cycles),
 * 510 B less flash on the Uno, but the calculator's entry of a number at an extreme exponent
 * then takes 73 ms there, beyond the 50 ms of a key. Define it to choose. */
#if REAL10_AVR_ASM && !defined(REAL10_AVR_SMALL_PRODUCT)
#define REAL10_AVR_SMALL_PRODUCT 0
#endif
#if REAL10_AVR_ASM && REAL10_AVR_SMALL_PRODUCT
#define mant_avr_product_rounded mant_avr_product_rounded_small /* its own name in a map */
#endif

#if REAL10_AVR_ASM && !defined(__AVR__)
#error "REAL10_AVR_ASM: the assembly kernels are for AVR only"
#endif

#if REAL10_AVR_ASM && defined(__ASSEMBLER__)
/* The eight steps of a short division digit: the 16-bit 256 R + B shifted left one place at a
 * time, its high byte R (with the carry as a ninth bit) against D, lowered by D when it
 * reaches it, the quotient bit set in B, which the shift has just emptied: B becomes
 * floor((256 R + B) / D) and R the remainder, for R < D. 5 or 6 cycles a bit. Labels 8 and
 * 9 are its own. */
.macro DIVIDE_DIGIT R, B, D
    .rept 8
    lsl \B                  ; 2 (256 R + B): the ninth bit of R in the carry
    rol \R
    brcs 8f                 ; 256 or more: above D
    cp \R, \D
    brlo 9f
8:  sub \R, \D
    inc \B                  ; the quotient bit
9:
    .endr
.endm
#endif

#if REAL10_AVR_ASM && !defined(__ASSEMBLER__)
#include <stdint.h>

struct Real;

extern "C" {

/* mant_product_rounded (number/significand.h): the product of the significands of a and b,
 * given as their bytes 0..7 (the hidden bit supplied here), rounded into m[0..7]; returns 0,
 * 1 or 2, the exponent's increment. */
uint8_t mant_avr_product_rounded(const uint8_t* a, const uint8_t* b, uint8_t* m);

/* real_mul (number/multiply.cpp) whole, on mant_avr_product_rounded's columns: writes a * b
 * to result, ten zero bytes for a zero operand or an underflow, and returns 0; on an exponent
 * above 0xFFFF writes only the sign to bit 7 of result->b[9] and returns 1, for the caller to
 * saturate. */
uint8_t real_avr_mul(const Real* a, const Real* b, Real* result);

/* mant_avr_product_rounded's compact form (product_small.S), built on every part: with
 * REAL10_AVR_SMALL_PRODUCT 1 it is mant_avr_product_rounded. */
uint8_t mant_avr_product_rounded_small(const uint8_t* a, const uint8_t* b, uint8_t* m);

/* mant_quotient_rounded (number/significand.h): the quotient of the significands of a and b,
 * given as their bytes 0..7 (the hidden bit supplied here), rounded into q[0..7]; returns 1
 * when a's significand is below b's, else 0, the exponent's decrement. */
uint8_t mant_avr_quotient_rounded(const uint8_t* a, const uint8_t* b, uint8_t* q);

/* mant_divide_step (number/significand.h): for rem < d, returns floor((256 rem + byte) / d)
 * and leaves the remainder in rem. */
uint8_t mant_avr_divide_step(uint8_t* rem, uint8_t byte, uint8_t d);

/* mant_add_aligned (number/significand.h): y's significand plus or minus x's shifted right by
 * op & 63 and rounded, normalised into r[0..7]; returns the exponent's increment for a sum,
 * the normalising shift for a difference (64: zero). */
uint8_t mant_avr_add_aligned(const uint8_t* y, const uint8_t* x, uint8_t op, uint8_t* r);

/* p[0..2n-1-first] = the bytes first up of the product of a[0..n-1] and b[0..n-1] less the
 * byte products below byte first (0 <= first < n <= 24, p neither a nor b): with first
 * n - 3, the rows of wide_mul (functions/wide/wide_mul.cpp). */
void wide_avr_product(uint8_t* p, const uint8_t* a, const uint8_t* b, uint8_t n, uint8_t first);

/* wide_normalize's window (functions/wide/wide_convert.cpp): out[j] = the bits of
 * buf[x + j + 1] buf[x + j] shifted left by k for f = 2^k, j = 0..n-1, n >= 1; bytes below
 * buf[0] zero. */
void wide_avr_window(uint8_t* out, const uint8_t* buf, int8_t x, uint8_t n, uint8_t f);

/* wide_add's frame (functions/wide/wide_add.cpp): acc[0..n+2] plus (flip 0) or minus (flip
 * 0xFF) the bytes of s[0..n-1] from s[x] up shifted left by k for f = 2^k, modulo
 * 2^(8(n + 3)); bytes outside s[0..n-1] zero. */
void wide_avr_add_window(uint8_t* acc, const uint8_t* s, int8_t x, uint8_t n, uint8_t f,
                         uint8_t flip);

/* wide_div_small's digits (functions/wide/wide_div.cpp): q[0..len+1] = the quotient of the
 * bytes s[0..len-1] 2^16 by d >= 1, truncated. */
void wide_avr_divide_row(uint8_t* q, const uint8_t* s, uint8_t len, uint8_t d);

} // extern "C"
#endif

#endif
