// Work spread over processes, not threads: the library keeps its state in globals (the error
// byte, the angle unit, the display settings, the Wide working length), so each task runs in
// a child of its own and hands its results back through a file.
#pragma once

#include <cstddef>
#include <functional>

// The number of processors online, at least 1.
unsigned processors();

// Runs task(0) to task(count - 1), each in a forked child, at most jobs at a time; a task
// writes its results to a file of its own, which the caller reads back in any order it
// likes once all are done. False, after every child has ended, when a child failed (a
// nonzero exit or a signal: named on stderr).
bool run_in_processes(size_t count, unsigned jobs, const std::function<void(size_t)>& task);
