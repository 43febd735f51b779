// What work costs, for benchmarks and tests that measure it: the peak memory of a child process,
// the CPU time of a process, and the size of a heap block.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zel::testing {

struct ChildRun {
    bool ok = false;    // the child ended with status 0
    double peakMiB = 0; // its peak resident set
};

// Runs this program again with the arguments and waits for it. A child's peak includes what its
// parent held when it was started, so a parent that measures stays small.
ChildRun runSelf(const std::vector<std::string>& arguments);

// CPU seconds (user and system) a process has used so far ("self" for this one); 0 when they
// cannot be read.
double cpuSeconds(const std::string& pid);

// The bytes the allocator holds for a block it returned: at least what was asked for.
std::size_t heapBlockBytes(void* block);

} // namespace zel::testing
