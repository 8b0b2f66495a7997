/* The engine's message.cpp, compiled with this sketch (see Calculator.ino). */
#include <real10.h>
#include <../apps/calc/message.cpp>
