/* The engine's statistics.cpp, compiled with this sketch (see Calculator.ino). */
#include <real10.h>
#include <../apps/calc/statistics.cpp>
