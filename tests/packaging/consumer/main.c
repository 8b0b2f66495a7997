/* Uses the library as a client would, in C (C11) and, through main.cpp, in C++: working
 * constants and an addition, the square root of 9 and -7 through 32-bit integers, then the
 * whole constant table, ln 1, the display text of pi, the report line of pi and the sine of
 * 30 degrees. Includes real10.h alone and calls at least one function of every header it
 * brings. Prints the display text, the report line and the version; exits with 1 on a wrong
 * sum, a wrong 10^3, a wrong ln 1 or a wrong sine. */
#include <stdio.h>
#include <string.h>

#include "real10.h"

int main(void) {
    Real sum, three, root;

    init_working_constants();
    real_add(&c_one, &c_two, &sum);
    real_from_uint8(3, &three);
    if (memcmp(sum.b, three.b, sizeof sum.b) != 0) return 1;
    real_from_int32(9, &root);
    real_square_root(&root);
    if (memcmp(root.b, three.b, sizeof root.b) != 0) return 1;
    real_from_int32(-7, &root);
    if (real_to_int32(&root) != -7) return 1;

    init_constants();
    real_from_uint8(3, &sum);
    real_exp10(&sum);
    if (real_to_uint16(&sum) != 1000) return 1;
    real_copy(&c_one, &sum);
    real_ln(&sum);
    if (!real_is_zero(&sum)) return 1;
    g_fix = 0xFF;
    real_format(&c_pi);
    printf("%s\n", g_display);
    check_constant(&c_pi, ref_named[9].name, &ref_named[9].reference);

    real_from_uint8(30, &sum);
    g_angle = 1;
    real_sin(&sum);
    if (memcmp(sum.b, c_round[0].b, sizeof sum.b) != 0) return 1; /* exactly 0.5 */
    printf("real10 %s %d.%d.%d\n", REAL10_VERSION, REAL10_VERSION_MAJOR, REAL10_VERSION_MINOR,
           REAL10_VERSION_PATCH);
    return 0;
}
