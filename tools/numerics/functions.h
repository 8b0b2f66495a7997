// Particular arguments of the elementary functions: the Real just below 1 and the perfect
// squares. Their regions are measured through support/accuracy_functions.h.
#pragma once

#include <cstdint>
#include <string>

// What ln and asin give at 1 - 2^-64, the Real just below 1, which real_cmp finds equal to 1.
std::string below_one_results();

// sqrt of the perfect squares n^2, n = 1 to 10000: how many come out exact and how far off
// the others are.
struct SquaresResult {
    size_t count = 0;
    size_t exact = 0;
    size_t one_low = 0, one_high = 0;
    double max = 0;
    uint32_t worst = 0;
    std::string examples; /* the roots up to 24 that miss: "3 (low), 12 (low)" */
};
SquaresResult measure_squares();
