// The functions whose accuracy the tests assert and docs/numerics.md publishes, each with its
// regions, its oracle and its test bound (see support/sampler.h for how to add one).
#pragma once

#include <vector>

#include "support/sampler.h"

// ln, exp, sqrt and asin.
std::vector<AccuracyFunction> elementary_accuracy();

// log10, exp10, ln1p, expm1, pow, root, Gamma and ln Gamma.
std::vector<AccuracyFunction> powers_accuracy();
// sin, cos and tan, arcsin, arccos and arctan, in radians and degrees.
std::vector<AccuracyFunction> circular_accuracy();
// sinh, cosh, tanh, arsinh, arcosh and artanh.
std::vector<AccuracyFunction> hyperbolic_accuracy();

// Every family, in the order of the page.
std::vector<AccuracyFunction> accuracy_functions();

// The searches of the page and of the tests.
constexpr Budget kPageBudget{200000, 96, 64, 16, 64};
constexpr Budget kTestBudget{3000, 4, 8, 2, 4};
