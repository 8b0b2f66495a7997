/* The engine's solve.cpp, compiled with this sketch (see Calculator.ino). */
#include <real10.h>
#include <../apps/calc/solve.cpp>
