/* The character steps of the two decimal readers, real_parse and real_parse_nearest, which
 * read the same syntax. Internal to the library (not installed, C++ only). */
#ifndef REAL10_TEXT_SCAN_H
#define REAL10_TEXT_SCAN_H

namespace real10 {

/* Consumes one character; the terminating NUL is never consumed. */
inline char next_char(const char** p) {
    char ch = **p;
    if (ch) (*p)++;
    return ch;
}

/* Where ch, the character last read from p, stands in the text. */
inline const char* place_of(char ch, const char* p) {
    return ch ? p - 1 : p;
}

inline bool is_digit(char ch) {
    return ch >= '0' && ch <= '9';
}

} // namespace real10

#endif
