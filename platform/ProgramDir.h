// The program directory, split in two folders that are one and the same when the program runs from
// its build tree (or from any flat copy of it):
//
//   shipped  read-only files of the installation: the symbol pictures and "horzgrid.bmp", the
//            folder "Blanks" with the blank reports, "zel-office.py", and the default copies of the
//            files listed in kSeededFiles.
//   home     everything the user owns: wells, "zel.ini", "DefaultPrinter.txt", the ".DocSettings"
//            files, the logos and "ClientLogos", the folders "send" and "recv", and the user's own
//            copies of the kSeededFiles (the dictionary and the log-type lists, which the program
//            rewrites and appends to).
//
// An installed program (executable in PREFIX/bin beside PREFIX/share/zel) reads shipped files from
// PREFIX/share/zel and keeps home in the user's data folder, $XDG_DATA_HOME/zel or
// ~/.local/share/zel; the tree works wherever it is unpacked. "--home DIR" names home; in the build
// tree it names both, as the build's bin folder holds everything.
// Each program resolves the folders once at start and passes them on; nothing holds them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Status.h"

namespace zel {

struct ProgramDirs {
    std::filesystem::path home;    // the user's files, written by the program
    std::filesystem::path shipped; // the installation's files, only read
};

// The files the program changes in place that ship with a default: copied from shipped into home
// when home has none, and from then on the user's own.
inline constexpr const char* kSeededFiles[] = {"zel.dic",    "baker.txt",        "computalog.txt",
                                               "reeves.txt", "schlumberger.txt", "tucker.txt"};

// An environment variable by name; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The process's environment; HOME, when unset, comes from the user database.
EnvironmentLookup processEnvironment();

// The running executable's path (argv0 made absolute when the system cannot say).
std::filesystem::path runningExecutable(const char* argv0);

// PREFIX/share/zel for an executable in PREFIX/bin when that folder exists; else nothing (the
// build tree or a flat copy, where the executable's folder holds the shipped files).
std::optional<std::filesystem::path> installedShareDir(const std::filesystem::path& executable);

// The user's data folder for the program: $XDG_DATA_HOME/zel when that is an absolute path, else
// $HOME/.local/share/zel. InvalidArgument when neither variable gives an absolute path.
Status userDataDir(const EnvironmentLookup& env, std::filesystem::path& out);

// Removes "--home DIR" from args when present and sets both folders as described above.
Status resolveProgramDirs(std::vector<std::string>& args, const std::filesystem::path& executable,
                          const EnvironmentLookup& env, ProgramDirs& out);

// Makes home ready when it is not the shipped folder: creates it (missing levels readable by the
// user only) and copies each of kSeededFiles that home lacks from shipped, whole or not at all.
// A file home already has is never touched; a default missing from shipped is skipped.
Status seedUserDir(const ProgramDirs& dirs);

// Creates "send" and "recv" in the program directory when they do not exist; errors are ignored.
void createTransferFolders(const std::filesystem::path& programDir);

} // namespace zel
