/*
 * Measures resources through Linux interfaces. runSelf starts /proc/self/exe with posix_spawn and
 * takes the child's peak from the rusage that wait4 fills. cpuSeconds parses /proc/PID/stat, and
 * heapBlockBytes asks glibc's malloc_usable_size. The three share no state.
 */
#include "platform/testing/ResourceUse.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zel::testing {

ChildRun runSelf(const std::vector<std::string>& arguments) {
    std::vector<std::string> args = {"/proc/self/exe"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ChildRun run;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    struct rusage usage {};
    // ok needs three things: wait4 reaps this very child, the child exits normally, and its status
    // is 0. A child ended by a signal counts as not ok.
    run.ok = wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return run;
}

double cpuSeconds(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name in parentheses may itself hold spaces or ')', so fields are counted from
    // the last ')'. Skipping it and the space after it leaves field 3, the state, first.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(close + 2));
    std::string f;
    double user = 0, system = 0;
    // Fields 14 and 15 are utime and stime in clock ticks. At 100 ticks a second, 250 and 50 give
    // 3 seconds.
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14)
            user = std::atof(f.c_str());
        if (i == 15)
            system = std::atof(f.c_str());
    }
    return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

std::size_t heapBlockBytes(void* block) {
    return malloc_usable_size(block);
}

} // namespace zel::testing
