/* The engine's display.cpp, compiled with this sketch (see Calculator.ino). */
#include <real10.h>
#include <../apps/calc/display.cpp>
