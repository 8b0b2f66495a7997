// Case generation. Level 1 is a fixed set of boundary cases; level 2 draws weighted random
// cases from a seed. Both hand each case (arguments and e0, no results) to `emit`, which
// returns false when no more cases are wanted.
#pragma once

#include <cstdint>
#include <functional>

#include "operations.h"
#include "random.h"

using Emit = std::function<bool(const Case&)>;

// Every combination of boundary operands for `op`, each with e0 = 0 and e0 = 2.
void level1_cases(const Operation& op, const Emit& emit);

// `count` random cases for `op` that mix the boundary patterns with random bytes; fewer when
// emit asks to stop.
void level2_cases(const Operation& op, uint64_t count, Random& random, const Emit& emit);
