// Writes a ZIP archive whose entries are deflated and encrypted with WinZip AES-256.
//
// Entries are compressed and encrypted on worker threads, one per core (at most one per entry),
// while the calling thread writes the finished ones in order, reports progress and asks whether
// to stop; only a few finished entries wait in memory at a time. The archive is written beside
// its place and renamed into it when whole (an atomic rewrite through the file layer): whatever
// fails, and when the user stops, the path holds what it held before and nothing is left beside.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Archive.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "transfer/archive/ZipRecords.h"

namespace zel {

struct AesZipOptions {
    int compressionLevel = 1;
    ZipLimits limits;
    unsigned threads = 0; // 0: one per core
};

// `items` must not be empty and `password` not empty (the archiver checks both). Two items of the
// same name make one entry, at the first one's place with the last one's file.
Status writeAesZip(FileSystem& files, const std::filesystem::path& archive,
                   const std::vector<ArchiveItem>& items, const std::string& password,
                   const AesZipOptions& options, ProgressSink* progress);

} // namespace zel
