// The results a child process hands back to the parent: named values in a file, numbers
// written exactly (hexadecimal floating point), so that the page is the same whichever
// process measured what.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "number/real.h"

struct Record {
    std::map<std::string, std::string> values;

    void put(const std::string& key, const std::string& value) {
        values[key] = value;
    }
    void put(const std::string& key, double value);
    void put(const std::string& key, size_t value);
    void put(const std::string& key, const Real& value);

    // The value under key; a missing key is an error (the program stops and names it).
    const std::string& text(const std::string& key) const;
    double number(const std::string& key) const;
    size_t count(const std::string& key) const;
    Real real(const std::string& key) const;

    bool save(const std::string& path) const;
    bool load(const std::string& path);
};
