// splitmix64: a small generator with a fixed, explicit recurrence, so that the same seed
// gives the same cases on every machine and with every standard library.
#pragma once

#include <cstdint>
#include <string_view>

class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}

    // A generator for one operation: the seed mixed with the operation's name, so that an
    // operation's cases do not depend on which other operations are generated with it.
    static Random for_operation(uint64_t seed, std::string_view name) {
        uint64_t h = 0xcbf29ce484222325; /* FNV-1a */
        for (unsigned char ch : name) h = (h ^ ch) * 0x100000001b3;
        return Random(seed ^ h);
    }

    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    // 0 .. n-1 for n >= 1.
    uint64_t below(uint64_t n) {
        return next() % n;
    }

    // True with probability percent / 100.
    bool chance(unsigned percent) {
        return below(100) < percent;
    }

    template <class T, size_t N> const T& pick(const T (&items)[N]) {
        return items[below(N)];
    }

  private:
    uint64_t state_;
};
