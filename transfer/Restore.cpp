#include "transfer/Restore.h"

#include <optional>
#include <system_error>
#include <unistd.h>

#include "wellstore/WellRules.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

Status failed(const Status& s) {
    return s.ok() ? s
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

// Moves what `from` holds and `to` lacks into `to`, folder by folder.
void moveMissing(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(from, ec)) {
        fs::path there = to / e.path().filename();
        if (!fs::exists(fs::symlink_status(there, ec)))
            fs::rename(e.path(), there, ec);
        else if (e.is_directory(ec) && fs::is_directory(there, ec))
            moveMissing(e.path(), there);
    }
}

// Puts the complete extracted well in the target folder: a rename when the folder is new; else
// the old folder steps aside, the new one takes its place, and what only the old one held moves
// over. Whatever fails, a whole well is in the target folder or beside it.
Status moveIntoPlace(const fs::path& extracted, const fs::path& target, const fs::path& aside) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(target, ec))) {
        fs::rename(extracted, target, ec);
        if (ec)
            return Status::ioError("Cannot move the restored well into " + target.string() + ": " +
                                   ec.message());
        return Status::success();
    }
    if (!fs::is_directory(fs::symlink_status(target, ec)))
        return Status::ioError("Cannot restore into " + target.string() + ": it is not a folder");
    fs::remove_all(aside, ec);
    fs::rename(target, aside, ec);
    if (ec)
        return Status::ioError("Cannot replace the well in " + target.string() + ": " + ec.message());
    fs::rename(extracted, target, ec);
    if (ec) {
        std::error_code back;
        fs::rename(aside, target, back);
        return Status::ioError("Cannot move the restored well into " + target.string() + ": " + ec.message());
    }
    moveMissing(aside, target);
    fs::remove_all(aside, ec);
    return Status::success();
}

} // namespace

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
    if (well.empty() || well == "." || well == "..")
        return Status::invalidArgument("The name of the archive " + archive.filename().string() +
                                       " names no well " + kRestoreFailed);

    // The password: the one this kind of archive is made with, else the other one.
    std::optional<std::string> first =
        viewer ? env.settings.viewerPassword() : env.settings.archivePassword();
    std::optional<std::string> second =
        viewer ? env.settings.archivePassword() : env.settings.viewerPassword();
    if (!first) {
        first = env.gateway.inputSecret(kAskBackupPassword);
        if (!first) {
            result.cancelled = true;
            return Status::success();
        }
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

    const fs::path extracted = env.programDir / (".restore-" + well + "-" + std::to_string(::getpid()));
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
    const fs::path aside = env.programDir / (".replaced-" + base + "-" + std::to_string(::getpid()));
    if (Status s = moveIntoPlace(extracted, target, aside); !s) {
        fs::remove_all(extracted, ec);
        return failed(s);
    }
    result.paths = wellPathsFor(target);
    return Status::success();
}

} // namespace zel
