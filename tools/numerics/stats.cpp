/*
 * Sorts a sample of errors and reads its maximum, nearest-rank percentiles and share of exact
 * zeros from the sorted copy.
 */
#include "stats.h"

#include <algorithm>
#include <cmath>

double percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    // Ranks count from 1; the clamp lifts rank 0, which p = 0 gives, to the smallest sample.
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

Summary summarize(std::vector<double> errors) {
    std::sort(errors.begin(), errors.end());
    Summary s;
    s.count = errors.size();
    if (errors.empty()) return s;
    s.max = errors.back();
    s.p999 = percentile(errors, 0.999);
    s.p50 = percentile(errors, 0.5);
    size_t zeros = static_cast<size_t>(std::count(errors.begin(), errors.end(), 0.0));
    s.zero_share = static_cast<double>(zeros) / static_cast<double>(errors.size());
    return s;
}
