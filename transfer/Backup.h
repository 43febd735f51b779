// Backups of a well as one password-protected ZIP archive.
//
// An editor backup archives the well's directory as "<directory name>.zip" with the
// installation's archive password. A viewer backup archives a copy of the well whose files are
// named after its location, as "<location>.zip.zelpack" with the viewer password, so that a
// viewer anywhere can restore it. Both are written into the folder "send" of the program
// directory first (only one archive is kept there) and then copied to the folder the user chose.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Archive.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Settings.h"
#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "wellstore/WellSession.h"

namespace zel {

inline constexpr const char* kBackupFailed = "error creating or writing to backup : ";
inline constexpr const char* kIllegalViewerName =
    "Your well name contains illegal characters for a directory";
inline constexpr const char* kViewerNameInstead = "Alternatively viewer name= ";
inline constexpr const char* kOperationNotCompleted = "Operation could not be completed";
// Why an editor backup did nothing when no password was given (a cancelled or refused entry).
inline constexpr const char* kNoBackupPassword = "no archive password was given; nothing was archived";

struct BackupEnvironment {
    std::filesystem::path programDir;
    Archiver& archiver;
    InstallationSettings& settings;
    UserGateway& gateway;
    ProgressSink* progress = nullptr;
    // The folder the archive is copied to: the folder chooser's path once it has been shown.
    std::function<std::filesystem::path()> destination;
    // Free bytes on the drive of a folder; the file layer's figure when not set.
    std::function<std::uint64_t(const std::filesystem::path&)> freeSpace;
    // The file layer of the program directory, the well and the destination; the archiver works
    // on the same.
    FileSystem& files = localFileSystem();
};

struct BackupResult {
    std::filesystem::path staged; // the archive in "send"
    std::filesystem::path copied; // its copy in the chosen folder
};

// Whether a file (by its name relative to the archived folder) goes into a backup: ".tmp",
// ".zip" and ".pdf" files do not.
bool backupKeeps(const std::string& relativeName);

// The archive of `folder` (named after it), staged in "send" and copied to the destination: the
// ".zip" files of "send" and the ".zip" and ".tmp" files of the folder are deleted first. A folder
// whose name no restore accepts (checkWellName) is refused before anything is touched. A
// failure's message is the program's whole text: the reason followed by kBackupFailed, or
// "File too big for drive '...'" when the destination has no room (the archive stays in "send").
// Cancelled (kNoBackupPassword) when no password was given, and when the user stopped the
// archiver; nothing was archived then.
Status MakeBackup(BackupEnvironment& env, const std::filesystem::path& folder, bool viewer,
                  BackupResult& result);

// The editor backup of the open well: its directory archived with the installation's password
// (asked for and stored the first time).
Status editorBackup(BackupEnvironment& env, const WellSession& session, BackupResult& result);

// The well's location as one text, cleaned, in UTF-8: the name of a viewer backup.
std::string viewerName(const WellHeader& header);

// The name of the staging folder for a viewer name: its first "/" becomes "-".
std::string stagingFolderName(std::string name);

// The viewer backup of the open well: a copy of its files named after the location (each file
// keeps the part of its name after the well's name), staged in a private folder of the program
// directory, archived with the viewer password, then removed. A location that cannot name a
// well (checkWellName) falls back, after a question, to the unique well identifier with the
// map-grid prefix and then to the well name; refusing keeps the well's own directory and names.
Status viewerBackup(BackupEnvironment& env, const WellSession& session, BackupResult& result);

} // namespace zel
