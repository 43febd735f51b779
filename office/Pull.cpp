/*
 * Pulls a complete well from the office store into a local folder. pullWell reads the parts,
 * refuses an incomplete well and any folder or file name that could lead outside the target, joins
 * the parts into files, and cuts them again in memory to confirm they give the server's digests
 * before anything is written. The files go into a randomly named scratch folder under intoDir and
 * are synced. That folder is then renamed into place, or exchanged with an existing one under an
 * exclusive well lock, so the target is never half written. The Scratch guard removes what is left
 * of the scratch folder on every return.
 */
#include "office/Pull.h"

#include <cstdio>
#include <random>

#include "office/WellCut.h"
#include "office/WellJoin.h"
#include "platform/MemFileSystem.h"
#include "wellstore/WellLock.h"

namespace zel::office {
namespace {

// The parts joined and cut again give the digests the server keeps: the files are the ones
// that were published.
Status checkDigests(const WellParts& server, const std::vector<JoinedFile>& files, const std::string& key) {
    MemFileSystem mem;
    // While use lives, mem is the current file system, so the cut below works on these joined
    // files.
    UseFileSystem use(mem);
    const std::filesystem::path dir = std::filesystem::path("/check") / server.description.folder;
    if (Status s = mem.createDirectories(dir); !s)
        return s;
    for (const JoinedFile& f : files) {
        const std::filesystem::path p = dir / f.path;
        // A folder entry creates itself; a file entry creates only its parent.
        if (Status s = mem.createDirectories(f.folder ? p : p.parent_path()); !s)
            return s;
        if (!f.folder)
            mem.put(p, f.bytes);
    }
    WellParts again;
    if (Status s = cutWellFolder(dir, again); !s)
        return Status::corruption("The office copy of the well " + key +
                                  " is not a well that opens: " + s.message());
    auto bad = [&](const std::string& what) {
        return Status::corruption("The office copy of the well " + key + " does not match its digests (" +
                                  what + "); nothing was written.");
    };
    if (again.description.key != key)
        return bad("its header names the well " + again.description.key);
    // Steps, texts and files are compared position by position, so both cuts must list their parts
    // in the same order.
    if (again.steps.size() != server.steps.size())
        return bad(std::to_string(server.steps.size()) + " steps held, " +
                   std::to_string(again.steps.size()) + " in its header's depth range");
    for (std::size_t i = 0; i < again.steps.size(); ++i)
        if (again.steps[i].depth != server.steps[i].depth || again.steps[i].hash != server.steps[i].hash)
            return bad("the step at " + depthText(server.steps[i].depth));
    if (again.texts.size() != server.texts.size())
        return bad("text records");
    for (std::size_t i = 0; i < again.texts.size(); ++i)
        if (again.texts[i].key() != server.texts[i].key() || again.texts[i].hash != server.texts[i].hash)
            return bad("text record " + std::to_string(server.texts[i].number));
    if (again.files.size() != server.files.size())
        return bad("the list of files");
    for (std::size_t i = 0; i < again.files.size(); ++i)
        if (again.files[i].path != server.files[i].path || again.files[i].hash != server.files[i].hash)
            return bad("the file " + server.files[i].path);
    return Status::success();
}

Status writeFile(FileSystem& fs, const std::filesystem::path& p, const Bytes& bytes) {
    std::unique_ptr<File> f;
    if (Status s = fs.open(p, OpenMode::Truncate, f); !s)
        return s;
    if (!bytes.empty())
        if (Status s = f->append(bytes.data(), bytes.size()); !s)
            return s;
    // Synced before close, so the bytes are on disk before the folder is renamed into place.
    if (Status s = f->sync(); !s)
        return s;
    return f->close();
}

std::string scratchName() {
    std::random_device rd;
    char buf[32];
    // A random value as 8 hex digits, so separate pulls into the same intoDir use different
    // scratch folders.
    std::snprintf(buf, sizeof buf, ".zel-pull-%08x", static_cast<unsigned>(rd()));
    return buf;
}

// Removes the scratch folder however the pull ends.
struct Scratch {
    FileSystem& fs;
    std::filesystem::path dir;
    ~Scratch() {
        // An empty dir means there is nothing to remove; the result is discarded, so the pull's
        // own status is what returns.
        if (!dir.empty())
            (void)fs.removeTree(dir);
    }
};

} // namespace

// Accepts only "/"-separated names, each non-empty and not "." or "..". A leading, trailing or
// doubled slash makes an empty name, so "a/b.txt" passes while "/a", "a//b" and "a/../b" fail.
bool isSafeRelativePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (name.empty() || name == "." || name == "..")
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

Status pullWell(FileSystem& fs, OfficeStore& store, const std::string& key,
                const std::filesystem::path& intoDir, const PullOptions& options, ProgressSink* progress,
                PullReport& report) {
    report = PullReport{};
    BusyScope busy(progress);
    SchemaOutcome schema;
    if (Status s = store.prepareSchema(false, schema); !s)
        return s;
    std::optional<WellListing> listing;
    WellParts parts;
    if (progress)
        progress->status("Reading the well " + key + " from " + store.where());
    if (Status s = store.readWell(key, listing, parts, progress); !s)
        return s;
    if (!listing)
        return Status::notFound("The office server " + store.where() + " has no well " + key + ".");
    report.listing = *listing;
    if (!listing->complete)
        return Status::invalidArgument("The well " + key + " on the office server " + store.where() +
                                       " is not complete: its last publish, from installation " +
                                       listing->installation + ", did not finish. Publish it again first.");
    const std::string folder = listing->folder;
    // The folder must be a single name: "W1" passes, while "x/W1" and ".." fail, so the target
    // lies directly inside intoDir.
    if (folder.find('/') != std::string::npos || !isSafeRelativePath(folder))
        return Status::corruption("The office server " + store.where() + " names the well " + key +
                                  " with the folder \"" + folder + "\", which is not a folder name.");
    for (const FilePart& f : parts.files)
        if (!isSafeRelativePath(f.path))
            return Status::corruption("The office copy of the well " + key + " holds the file \"" + f.path +
                                      "\", which would lie outside its folder; nothing was written.");
    // The checked name replaces the folder in the parts' description, so joining and the digest
    // check use the listing's folder.
    parts.description.folder = folder;

    std::vector<JoinedFile> files;
    if (Status s = joinWellParts(parts, files); !s)
        return s;
    // The check runs before anything touches fs, so a mismatch writes nothing.
    if (Status s = checkDigests(parts, files, key); !s)
        return s;

    if (Status s = fs.createDirectories(intoDir); !s)
        return s;
    const std::filesystem::path target = intoDir / folder;
    const bool exists = fs.isDirectory(target) || fs.isFile(target);
    WellLock lock;
    if (exists) {
        if (!options.replace)
            return Status::invalidArgument("The folder " + target.string() +
                                           " already exists; nothing was pulled.");
        if (!fs.isDirectory(target))
            return Status::invalidArgument(target.string() +
                                           " is a file, not a well folder; nothing was pulled.");
        // Taken only when there is a folder to replace; it keeps other commands off the old folder
        // until the exchange.
        if (Status s = WellLock::exclusive(fs, target, lock); !s)
            return s;
    }
    // Inside intoDir, so the rename or exchange below moves within one parent folder.
    Scratch scratch{fs, intoDir / scratchName()};
    const std::filesystem::path fresh = scratch.dir / folder;
    if (Status s = fs.createDirectories(fresh); !s)
        return s;
    if (progress)
        progress->status("Writing the well " + key + " into " + target.string());
    for (const JoinedFile& f : files) {
        const std::filesystem::path p = fresh / f.path;
        if (Status s = fs.createDirectories(f.folder ? p : p.parent_path()); !s)
            return s;
        if (f.folder)
            continue;
        if (Status s = writeFile(fs, p, f.bytes); !s)
            return s;
        ++report.files;
    }
    if (Status s = fs.syncDirectory(fresh); !s)
        return s;
    if (exists) {
        // The old folder and the new one trade places in one step.
        if (Status s = fs.exchange(fresh, target); !s)
            return Status::ioError("Cannot replace the folder " + target.string() + ": " + s.message());
    } else if (Status s = fs.rename(fresh, target); !s) {
        return s;
    }
    // Makes the rename or exchange itself lasting.
    if (Status s = fs.syncDirectory(intoDir); !s)
        return s;
    report.folder = target;
    report.steps = static_cast<std::int64_t>(parts.steps.size());
    return Status::success();
}

} // namespace zel::office
