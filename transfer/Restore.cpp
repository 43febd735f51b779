#include "transfer/Restore.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <system_error>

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
std::string findNoCase(FileSystem& fsys, const fs::path& dir, const std::string& name) {
    std::vector<std::string> names;
    if (!fsys.children(dir, names))
        return {};
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        FileStatus st;
        if (equalNoCaseAscii(n, name) && fsys.status(dir / n, st) && st.kind == FileKind::File)
            return n;
    }
    return {};
}

FileKind kindOf(FileSystem& fsys, const fs::path& p) {
    FileStatus st;
    return fsys.status(p, st) ? st.kind : FileKind::Other;
}

// Moves what `from` holds and `to` lacks into `to`, folder by folder. Stops at the first rename
// that fails: what is left in `from` is moved by a later call.
Status moveMissing(FileSystem& fsys, const fs::path& from, const fs::path& to) {
    std::vector<std::string> names;
    if (Status s = fsys.children(from, names); !s)
        return s;
    for (const std::string& name : names) {
        const fs::path here = from / name, there = to / name;
        if (!fsys.isFile(there) && !fsys.isDirectory(there)) {
            if (Status s = fsys.rename(here, there); !s)
                return s;
        } else if (fsys.isDirectory(here) && fsys.isDirectory(there)) {
            if (Status s = moveMissing(fsys, here, there); !s)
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
Status moveIntoPlace(FileSystem& fsys, const fs::path& extracted, const fs::path& target,
                     const fs::path& aside) {
    const fs::path programDir = target.parent_path();
    const FileKind there = kindOf(fsys, target);
    if (there == FileKind::Missing) {
        if (Status s = fsys.rename(extracted, target); !s)
            return Status::ioError("Cannot move the restored well into " + target.string() + ": " +
                                   s.message());
        return fsys.syncDirectory(programDir);
    }
    if (there != FileKind::Directory)
        return Status::ioError("Cannot restore into " + target.string() + ": it is not a folder");
    (void)fsys.removeTree(aside);
    if (Status s = fsys.rename(target, aside); !s)
        return Status::ioError("Cannot replace the well in " + target.string() + ": " + s.message());
    if (Status s = fsys.rename(extracted, target); !s) {
        (void)fsys.rename(aside, target);
        return Status::ioError("Cannot move the restored well into " + target.string() + ": " + s.message());
    }
    if (Status s = fsys.syncDirectory(programDir); !s)
        return s;
    if (Status s = moveMissing(fsys, aside, target); !s)
        return Status::ioError("The files of the replaced well that the archive lacks are still in " +
                               aside.string() + ": " + s.message());
    (void)fsys.removeTree(aside);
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

void removeStaleRestoreFolders(FileSystem& fsys, const fs::path& programDir,
                               const std::function<bool(long)>& running) {
    std::vector<std::string> names, folders;
    if (!fsys.children(programDir, names))
        return;
    for (const std::string& n : names)
        if (kindOf(fsys, programDir / n) == FileKind::Directory)
            folders.push_back(n);
    std::string name;
    long pid = 0;
    // The wells a restore was setting aside first: one whose folder is missing goes back there.
    for (const std::string& folder : folders) {
        if (!workFolder(folder, kAsidePrefix, name, pid) || running(pid))
            continue;
        const fs::path aside = programDir / folder, target = programDir / name;
        const FileKind there = kindOf(fsys, target);
        if (there == FileKind::Missing) {
            (void)fsys.rename(aside, target);
        } else if (there == FileKind::Directory && moveMissing(fsys, aside, target)) {
            (void)fsys.removeTree(aside);
        }
    }
    for (const std::string& folder : folders)
        if (workFolder(folder, kExtractPrefix, name, pid) && !running(pid))
            (void)fsys.removeTree(programDir / folder);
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
    FileSystem& fsys = env.files;
    // A numbered download takes its plain name back, unless a file of that name is there already.
    fs::path plain = withoutBracketedPart(archive);
    if (plain != archive && fsys.isFile(archive) && !entryExists(fsys, plain) && fsys.rename(archive, plain))
        archive = plain;
    if (!fsys.isFile(archive))
        return Status::notFound(kFileDoesNotExist);
    if (upperAscii(plain.filename().string()).find(".ZIP") == std::string::npos)
        return Status::invalidArgument(kNotAZipFile);
    const std::string well = restoredWellName(plain);
    if (Status s = checkWellName(well); !s)
        return Status::invalidArgument("The name of the archive " + archive.filename().string() +
                                       " names no well: " + s.message() + " " + kRestoreFailed);
    removeStaleRestoreFolders(fsys, env.programDir);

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

    const std::string pid = std::to_string(currentProcessId());
    const fs::path extracted = env.programDir / (std::string(kExtractPrefix) + well + "-" + pid);
    (void)fsys.removeTree(extracted);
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
    std::string header = findNoCase(fsys, extracted, well + ".hdr");
    std::string base = header.empty() ? std::string() : fs::path(header).stem().string();
    if (base.empty() || !fsys.isFile(extracted / (base + ".well"))) {
        (void)fsys.removeTree(extracted);
        return Status::corruption("The archive " + archive.filename().string() + " holds no well named " +
                                  well + " " + kRestoreFailed);
    }
    const fs::path target = env.programDir / base;
    const fs::path aside = env.programDir / (std::string(kAsidePrefix) + base + "-" + pid);
    // The command line replaces a well that exists only when told to.
    if (!env.replaceExisting && fsys.isFile(target / (base + ".hdr"))) {
        (void)fsys.removeTree(extracted);
        // A file of the well newer than the archive is work the archive does not hold (read with the
        // clock's full precision: a file changed in the second the archive was made still counts).
        std::error_code ec;
        const auto made = fs::last_write_time(archive, ec);
        bool changed = false;
        std::vector<std::string> names;
        (void)fsys.children(target, names);
        for (const std::string& n : names) {
            std::error_code e;
            const auto at = fs::last_write_time(target / n, e);
            changed |= !ec && !e && fsys.isFile(target / n) && at > made;
        }
        return Status::invalidArgument(
            "a well exists in " + target.string() +
            (changed ? ", changed since the archive was made (it would lose that work)" : "") +
            " (use --replace to replace it); nothing was restored");
    }
    // A well open in a window would later write its stale record window over the restored one. The
    // calling window's own well is known by its path, however it is spelled.
    WellLock lock;
    std::error_code ec;
    const bool openHere =
        !env.openHere.empty() && (env.openHere.lexically_normal() == target.lexically_normal() ||
                                  fs::equivalent(env.openHere, target, ec));
    if (!openHere && fsys.isDirectory(target))
        if (Status s = WellLock::exclusive(fsys, target, lock); !s) {
            (void)fsys.removeTree(extracted);
            return Status::invalidArgument(s.message() + " " + kRestoreFailed);
        }
    if (Status s = moveIntoPlace(fsys, extracted, target, aside); !s) {
        (void)fsys.removeTree(extracted);
        return failed(s);
    }
    result.paths = wellPathsFor(target);
    return Status::success();
}

} // namespace zel
