// splitmix64: the tool's only source of randomness, so that every run draws the same samples.
#pragma once

#include <cstdint>

struct SplitMix {
    uint64_t state;

    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    // An integer in [lo, hi]; the modulo bias is far below anything the tables show.
    int64_t range(int64_t lo, int64_t hi) {
        return lo + static_cast<int64_t>(next() % static_cast<uint64_t>(hi - lo + 1));
    }

    bool coin() {
        return next() >> 63;
    }
};
