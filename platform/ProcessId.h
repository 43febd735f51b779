// Process numbers: this process's own, for names of work folders that must not meet another
// process's, and whether a process that left such a folder behind is still running.
#pragma once

namespace zel {

long currentProcessId();

// Whether a process of this machine is running (one of another user counts as running, and so
// does a number that is not a process's, such as 0 or a negative one: not ours to judge).
bool processIsRunning(long pid);

} // namespace zel
