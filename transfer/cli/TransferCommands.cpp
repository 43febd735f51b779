/*
 * Turns a parsed command line into a backup or a restore of a well. Each command builds a console
 * gateway reading standard input, the program's settings file, a zip archiver and a progress sink
 * into an environment struct. It hands that struct to the transfer library and prints the
 * resulting path on standard output. Any failing step goes through fail under the command's name,
 * and 0 is returned only after the path is printed.
 */
#include "transfer/cli/TransferCommands.h"

#include <cstdio>

#include "platform/Console.h"
#include "platform/qt/SettingsFile.h"
#include "transfer/Backup.h"
#include "transfer/Restore.h"
#include "transfer/archive/ZipArchiver.h"
#include "wellstore/OpenWell.h"

#include <memory>

namespace zel {

int runBackupCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    const std::filesystem::path wellDir = args.positional(0), to = args.text("--out");
    const bool viewer = args.has("--viewer");
    std::error_code ec;
    // The target folder is checked before the well is opened, so a bad --out stops the command
    // before the well is touched; when is_directory reports an error through ec, it also reads as
    // not a directory.
    if (!std::filesystem::is_directory(to, ec))
        return fail("backup", "the folder " + to.string() + " does not exist");

    WellSession session;
    if (Status s = openWellFolder(std::filesystem::absolute(wellDir, ec), session); !s)
        return fail("backup", s.message());

    ConsoleGateway gateway("backup");
    // Backup answers every question Yes so it never waits on a prompt, while typed input such as a
    // missing password is still read from standard input.
    gateway.readInputFromStdin(true);
    gateway.answerQuestionsWith(Answer::Yes);
    SettingsFile settings(programDir);
    ZipArchiver archiver;
    std::unique_ptr<ProgressSink> progress = consoleProgressFor("backup", args.has("--quiet"));
    // The lambda makes the destination absolute only when the backup asks for it; it captures to
    // and ec by reference, and both outlive env because all three live until the function returns.
    BackupEnvironment env{programDir, archiver,       settings,
                          gateway,    progress.get(), [&] { return std::filesystem::absolute(to, ec); },
                          nullptr};
    BackupResult result;
    Status s = viewer ? viewerBackup(env, session, result) : editorBackup(env, session, result);
    if (!s)
        return fail("backup", s.message());
    // The printed path is the copy the backup produced.
    std::printf("%s\n", result.copied.string().c_str());
    return 0;
}

int runRestoreCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    const std::string archive = args.positional(0);
    const bool viewer = args.has("--viewer");
    ConsoleGateway gateway("restore");
    gateway.readInputFromStdin(true);
    SettingsFile settings(programDir);
    ZipArchiver archiver;
    std::unique_ptr<ProgressSink> progress = consoleProgressFor("restore", args.has("--quiet"));
    RestoreEnvironment env{programDir, archiver, settings, gateway, progress.get()};
    // Restore sets no answers on its gateway; only --replace lets it replace what already exists.
    env.replaceExisting = args.has("--replace");
    RestoreResult result;
    std::error_code ec;
    // Quotes around the archive argument are stripped before the path is made absolute.
    if (Status s = RestoreWell(env, std::filesystem::absolute(unquotedArgument(archive), ec), viewer, result);
        !s)
        return fail("restore", s.message());
    // The folder holding the restored data file is printed, not the data file itself.
    std::printf("%s\n", result.paths.data.parent_path().string().c_str());
    return 0;
}

} // namespace zel
