// The consumer program compiled as C++, with the C++ consumer's strict warnings: the same
// source as main.c, so that both languages see every public header and call the same names.
#include "main.c"
