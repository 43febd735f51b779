/*
 * Adapts the FileSystem layer to libzip's function sources, so that libzip reads archives and
 * member files, and writes archives, only through that layer. readSourceOf and archiveSourceOf
 * create a FileLayerSource and register callback, which dispatches each libzip command to it.
 * Reads use a File opened on ZIP_SOURCE_OPEN at an explicit position. Writes go to the file at
 * rewriteScratchPath(path), which is renamed over the archive on commit. The first file-layer
 * failure is kept in the caller's Status for its message, while the libzip code reaches libzip
 * through ZIP_SOURCE_ERROR.
 */
#include "transfer/archive/ZipSources.h"

#include <cerrno>
#include <memory>

namespace zel {
namespace {

namespace fs = std::filesystem;

// The state of one source: the file being read, and for an archive being written the file beside
// it. Owned by libzip, which deletes it with ZIP_SOURCE_FREE.
struct FileLayerSource {
    FileSystem& files;
    fs::path path;
    bool writable = false;
    Status* failure = nullptr;
    // libzip fetches this through ZIP_SOURCE_ERROR after any command returns -1.
    zip_error_t error;

    std::unique_ptr<File> reading;
    std::uint64_t readPos = 0, readSize = 0;

    std::unique_ptr<File> writing;
    std::uint64_t writePos = 0, writeSize = 0;

    FileLayerSource(FileSystem& fs, fs::path p, bool w, Status* f)
        : files(fs), path(std::move(p)), writable(w), failure(f) {
        zip_error_init(&error);
    }
    // A write still open at this point was neither committed nor rolled back, so its scratch file
    // is removed.
    ~FileLayerSource() {
        if (writing) {
            writing.reset();
            files.remove(rewriteScratchPath(path));
        }
        zip_error_fini(&error);
    }

    // Records the file layer's failure and gives libzip its code.
    zip_int64_t fail(int zipCode, int systemCode, const Status& s) {
        // Only the first failure is kept, so a later follow-on error does not hide the cause.
        if (failure && failure->ok())
            *failure = s;
        zip_error_set(&error, zipCode, systemCode);
        return -1;
    }

    // Gives libzip the size and modification time; for an archive that does not exist yet, it
    // gives the ENOENT signal instead.
    zip_int64_t stat(void* data, zip_uint64_t len) {
        zip_stat_t* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, len, &error);
        if (!st)
            return -1;
        FileStatus info;
        if (Status s = files.status(path, info); !s)
            return fail(ZIP_ER_READ, 0, s);
        // libzip takes a missing archive for a new one by exactly this code.
        if (info.kind == FileKind::Missing) {
            zip_error_set(&error, ZIP_ER_READ, ENOENT);
            return -1;
        }
        // A directory or other non-file path is refused with a message of its own.
        if (info.kind != FileKind::File)
            return fail(ZIP_ER_OPEN, 0, Status::ioError("Not a file: " + path.string()));
        zip_stat_init(st);
        st->size = info.size;
        st->mtime = static_cast<time_t>(info.modified);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }

    zip_int64_t open() {
        if (Status s = files.open(path, OpenMode::Read, reading); !s)
            return fail(s.isNotFound() ? ZIP_ER_NOENT : ZIP_ER_OPEN, s.isNotFound() ? ENOENT : 0, s);
        if (Status s = reading->size(readSize); !s)
            return fail(ZIP_ER_READ, 0, s);
        readPos = 0;
        return 0;
    }

    zip_int64_t read(void* data, zip_uint64_t len) {
        if (!reading)
            return fail(ZIP_ER_INTERNAL, 0, Status::ioError("Cannot read " + path.string() + ": not open"));
        std::size_t got = 0;
        // Reading at an explicit position means a seek only moves readPos. A short count, or 0 at
        // the end, goes straight to libzip.
        if (Status s = reading->readAt(readPos, static_cast<std::size_t>(len),
                                       static_cast<std::uint8_t*>(data), got);
            !s)
            return fail(ZIP_ER_READ, 0, s);
        readPos += got;
        return static_cast<zip_int64_t>(got);
    }

    zip_int64_t beginWrite() {
        // Truncate overwrites a scratch file that an earlier run may have left behind.
        if (Status s = files.open(rewriteScratchPath(path), OpenMode::Truncate, writing); !s)
            return fail(ZIP_ER_TMPOPEN, 0, s);
        writePos = writeSize = 0;
        return 0;
    }

    zip_int64_t write(const void* data, zip_uint64_t len) {
        if (Status s = writing->writeAt(writePos, static_cast<const std::uint8_t*>(data),
                                        static_cast<std::size_t>(len));
            !s)
            return fail(ZIP_ER_WRITE, 0, s);
        writePos += len;
        // writeSize tracks the highest end written, so a seek back to rewrite earlier bytes does
        // not shrink it, and seeks relative to the end still use the full length.
        writeSize = std::max(writeSize, writePos);
        return static_cast<zip_int64_t>(len);
    }

    // The order is sync, close, rename, then sync the directory, so both the data and the new name
    // reach storage before the commit counts as done.
    zip_int64_t commitWrite() {
        Status s = writing->sync();
        if (s)
            s = writing->close();
        writing.reset();
        if (s)
            s = files.rename(rewriteScratchPath(path), path);
        if (s) {
            const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
            s = files.syncDirectory(dir);
        }
        if (!s) {
            files.remove(rewriteScratchPath(path));
            return fail(ZIP_ER_WRITE, 0, s);
        }
        return 0;
    }

    void rollbackWrite() {
        writing.reset();
        files.remove(rewriteScratchPath(path));
    }
};

zip_int64_t callback(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    auto* src = static_cast<FileLayerSource*>(state);
    switch (cmd) {
    case ZIP_SOURCE_STAT:
        return src->stat(data, len);
    case ZIP_SOURCE_OPEN:
        return src->open();
    case ZIP_SOURCE_READ:
        return src->read(data, len);
    case ZIP_SOURCE_CLOSE:
        src->reading.reset();
        return 0;
    case ZIP_SOURCE_SEEK: {
        // Resolves the seek origin against readPos and readSize; an offset out of range sets the
        // error and fails.
        zip_int64_t at = zip_source_seek_compute_offset(src->readPos, src->readSize, data, len, &src->error);
        if (at < 0)
            return -1;
        src->readPos = static_cast<std::uint64_t>(at);
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(src->readPos);
    case ZIP_SOURCE_BEGIN_WRITE:
        return src->beginWrite();
    case ZIP_SOURCE_WRITE:
        return src->write(data, len);
    case ZIP_SOURCE_SEEK_WRITE: {
        zip_int64_t at =
            zip_source_seek_compute_offset(src->writePos, src->writeSize, data, len, &src->error);
        if (at < 0)
            return -1;
        src->writePos = static_cast<std::uint64_t>(at);
        return 0;
    }
    case ZIP_SOURCE_TELL_WRITE:
        return static_cast<zip_int64_t>(src->writePos);
    case ZIP_SOURCE_COMMIT_WRITE:
        return src->commitWrite();
    case ZIP_SOURCE_ROLLBACK_WRITE:
        src->rollbackWrite();
        return 0;
    case ZIP_SOURCE_REMOVE:
        if (Status s = src->files.remove(src->path); !s)
            return src->fail(ZIP_ER_REMOVE, 0, s);
        return 0;
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&src->error, data, len);
    case ZIP_SOURCE_FREE:
        delete src;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // An archive source also offers the write commands; a read source offers only reading and
        // seeking.
        return src->writable ? ZIP_SOURCE_SUPPORTS_WRITABLE : ZIP_SOURCE_SUPPORTS_SEEKABLE;
    default:
        // Commands not handled here are reported to libzip as unsupported.
        zip_error_set(&src->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

zip_source_t* make(FileSystem& fs, const fs::path& p, bool writable, Status* failure, zip_error_t* error) {
    auto* state = new FileLayerSource(fs, p, writable, failure);
    zip_source_t* src = zip_source_function_create(callback, state, error);
    // libzip never took the state when creation failed, so it is deleted here.
    if (!src)
        delete state;
    return src;
}

} // namespace

zip_source_t* readSourceOf(FileSystem& fs, const fs::path& p, Status* failure, zip_error_t* error) {
    return make(fs, p, false, failure, error);
}

zip_source_t* archiveSourceOf(FileSystem& fs, const fs::path& p, Status* failure, zip_error_t* error) {
    return make(fs, p, true, failure, error);
}

} // namespace zel
