/* The constants of the extra-precision functions to about 128 bits: each is its table slot,
 * built by init_constants with the library's own arithmetic, plus the difference between the
 * true constant and that slot, stored below (a Real; 64 more bits). pi's difference is a Wide
 * (96 more bits) and belongs to pi/2, which is on the path of every circular function: it is
 * added with no conversion, and pi is pi/2 doubled.
 * The slot values are fixed bit for bit by the constant report, and a test checks every sum
 * against MPFR. */
#include "functions/elementary.h"
#include "functions/powers.h"
#include "functions/wide/wide_exp_ln.h"
#include "platform/rom.h"

namespace real10 {

/* true value minus slot, in program memory on AVR */
static const Real ln2_tail REAL10_ROM = {
    {0xAF, 0xF6, 0xF2, 0x03, 0x98, 0xB3, 0xE3, 0xC9, 0xDF, 0x3F}};
static const Real ln10_tail REAL10_ROM = {
    {0x29, 0x0A, 0xD3, 0x82, 0x2B, 0xD6, 0x56, 0xEA, 0xE0, 0x3F}};
static const Real inv_ln10_tail REAL10_ROM = {
    {0xE7, 0x11, 0x66, 0x29, 0xA8, 0x2A, 0x52, 0xE5, 0xDF, 0xBF}};
static const Real half_ln_two_pi_tail REAL10_ROM = {
    {0x24, 0x20, 0x19, 0x44, 0x01, 0x90, 0xBC, 0x94, 0xDF, 0x3F}};
/* (pi - c_pi) / 2: the tail of pi/2, the quarter turn of the circular functions */
static const Wide pi_tail REAL10_ROM = {
    {0xDD, 0xC7, 0xF6, 0x5B, 0xBB, 0x8C, 0x8F, 0xFC, 0xD1, 0x75, 0xE6, 0xEC}, -66, 1};

static void slot_plus_tail(const Real* slot, const Real* tail, Wide* w) {
    {
        Real r; /* the tail out of program memory, gone before t */
        rom_copy(&r, tail, sizeof r);
        wide_from_real(&r, w);
    }
    Wide t;
    wide_from_real(slot, &t);
    wide_add(&t, w, w);
}

void wide_ln2(Wide* w) {
    slot_plus_tail(&c_ln2, &ln2_tail, w);
}

void wide_ln10(Wide* w) {
    slot_plus_tail(&c_ln10, &ln10_tail, w);
}

void wide_inv_ln10(Wide* w) {
    slot_plus_tail(&c_inv_ln10, &inv_ln10_tail, w);
}

void wide_half_pi(Wide* w) {
    Wide tail;
    wide_from_real(&c_pi, w);
    w->e--;
    rom_copy(&tail, &pi_tail, sizeof tail);
    wide_add(w, &tail, w);
}

void wide_pi(Wide* w) {
    wide_half_pi(w);
    w->e++;
}

void wide_half_ln_two_pi(Wide* w) {
    slot_plus_tail(&c_half_ln_two_pi, &half_ln_two_pi_tail, w);
}

} // namespace real10
