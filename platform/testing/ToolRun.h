// Running programs through the shell from tests: third-party tools that check our files (7z,
// zip, lintian) and our own command line.
#pragma once

#include <string>

namespace zel::testing {

struct ToolRun {
    int status;      // the exit status; 128 + the signal when a signal ended it
    std::string out; // standard output and error
};

// Runs `command` with /bin/sh and waits for it.
ToolRun runTool(const std::string& command);

// Whether the shell finds a program of that name.
bool haveTool(const char* name);

// A shell word holding s exactly.
std::string shellQuoted(const std::string& s);

} // namespace zel::testing
