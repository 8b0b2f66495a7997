/* The engine's operations.cpp, compiled with this sketch (see Calculator.ino). */
#include <real10.h>
#include <../apps/calc/operations.cpp>
