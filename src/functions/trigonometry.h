/* Circular functions in radians, degrees and grads, and polar conversion.
 *
 * Every function works in place on its argument, like real_ln and real_exp, and leaves g_x
 * alone. The circular functions are correctly rounded (the nearest Real, halfway cases away
 * from zero): each is computed in 96-bit Wide arithmetic within a proven bound and rounded
 * once, and computed again in 192 bits when the bound cannot decide the rounding (about once
 * in a million arguments); docs/numerics.md has the tables per region.
 *
 * The argument of sin, cos and tan, and the result of arcsin, arccos, arctan and real_to_polar,
 * are in the unit of g_angle. Radians are reduced by the bits of 2/pi (a 4134-byte table in
 * program memory, enough for every exponent): x = k pi/2 + r with r to the working
 * precision, whatever the size of x. On AVR parts with less than 64 KB of flash (the
 * ATmega328P of the Uno and the Nano) the table keeps only its first 151 bytes (165 with
 * REAL10_ROUNDING_FALLBACK 1), those of |x| < 2^1024 (about 1.8e308), unless
 * REAL10_FULL_RADIAN_TABLE is defined 1 (platform/compiler.h): there sin, cos, tan and
 * real_to_rect of a radian argument of 2^1024 or more in magnitude set the range error with
 * REAL_REASON_TOO_LARGE and leave their arguments unchanged; below it every result is the
 * same. Degrees and grads are reduced by the exact remainder modulo 360 or 400, on every part
 * and for every argument, so that the results whose true value is 0, 0.5 or 1 in magnitude
 * come out exactly (sin 30 = 0.5, cos 90 = 0, tan 45 = 1, sin 180 is ten zero bytes).
 *
 * They need init_constants: pi is c_pi plus a stored tail. Called
 * before it, each sets the range error and returns at once, its arguments unchanged.
 */
#ifndef REAL10_FUNCTIONS_TRIGONOMETRY_H
#define REAL10_FUNCTIONS_TRIGONOMETRY_H

#include "number/real.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The angle unit: 0 radians (at start), 1 degrees, 2 grads; any other value reads as
 * radians. */
extern uint8_t g_angle;

/* x = sin x, cos x, tan x, x in the g_angle unit. tan at an exact pole (90 or 270 degrees, 100
 * or 300 grads, and their periods): the largest magnitude with the sign of x and the range
 * error; in radians no argument is a pole. sin and tan are odd, cos is even. With the short
 * table of 2/pi (above), |x| >= 2^1024 in radians: the range error, x unchanged. */
void real_sin(Real* x);
void real_cos(Real* x);
void real_tan(Real* x);

/* x = arcsin x in [-90, 90] degrees, arccos x in [0, 180] degrees (or the same in the g_angle
 * unit). |x| > 1: the range error and the nearest end of the range: arcsin +-90 degrees with
 * the sign of x, arccos 0 above 1 and 180 degrees below -1. */
void real_arcsin(Real* x);
void real_arccos(Real* x);

/* x = arctan x in (-90, 90) degrees (or the same in the g_angle unit). */
void real_arctan(Real* x);

/* x = x converted from from_unit to to_unit (0 radians, 1 degrees, 2 grads; other values read
 * as radians), rounded once; equal units leave x unchanged. */
void real_convert_angle(Real* x, uint8_t from_unit, uint8_t to_unit);

/* (x, y) becomes (r, theta): r = sqrt(x^2 + y^2), theta the angle of the point in (-180, 180]
 * degrees (or the same in the g_angle unit) with the quadrant from both signs; (0, 0) gives
 * (0, 0), (x, 0) for x < 0 gives theta = 180 degrees. r beyond the largest magnitude: the
 * largest magnitude and the range error. x and y must not be the same Real. */
void real_to_polar(Real* x, Real* y);

/* (r, theta) becomes (x, y) = (r cos theta, r sin theta), theta in the g_angle unit. r and
 * theta must not be the same Real. With the short table of 2/pi (above), |theta| >= 2^1024 in
 * radians: the range error, r and theta unchanged. */
void real_to_rect(Real* r, Real* theta);

/* x = sinh x, cosh x, tanh x, and the inverses arsinh x, arcosh x, artanh x, computed on the
 * extra-precision e^x - 1, e^x and ln(1 + x) of the library's Wide arithmetic: each is the
 * Real nearest the true value (halfway away from zero), tiny arguments included. sinh and cosh beyond the range: the largest magnitude
 * (with the sign of x for sinh) and the range error. arcosh below 1: zero and the range
 * error. artanh at |x| >= 1: the largest magnitude with the sign of x and the range error. */
void real_sinh(Real* x);
void real_cosh(Real* x);
void real_tanh(Real* x);
void real_arsinh(Real* x);
void real_arcosh(Real* x);
void real_artanh(Real* x);

#ifdef __cplusplus
}
#endif

#endif
