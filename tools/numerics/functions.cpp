/*
 * Feeds chosen arguments to the elementary functions: the Real just below 1 goes to ln and asin
 * beside the MPFR reference, and 10000 perfect squares go to sqrt, where n itself is the exact
 * answer and no reference is needed.
 */
#include "functions.h"

#include "functions/elementary.h"
#include "page.h"
#include "support/ulps.h"
#include "support/function_calls.h"

std::string below_one_results() {
    Real x = make_real(0x7FFFFFFFFFFFFFFF, 0x7FFF, false), ln_ref, asin_ref;
    reference(mpfr_log, x, &ln_ref);
    reference(mpfr_asin, x, &asin_ref);
    return format("`real_ln` gives `%s` where the nearest is `%s`, and `real_asin` gives `%s` "
                  "(pi/2) where the nearest is `%s`",
                  hex(run_ln(x)).c_str(), hex(ln_ref).c_str(), hex(run_asin(x)).c_str(),
                  hex(asin_ref).c_str());
}

SquaresResult measure_squares() {
    SquaresResult s;
    for (uint32_t n = 1; n <= 10000; n++) {
        Real x, root;
        real_from_uint32(n * n, &x);
        real_from_uint32(n, &root);
        Real got = run_sqrt(x);
        double e = ulps(got, root);
        s.count++;
        if (e == 0) {
            s.exact++;
            continue;
        }
        // The error in ulps carries no direction here, so the comparison tells a low result from a
        // high one.
        int order = real_cmp(&got, &root);
        if (e == 1 && order < 0) s.one_low++;
        if (e == 1 && order > 0) s.one_high++;
        if (e > s.max) s.max = e, s.worst = n;
        if (n <= 24)
            s.examples +=
                format("%s%u (%s)", s.examples.empty() ? "" : ", ", n, order < 0 ? "low" : "high");
    }
    return s;
}
