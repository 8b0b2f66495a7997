/* The engine's integrate.cpp, compiled with this sketch (see Calculator.ino). */
#include <real10.h>
#include <../apps/calc/integrate.cpp>
