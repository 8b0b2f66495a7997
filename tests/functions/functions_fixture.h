// Fixture for the elementary functions: fills the slots they read exactly as the constant
// table construction does, once per test suite, and clears g_error before every test.
#pragma once

#include <gtest/gtest.h>

#include "functions/elementary.h"
#include "support/bytes.h"
#include "support/function_calls.h"

// Working constants, ln 2, 1/ln 2, the two limits of exp, and pi from 3 asin(0.5); leaves
// g_x holding pi/2 and g_error at 0.
void build_function_constants();

class Functions : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        build_function_constants();
    }
    void SetUp() override {
        g_error = 0;
    }
};

inline Real neg(Real x) {
    real_neg(&x);
    return x;
}
