/* The constants of the extra-precision functions at the working length: each is its table
 * slot, built by init_constants with the library's own arithmetic, plus the difference between
 * the true constant and that slot (wide_constant_tails.cpp, 160 bits), taken to the working
 * length and added. pi's difference belongs to pi/2, which is on the path of every circular
 * function: it is added with no conversion, and pi is pi/2 doubled.
 * The slot values are fixed bit for bit by the constant report; a test checks at every length
 * that each sum is the true constant truncated to 8n bits. */
#include "functions/elementary.h"
#include "functions/powers.h"
#include "functions/wide/wide_constant_tails.h"
#include "functions/wide/wide_exp_ln.h"
#include "platform/rom.h"

#include <string.h>

namespace real10 {

/* w = the tail out of program memory, cut to the working length. */
static void load_tail(const WideTail* tail, Wide* w) {
    uint8_t low = (uint8_t)(WIDE_MAX_BYTES - wide_bytes); /* at least the bytes below the tail's */
    if (low < WIDE_MAX_BYTES - WIDE_TAIL_BYTES) low = WIDE_MAX_BYTES - WIDE_TAIL_BYTES;
    /* cppcheck-suppress ctuuninitvar ; w is written here, every byte of it by the memset */
    rom_copy(w->m + (WIDE_MAX_BYTES - WIDE_TAIL_BYTES), tail->m, WIDE_TAIL_BYTES);
    memset(w->m, 0, low);
    w->e = (int8_t)rom_byte((const uint8_t*)&tail->e);
    w->sign = rom_byte(&tail->sign);
}

/* w = slot + tail. */
static void slot_plus_tail(const Real* slot, const WideTail* tail, Wide* w) {
    load_tail(tail, w);
    Wide t;
    wide_from_real(slot, &t);
    wide_add(&t, w, w);
}

void wide_ln2(Wide* w) {
    slot_plus_tail(&c_ln2, &wide_ln2_tail, w);
}

void wide_ln10(Wide* w) {
    slot_plus_tail(&c_ln10, &wide_ln10_tail, w);
}

void wide_inv_ln10(Wide* w) {
    slot_plus_tail(&c_inv_ln10, &wide_inv_ln10_tail, w);
}

void wide_half_pi(Wide* w) {
    Wide tail;
    wide_from_real(&c_pi, w);
    w->e--;
    load_tail(&wide_half_pi_tail, &tail);
    wide_add(w, &tail, w);
}

void wide_pi(Wide* w) {
    wide_half_pi(w);
    w->e++;
}

void wide_half_ln_two_pi(Wide* w) {
    slot_plus_tail(&c_half_ln_two_pi, &wide_half_ln_two_pi_tail, w);
}

} // namespace real10
