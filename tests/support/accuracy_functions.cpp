/*
 * Joins the four families' lists into one; the order of the loop's list sets the order of the
 * catalogue.
 */
#include "support/accuracy_functions.h"

std::vector<AccuracyFunction> accuracy_functions() {
    std::vector<AccuracyFunction> all;
    for (auto family :
         {elementary_accuracy, powers_accuracy, circular_accuracy, hyperbolic_accuracy}) {
        std::vector<AccuracyFunction> f = family();
        all.insert(all.end(), f.begin(), f.end());
    }
    return all;
}
