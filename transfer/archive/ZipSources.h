// libzip sources fed by the file layer. The archiver reads archives, writes them and reads the
// files it puts into them only through a FileSystem, so an archive lives wherever the well's
// files do: on the machine, in memory for tests, or behind a wrapper that fails on cue.
#pragma once

#include <filesystem>
#include <zip.h>

#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace zel {

// A seekable source that reads the file at p, with its size and modification time. The source
// keeps the first failure of the file layer in *failure (when given), so that the caller can
// name it instead of libzip's general code; *failure must outlive the source.
zip_source_t* readSourceOf(FileSystem& fs, const std::filesystem::path& p, Status* failure,
                           zip_error_t* error);

// The source of an archive to write at p. libzip writes the new archive into a file beside p;
// committing syncs it, renames it over p and syncs the folder, as an atomic rewrite does, and a
// rollback removes it. Whatever fails, p holds what it held before or the whole new archive.
zip_source_t* archiveSourceOf(FileSystem& fs, const std::filesystem::path& p, Status* failure,
                              zip_error_t* error);

} // namespace zel
