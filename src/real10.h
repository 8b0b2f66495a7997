/* real10: the whole public interface in one header, for Arduino sketches (the library's
 * "includes") and any other caller that wants it all. In C++ and in C (C11). Every installed
 * header is named here. */
#ifndef REAL10_H
#define REAL10_H

#include "platform/compiler.h" /* the build's choices, which the headers below read */
#include "number/version.h"
#include "number/real.h"
#include "functions/elementary.h"
#include "functions/powers.h"
#include "functions/trigonometry.h"
#include "text/decimal.h"
#include "check/constants.h"
#include "check/report.h"

#endif
