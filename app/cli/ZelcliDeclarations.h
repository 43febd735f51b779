// What zelcli and zel accept on their command lines, declared once: the parser reads every command
// line against these, and the help pages, the manual pages and the shell completion are written
// from them.
#pragma once

#include "platform/CommandLine.h"

namespace zel {

// Options every zelcli command takes, also before the command's name.
std::vector<ArgDecl> zelcliGlobalOptions();
// Every zelcli command with its own arguments (the global options not included).
const std::vector<CommandDecl>& zelcliCommands();
// The command of that name; null when there is none.
const CommandDecl* findZelcliCommand(const std::string& name);
// A command's declaration with the global options appended, as the parser takes it.
CommandDecl withGlobalOptions(const CommandDecl& command);

// zelcli and zel as their manual pages and completion describe them.
ProgramDecl zelcliProgram();
ProgramDecl zelProgram();

// The version as "MAJOR.MINOR.REVISION".
std::string versionText();

} // namespace zel
