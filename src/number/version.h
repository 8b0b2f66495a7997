/* real10 version. The build reads the project version from this header, so it needs no
 * configure step (an Arduino or hand-written build takes it as it is). */
#ifndef REAL10_NUMBER_VERSION_H
#define REAL10_NUMBER_VERSION_H

#define REAL10_VERSION_MAJOR 0
#define REAL10_VERSION_MINOR 2
#define REAL10_VERSION_PATCH 0
#define REAL10_VERSION "0.2.0"

#endif
