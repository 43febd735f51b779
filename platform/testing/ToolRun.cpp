/*
 * runTool uses popen with standard error joined to the output, reads until end-of-file and decodes
 * the wait status from pclose. haveTool and shellQuoted build commands for it.
 */
#include "platform/testing/ToolRun.h"

#include <array>
#include <cstdio>
#include <memory>
#include <sys/wait.h>

namespace zel::testing {

ToolRun runTool(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return {-1, "cannot start /bin/sh"};
    std::string out;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0)
        out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    if (status == -1)
        return {-1, out};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), out};
}

bool haveTool(const char* name) {
    return runTool(std::string("command -v ") + name).status == 0;
}

// Wraps s in single quotes and turns each ' into '\'' (close the quote, an escaped quote, reopen),
// so it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace zel::testing
