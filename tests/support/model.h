// Reference model of the arithmetic core: addition, subtraction, multiplication, division and
// comparison computed from their closed forms with 128-bit integers, independent of the
// byte-serial library code. Each operand is unpacked to sign, exponent and 64-bit
// significand, the exact result is formed and rounded once, and the result is repacked.
//
// `error` is the error state before and after the call, with the library's rule: a range
// error stores 1 unless it holds 2; nothing else changes it.
//
// Free of any test framework so that fuzz targets can link it too.
#pragma once

#include <cstdint>

#include "number/real.h"

Real model_add(const Real& a, const Real& b, uint8_t& error);
Real model_sub(const Real& a, const Real& b, uint8_t& error);
Real model_mul(const Real& a, const Real& b, uint8_t& error);
Real model_div(const Real& a, const Real& b, uint8_t& error);
int8_t model_cmp(const Real& a, const Real& b, uint8_t& error);
