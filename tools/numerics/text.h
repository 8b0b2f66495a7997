// Accuracy of the decimal text: parse by digit count, display in units of its last digit,
// and how often a display text reads back as the same Real.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "measure.h"

// Summed relative error of the 29 power-of-ten entries, in units of 2^-63: the term T of the
// bounds that the text tests assert.
double power_table_error();

struct ParseRow {
    std::string digits;
    std::string exponents;
    Summary summary;
};

struct ParseResult {
    uint64_t seed = 0;
    std::vector<ParseRow> rows;
    BoundCheck check; /* relative error against 1.5 N + 7.5 + T */
};

// Random texts "[-]ddd.ddde[-]E", writing "digits family error" lines to data.
ParseResult measure_parse(size_t per_row, FILE* data);

struct DisplayRow {
    std::string name;
    Summary units; /* |text - x| in units of the last digit shown */
    int min_digits = 99, max_digits = 0;
    double exact_share = 0; /* text within half a unit */
    double same_by_parse = 0, same_by_nearest = 0;
};

// Round trips of 19-digit texts by where the value's digits start within its decade.
struct BandRow {
    std::string band;
    size_t count = 0;
    double same_by_nearest = 0;
    double expected = 0; /* mean spacing of the Reals over that of the 19th digit, at most 1 */
};

struct DisplayResult {
    uint64_t seed = 0;
    std::vector<DisplayRow> rows;
    std::vector<BandRow> bands;
    BoundCheck check; /* read back against a u/2 + (36 + 2T) 2^-63 |x| */
    std::string worst_text, worst_value;
    double worst_units = 0;
};

// Floating display of random Reals, writing "region decimal_exponent units" lines to data.
DisplayResult measure_display(size_t per_row, FILE* data);
