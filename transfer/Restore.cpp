#include "transfer/Restore.h"

#include <cerrno>
#include <csignal>
#include <optional>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "wellstore/WellLock.h"
#include "wellstore/WellName.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// A failure in the program's wording; a stop by the user stays a cancel and is not called an error.
Status failed(const Status& s) {
    return s.ok() || s.isCancelled() ? s
                                     : Status(s.code() == Status::Code::NotFound
                                                  ? Status::notFound(s.message() + " " + kRestoreFailed)
                                                  : Status::ioError(s.message() + " " + kRestoreFailed));
}

// The file of `dir` whose name is `name` ignoring case; empty when there is none.
std::string findNoCase(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (equalNoCaseAscii(e.path().filename().string(), name) && e.is_regular_file(ec))
            return e.path().filename().string();
    return {};
}

// Moves what `from` holds and `to` lacks into `to`, folder by folder. Stops at the first rename
// that fails: what is left in `from` is moved by a later call.
Status moveMissing(const fs::path& from, const fs::path& to) {
    FileSystem& fsys = currentFileSystem();
    std::vector<std::string> names;
    if (Status s = fsys.children(from, names); !s)
        return s;
    for (const std::string& name : names) {
        const fs::path here = from / name, there = to / name;
        if (!fsys.isFile(there) && !fsys.isDirectory(there)) {
            if (Status s = fsys.rename(here, there); !s)
                return s;
        } else if (fsys.isDirectory(here) && fsys.isDirectory(there)) {
            if (Status s = moveMissing(here, there); !s)
                return s;
        }
    }
    return Status::success();
}

// Puts the complete extracted well in the target folder: a rename when the folder is new; else
// the old folder steps aside, the new one takes its place, what only the old one held moves over,
// and the old folder goes. A failure before the new folder is in place puts the old one back; a
// failure or a crash at any point leaves a whole well in the target folder or aside, and
// removeStaleRestoreFolders finishes the work at the next start or restore.
Status moveIntoPlace(const fs::path& extracted, const fs::path& target, const fs::path& aside) {
    FileSystem& fsys = currentFileSystem();
    const fs::path programDir = target.parent_path();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(target, ec))) {
        if (Status s = fsys.rename(extracted, target); !s)
            return Status::ioError("Cannot move the restored well into " + target.string() + ": " +
                                   s.message());
        return fsys.syncDirectory(programDir);
    }
    if (!fs::is_directory(fs::symlink_status(target, ec)))
        return Status::ioError("Cannot restore into " + target.string() + ": it is not a folder");
    fs::remove_all(aside, ec);
    if (Status s = fsys.rename(target, aside); !s)
        return Status::ioError("Cannot replace the well in " + target.string() + ": " + s.message());
    if (Status s = fsys.rename(extracted, target); !s) {
        (void)fsys.rename(aside, target);
        return Status::ioError("Cannot move the restored well into " + target.string() + ": " + s.message());
    }
    if (Status s = fsys.syncDirectory(programDir); !s)
        return s;
    if (Status s = moveMissing(aside, target); !s)
        return Status::ioError("The files of the replaced well that the archive lacks are still in " +
                               aside.string() + ": " + s.message());
    fs::remove_all(aside, ec);
    return Status::success();
}

// "<prefix><name>-<pid>": the name and the process, when a folder's name has that shape.
bool workFolder(const std::string& folder, std::string_view prefix, std::string& name, long& pid) {
    if (folder.size() <= prefix.size() || folder.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::size_t dash = folder.rfind('-');
    if (dash == std::string::npos || dash < prefix.size() || dash + 1 == folder.size())
        return false;
    const std::string digits = folder.substr(dash + 1);
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    name = folder.substr(prefix.size(), dash - prefix.size());
    pid = std::stol(digits);
    return checkWellName(name).ok();
}

constexpr std::string_view kExtractPrefix = ".restore-";
constexpr std::string_view kAsidePrefix = ".replaced-";

} // namespace

bool processIsRunning(long pid) {
    if (pid <= 0)
        return true; // not a process of ours to judge: keep its folder
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void removeStaleRestoreFolders(const fs::path& programDir, const std::function<bool(long)>& running) {
    std::error_code ec;
    std::vector<std::string> folders;
    for (const auto& e : fs::directory_iterator(programDir, ec))
        if (e.is_directory(ec) && !e.is_symlink(ec))
            folders.push_back(e.path().filename().string());
    std::string name;
    long pid = 0;
    // The wells a restore was setting aside first: one whose folder is missing goes back there.
    for (const std::string& folder : folders) {
        if (!workFolder(folder, kAsidePrefix, name, pid) || running(pid))
            continue;
        const fs::path aside = programDir / folder, target = programDir / name;
        if (!fs::exists(fs::symlink_status(target, ec))) {
            (void)currentFileSystem().rename(aside, target);
        } else if (fs::is_directory(fs::symlink_status(target, ec)) && moveMissing(aside, target)) {
            fs::remove_all(aside, ec);
        }
    }
    for (const std::string& folder : folders)
        if (workFolder(folder, kExtractPrefix, name, pid) && !running(pid))
            fs::remove_all(programDir / folder, ec);
}

std::string unquotedArgument(std::string text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

fs::path withoutBracketedPart(const fs::path& archive) {
    std::string name = archive.filename().string();
    std::size_t open = name.find('[', 1);
    if (open == std::string::npos)
        return archive;
    std::size_t close = name.find(']', open);
    if (close == std::string::npos)
        return archive;
    return archive.parent_path() / (name.substr(0, open) + name.substr(close + 1));
}

std::string restoredWellName(const fs::path& archive) {
    std::string name = archive.filename().string();
    std::size_t zip = upperAscii(name).find(".ZIP");
    return zip == std::string::npos ? std::string() : name.substr(0, zip);
}

Status RestoreWell(RestoreEnvironment& env, fs::path archive, bool viewer, RestoreResult& result) {
    result = {};
    std::error_code ec;
    // A numbered download takes its plain name back, unless a file of that name is there already.
    fs::path plain = withoutBracketedPart(archive);
    if (plain != archive && fs::is_regular_file(archive, ec) && !fs::exists(plain, ec)) {
        fs::rename(archive, plain, ec);
        if (!ec)
            archive = plain;
    }
    if (!fs::is_regular_file(archive, ec))
        return Status::notFound(kFileDoesNotExist);
    if (upperAscii(plain.filename().string()).find(".ZIP") == std::string::npos)
        return Status::invalidArgument(kNotAZipFile);
    const std::string well = restoredWellName(plain);
    if (Status s = checkWellName(well); !s)
        return Status::invalidArgument("The name of the archive " + archive.filename().string() +
                                       " names no well: " + s.message() + " " + kRestoreFailed);
    removeStaleRestoreFolders(env.programDir);

    // A well has a few dozen files: an archive of thousands of entries is not a backup of one, and
    // extracting it would only keep the program busy.
    std::vector<ArchiveEntryInfo> entries;
    if (Status s = env.archiver.list(archive, entries); !s)
        return failed(s);
    if (entries.size() > kMaxRestoreEntries)
        return Status::invalidArgument(
            "The archive " + archive.filename().string() + " holds " + std::to_string(entries.size()) +
            " entries; a backup of a well holds at most " + std::to_string(kMaxRestoreEntries) +
            ". Nothing was restored. " + kRestoreFailed);

    // The password: the one this kind of archive is made with, else the other one.
    std::optional<std::string> first =
        viewer ? env.settings.viewerPassword() : env.settings.archivePassword();
    std::optional<std::string> second =
        viewer ? env.settings.archivePassword() : env.settings.viewerPassword();
    if (!first) {
        first = env.gateway.inputSecret(kAskBackupPassword);
        if (!first)
            return Status::cancelled(kNoRestorePassword);
    }
    std::string password = *first;
    Status fits = env.archiver.checkPassword(archive, password);
    if (!fits && fits.isInvalidArgument() && second && *second != *first &&
        env.archiver.checkPassword(archive, *second)) {
        password = *second;
        fits = Status::success();
    }
    if (!fits)
        return failed(fits);

    const fs::path extracted =
        env.programDir / (std::string(kExtractPrefix) + well + "-" + std::to_string(::getpid()));
    fs::remove_all(extracted, ec);
    {
        BusyScope busy(env.progress);
        if (env.progress)
            env.progress->status("Restoring " + archive.filename().string());
        Status s = env.archiver.extract(archive, password, extracted, env.progress);
        if (env.progress)
            env.progress->status("");
        if (!s)
            return failed(s);
    }
    // The well inside: "<well>.hdr" and "<well>.well", in whatever case the archive spells them.
    std::string header = findNoCase(extracted, well + ".hdr");
    std::string base = header.empty() ? std::string() : fs::path(header).stem().string();
    if (base.empty() || !fs::is_regular_file(extracted / (base + ".well"), ec)) {
        fs::remove_all(extracted, ec);
        return Status::corruption("The archive " + archive.filename().string() + " holds no well named " +
                                  well + " " + kRestoreFailed);
    }
    const fs::path target = env.programDir / base;
    const fs::path aside =
        env.programDir / (std::string(kAsidePrefix) + base + "-" + std::to_string(::getpid()));
    // The command line replaces a well that exists only when told to.
    if (!env.replaceExisting && fs::exists(target / (base + ".hdr"), ec)) {
        fs::remove_all(extracted, ec);
        // A file of the well newer than the archive is work the archive does not hold.
        const auto made = fs::last_write_time(archive, ec);
        bool changed = false;
        for (const auto& e : fs::directory_iterator(target, ec))
            changed |= e.is_regular_file(ec) && fs::last_write_time(e.path(), ec) > made;
        return Status::invalidArgument(
            "a well exists in " + target.string() +
            (changed ? ", changed since the archive was made (it would lose that work)" : "") +
            " (use --replace to replace it); nothing was restored");
    }
    // A well open in a window would later write its stale record window over the restored one.
    WellLock lock;
    const bool openHere = !env.openHere.empty() && fs::equivalent(env.openHere, target, ec);
    if (!openHere && fs::is_directory(target, ec))
        if (Status s = WellLock::exclusive(target, lock); !s) {
            fs::remove_all(extracted, ec);
            return Status::invalidArgument(s.message() + " " + kRestoreFailed);
        }
    if (Status s = moveIntoPlace(extracted, target, aside); !s) {
        fs::remove_all(extracted, ec);
        return failed(s);
    }
    result.paths = wellPathsFor(target);
    return Status::success();
}

} // namespace zel
