// The page's tables that are run rather than sampled: rounding examples, the power-of-ten
// table, display settings, the error state and the report's verdicts in ulps.
#pragma once

#include <string>

std::string rounding_table();
std::string conversion_table();
std::string text_rounding_table();
std::string power_table();
std::string settings_table();
std::string error_state_table();

// Verdict boundaries swept over offsets from a few references, the 78 report lines with
// their distances in ulps, and the bytes behind one line of the report.
std::string verdict_sweep_table();
std::string report_ulps_table();
std::string report_example(int row);
