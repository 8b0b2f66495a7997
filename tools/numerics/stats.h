// Summaries of error samples: the maximum and percentiles by nearest rank.
#pragma once

#include <cstddef>
#include <vector>

struct Summary {
    size_t count = 0;
    double max = 0;
    double p999 = 0; /* 99.9th percentile */
    double p50 = 0;
    double zero_share = 0; /* share of samples with error 0 */
};

Summary summarize(std::vector<double> errors);

// The value below which the share p of the sorted samples lies (nearest rank).
double percentile(const std::vector<double>& sorted, double p);
