/* Internal header: the circular family's tables, argument reduction, Wide kernels and units.
 * pi and pi/2 come from the Wide constants (functions/wide/wide_exp_ln.h). */
#ifndef REAL10_FUNCTIONS_CIRCULAR_CIRCULAR_H
#define REAL10_FUNCTIONS_CIRCULAR_CIRCULAR_H

#include "functions/wide/wide.h"
#include "functions/wide/wide_exp_ln.h"
#include "functions/wide/wide_round.h"
#include "platform/compiler.h"
#include "platform/rom.h"

/* CIRCULAR_LONG: the family's longer paths (the series without the 96-bit tables, the last
 * bytes of the 2/pi window), there where the correctly rounded functions evaluate again at
 * the longest length (REAL10_ROUNDING_FALLBACK, platform/compiler.h); without them each
 * rounds its 96-bit evaluation once. */
#define CIRCULAR_LONG REAL10_ROUNDING_FALLBACK

/* The bytes of 2/pi, each length the first bytes of the next: with the full table enough for
 * the window of the largest exponent, 4120 for the window at 12 bytes and 14 more for the
 * longest; with the short one (REAL10_FULL_RADIAN_TABLE 0) those of |x| < 2^RADIAN_LIMIT_BITS,
 * whose window starts at byte (RADIAN_LIMIT_BITS - 1 - 63 - 2) / 8 = 119 at most (x = M 2^s,
 * reduce_radians.cpp): 151 at 12 bytes and 165 for the longest. angle_unit.cpp reads the first
 * WIDE_MAX_BYTES + 2. */
#define RADIAN_LIMIT_BITS 1024
#define TWO_OVER_PI_LIMITED 151
#define TWO_OVER_PI_LIMITED_LONG 165
#define TWO_OVER_PI_SHORT 4120
#define TWO_OVER_PI_FULL 4134
#if REAL10_FULL_RADIAN_TABLE && CIRCULAR_LONG
#define TWO_OVER_PI_BYTES TWO_OVER_PI_FULL
#elif REAL10_FULL_RADIAN_TABLE
#define TWO_OVER_PI_BYTES TWO_OVER_PI_SHORT
#elif CIRCULAR_LONG
#define TWO_OVER_PI_BYTES TWO_OVER_PI_LIMITED_LONG
#else
#define TWO_OVER_PI_BYTES TWO_OVER_PI_LIMITED
#endif

namespace real10 {

/* x = f's value rounded: wide_round_correctly, or with CIRCULAR_LONG 0, or for lost 0xFF (an
 * evaluation that always decides), the one evaluation at WIDE_BYTES rounded. */
#if defined(__GNUC__)
__attribute__((always_inline)) /* the evaluation then inlined where its pointer is known */
#endif
inline void circular_round(WideEvaluation f, const void* args, uint8_t lost, Real* x) {
    if (CIRCULAR_LONG && lost != 0xFF) {
        wide_round_correctly(f, args, lost, x);
        return;
    }
    Wide v;
    f(args, &v);
    wide_to_real(&v, x);
}

/* True while an evaluation runs beyond WIDE_BYTES (never with CIRCULAR_LONG 0). */
inline bool circular_long() {
    return CIRCULAR_LONG && wide_bytes > WIDE_BYTES;
}

#define REDUCE_WINDOW 32       /* bytes of 2/pi multiplied by the argument at WIDE_BYTES */
#define REDUCE_WINDOW_MAX (REDUCE_WINDOW + WIDE_MAX_BYTES - WIDE_BYTES + 2)
static_assert(TWO_OVER_PI_LIMITED == ((RADIAN_LIMIT_BITS - 1 - 63 - 2) >> 3) + REDUCE_WINDOW &&
                  TWO_OVER_PI_LIMITED_LONG ==
                      TWO_OVER_PI_LIMITED + REDUCE_WINDOW_MAX - REDUCE_WINDOW &&
                  TWO_OVER_PI_LIMITED >= WIDE_MAX_BYTES + 2,
              "the short table holds the windows of |x| < 2^RADIAN_LIMIT_BITS and the units' 2/pi");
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

/* |x| in radians reduced at the length wide_bytes (n): x = (4j + quadrant) pi/2 + r for an
 * integer j, r within 3.01 2^-(8n-1) of its true value (relative; 2^-93.5 at n = 12);
 * special is 0. */
void reduce_radians(const Real* x, Reduced* out);

/* |x| in degrees (unit 1) or grads (unit 2) reduced by the exact remainder modulo 360 or 400,
 * then to the nearest quarter turn; r is that remainder minus the quarter turns, exactly, in
 * the unit (at most 73 significant bits: valid at every length). */
void degree_remainder(const Real* x, uint8_t unit, Reduced* out);

/* degree_remainder with r converted to radians at the length n, within 3.01 2^-(8n-1) of its
 * true value (relative). */
void reduce_degrees(const Real* x, uint8_t unit, Reduced* out);

/* The argument of sin, cos, tan and to_rect: x, the unit of g_angle and, in degrees and grads,
 * the exact remainder, taken once for every length an evaluation runs at. */
struct Angle {
    const Real* x;
    uint8_t unit;
    Reduced exact;
};

/* a = |x| in the unit of g_angle, its exact part (degree_remainder) done. */
void angle_argument(const Real* x, Angle* a);

/* True, with the range error set (REAL_REASON_TOO_LARGE), for |x| >= 2^RADIAN_LIMIT_BITS:
 * beyond the short table of 2/pi. Only with REAL10_FULL_RADIAN_TABLE 0. */
bool radians_too_large(const Real* x);

/* True, with the range error set, when a is an angle in radians beyond the table of 2/pi:
 * never with the full table. */
inline bool angle_too_large(const Angle* a) {
    return !REAL10_FULL_RADIAN_TABLE && a->unit == 0 && radians_too_large(a->x);
}

/* out = a reduced at the length wide_bytes: reduce_radians, or the exact remainder converted
 * to radians. */
void angle_reduce(const Angle* a, Reduced* out);

/* s = sin r and c = cos r for a reduced argument at the length wide_bytes (n), exactly 0.5 at
 * the special points; s within 14 2^-(8n-1) and c within 12.5 2^-(8n-1) of the result. */
void reduced_sin(const Reduced* a, Wide* s);
void reduced_cos(const Reduced* a, Wide* c);

/* v = the sine of the angle a stands for (turns 0) or its cosine (turns 1): sin or cos of r
 * with the sign of its quarter turn. */
void quadrant_sin(const Reduced* a, uint8_t turns, Wide* v);

/* a = atan t in radians, for any t, at the length n: an error below 2^-92 of the result at
 * n = 12 (8 2^-(8n-1)), below 47 2^-(8n-1) at the longer lengths. */
void wide_atan(const Wide* t, Wide* a);

/* a = the angle of the point (x, y) in radians, in (-pi, pi]; 0 for (0, 0). An error below
 * 8 2^-(8n-1) of the result at n = 12, 50 2^-(8n-1) at the longer lengths. */
void wide_atan2(const Wide* y, const Wide* x, Wide* a);

} // namespace real10

#endif
