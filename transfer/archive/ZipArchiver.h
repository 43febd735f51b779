// Password-protected ZIP archives, in the process: no archiver program is started and
// nothing is waited for; a call returns when the archive is written, tested or extracted. Every
// archive and every file put into or taken out of one goes through the file layer the archiver
// was given (the machine's when none was).
// Entries are deflated and encrypted with WinZip AES-256 by the archiver's own writer, on every
// core (AesZipWriter.h), or on libzip with the traditional PKWARE scheme when asked. Reading is
// libzip's and takes either scheme, so archives of older installations restore.
#pragma once

#include <functional>

#include "platform/Archive.h"
#include "platform/FileSystem.h"
#include "transfer/archive/ZipRecords.h"

namespace zel {

class ZipArchiver final : public Archiver {
  public:
    struct Options {
        // Free bytes for extraction in a folder; the file layer's own figure when not set.
        std::function<std::uint64_t(const std::filesystem::path&)> freeSpace;
        int compressionLevel = 1; // deflate, 1 (fastest) to 9 (smallest): well files gain little past 1
        ZipLimits limits = {};    // where AES archives switch to zip64 records
    };

    ZipArchiver() : files_(localFileSystem()) {}
    explicit ZipArchiver(FileSystem& files) : files_(files) {}
    explicit ZipArchiver(Options options) : ZipArchiver(localFileSystem(), std::move(options)) {}
    ZipArchiver(FileSystem& files, Options options) : files_(files), options_(std::move(options)) {}

    Status create(const std::filesystem::path& archive, const std::vector<ArchiveItem>& items,
                  const std::string& password, ArchiveEncryption encryption,
                  ProgressSink* progress = nullptr) override;
    Status list(const std::filesystem::path& archive, std::vector<ArchiveEntryInfo>& out) override;
    Status test(const std::filesystem::path& archive, const std::string& password,
                ProgressSink* progress = nullptr) override;
    Status checkPassword(const std::filesystem::path& archive, const std::string& password) override;
    Status extract(const std::filesystem::path& archive, const std::string& password,
                   const std::filesystem::path& targetDir, ProgressSink* progress = nullptr) override;

  private:
    FileSystem& files_;
    Options options_;
};

} // namespace zel
