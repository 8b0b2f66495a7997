/* The engine's programs.cpp, compiled with this sketch (see Calculator.ino). */
#include <real10.h>
#include <../apps/calc/programs.cpp>
