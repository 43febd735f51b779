// Restoring a well from a backup archive into a folder of the program directory named after the
// archive ("abc.zip.zelpack" and "abc.zip" restore the well "abc").
//
// The archive is extracted into a private folder beside the target and moved into place only
// when it is complete and holds the well, so that a wrong password, a damaged archive or a full
// disk never leaves a half-restored well that later opens as damaged. A well already in the
// target folder is replaced; its files that the archive does not hold (reports, PDF files,
// which backups leave out) are kept. A restore that is interrupted leaves its work folders
// behind; removeStaleRestoreFolders, run at the next start and the next restore, puts the old
// well back or completes the new one and removes them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Archive.h"
#include "platform/FileSystem.h"
#include "platform/ProcessId.h"
#include "platform/Progress.h"
#include "platform/Settings.h"
#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "wellstore/WellPaths.h"

namespace zel {

inline constexpr const char* kRestoreFailed = "error creating or reading from backup : ";
inline constexpr const char* kFileDoesNotExist = "File Does not exist";
inline constexpr const char* kNotAZipFile = "not a zip file";
inline constexpr const char* kAskBackupPassword = "Enter the password of the backup";
// Why a restore did nothing when the password box was cancelled.
inline constexpr const char* kNoRestorePassword = "no password was given; nothing was restored";

// The most entries an archive may hold to be restored: a well has a few dozen files, its reports
// and core logs a few hundred more.
inline constexpr std::size_t kMaxRestoreEntries = 2000;

struct RestoreEnvironment {
    std::filesystem::path programDir;
    Archiver& archiver;
    InstallationSettings& settings;
    UserGateway& gateway;
    ProgressSink* progress = nullptr;
    // Whether a well already in the target folder is replaced (the windows ask first; the command
    // line refuses unless told).
    bool replaceExisting = true;
    // A well that a window holds open (WellLock) is not replaced, except the folder of the well
    // open in the calling window itself, which writes its record window back before the restore
    // and reads it again afterwards.
    std::filesystem::path openHere{};
    // The file layer of the program directory and of the archive; the archiver works on the same.
    FileSystem& files = localFileSystem();
};

// An archive named on the command line: the text without the double quotes around it, if any.
std::string unquotedArgument(std::string text);

// The file name without its bracketed part ("abc[2].zip.zelpack" gives "abc.zip.zelpack"), as
// browsers number repeated downloads; unchanged when the name holds no "[" after its first
// character followed by a "]".
std::filesystem::path withoutBracketedPart(const std::filesystem::path& archive);

// The well an archive restores: its file name before the first ".zip" (in any case).
std::string restoredWellName(const std::filesystem::path& archive);

struct RestoreResult {
    WellPaths paths; // the restored well's header and data files
};

// Restores the archive. The well's name must pass checkWellName, and an archive of more than
// kMaxRestoreEntries entries is refused before anything is extracted. A viewer restore tries the
// viewer password first, an editor restore the installation's (asked for when it has none); the
// other one is tried when the first does not fit. Messages are the program's whole texts ("File
// Does not exist", "not a zip file", or the reason followed by kRestoreFailed). Cancelled
// (kNoRestorePassword) when the password box was cancelled, and when the user stopped the
// extraction; nothing was restored then.
Status RestoreWell(RestoreEnvironment& env, std::filesystem::path archive, bool viewer,
                   RestoreResult& result);

// Cleans up after restores whose process has ended (by `running`) before they finished: a well
// set aside (".replaced-<well>-<pid>") goes back into its folder when that folder is missing; when
// the restored well is in place, what only the old one held moves into it and the old one goes.
// Extracted archives (".restore-<well>-<pid>") are removed. Errors are ignored: the next call
// tries again.
void removeStaleRestoreFolders(FileSystem& fs, const std::filesystem::path& programDir,
                               const std::function<bool(long)>& running = processIsRunning);

} // namespace zel
