// Pulling a well from the office database into a folder: the well's files come back byte for byte
// as they were published. The parts are checked against the server's digests before anything is
// written, and the folder appears whole or not at all.
#pragma once

#include <filesystem>
#include <string>

#include "office/OfficeStore.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"

namespace zel::office {

struct PullOptions {
    // Replace a folder of the same name (refused while its well is open in the program).
    bool replace = false;
};

struct PullReport {
    std::filesystem::path folder; // the well folder written
    WellListing listing;
    std::size_t files = 0;
    std::int64_t steps = 0;
};

// Pulls the well known by `key` into intoDir/<its folder name> on the file layer `fs`, creating
// intoDir when missing.
Status pullWell(FileSystem& fs, OfficeStore& store, const std::string& key,
                const std::filesystem::path& intoDir, const PullOptions& options, ProgressSink* progress,
                PullReport& report);

// A relative path from the server that stays inside the folder it is written to: names separated
// by '/', none empty, "." or "..", no NUL byte.
bool isSafeRelativePath(const std::string& path);

} // namespace zel::office
