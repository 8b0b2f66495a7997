/* The engine's words.cpp, compiled with this sketch (see Calculator.ino). */
#include <real10.h>
#include <../apps/calc/words.cpp>
