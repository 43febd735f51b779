/*
 * Replaces files whole by writing the content to a sibling scratch file. The scratch file is
 * synced and closed, then renamed over the target, and finally the folder is synced. Any failure
 * before or at the rename removes the scratch file, so the target is not touched by the failed
 * call. The byte-buffer and copy forms feed rewriteFileAtomically with a writer. entryExists
 * reports whether anything of any kind is at a path.
 */
#include "platform/FileSystem.h"

namespace zel {

std::filesystem::path rewriteScratchPath(const std::filesystem::path& target) {
    std::filesystem::path p = target;
    // "log.txt" gives "log.txt.new" in the same folder, so the rename stays within one file
    // system.
    p += ".new";
    return p;
}

Status rewriteFileAtomically(FileSystem& fs, const std::filesystem::path& target,
                             const std::function<Status(File&)>& write) {
    const std::filesystem::path scratch = rewriteScratchPath(target);
    auto fail = [&](Status s) {
        fs.remove(scratch);
        return s;
    };
    {
        // The block ends the File's lifetime before the rename, so the scratch file is no longer
        // held open when it is renamed.
        std::unique_ptr<File> f;
        if (Status s = fs.open(scratch, OpenMode::Truncate, f); !s)
            return fail(s);
        if (Status s = write(*f); !s)
            return fail(s);
        // Syncing before the rename gets the data onto disk before the target's name points at it.
        if (Status s = f->sync(); !s)
            return fail(s);
        if (Status s = f->close(); !s)
            return fail(s);
    }
    if (Status s = fs.rename(scratch, target); !s)
        return fail(s);
    std::filesystem::path dir = target.parent_path();
    // A bare file name has an empty parent, so "." is synced; the folder sync keeps the rename
    // itself, and a failure here comes after the target was already replaced.
    return fs.syncDirectory(dir.empty() ? std::filesystem::path(".") : dir);
}

Status rewriteFileAtomically(FileSystem& fs, const std::filesystem::path& target, const std::uint8_t* data,
                             std::size_t n) {
    return rewriteFileAtomically(fs, target, [&](File& f) { return f.append(data, n); });
}

Status copyFileAtomically(FileSystem& fs, const std::filesystem::path& from,
                          const std::filesystem::path& to) {
    std::unique_ptr<File> in;
    if (Status s = fs.open(from, OpenMode::Read, in); !s)
        return s;
    return rewriteFileAtomically(fs, to, [&](File& out) {
        // Copies in 1 MiB chunks, reading at increasing offsets until a read returns no bytes.
        std::vector<std::uint8_t> buf(1 << 20);
        for (std::uint64_t at = 0;;) {
            std::size_t got = 0;
            if (Status s = in->readAt(at, buf.size(), buf.data(), got); !s)
                return s;
            if (got == 0)
                return Status::success();
            if (Status s = out.append(buf.data(), got); !s)
                return s;
            at += got;
        }
    });
}

bool entryExists(FileSystem& fs, const std::filesystem::path& p) {
    FileStatus st;
    // A status that cannot be read counts as absent, just like FileKind::Missing.
    return fs.status(p, st).ok() && st.kind != FileKind::Missing;
}

} // namespace zel
