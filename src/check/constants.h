/* The library's constant table, built at start with the library's own arithmetic. */
#ifndef REAL10_CHECK_CONSTANTS_H
#define REAL10_CHECK_CONSTANTS_H

#include "functions/elementary.h"
#include "functions/powers.h"
#include "text/decimal.h"

#ifdef __cplusplus
extern "C" {
#endif

extern Real c_e;              /* e */
extern Real c_two_pi;         /* 2 pi */
extern Real c_rad_to_deg;     /* 180 / pi */
extern Real c_deg_to_rad;     /* pi / 180 */
extern Real c_rad_to_grad;    /* 200 / pi */
extern Real c_grad_to_rad;    /* pi / 200 */

/* Fills every constant slot once: the working constants first, then the derived ones in
 * dependency order. Leaves g_x holding pi/2. */
void init_constants(void);

/* Fills every constant slot as init_constants does, in the same order and to the same bytes,
 * except the twelve c_stirling slots, which keep what they held (ten zero bytes at start, so
 * that gamma, lngamma, x! and nCr, nPr find them unfilled and give the range error). For
 * firmware without those functions: it links neither the Stirling texts nor their parsing.
 * Leaves g_x holding pi/2; the last slot it fills is c_grad_to_rad. */
void init_constants_except_stirling(void);

#ifdef __cplusplus
}
#endif

#endif
