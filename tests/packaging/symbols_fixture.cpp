/* Objects for the fixture of the symbol test (symbols_test.cmake): a plain table and a C++
 * function outside the namespace, which it must name, beside a public C function and a
 * function in real10, which it must let pass. */
#include "number/real.h"

#include <stdint.h>

extern const uint8_t stray_table[2];
const uint8_t stray_table[2] = {1, 2};

int stray_function(int x);
int stray_function(int x) {
    return x + 1;
}

namespace real10 {
int fixture_helper(int x);
int fixture_helper(int x) {
    return stray_function(x) + stray_table[x & 1];
}
} // namespace real10

void real_abs(Real* x) {
    x->b[9] = static_cast<uint8_t>(x->b[9] & 0x7F);
}
