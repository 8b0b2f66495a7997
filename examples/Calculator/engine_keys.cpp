/* The engine's keys.cpp, compiled with this sketch (see Calculator.ino). */
#include <real10.h>
#include <../apps/calc/keys.cpp>
