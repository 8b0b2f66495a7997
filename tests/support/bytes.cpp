/*
 * Converts Reals to and from their ten-byte text form and gives tests value-returning wrappers
 * around library calls that write through a pointer.
 */
#include "support/bytes.h"

#include "number/decimal_tables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

Real R(const char* bytes)
{
    Real x{};
    const char* p = bytes;
    for (int i = 0; i < 10; i++) {
        char* end = nullptr;
        unsigned long v = std::strtoul(p, &end, 16);
        // A missing byte or a value above FF stops the program, so a mistyped constant can't pass
        // as test data.
        if (end == p || v > 0xFF) {
            std::fprintf(stderr, "bad byte string: \"%s\"\n", bytes);
            std::abort();
        }
        x.b[i] = static_cast<uint8_t>(v);
        p = end;
    }
    return x;
}

std::string hex(const Real& x)
{
    std::string s;
    char buf[4];
    for (int i = 0; i < 10; i++) {
        std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", x.b[i]);
        s += buf;
    }
    return s;
}

bool operator==(const Real& a, const Real& b)
{
    // Compares bytes, not values: a zero with its sign bit set differs from the all-zero one.
    return std::memcmp(a.b, b.b, sizeof a.b) == 0;
}

void PrintTo(const Real& x, std::ostream* os)
{
    *os << hex(x);
}

Real from_u32(uint32_t v)
{
    Real x;
    real_from_uint32(v, &x);
    return x;
}

Real from_i16(int16_t v)
{
    Real x;
    real_from_int16(v, &x);
    return x;
}

void load_working_constants()
{
    g_error = 0;
    init_working_constants();
    g_error = 0;
}

Real pow10_entry(int k)
{
    Real x;
    // Copied out before x goes out of scope, as the result may point to it.
    return *real10::c_pow10_at(k, &x);
}

Real round_entry(int k)
{
    Real x;
    return *real10::c_round_at(k, &x);
}
