// The elementary functions as value-to-value calls; sqrt and asin go through g_x.
#pragma once

#include "functions/elementary.h"

Real run_ln(Real x);
Real run_exp(Real x);
Real run_sqrt(Real x);
Real run_asin(Real x);
