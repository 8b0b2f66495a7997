/* Division by long division in base 256.
 *
 * With both significands unpacked, a dividend below the divisor is first doubled (its top
 * bit leaves the byte range and the exponent drops by one), so that 1 <= A/B < 2 and the
 * quotient's integer bit is 1. The remainder R = A - B < B then gives the 64 bits below it,
 * D = floor(R * 2^64 / B), as eight base-256 digits, top first (mant_quotient_rounded; on
 * AVR an assembly kernel that keeps the divisor and the remainder in registers).
 *
 * Each digit is first estimated as the top two bytes of 256 R over B's top byte t: 255 when
 * the top byte of 256 R has reached t, else top * floor(0xFFFF / t) / 2^16 from two byte
 * products (the reciprocal is taken once per call, as one short division step:
 * mant_reciprocal), which is the byte quotient or one less, fixed by one compare. The estimate is
 * lowered while B's next byte shows it too large, at most twice; that test stays within 16 bits
 * because the estimate is below 256. It is then at most one too high: 256 R - digit * B is formed
 * with byte products, and a negative result adds B back and lowers the digit
 * (mant_divide_digit_rows).
 *
 * When B's fraction bytes 0..6 are zero, B is t * 2^56 and the C++ path gives all eight
 * digits by a short division of 256 R by t (mant_divide_step); the AVR kernel takes the long
 * division for it too. The fraction is D / 2 rounded on D's low bit, halfway away from zero:
 * the quotient rounded on its next bit. D is at most 2^64 - 2, so it never rounds to 2.
 *
 * Special cases: b zero sets the range error and gives the largest magnitude with the sign
 * clear, or 1.0 when a is zero too; a zero gives ten zero bytes. Overflow saturates to the
 * largest magnitude with the range error; underflow gives ten zero bytes.
 *
 * Bounds: one short division step per call for the reciprocal, then eight digits, each with
 * three estimate products, at most two correction products, eight row products and at most
 * one add-back; a one-byte divisor takes eight short division steps instead on the C++ path. */
#include "number/error.h"
#include "number/pack.h"
#include "number/real.h"
#include "number/significand.h"

#include <string.h>

using namespace real10;

void real_div(const Real* a, const Real* b, Real* result) {
    uint16_t ea = exponent_of(a);
    uint16_t eb = exponent_of(b);
    if (eb == 0) {
        real_set_error(REAL_REASON_POLE);
        if (ea != 0) {
            real_set_max(result);
        } else {
            memset(result, 0, sizeof *result);
            result->b[9] = 0x40; /* 1.0 */
        }
        return;
    }
    if (ea == 0) {
        memset(result, 0, sizeof *result);
        return;
    }

    uint8_t sign = (a->b[9] ^ b->b[9]) >> 7;
    uint8_t q[8];
    int32_t e = (int32_t)ea - eb + 0x8000 - mant_quotient_rounded(a->b, b->b, q);
    real_pack(q, e, sign, result);
}
