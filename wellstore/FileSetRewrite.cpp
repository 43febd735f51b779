/*
 * Carries out the commit of FileSetRewrite in three stages. Each queued ContentWriter fills its
 * synced scratch file, then the journal of target names is written atomically, and rollForward
 * renames the scratch files over their targets and removes the journal. finishInterruptedRewrite
 * runs the same rollForward from a left-over journal; it skips scratch files already renamed, so
 * it can repeat after a crash. patch defers to appendPatched, which rebuilds the target with the
 * new bytes laid over it while its scratch file is written.
 */
#include "wellstore/FileSetRewrite.h"

#include <algorithm>
#include <memory>

#include "platform/FileSystem.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

fs::path folderOf(const fs::path& p) {
    // A bare file name maps to ".", so its folder compares equal to that of a journal beside a
    // bare data path.
    return p.parent_path().empty() ? fs::path(".") : p.parent_path();
}

// Long files are written and copied in blocks of this size.
constexpr std::size_t kBlockBytes = 1 << 20;

Status writeScratch(FileSystem& fsys, const fs::path& target, const ContentWriter& write) {
    std::unique_ptr<File> f;
    const fs::path scratch = rewriteScratchPath(target);
    // Truncate discards any leftover scratch file from a rewrite that never counted.
    if (Status s = fsys.open(scratch, OpenMode::Truncate, f); !s)
        return s;
    if (Status s = write(*f); !s)
        return s;
    // Synced before the journal exists, or a crash after the journal is written could rename a
    // scratch file whose content is not yet on disk.
    if (Status s = f->sync(); !s)
        return s;
    return f->close();
}

// Appends the target's bytes with the patch laid over them, a block at a time.
Status appendPatched(FileSystem& fsys, const fs::path& target, std::uint64_t offset, const Bytes& patch,
                     File& out) {
    std::unique_ptr<File> in;
    std::uint64_t size = 0;
    // A missing target counts as empty, so a patch creates it; any other open error stops the
    // rewrite.
    if (Status s = fsys.open(target, OpenMode::Read, in); s) {
        if (Status z = in->size(size); !z)
            return z;
    } else if (!s.isNotFound()) {
        return s;
    }
    // Example: a 100-byte file patched with 8 bytes at offset 120 gives end 128; bytes 100 to 119
    // stay zero and 120 to 127 come from the patch.
    const std::uint64_t end = std::max<std::uint64_t>(size, offset + patch.size());
    Bytes buf;
    for (std::uint64_t at = 0; at < end; at += kBlockBytes) {
        const std::uint64_t n = std::min<std::uint64_t>(kBlockBytes, end - at);
        buf.assign(static_cast<std::size_t>(n), 0);
        if (in && at < size) {
            std::size_t got = 0;
            if (Status s = in->readAt(at, static_cast<std::size_t>(std::min(n, size - at)), buf.data(), got);
                !s)
                return s;
        }
        // The overlap of this block [at, at + n) with the patch [offset, offset + size); in the
        // example at = 0 and n = 128 give from 120 and to 128.
        const std::uint64_t from = std::max(at, offset), to = std::min(at + n, offset + patch.size());
        if (from < to)
            std::copy(patch.begin() + static_cast<std::ptrdiff_t>(from - offset),
                      patch.begin() + static_cast<std::ptrdiff_t>(to - offset),
                      buf.begin() + static_cast<std::ptrdiff_t>(from - at));
        if (Status s = out.append(buf.data(), buf.size()); !s)
            return s;
    }
    return Status::success();
}

// The targets a journal names, one file name of the journal's folder per line.
std::vector<fs::path> journalTargets(const fs::path& journal, const Bytes& text) {
    std::vector<fs::path> targets;
    std::string line;
    for (std::uint8_t c : text) {
        if (c == '\n') {
            // Empty lines are skipped and each name is joined to the journal's folder; a name is
            // taken only once its line break is seen, and commit ends every name with one.
            if (!line.empty())
                targets.push_back(folderOf(journal) / line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    return targets;
}

// Renames every scratch file the journal names that is still there, then removes the journal.
Status rollForward(FileSystem& fsys, const fs::path& journal, const std::vector<fs::path>& targets) {
    for (const fs::path& target : targets) {
        const fs::path scratch = rewriteScratchPath(target);
        // A scratch file that is gone was renamed by an earlier, interrupted pass, which lets the
        // roll-forward be run again.
        if (fsys.isFile(scratch))
            if (Status s = fsys.rename(scratch, target); !s)
                return s;
    }
    // The renames are made durable before the journal goes; removing it first could lose renames
    // with nothing left to redo them.
    if (Status s = fsys.syncDirectory(folderOf(journal)); !s)
        return s;
    if (Status s = fsys.remove(journal); !s)
        return s;
    return fsys.syncDirectory(folderOf(journal));
}

} // namespace

void FileSetRewrite::replace(const fs::path& target, Bytes content) {
    // Held by shared_ptr so that copies of the std::function copy a pointer, not the content.
    auto held = std::make_shared<const Bytes>(std::move(content));
    replace(target, [held](File& f) { return f.append(held->data(), held->size()); });
}

void FileSetRewrite::patch(const fs::path& target, std::uint64_t offset, Bytes bytes) {
    auto held = std::make_shared<const Bytes>(std::move(bytes));
    replace(target, [target, offset, held](File& out) {
        // The target is read when commit writes its scratch file, not when patch is called.
        return appendPatched(currentFileSystem(), target, offset, *held, out);
    });
}

Status appendRepeated(File& out, const Bytes& pattern, std::int64_t count) {
    if (pattern.empty() || count <= 0)
        return Status::success();
    // Copies per append, at least one: a 40-byte pattern gives 26214, so 60000 copies go out as
    // 26214, 26214 and 7572.
    const std::int64_t perBlock =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(kBlockBytes / pattern.size()));
    Bytes block;
    block.reserve(static_cast<std::size_t>(std::min(perBlock, count)) * pattern.size());
    for (std::int64_t i = 0; i < std::min(perBlock, count); ++i)
        block.insert(block.end(), pattern.begin(), pattern.end());
    for (std::int64_t left = count; left > 0;) {
        const std::int64_t n = std::min(perBlock, left);
        if (Status s = out.append(block.data(), static_cast<std::size_t>(n) * pattern.size()); !s)
            return s;
        left -= n;
    }
    return Status::success();
}

Status appendCopyOf(File& out, const fs::path& source, std::uint64_t bytes) {
    if (bytes == 0)
        return Status::success();
    std::unique_ptr<File> in;
    if (Status s = currentFileSystem().open(source, OpenMode::Read, in); !s)
        return s;
    Bytes block(static_cast<std::size_t>(std::min<std::uint64_t>(bytes, kBlockBytes)));
    for (std::uint64_t at = 0; at < bytes;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(bytes - at, block.size()));
        std::size_t got = 0;
        if (Status s = in->readAt(at, n, block.data(), got); !s)
            return s;
        // A short read means the source is shorter than the length the caller took for it.
        if (got != n)
            return Status::ioError("The file changed while it was copied: " + source.string());
        if (Status s = out.append(block.data(), n); !s)
            return s;
        at += n;
    }
    return in->close();
}

fs::path rewriteJournalPath(const fs::path& dataPath) {
    fs::path p = dataPath;
    // += appends to the file name, so "well.dat" becomes "well.dat.rewrite" and keeps its
    // extension.
    p += ".rewrite";
    return p;
}

Status FileSetRewrite::commit() {
    FileSystem& fsys = currentFileSystem();
    const fs::path journal = rewriteJournalPath(dataPath_);
    // An earlier journal is finished first: its renames still need scratch files that writeScratch
    // would otherwise truncate.
    if (Status s = finishInterruptedRewrite(dataPath_); !s)
        return s;

    auto removeScratch = [&] {
        // Removal status is ignored; every listed scratch name is tried, whether it was written or
        // not.
        for (const auto& f : files_)
            fsys.remove(rewriteScratchPath(f.first));
    };
    for (const auto& [target, write] : files_) {
        if (Status s = writeScratch(fsys, target, write); !s) {
            removeScratch();
            return s;
        }
    }
    std::string text;
    std::vector<fs::path> targets;
    for (const auto& f : files_) {
        // Names, not paths: a well folder that is moved or copied still completes its rewrite.
        if (folderOf(f.first) != folderOf(journal)) {
            removeScratch();
            return Status::invalidArgument("A rewrite of a well covers the files of its folder only: " +
                                           f.first.string());
        }
        text += f.first.filename().string() + "\n";
        targets.push_back(f.first);
    }
    if (Status s = rewriteFileAtomically(fsys, journal, reinterpret_cast<const std::uint8_t*>(text.data()),
                                         text.size());
        !s) {
        removeScratch();
        return s;
    }
    // Done as far as the well is concerned: what remains is renaming.
    Status s = rollForward(fsys, journal, targets);
    // The second pass renames only what is left, as rollForward skips files already renamed.
    if (!s)
        s = rollForward(fsys, journal, targets);
    if (!s)
        return Status::ioError(s.message() + ". The change is completed when the well is next opened.");
    return Status::success();
}

Status finishInterruptedRewrite(const fs::path& dataPath) {
    FileSystem& fsys = currentFileSystem();
    const fs::path journal = rewriteJournalPath(dataPath);
    if (!fsys.isFile(journal))
        return Status::success();
    Bytes text;
    if (Status s = fileio::readWhole(journal, text); !s)
        return s;
    return rollForward(fsys, journal, journalTargets(journal, text));
}

} // namespace zel
