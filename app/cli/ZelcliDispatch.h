// Running a zelcli command: its words are parsed against its declaration, the well it names is
// checked before any command reads it, and depth options are checked against that well's range.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace zel {

using CommandFn = int (*)(const std::filesystem::path& programDir, const ParsedArgs& args);

// The exit status when the command must not run (0 after printing its help, 2 for a wrong
// command line, with the message on the error stream), or nothing when args hold what it gives.
std::optional<int> parseZelcliWords(const CommandDecl& command, const std::vector<std::string>& words,
                                    ParsedArgs& args);

// For a command whose first argument is an existing well: the well's files are checked (exit 1
// when they are damaged or missing) and every depth option is checked against the well's own
// range (exit 2). Nothing when the command may run.
std::optional<int> checkWellArguments(const CommandDecl& command, const ParsedArgs& args);

// Parse, check and run as zelcli does, for a program directory already known.
int runZelcliCommand(const std::string& name, CommandFn run, const std::filesystem::path& programDir,
                     const std::vector<std::string>& words);

} // namespace zel
