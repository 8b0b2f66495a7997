/* The engine's calc.cpp, compiled with this sketch (see Calculator.ino). */
#include <real10.h>
#include <../apps/calc/calc.cpp>
