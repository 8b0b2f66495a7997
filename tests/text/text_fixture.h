// Fixture for the decimal text: the working constants and log10 2 exactly as the constant
// table builds them, floating display with every digit, g_error cleared.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/bytes.h"
#include "text/decimal.h"

class DecimalText : public ::testing::Test {
  protected:
    void SetUp() override;
};

// The Real nearest to a decimal number ("6.02e23", "-1e-19"), by MPFR.
Real nearest(const char* decimal);

// real_format under the given settings, positions 0 to 20; a missing NUL at
// position 21 fails the test.
std::string display(const Real& x, uint8_t fix = 0xFF, uint8_t ee = 0, uint8_t eng = 0);

Real parsed(const char* text);
