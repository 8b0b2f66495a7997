/*
 * Keeps each value as text and converts only on the way in and out: put writes a form that the
 * matching getter reads back, while save and load move the texts without interpreting them. The
 * getters all go through text, so a missing key ends the program there.
 */
#include "record.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/bytes.h"

void Record::put(const std::string& key, double value) {
    char buf[64];
    // %a loses no bits, and strtod in number reads it back to the same double: 0.5 becomes 0x1p-1.
    std::snprintf(buf, sizeof buf, "%a", value);
    values[key] = buf;
}

void Record::put(const std::string& key, size_t value) {
    values[key] = std::to_string(value);
}

void Record::put(const std::string& key, const Real& value) {
    values[key] = hex(value);
}

const std::string& Record::text(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) {
        std::fprintf(stderr, "record: no value %s\n", key.c_str());
        std::exit(1);
    }
    return it->second;
}

double Record::number(const std::string& key) const {
    return std::strtod(text(key).c_str(), nullptr);
}

size_t Record::count(const std::string& key) const {
    return std::strtoull(text(key).c_str(), nullptr, 10);
}

Real Record::real(const std::string& key) const {
    return R(text(key).c_str());
}

// Each value as "key length\n" and its bytes, so that a value may hold any text.
bool Record::save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    for (const auto& [key, value] : values) out << key << ' ' << value.size() << '\n' << value;
    return static_cast<bool>(out);
}

// Adds to the values already held; a key that is present is replaced. Keys must hold no
// whitespace, since >> ends them there, and the length alone separates a value from the next key.
bool Record::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string key;
    size_t size = 0;
    while (in >> key >> size) {
        in.get(); /* the newline */
        std::string value(size, '\0');
        in.read(value.data(), static_cast<std::streamsize>(size));
        values[key] = value;
    }
    return in.eof();
}
