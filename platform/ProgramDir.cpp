/*
 * Works out where the shipped and user files live, then prepares the user's folder.
 * resolveProgramDirs takes --home from the arguments and asks installedShareDir whether the
 * executable sits in an installed layout; if not, one folder serves both, and otherwise home comes
 * from --home or from userDataDir through an EnvironmentLookup, which a test can replace.
 * seedUserDir then creates home with owner-only permissions and copies the missing seeded files
 * through currentFileSystem. createTransferFolders works directly with std::filesystem.
 */
#include "platform/ProgramDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/FileSystem.h"

namespace zel {

namespace fs = std::filesystem;

EnvironmentLookup processEnvironment() {
    // The lambda reads the environment at each call, not once when it is made.
    return [](const std::string& name) -> std::optional<std::string> {
        if (const char* v = std::getenv(name.c_str()))
            return std::string(v);
        if (name == "HOME") {
            // Takes the home folder from the password entry of the real user id.
            if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
                return std::string(pw->pw_dir);
        }
        return std::nullopt;
    };
}

fs::path runningExecutable(const char* argv0) {
    std::error_code ec;
    // When the link cannot be read, argv0 is made absolute against the current directory, which
    // finds no program started through PATH; if even that fails, argv0 is returned as given.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return exe;
    fs::path abs = fs::absolute(argv0, ec);
    return ec ? fs::path(argv0) : abs;
}

std::optional<fs::path> installedShareDir(const fs::path& executable) {
    const fs::path bin = executable.parent_path();
    // "/usr/bin/zel" gives "/usr/share/zel" when that folder exists; "/home/x/build/zel" gives
    // nothing, as its folder is not "bin".
    if (bin.filename() != "bin")
        return std::nullopt;
    fs::path share = (bin.parent_path() / "share" / "zel").lexically_normal();
    std::error_code ec;
    if (!fs::is_directory(share, ec))
        return std::nullopt;
    return share;
}

Status userDataDir(const EnvironmentLookup& env, fs::path& out) {
    // Relative values are ignored, as the XDG base directory rules require.
    auto absoluteVariable = [&](const char* name) -> std::optional<fs::path> {
        std::optional<std::string> v = env(name);
        // Unset, empty or relative values all count as missing, so a relative XDG_DATA_HOME falls
        // back to HOME.
        if (!v || v->empty() || !fs::path(*v).is_absolute())
            return std::nullopt;
        return fs::path(*v);
    };
    if (auto data = absoluteVariable("XDG_DATA_HOME")) {
        out = *data / "zel";
        return Status::success();
    }
    if (auto home = absoluteVariable("HOME")) {
        out = *home / ".local" / "share" / "zel";
        return Status::success();
    }
    return Status::invalidArgument("No folder for your wells and settings: neither XDG_DATA_HOME nor HOME "
                                   "names an absolute path");
}

Status resolveProgramDirs(std::vector<std::string>& args, const fs::path& executable,
                          const EnvironmentLookup& env, ProgramDirs& out) {
    std::optional<fs::path> home;
    // Only the first "--home" with a value is taken; one that is the last argument has no value
    // and stays in args.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--home") {
            std::error_code ec;
            fs::path abs = fs::absolute(args[i + 1], ec);
            home = ec ? fs::path(args[i + 1]) : abs;
            // Both tokens are erased so that later argument parsing never sees them.
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            break;
        }
    }
    std::optional<fs::path> share = installedShareDir(executable);
    if (!share) {
        // Without an installed layout, --home or else the executable's folder serves as both home
        // and shipped.
        const fs::path dir = home ? *home : executable.parent_path();
        out = {dir, dir};
        return Status::success();
    }
    out.shipped = *share;
    if (home) {
        out.home = *home;
        return Status::success();
    }
    // Installed without --home: home comes from the environment, and the error is returned when
    // neither variable gives an absolute path.
    return userDataDir(env, out.home);
}

namespace {

// Creates dir and its missing parents; the levels created here are readable by the user only.
Status createPrivateDirectories(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec))
        return Status::success();
    // The recursion creates parents first and stops at the root, whose parent path is itself.
    if (dir.has_parent_path() && dir.parent_path() != dir)
        if (Status s = createPrivateDirectories(dir.parent_path()); !s)
            return s;
    // Only folders made by this call get owner-only permissions; an error setting them is ignored.
    // A folder that appeared meanwhile, by another process, is accepted.
    if (fs::create_directory(dir, ec))
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
    else if (!fs::is_directory(dir))
        return Status::ioError("Cannot create the folder " + dir.string() + ": " +
                               (ec ? ec.message() : "a file of that name is in the way"));
    return Status::success();
}

Status readAll(FileSystem& files, const fs::path& p, std::vector<std::uint8_t>& out) {
    std::unique_ptr<File> f;
    if (Status s = files.open(p, OpenMode::Read, f); !s)
        return s;
    std::uint64_t size = 0;
    if (Status s = f->size(size); !s)
        return s;
    // The size is taken first and the file is read in one call; got may come back smaller, so the
    // vector is shrunk to it.
    out.resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    if (Status s = f->readAt(0, out.size(), out.data(), got); !s)
        return s;
    out.resize(got);
    return f->close();
}

} // namespace

Status seedUserDir(const ProgramDirs& dirs) {
    // When home is the shipped folder there is nothing to create or copy.
    if (dirs.home == dirs.shipped)
        return Status::success();
    if (Status s = createPrivateDirectories(dirs.home); !s)
        return s;
    FileSystem& files = currentFileSystem();
    for (const char* name : kSeededFiles) {
        const fs::path target = dirs.home / name;
        const fs::path source = dirs.shipped / name;
        // A target that exists is the user's own copy and is skipped.
        if (files.isFile(target) || !files.isFile(source))
            continue;
        std::vector<std::uint8_t> content;
        // The whole default is read into memory before the target is written.
        if (Status s = readAll(files, source, content); !s)
            return s;
        if (Status s = rewriteFileAtomically(files, target, content.data(), content.size()); !s)
            return s;
    }
    return Status::success();
}

void createTransferFolders(const fs::path& programDir) {
    std::error_code ec;
    // An error from exists counts as missing, and a creation is tried anyway.
    for (const char* name : {"send", "recv"}) {
        if (!fs::exists(programDir / name, ec))
            fs::create_directory(programDir / name, ec);
    }
}

} // namespace zel
