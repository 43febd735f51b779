#include "transfer/cli/TransferCommands.h"

#include <cstdio>

#include "platform/Console.h"
#include "platform/qt/SettingsFile.h"
#include "transfer/Backup.h"
#include "transfer/Restore.h"
#include "transfer/archive/ZipArchiver.h"
#include "wellstore/OpenWell.h"

namespace zel {

int runBackupCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args) {
    constexpr const char* kUsage = "usage: zelcli backup WELLDIR --to DIR [--viewer]";
    std::filesystem::path wellDir, to;
    bool viewer = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--viewer")
            viewer = true;
        else if (args[i] == "--to" && i + 1 < args.size())
            to = args[++i];
        else if (args[i].rfind("--", 0) == 0 || !wellDir.empty())
            return fail("backup", kUsage);
        else
            wellDir = args[i];
    }
    if (wellDir.empty() || to.empty())
        return fail("backup", kUsage);
    std::error_code ec;
    if (!std::filesystem::is_directory(to, ec))
        return fail("backup", "the folder " + to.string() + " does not exist");

    WellSession session;
    if (Status s = openWellFolder(std::filesystem::absolute(wellDir, ec), session); !s)
        return fail("backup", s.message());

    ConsoleGateway gateway("backup");
    gateway.readInputFromStdin(true);
    gateway.answerQuestionsWith(Answer::Yes);
    SettingsFile settings(programDir);
    ZipArchiver archiver;
    BackupEnvironment env{programDir, archiver, settings,
                          gateway,    nullptr,  [&] { return std::filesystem::absolute(to, ec); },
                          nullptr};
    BackupResult result;
    Status s = viewer ? viewerBackup(env, session, result) : editorBackup(env, session, result);
    if (!s)
        return fail("backup", s.message());
    std::printf("%s\n", result.copied.string().c_str());
    return 0;
}

int runRestoreCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args) {
    constexpr const char* kUsage = "usage: zelcli [--home DIR] restore ARCHIVE [--viewer]";
    std::string archive;
    bool viewer = false;
    for (const std::string& a : args) {
        if (a == "--viewer")
            viewer = true;
        else if (a.rfind("--", 0) == 0 || !archive.empty())
            return fail("restore", kUsage);
        else
            archive = a;
    }
    if (archive.empty())
        return fail("restore", kUsage);
    ConsoleGateway gateway("restore");
    gateway.readInputFromStdin(true);
    SettingsFile settings(programDir);
    ZipArchiver archiver;
    RestoreEnvironment env{programDir, archiver, settings, gateway, nullptr};
    RestoreResult result;
    std::error_code ec;
    if (Status s = RestoreWell(env, std::filesystem::absolute(unquotedArgument(archive), ec), viewer, result);
        !s)
        return fail("restore", s.message());
    std::printf("%s\n", result.paths.data.parent_path().string().c_str());
    return 0;
}

} // namespace zel
