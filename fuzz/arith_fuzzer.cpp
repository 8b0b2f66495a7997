// Fuzz target for the arithmetic core. Input: operand a (10 bytes), operand b (10 bytes) and
// the error state before the call (1 byte); shorter inputs are padded with zeros. Every
// two-operand operation must give the bytes and the error state of the closed-form model, also
// when the result storage is one of the operands. The one-operand operations on a (integer
// conversions, trunc, floor, double, halve) must give their exact values, taken from MPFR.
#include <cstdio>
#include <cstring>

#include "harness.h"
#include "support/model.h"

namespace {

using LibraryOp = void (*)(const Real*, const Real*, Real*);
using ModelOp = Real (*)(const Real&, const Real&, uint8_t&);

// Pairs a library routine, which writes its result through the third pointer and reports errors in
// the global g_error, with a model that returns the result and updates an error state passed by
// reference.
struct BinaryOp {
    const char* name;
    LibraryOp library;
    ModelOp model;
};

const BinaryOp kOps[] = {
    {"real_add", real_add, model_add},
    {"real_sub", real_sub, model_sub},
    {"real_mul", real_mul, model_mul},
    {"real_div", real_div, model_div},
};

// error is the raw byte, so calls also start from states above 2. data and size keep the untouched
// fuzzer input for the failure report.
struct Input {
    Real a, b;
    uint8_t error;
    const uint8_t* data;
    size_t size;
};

void print_real(const char* label, const Real& x, uint8_t error) {
    std::fprintf(stderr, "%s", label);
    for (uint8_t byte : x.b) std::fprintf(stderr, " %02X", byte);
    std::fprintf(stderr, "  g_error %u\n", error);
}

// Reads g_error as the last library call left it, so call it before any other operation can change
// that state.
void expect(const Input& in, const char* what, const Real& got, const Real& want,
            uint8_t want_error) {
    if (got == want && g_error == want_error) return;
    print_real("got: ", got, g_error);
    print_real("want:", want, want_error);
    fuzz_fail(what, in.data, in.size);
}

// Runs one operation in four storage layouts. The operands are the same in the first three, so one
// model result serves them all; g_error is set again before each call because the previous one may
// have changed it.
void check_op(const BinaryOp& op, const Input& in) {
    char what[64];
    uint8_t want_error = in.error;
    Real want = op.model(in.a, in.b, want_error);

    Real got;
    g_error = in.error;
    op.library(&in.a, &in.b, &got);
    std::snprintf(what, sizeof what, "%s(a, b, r) differs from the model", op.name);
    expect(in, what, got, want, want_error);

    // The result overwrites a copy of the operand, which leaves in.a intact for the later layouts.
    Real first = in.a;
    g_error = in.error;
    op.library(&first, &in.b, &first);
    std::snprintf(what, sizeof what, "%s(a, b, a) differs from the model", op.name);
    expect(in, what, first, want, want_error);

    Real second = in.b;
    g_error = in.error;
    op.library(&in.a, &second, &second);
    std::snprintf(what, sizeof what, "%s(a, b, b) differs from the model", op.name);
    expect(in, what, second, want, want_error);

    // With all three pointers equal the operation is a op a, so the model has to be run again.
    uint8_t same_error = in.error;
    Real same = op.model(in.a, in.a, same_error);
    Real both = in.a;
    g_error = in.error;
    op.library(&both, &both, &both);
    std::snprintf(what, sizeof what, "%s(a, a, a) differs from the model", op.name);
    expect(in, what, both, same, same_error);
}

// Clamps the exact integer to lo..hi: 70000 against 0..65535 gives 65535. A value too large for
// long goes to the end on its own side first.
void expect_integer(const Input& in, const char* what, long got, const mpfr_t exact, long lo,
                    long hi) {
    long want = mpfr_fits_slong_p(exact, MPFR_RNDZ) ? mpfr_get_si(exact, MPFR_RNDZ)
                : mpfr_sgn(exact) < 0               ? lo
                                                    : hi;
    want = want < lo ? lo : want > hi ? hi : want;
    if (got == want) return;
    std::fprintf(stderr, "got %ld, want %ld\n", got, want);
    fuzz_fail(what, in.data, in.size);
}

// x with the exact value v: ten zero bytes for 0, else the one encoding of v.
Real exact_real(const mpfr_t v) {
    // MPFR truncates -0.5 to -0, which also counts as zero here, so the expected sign is clear.
    return mpfr_zero_p(v) ? Real{} : from_mpfr(v);
}

void check_unary(const Input& in) {
    Big x, t;
    to_mpfr(in.a, x);
    bool negative = real_sign(&in.a) == 1;

    mpfr_trunc(t, x);
    g_error = in.error;
    expect_integer(in, "real_to_uint16 differs from the integer part", real_to_uint16(&in.a), t, 0,
                   negative ? 0 : 0xFFFF);
    expect_integer(in, "real_to_int16 differs from the integer part", real_to_int16(&in.a), t,
                   -32768, 32767);

    // g_error is not set again here or for floor, so these checks also fail if an integer
    // conversion changed it.
    Real got = in.a;
    real_trunc(&got);
    expect(in, "real_trunc differs from the integer part", got, exact_real(t), in.error);

    mpfr_floor(t, x);
    got = in.a;
    real_floor(&got);
    expect(in, "real_floor differs from the floor", got, exact_real(t), in.error);

    uint16_t e = real_exponent(&in.a);
    Real want = in.a;
    uint8_t want_error = in.error;
    // At the top exponent doubling must saturate to the largest magnitude with the operand's sign;
    // error state 2 stays and any other becomes 1.
    if (e == 0xFFFF) {
        want = R("FF FF FF FF FF FF FF FF FF 7F");
        if (negative) real_neg(&want);
        if (want_error != 2) want_error = 1;
    } else if (e != 0) {
        real_set_exponent(&want, uint16_t(e + 1));
    }
    got = in.a;
    real_double(&got);
    expect(in, "real_double", got, want, want_error);

    want = in.a;
    // Exponent 1 has no smaller nonzero neighbour, so halving gives ten zero bytes, even for a
    // negative operand, and leaves g_error alone.
    if (e == 1) want = Real{};
    if (e > 1) real_set_exponent(&want, uint16_t(e - 1));
    got = in.a;
    // Needed because the doubling above may have raised the range error.
    g_error = in.error;
    real_halve(&got);
    expect(in, "real_halve", got, want, in.error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t bytes[21] = {};
    fuzz_init();
    // data may be null when size is 0, and memcpy must not be given a null pointer. Bytes past the
    // 21st are ignored.
    if (size > 0) std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const Input in{fuzz_real(bytes), fuzz_real(bytes + 10), bytes[20], data, size};

    for (const BinaryOp& op : kOps) check_op(op, in);
    check_unary(in);

    uint8_t want_error = in.error;
    int8_t want = model_cmp(in.a, in.b, want_error);
    g_error = in.error;
    int8_t got = real_cmp(&in.a, &in.b);
    // The comparison is exact, so a result with merely the right sign is not enough.
    if (got != want || g_error != want_error) {
        std::fprintf(stderr, "got %d g_error %u, want %d g_error %u\n", got, g_error, want,
                     want_error);
        fuzz_fail("real_cmp differs from the model", data, size);
    }
    return 0;
}
