/*
 * Makes the two kinds of well backup. MakeBackup does the shared work: it checks the folder's
 * name, empties "send" of archives, gets the password, and collects the folder's files through
 * backupKeeps. It then archives them into "send", checks the room at the destination and copies
 * the archive there atomically. editorBackup hands it the well's directory. viewerBackup first
 * copies the well's files, renamed after its location, into a per-process staging folder, which a
 * scope guard removes after MakeBackup has archived it.
 */
#include "transfer/Backup.h"

#include <cctype>

#include "platform/FileSystem.h"
#include "platform/ProcessId.h"
#include "transfer/ArchivePassword.h"
#include "transfer/DriveSpace.h"
#include "wellstore/Ansi.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellName.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Compares the last suffix.size() characters after tolower, so "Data.ZIP" ends in ".zip". The
// unsigned char cast keeps bytes above 127 from reaching tolower as negative values.
bool endsWithNoCase(const std::string& s, std::string_view suffix) {
    if (s.size() < suffix.size())
        return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

// A failure in the program's wording; a stop by the user stays a cancel and is not called an error.
Status failed(const Status& s) {
    // Example: a failed write "disk full" becomes an I/O error reading "disk full error creating
    // or writing to backup : ".
    return s.ok() || s.isCancelled() ? s : Status::ioError(s.message() + " " + kBackupFailed);
}

// Deletes the files of a folder (not of its subfolders) whose names end in one of the suffixes.
Status deleteFilesEndingIn(FileSystem& fsys, const fs::path& folder,
                           std::initializer_list<std::string_view> suffixes) {
    std::vector<std::string> names;
    if (Status s = fsys.children(folder, names); !s)
        return s;
    for (const std::string& name : names) {
        bool match = false;
        for (std::string_view suffix : suffixes)
            match = match || endsWithNoCase(name, suffix);
        // Only the folder's direct entries are listed, and isFile spares a subfolder named like
        // "old.zip". The first failed removal stops the loop and leaves later matches in place.
        if (match && fsys.isFile(folder / name))
            if (Status s = fsys.remove(folder / name); !s)
                return s;
    }
    return Status::success();
}

// The part of a well file's name that follows the well's name: ".well.GAS" of "A.B.well.GAS" in
// the well "A.B". A file not named after the well keeps its name from the first "." on.
std::string suffixAfterWellName(const std::string& file, const std::string& well) {
    // The dot must follow the well's name directly, so "A.Bx.well" does not match the well "A.B";
    // case is ignored. Example: "a.b.well.GAS" in "A.B" gives ".well.GAS", and "other.hdr" gives
    // ".hdr". A name with no dot gives empty, which viewerBackup skips.
    if (file.size() > well.size() && file[well.size()] == '.' &&
        equalNoCaseAscii(std::string_view(file).substr(0, well.size()), well))
        return file.substr(well.size());
    std::size_t dot = file.find('.');
    return dot == std::string::npos ? std::string() : file.substr(dot);
}

} // namespace

bool backupKeeps(const std::string& relativeName) {
    return !endsWithNoCase(relativeName, ".tmp") && !endsWithNoCase(relativeName, ".zip") &&
           !endsWithNoCase(relativeName, ".pdf");
}

Status MakeBackup(BackupEnvironment& env, const fs::path& folder, bool viewer, BackupResult& result) {
    // Both paths are cleared first, so a failure never shows paths from an earlier run. staged is
    // set just before archiving, and copied is set only on success.
    result = {};
    FileSystem& fsys = env.files;
    const std::string name = folder.filename().string();
    // The archive restores as the well of its name: a name no restore accepts makes no archive.
    if (Status s = checkWellName(name); !s)
        return Status::invalidArgument(s.message() +
                                       " A backup named so could not be restored; save the well " +
                                       "under another name first. " + kBackupFailed);
    const fs::path send = env.programDir / "send";
    if (Status s = fsys.createDirectories(send); !s)
        return failed(s);
    // Every archive in "send" goes before the password is asked, so even a cancelled backup leaves
    // "send" empty of archives.
    if (Status s = deleteFilesEndingIn(fsys, send, {".zip"}); !s)
        return failed(s);

    std::string password;
    // The viewer password comes from the settings without asking. The editor path asks, twice,
    // when none is stored, and it returns a cancel rather than an error when nothing is given.
    if (viewer) {
        password = env.settings.viewerPassword();
    } else {
        std::optional<ArchivePassword> p = installationArchivePassword(env.settings, env.gateway);
        if (!p)
            return Status::cancelled(kNoBackupPassword);
        password = p->text;
    }

    // These files are deleted from the well folder itself. Files ending in ".pdf" are only left
    // out of the archive by backupKeeps and stay on disk.
    if (Status s = deleteFilesEndingIn(fsys, folder, {".zip", ".tmp"}); !s)
        return failed(s);
    std::vector<ArchiveItem> items;
    if (Status s = collectFolder(fsys, folder, backupKeeps, items); !s)
        return failed(s);
    result.staged = send / (name + ".zip");
    {
        // The inner scope ends the busy state right after archiving, so it is not held during the
        // copy. The status line is cleared whether or not create succeeded.
        BusyScope busy(env.progress);
        if (env.progress)
            env.progress->status("Archiving " + name);
        Status s = env.archiver.create(result.staged, items, password, env.settings.archiveEncryption(),
                                       env.progress);
        if (env.progress)
            env.progress->status("");
        if (!s)
            return failed(s);
    }

    // The destination is asked for only after the archive exists. An unset callback or an empty
    // path fails and leaves the archive in "send".
    fs::path destination = env.destination ? env.destination() : fs::path();
    if (destination.empty())
        return failed(Status::invalidArgument("No folder was chosen for the copy."));
    std::uint64_t size = 0;
    if (Status s = fsys.fileSize(result.staged, size); !s)
        return failed(s);
    // Example: a 5000000-byte archive with 4000000 free bytes fails, and the message names the
    // destination's mount point without kBackupFailed. freeBytes reports 0 when it cannot tell,
    // which also refuses.
    std::uint64_t room = env.freeSpace ? env.freeSpace(destination) : freeBytes(fsys, destination);
    if (room < size)
        return Status::ioError("File too big for drive '" + driveOfFolder(fsys, destination).string() + "'");
    // Only the copy of a viewer backup gets ".zip.zelpack"; the staged file stays "<name>.zip".
    fs::path copy = destination / (name + (viewer ? ".zip.zelpack" : ".zip"));
    if (Status s = copyFileAtomically(fsys, result.staged, copy); !s)
        return failed(s);
    result.copied = copy;
    return Status::success();
}

Status editorBackup(BackupEnvironment& env, const WellSession& session, BackupResult& result) {
    return MakeBackup(env, session.dataPath.parent_path(), false, result);
}

std::string viewerName(const WellHeader& header) {
    return ansi::toUtf8(CleanText(ComposeLocation(header)));
}

std::string stagingFolderName(std::string name) {
    // Only the first "/" is replaced: "A/B/C" becomes "A-B/C", which checkWellName then judges.
    if (std::size_t slash = name.find('/'); slash != std::string::npos)
        name[slash] = '-';
    return name;
}

Status viewerBackup(BackupEnvironment& env, const WellSession& session, BackupResult& result) {
    result = {};
    const fs::path wellDir = session.dataPath.parent_path();
    std::string name = viewerName(session.header);
    // An empty location skips staging and archives the well's own directory under its own name.
    if (name.empty())
        return MakeBackup(env, wellDir, true, result);

    // A private parent: the staging folder never meets a well kept in the program directory,
    // whatever the location is called.
    FileSystem& fsys = env.files;
    // The process id keeps concurrent instances apart. A leftover tree of the same name is removed
    // first, and a failure there is ignored.
    const fs::path parent = env.programDir / (".viewer-staging-" + std::to_string(currentProcessId()));
    (void)fsys.removeTree(parent);
    if (Status s = fsys.createDirectories(parent); !s)
        return failed(s);
    // On every return from here on, including failed copies and after MakeBackup, the guard
    // removes the staging parent.
    struct Cleanup {
        FileSystem& fsys;
        fs::path p;
        ~Cleanup() { (void)fsys.removeTree(p); }
    } cleanup{fsys, parent};

    name = stagingFolderName(name);
    const std::string fallbacks[] = {
        ansi::toUtf8(CleanText(session.header.Uwi.str()) + CleanText(session.header.NtsLocation[0].str())),
        ansi::toUtf8(CleanText(session.header.WellName.str()))};
    fs::path staging;
    // Attempt 0 tests the location name. When it is refused, fallbacks[0] is offered; attempt 1
    // tests it and, if refused, offers fallbacks[1]. Attempt 2 tests that, and if it fails too the
    // user is told and staging stays empty. A name whose folder cannot be created counts as
    // refused, and any answer but Yes stops asking.
    for (int attempt = 0;; ++attempt) {
        if (checkWellName(name) && fsys.createDirectories(parent / name)) {
            staging = parent / name;
            break;
        }
        if (attempt == 2) {
            env.gateway.message(kOperationNotCompleted);
            break;
        }
        name = fallbacks[attempt];
        if (env.gateway.ask(std::string(kIllegalViewerName) + "\n" + kViewerNameInstead + name,
                            Buttons::YesNoCancel) != Answer::Yes)
            break;
    }
    // Without a staging folder the backup still happens, from the well's own directory and names.
    if (staging.empty())
        return MakeBackup(env, wellDir, true, result);

    // The well's files, renamed after the viewer name: "W.well" becomes "<name>.well", and so
    // does "A.B.well" of a well named "A.B".
    const std::string wellName = wellDir.filename().string();
    std::vector<std::string> files;
    if (Status s = fsys.children(wellDir, files); !s)
        return failed(s);
    for (const std::string& file : files) {
        const std::string suffix = suffixAfterWellName(file, wellName);
        if (suffix.empty() || !fsys.isFile(wellDir / file))
            continue;
        // The suffix is cut to its first 20 characters.
        if (Status s = copyFileAtomically(fsys, wellDir / file, staging / (name + suffix.substr(0, 20))); !s)
            return failed(s);
    }
    // The staging folder is named after the viewer name, so the archive is named after it too.
    return MakeBackup(env, staging, true, result);
}

} // namespace zel
