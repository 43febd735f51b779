/*
 * Wraps getpid and kill with signal 0, which tests a process without signalling it.
 */
#include "platform/ProcessId.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace zel {

long currentProcessId() {
    return static_cast<long>(::getpid());
}

bool processIsRunning(long pid) {
    if (pid <= 0)
        return true;
    // EPERM means the process exists but belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace zel
