// engine.js reads the modes straight from a Calc in the module's memory, at these offsets,
// and keeps the Calc in 8192 bytes.
#include <stddef.h>

#include "calc.h"

static_assert(sizeof(Calc) <= 8192, "engine.js: the size of a Calc");
static_assert(offsetof(Calc, angle) == 184, "engine.js: angle");
static_assert(offsetof(Calc, notation) == 185, "engine.js: notation");
static_assert(offsetof(Calc, places) == 186, "engine.js: places");
static_assert(offsetof(Calc, digits) == 187, "engine.js: digits");
