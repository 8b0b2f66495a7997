// Every two-operand operation of the public headers with its result in the storage of an
// operand (each one, and both at once) must give the same bytes and the same g_error as with
// three separate Reals, over a table of special operands, before the constant slots are
// filled and after init_constants. The same sweep requires every zero an operation computes
// to be ten zero bytes; the one exception is real_add and real_sub with two zero operands,
// which copy an operand's bytes as they are. A second sweep asks the same of the one-operand
// functions on every nonzero argument.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "check/constants.h"
#include "functions/elementary.h"
#include "functions/powers.h"
#include "functions/trigonometry.h"
#include "support/bytes.h"

namespace {

using Binary = void (*)(const Real*, const Real*, Real*);

struct Operation {
    const char* name;
    Binary call;
    bool copies_zero_operands; // both operands zero: the result is one of them, byte for byte
};

void compare_as_real(const Real* a, const Real* b, Real* result) {
    *result = from_i16(real_cmp(a, b));
}

const Operation operations[] = {
    {"real_add", real_add, true},       {"real_sub", real_sub, true},
    {"real_mul", real_mul, false},      {"real_div", real_div, false},
    {"real_cmp", compare_as_real, false}, {"real_pow", real_pow, false},
    {"real_root", real_root, false},    {"real_ncr", real_ncr, false},
    {"real_npr", real_npr, false},
};

Real negated(Real x) {
    x.b[9] ^= 0x80;
    return x;
}

std::vector<Real> special_operands() {
    std::vector<Real> values = {
        R("00 00 00 00 00 00 00 00 00 00"), // zero
        R("00 00 00 00 00 00 00 00 00 80"), // zero with the sign bit
        R("01 02 03 04 05 06 07 7F 00 80"), // zero with stray bits
        R("FF FF FF FF FF FF FF 7F 00 00"), // zero with every fraction bit
        R("00 00 00 00 00 00 00 80 00 00"), // the smallest magnitude
        R("FF FF FF FF FF FF FF FF 00 00"), // the largest significand at exponent 1
        R("FF FF FF FF FF FF FF FF FF 7F"), // the largest magnitude
        R("FF FF FF FF FF FF FF FF FF 3F"), // the predecessor of 1
        R("01 00 00 00 00 00 00 00 00 40"), // the successor of 1
        R("00 00 00 00 00 00 00 80 FF 3F"), // 0.5
        R("CD CC CC CC CC CC CC 4C FE 3F"), // about 0.1
        R("35 C2 68 21 A2 DA 0F C9 00 40"), // about pi
        R("00 00 00 00 00 00 00 00 20 40"), // 2^64
        R("00 00 00 00 00 00 00 00 00 44"), // 2^2048
        R("00 00 00 00 00 00 00 00 00 3C"), // 2^-2048
    };
    for (uint32_t v : {1u, 2u, 3u, 8u, 10u, 27u, 64u, 100u, 1000u, 65536u})
        values.push_back(from_u32(v));
    values.push_back(R("00 00 00 00 00 00 00 A0 00 40")); // 2.5
    values.push_back(R("00 00 00 00 00 00 00 C0 FF 3F")); // 0.75
    size_t unsigned_count = values.size();
    for (size_t i = 0; i < unsigned_count; i++) values.push_back(negated(values[i]));
    return values;
}

bool ten_zero_bytes(const Real& x) { return x == Real{}; }

struct Outcome {
    Real result;
    uint8_t error;
};

Outcome separate(const Operation& op, const Real& a, const Real& b, const Real& before) {
    Real a_copy = a, b_copy = b, result = before;
    g_error = 0;
    op.call(&a_copy, &b_copy, &result);
    EXPECT_EQ(a_copy, a) << op.name << " wrote its first operand";
    EXPECT_EQ(b_copy, b) << op.name << " wrote its second operand";
    return {result, g_error};
}

// The calls made, for the run's closing line.
unsigned long calls = 0;

void expect_same(const char* how, const Operation& op, const Real& a, const Real& b,
                 const Outcome& expected, const Real& result) {
    EXPECT_EQ(result, expected.result)
        << op.name << " with " << how << ", a = " << hex(a) << ", b = " << hex(b);
    EXPECT_EQ(g_error, expected.error)
        << op.name << " with " << how << ", a = " << hex(a) << ", b = " << hex(b);
}

void sweep(const std::vector<Real>& values, bool constants_filled) {
    for (const Operation& op : operations) {
        for (const Real& a : values) {
            for (const Real& b : values) {
                Real r;

                Outcome into_a = separate(op, a, b, a);
                r = a;
                g_error = 0;
                op.call(&r, &b, &r);
                expect_same("the result in a", op, a, b, into_a, r);

                Outcome into_b = separate(op, a, b, b);
                r = b;
                g_error = 0;
                op.call(&a, &r, &r);
                expect_same("the result in b", op, a, b, into_b, r);
                calls += 4;

                bool both_zero = real_is_zero(&a) && real_is_zero(&b);
                if (constants_filled && real_is_zero(&into_a.result) &&
                    !(op.copies_zero_operands && both_zero)) {
                    EXPECT_TRUE(ten_zero_bytes(into_a.result))
                        << op.name << " gave the zero " << hex(into_a.result)
                        << " for a = " << hex(a) << ", b = " << hex(b);
                }
            }

            // One Real as both operands, then as both operands and the result.
            Real r = a, out = a;
            Outcome shared = separate(op, a, a, a);
            g_error = 0;
            op.call(&r, &r, &out);
            expect_same("one Real as both operands", op, a, a, shared, out);
            g_error = 0;
            op.call(&r, &r, &r);
            expect_same("one Real as both operands and the result", op, a, a, shared, r);
            calls += 3;
        }
    }
}

TEST(Aliasing, EveryTwoOperandOperationBeforeAndAfterTheConstants) {
    std::vector<Real> values = special_operands();
    ASSERT_TRUE(real_is_zero(&c_inv_ln2));
    sweep(values, false);
    init_constants();
    ASSERT_FALSE(real_is_zero(&c_stirling[11]));
    sweep(values, true);
    std::printf("two-operand calls: %lu\n", calls);
}

// to_polar and to_rect turn their two operands into their two results; each must read both
// before writing either, so that the outcome is the same as from copies taken beforehand.
TEST(Aliasing, CoordinatesReadBothOperandsFirst) {
    init_constants();
    std::vector<Real> values = special_operands();
    using Pair = void (*)(Real*, Real*);
    for (Pair f : {static_cast<Pair>(real_to_polar), static_cast<Pair>(real_to_rect)}) {
        for (const Real& a : values) {
            for (const Real& b : values) {
                Real x = a, y = b;
                g_error = 0;
                f(&x, &y);
                for (const Real* r : {&x, &y}) {
                    if (real_is_zero(r)) {
                        EXPECT_TRUE(ten_zero_bytes(*r))
                            << hex(*r) << " from " << hex(a) << ", " << hex(b);
                    }
                }
            }
        }
    }
}

using Unary = void (*)(Real*);

void trunc_call(Real* x) { real_trunc(x); }
void floor_call(Real* x) { real_floor(x); }
void sqrt_call(Real* x) {
    g_x = *x;
    real_sqrt();
    *x = g_x;
}
void asin_call(Real* x) {
    g_x = *x;
    real_asin();
    *x = g_x;
}
void degrees_to_radians(Real* x) { real_convert_angle(x, 1, 0); }
void radians_to_grads(Real* x) { real_convert_angle(x, 0, 2); }

struct UnaryOperation {
    const char* name;
    Unary call;
};

const UnaryOperation unary_operations[] = {
    {"real_halve", real_halve},
    {"real_double", real_double},
    {"real_trunc", trunc_call},
    {"real_floor", floor_call},
    {"real_ln", real_ln},
    {"real_exp", real_exp},
    {"real_ln_nearest", real_ln_nearest},
    {"real_exp_nearest", real_exp_nearest},
    {"real_sqrt", sqrt_call},
    {"real_asin", asin_call},
    {"real_square_root", real_square_root},
    {"real_log10", real_log10},
    {"real_exp10", real_exp10},
    {"real_ln1p", real_ln1p},
    {"real_expm1", real_expm1},
    {"real_gamma", real_gamma},
    {"real_factorial", real_factorial},
    {"real_lngamma", real_lngamma},
    {"real_sin", real_sin},
    {"real_cos", real_cos},
    {"real_tan", real_tan},
    {"real_arcsin", real_arcsin},
    {"real_arccos", real_arccos},
    {"real_arctan", real_arctan},
    {"real_sinh", real_sinh},
    {"real_cosh", real_cosh},
    {"real_tanh", real_tanh},
    {"real_arsinh", real_arsinh},
    {"real_arcosh", real_arcosh},
    {"real_artanh", real_artanh},
    {"degrees to radians", degrees_to_radians},
    {"radians to grads", radians_to_grads},
};

TEST(CleanZeros, EveryZeroComputedFromANonzeroArgumentIsTenZeroBytes) {
    init_constants();
    std::vector<Real> values = special_operands();
    for (const Real& tiny : {R("00 00 00 00 00 00 00 80 00 00"), R("01 00 00 00 00 00 00 80 00 00"),
                             R("FF FF FF FF FF FF FF FF 00 00")}) {
        values.push_back(tiny);
        values.push_back(negated(tiny));
        values.push_back(tiny);
        real_set_exponent(&values.back(), 2);
    }
    unsigned long unary_calls = 0;
    for (const UnaryOperation& op : unary_operations) {
        for (const Real& a : values) {
            if (real_is_zero(&a)) continue;
            Real x = a;
            g_error = 0;
            op.call(&x);
            unary_calls++;
            if (real_is_zero(&x)) {
                EXPECT_TRUE(ten_zero_bytes(x)) << op.name << " gave the zero " << hex(x)
                                               << " for " << hex(a);
            }
        }
    }
    std::printf("one-operand calls: %lu\n", unary_calls);
}

} // namespace
