/* Internal header: the compiler attributes the library uses, REAL10_NOINLINE. */
#ifndef REAL10_PLATFORM_COMPILER_H
#define REAL10_PLATFORM_COMPILER_H

/* Keeps a helper out of line: a large local frame then lives only while the helper runs,
 * instead of adding to its caller's, which bounds the stack depth on small targets. */
#if defined(__GNUC__)
#define REAL10_NOINLINE __attribute__((noinline))
#else
#define REAL10_NOINLINE
#endif

#endif
