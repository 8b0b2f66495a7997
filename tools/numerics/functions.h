// Accuracy of ln, exp, sqrt, asin and square_root over the named regions of their domains.
#pragma once

#include <cstdio>
#include <string>

#include "measure.h"

Measurement measure_ln(size_t per_region, FILE* data);
Measurement measure_exp(size_t per_region, FILE* data);
Measurement measure_sqrt(size_t per_region, FILE* data);
Measurement measure_asin(size_t per_region, FILE* data);
Measurement measure_square_root(size_t per_region, FILE* data);

// What ln and asin give at 1 - 2^-64, the Real just below 1, which real_cmp finds equal to 1.
std::string below_one_results();

// A square root (run_sqrt or run_square_root) of the perfect squares n^2, n = 1 to 10000: how
// many come out exact and how far off the others are.
struct SquaresResult {
    size_t count = 0;
    size_t exact = 0;
    size_t one_low = 0, one_high = 0;
    double max = 0;
    uint32_t worst = 0;
    std::string examples; /* the roots up to 24 that miss: "3 (low), 12 (low)" */
};
Real run_square_root(Real x);
SquaresResult measure_squares(Real (*root)(Real));
