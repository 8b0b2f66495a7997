// Accuracy of the functions of functions/powers.h over the named regions of their domains:
// log10, exp10, ln1p, expm1 (plot data logexp.dat), pow and root (powers.dat), Gamma and
// ln Gamma (gamma.dat).
#pragma once

#include <cstdio>

#include "measure.h"

Measurement measure_log10(size_t per_region, FILE* data);
Measurement measure_exp10(size_t per_region, FILE* data);
Measurement measure_ln1p(size_t per_region, FILE* data);
Measurement measure_expm1(size_t per_region, FILE* data);
Measurement measure_pow(size_t per_region, FILE* data);
Measurement measure_root(size_t per_region, FILE* data);
Measurement measure_gamma(size_t per_region, FILE* data);
Measurement measure_lngamma(size_t per_region, FILE* data);
