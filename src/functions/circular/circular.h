/* Internal header: the circular family's tables, argument reduction, Wide kernels and units.
 * pi and pi/2 come from the Wide constants (functions/wide/wide_exp_ln.h). */
#ifndef REAL10_FUNCTIONS_CIRCULAR_CIRCULAR_H
#define REAL10_FUNCTIONS_CIRCULAR_CIRCULAR_H

#include "functions/wide/wide.h"
#include "functions/wide/wide_exp_ln.h"

namespace real10 {

#define TWO_OVER_PI_BYTES 4120 /* reaches the window of the largest exponent */
#define REDUCE_WINDOW 32       /* bytes of 2/pi multiplied by the argument */
#define SIN_TERMS 12
#define COS_TERMS 13
#define ATAN_TERMS 10

/* Tables in program memory: the bits of 2/pi after the point, the Taylor coefficients of sin
 * and cos, atan(k/16) and the coefficients of atan. */
extern const uint8_t two_over_pi[TWO_OVER_PI_BYTES];
extern const WideRom sin_coefficients[SIN_TERMS];
extern const WideRom cos_coefficients[COS_TERMS];
extern const WideRom atan_sixteenths[17];
extern const WideRom atan_coefficients[ATAN_TERMS];

/* An argument reduced to r (radians, |r| <= pi/4) plus quadrant quarter turns. special marks
 * the exact points of the degree and grad units: 1 when |r| is 30 degrees, 2 when it is 60
 * degrees, 3 when it is half a quadrant (45 degrees, 50 grads); 0 otherwise. */
struct Reduced {
    Wide r;
    uint8_t quadrant;
    uint8_t special;
};

/* The angle unit that a code stands for: 1 degrees, 2 grads, 0 radians (also for any other
 * value). */
inline uint8_t angle_unit_of(uint8_t code) {
    return code == 1 || code == 2 ? code : 0;
}

/* A quarter turn in a unit of degrees (1) or grads (2): 90 or 100. */
inline uint16_t quarter_turn(uint8_t unit) {
    return unit == 1 ? 90 : 100;
}

/* The angle unit of g_angle, as angle_unit_of. */
uint8_t angle_unit();

/* w = w converted from radians to unit, and from unit to radians. */
void wide_from_radians(Wide* w, uint8_t unit);
void wide_to_radians(Wide* w, uint8_t unit);

/* |x| in radians reduced: x = (4j + quadrant) pi/2 + r for an integer j, r within 2^-93.5 of
 * its true value (relative); special is 0. */
void reduce_radians(const Real* x, Reduced* out);

/* |x| in degrees (unit 1) or grads (unit 2) reduced by the exact remainder modulo 360 or 400,
 * then to the nearest quarter turn; r is the exact remainder converted to radians, within
 * 2^-93.5 of its true value (relative). */
void reduce_degrees(const Real* x, uint8_t unit, Reduced* out);

/* |x| in the unit of g_angle reduced by one of the two above. */
void reduce_angle(const Real* x, Reduced* out);

/* s = sin r and c = cos r for a reduced argument, exactly 0.5 at the special points; s within
 * 28 2^-96 and c within 12 2^-96 of the result. */
void reduced_sin(const Reduced* a, Wide* s);
void reduced_cos(const Reduced* a, Wide* c);

/* v = the sine of the angle a stands for (turns 0) or its cosine (turns 1): sin or cos of r
 * with the sign of its quarter turn. */
void quadrant_sin(const Reduced* a, uint8_t turns, Wide* v);

/* a = atan t in radians, for any t; an error below 2^-92 of the result. */
void wide_atan(const Wide* t, Wide* a);

/* a = the angle of the point (x, y) in radians, in (-pi, pi]; 0 for (0, 0). An error below
 * 2^-92 of the result. */
void wide_atan2(const Wide* y, const Wide* x, Wide* a);

} // namespace real10

#endif
