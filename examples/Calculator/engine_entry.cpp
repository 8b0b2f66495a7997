/* The engine's entry.cpp, compiled with this sketch (see Calculator.ino). */
#include <real10.h>
#include <../apps/calc/entry.cpp>
