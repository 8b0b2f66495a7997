// The hyperbolic functions and their inverses in the functions fuzz target: each returns
// (libFuzzer's -timeout catches a hang), gives clean zeros, keeps the sign and range of its
// result (sinh, tanh, arsinh and artanh odd, cosh at least 1, |tanh| at most 1, arcosh not
// negative), sets g_error only where documented (overflow of sinh and cosh, arcosh below 1,
// artanh at |x| >= 1, each with its documented result) and stays within 1 ulp of MPFR.
#include "circular_checks.h"
#include "functions/trigonometry.h"
#include "support/circular_support.h"

namespace {

using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

struct Function {
    const char* name;
    void (*call)(Real*);
    MpfrUnary exact;
    bool odd;
};

constexpr Function kFunctions[] = {
    {"real_sinh", real_sinh, mpfr_sinh, true},       {"real_cosh", real_cosh, mpfr_cosh, false},
    {"real_tanh", real_tanh, mpfr_tanh, true},       {"real_arsinh", real_arsinh, mpfr_asinh, true},
    {"real_arcosh", real_arcosh, mpfr_acosh, false}, {"real_artanh", real_artanh, mpfr_atanh, true},
};

bool negative(const Real& x) {
    return real_exponent(&x) != 0 && real_sign(&x) == 1;
}

} // namespace

void check_hyperbolic(const FuzzCase& in) {
    Check k{in};
    Big x;
    to_mpfr(in.x, x);
    for (const Function& f : kFunctions) {
        Real got = in.x;
        g_error = in.error;
        f.call(&got);
        bool is_arcosh = f.call == real_arcosh, is_artanh = f.call == real_artanh;
        if (is_arcosh && mpfr_cmp_ui(x, 1) < 0) {
            k.expect(is_clean_zero(got) && g_error == in.after_range_error(),
                     "real_arcosh below 1: not zero with the range error", got);
            continue;
        }
        if (is_artanh && mpfr_cmpabs_ui(x, 1) >= 0) {
            k.expect(is_largest(got) && negative(got) == negative(in.x) &&
                         g_error == in.after_range_error(),
                     "real_artanh at |x| >= 1: not the largest magnitude with the range error",
                     got);
            continue;
        }
        Big v;
        f.exact(v, x, MPFR_RNDN);
        k.expect(g_error == in.error || beyond_range(v), f.name, got);
        if (f.odd)
            k.expect(real_exponent(&got) == 0 || negative(got) == negative(in.x), f.name, got);
        else
            k.expect(!negative(got), f.name, got);
        if (f.call == real_cosh) k.expect(real_exponent(&got) >= 0x8000, "real_cosh below 1", got);
        if (f.call == real_tanh) {
            Real magnitude = got;
            real_abs(&magnitude);
            k.expect(real_exponent(&got) < 0x8000 || magnitude == c_one, "real_tanh beyond 1", got);
        }
        k.near(got, v, 1, f.name);
    }
}
