/* real10: a 10-byte binary floating-point number computed with 8-bit steps.
 *
 * Layout of a Real, byte 0 first:
 *   bytes 0..6        fraction bits 0..55
 *   byte 7, bits 6..0 fraction bits 56..62
 *   byte 7, bit 7     exponent bit 0
 *   bytes 8..9        little-endian word: bits 14..0 are exponent bits 15..1, bit 15 the sign
 *
 * Value for exponent e in 1..0xFFFF: (-1)^sign * (1 + f/2^63) * 2^(e - 0x8000).
 * Exponent 0 is zero whatever the other bits hold. No infinities, NaNs or denormals.
 *
 * Every Real is passed by pointer, the result last. A result may be the same storage as an
 * operand: operations work on local copies and write the result last.
 *
 * The arithmetic uses the steps of an 8-bit machine: 8-bit additions, shifts and carries, the
 * 8 x 8 -> 16-bit byte product, and 16-bit intermediates for a carry, a digit estimate or a
 * running byte sum. A significand is never held in a wider integer, and nothing uses floating
 * point.
 *
 * The public headers are C as well as C++ (C11 or later): every name has C linkage.
 */
#ifndef REAL10_NUMBER_REAL_H
#define REAL10_NUMBER_REAL_H

#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#include "number/version.h"
#include "platform/compiler.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Real {
    uint8_t b[10];
} Real;
#ifdef __cplusplus
static_assert(sizeof(Real) == 10, "a Real is exactly its ten stored bytes");
#else
_Static_assert(sizeof(Real) == 10, "a Real is exactly its ten stored bytes");
#endif

/* Error state: 0 at start, 1 after a range error, 2 a held state nothing overwrites. */
extern uint8_t g_error;

/* Stores 1 in g_error unless it holds 2. The error reason is left as it is. */
void real_set_range_error(void);

/* Error reasons. Every operation of the library that sets the range error also records why,
 * whatever g_error holds (the held state 2 too). When several errors happen, the reason is
 * that of the last one. Nothing in the library clears the reason; a caller that wants the
 * reason of one computation clears it first.
 *
 *   REAL_REASON_DOMAIN    an argument outside the function's domain: sqrt, ln, log10 of a
 *                         negative; ln1p below -1; arcsin, arccos beyond +-1; arcosh below 1;
 *                         artanh beyond +-1; a negative y to a non-integer power x; a root
 *                         of a negative y of even or non-integer order x; a root of order 0.
 *   REAL_REASON_POLE      a division by zero (0/0 too) or a pole: ln and log10 of zero,
 *                         ln1p of -1, tan at 90 or 270 degrees (100 or 300 grads, the odd
 *                         multiples of pi/2 that reduce to them exactly), Gamma, x! and
 *                         ln Gamma at their poles, artanh of +-1, 0 to a negative power, the
 *                         root of 0 of negative order.
 *   REAL_REASON_OVERFLOW  a result beyond the largest magnitude: addition, subtraction,
 *                         multiplication, division, doubling, comparison (its subtraction),
 *                         e^x and every function rounded from extra precision (10^x, e^x - 1,
 *                         powers, roots, Gamma, x!, ln Gamma, nCr, nPr, sinh, cosh), and
 *                         decimal text whose value lies beyond it.
 *   REAL_REASON_ARGUMENT  an argument of the wrong kind: nCr and nPr of a negative or
 *                         non-integer n or r.
 *   REAL_REASON_UNFILLED  an operation that reads constant slots ran before they were filled.
 *   REAL_REASON_TOO_LARGE an argument beyond what this build reduces: sin, cos, tan and
 *                         to_rect of an angle in radians of 2^1024 or more in magnitude where
 *                         the library keeps the short table of 2/pi (REAL10_FULL_RADIAN_TABLE
 *                         0, the choice on AVR parts below 64 KB of flash); the argument is
 *                         left as it is. Never set with the full table.
 *
 * Underflow gives zero silently everywhere, so no reason stands for it. */
enum {
    REAL_REASON_NONE = 0,
    REAL_REASON_DOMAIN = 1,
    REAL_REASON_POLE = 2,
    REAL_REASON_OVERFLOW = 3,
    REAL_REASON_ARGUMENT = 4,
    REAL_REASON_UNFILLED = 5,
    REAL_REASON_TOO_LARGE = 6
};

/* The reason of the last range error since the start or real_clear_error_reason:
 * REAL_REASON_NONE when there was none. */
uint8_t real_error_reason(void);

/* Makes the reason REAL_REASON_NONE; g_error is left as it is. */
void real_clear_error_reason(void);

/* True when slot has exponent 0, that is, its constant is not filled yet; the range error is
 * then set. Operations that read constant slots test the one filled last and return at once
 * when it is missing. */
bool real_unfilled(const Real* slot);

/* ---- Fields -------------------------------------------------------------------------- */

/* The 16-bit biased exponent of x. */
uint16_t real_exponent(const Real* x);

/* Writes exponent e into x; fraction and sign keep their values. */
void real_set_exponent(Real* x, uint16_t e);

/* True when the exponent of x is 0. */
bool real_is_zero(const Real* x);

/* The sign bit of x (bit 7 of byte 9), 0 or 1, whatever the exponent. */
uint8_t real_sign(const Real* x);

/* Clears the sign bit of x, also of a zero. */
void real_abs(Real* x);

/* Toggles the sign bit when the exponent is nonzero; a zero is left unchanged. */
void real_neg(Real* x);

/* Stores the largest magnitude with the sign clear: FF FF FF FF FF FF FF FF FF 7F. */
void real_set_max(Real* x);

/* Copies all ten bytes; src and dst may be the same. */
void real_copy(const Real* src, Real* dst);

/* ---- Scaling by two ------------------------------------------------------------------ */

/* x = 2x, exact. Zero is left unchanged; at exponent 0xFFFF the range error is set and x
 * becomes the largest magnitude with its sign. */
void real_double(Real* x);

/* x = x/2 through the exponent. Zero is left unchanged; exponent 1 (the smallest magnitudes,
 * either sign) becomes ten zero bytes. Never touches g_error. */
void real_halve(Real* x);

/* ---- Integer conversions ------------------------------------------------------------- */

/* Exact conversions; 0 gives ten zero bytes, and no conversion yields a signed zero. */
void real_from_uint8(uint8_t value, Real* result);
void real_from_uint16(uint16_t value, Real* result);
void real_from_uint32(uint32_t value, Real* result);
void real_from_int16(int16_t value, Real* result);
void real_from_int32(int32_t value, Real* result);

/* Integer part of x: 0 when the sign bit is set or |x| < 1, 0xFFFF when x >= 65536. */
uint16_t real_to_uint16(const Real* x);

/* Integer part of x toward zero, saturated to -32768..32767. */
int16_t real_to_int16(const Real* x);

/* Integer part of x toward zero, saturated to -2^31..2^31 - 1; g_error is never touched. */
int32_t real_to_int32(const Real* x);

/* ---- Arithmetic ---------------------------------------------------------------------- */

/* result = a + b. The operand with the smaller exponent is rounded onto the larger one's
 * grid with one guard bit (halfway toward plus infinity), then added; an operand 64 or more
 * binary places below the other leaves it unchanged. b zero: a byte copy of a; else a zero:
 * a byte copy of b. Overflow: largest magnitude with the sum's sign and the range error.
 * Underflow and exact cancellation: ten zero bytes. */
void real_add(const Real* a, const Real* b, Real* result);

/* result = a - b, computed as real_add(-b, a): b zero gives a copy of a; a zero gives -b. */
void real_sub(const Real* a, const Real* b, Real* result);

/* result = a * b, the exact product rounded to 64 bits, halfway away from zero. A zero
 * operand gives ten zero bytes. Overflow: largest magnitude with sign sa^sb and the range
 * error; underflow: ten zero bytes. */
void real_mul(const Real* a, const Real* b, Real* result);

/* result = a / b, the quotient rounded to 64 bits on its 65th bit, halfway away from zero.
 * b zero: range error and the largest magnitude with the sign clear, or 1.0 when a is zero
 * too. a zero: ten zero bytes. Overflow and underflow as real_mul. */
void real_div(const Real* a, const Real* b, Real* result);

/* -1, 0 or +1 by the sign of real_sub(a, b); a difference with exponent 0 compares equal.
 * May set the range error through the subtraction. This is the library's own comparison and
 * stays as it is, rounding included, so it is not an exact order: for x = FF FF FF FF FF FF
 * FF FF FF 3F, the Real next below 1, real_cmp(x, 1) is 0 (x is rounded onto 1's grid before
 * the subtraction) while real_cmp(1, x) is +1; likewise one step below every power of two.
 * real_compare is the exact order. */
int8_t real_cmp(const Real* a, const Real* b);

/* -1, 0 or +1 as a < b, a = b or a > b, exactly: equal only for equal values, and
 * real_compare(a, b) = -real_compare(b, a). Every Real with exponent 0 is zero, so zero, -0
 * and zeros with stray bits are all equal. Computes no difference; never touches g_error. */
int8_t real_compare(const Real* a, const Real* b);

/* ---- Integer part -------------------------------------------------------------------- */

/* Clears the fraction bits below the binary point; |x| < 1 gives ten zero bytes. */
void real_trunc(Real* x);

/* Largest integer not above x. Needs c_minus_one (init_working_constants); without it the
 * range error is set and x is left unchanged. */
void real_floor(Real* x);

/* ---- Working constants and decimal tables -------------------------------------------- */

/* c_pow10[14 + j] = 10^(2^(j-1)), c_pow10[14 - j] its reciprocal, j = 1..14; entry 14 is 1.
 * c_round[k] = 0.5 * 10^-k, each entry the one before times c_tenth.
 *
 * With REAL10_CONSTANT_ARRAYS_IN_ROM (platform/compiler.h; on by default in the Arduino
 * library for AVR parts with less than 64 KB of flash) neither table is in RAM and neither
 * name exists: their entries, the same bytes, are read from program memory, and entries 13,
 * 14 and 15 are also kept in RAM as c_pow10_middle[0..2], still named c_tenth, c_one and
 * c_ten. */
#if REAL10_CONSTANT_ARRAYS_IN_ROM
extern Real c_pow10_middle[3];
#define REAL10_POW10_ENTRY(k) (c_pow10_middle[(k) - 13])
#else
extern Real c_pow10[29];
extern Real c_round[21];
#define REAL10_POW10_ENTRY(k) (c_pow10[k])
#endif
extern Real c_minus_one;
extern Real c_two;
extern Real c_three_quarters;

/* Names of c_pow10 entries (of c_pow10_middle with the tables in program memory), not
 * separate storage. */
#ifdef __cplusplus
static constexpr Real& c_tenth = REAL10_POW10_ENTRY(13);
static constexpr Real& c_one = REAL10_POW10_ENTRY(14);
static constexpr Real& c_ten = REAL10_POW10_ENTRY(15);
#else
#define c_tenth (REAL10_POW10_ENTRY(13))
#define c_one (REAL10_POW10_ENTRY(14))
#define c_ten (REAL10_POW10_ENTRY(15))
#endif

/* Fills every slot above with the library's own arithmetic (with the tables in program
 * memory: c_pow10_middle and the three slots after it). Runs first in init_constants.
 * Until it has run every slot holds ten zero bytes; the arithmetic above needs none of them,
 * real_floor, the functions and the decimal text do. */
void init_working_constants(void);

#ifdef __cplusplus
}
#endif

#endif
