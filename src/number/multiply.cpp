/* Multiplication by the schoolbook product of the unpacked significands.
 *
 * The two 64-bit significands (hidden bit included) are multiplied byte by byte into a 16-byte
 * product, one row per byte of a: row i adds a[i] * b to product bytes i..i+7 and leaves its
 * high byte in product byte i+8, which no earlier row has reached. A row for a zero byte of a
 * adds nothing and is skipped.
 *
 * The product is normalised to 64 bits and rounded on the next bit, halfway away from zero;
 * this is the correctly rounded product (mant_product_rounded; on AVR an assembly kernel
 * that sums the byte products column by column in registers, the same bytes, and with the
 * unrolled kernel the whole of real_mul in assembly beside it: real_avr_mul). When the rounding carries out of the significand
 * (a product in [2^127 - 2^62, 2^127)) the significand is 2^64: the fraction is then 0 and
 * the exponent one higher.
 *
 * Special cases: a zero operand gives ten zero bytes; an exponent above 0xFFFF saturates to
 * the largest magnitude with the range error; an exponent of 0 or below gives ten zero bytes.
 *
 * Bounds: at most 64 byte products, each step p[i+j] + a[i] * b[j] + carry at most 65535,
 * one one-bit shift and one increment of eight bytes. */
#include "number/pack.h"
#include "number/real.h"
#include "number/significand.h"

#include <string.h>

using namespace real10;

void real_mul(const Real* a, const Real* b, Real* result) {
#if REAL10_AVR_ASM && !REAL10_AVR_SMALL_PRODUCT
    if (real_avr_mul(a, b, result)) real_pack_out_of_range(0x10000, result->b[9] >> 7, result);
#else
    uint16_t ea = exponent_of(a);
    uint16_t eb = exponent_of(b);
    if (ea == 0 || eb == 0) {
        memset(result, 0, sizeof *result);
        return;
    }

    uint8_t sign = (a->b[9] ^ b->b[9]) >> 7;
    uint8_t m[8];
    int32_t e = (int32_t)ea + eb - 0x8000 + mant_product_rounded(a->b, b->b, m);
    real_pack_call(m, e, sign, result);
#endif
}
