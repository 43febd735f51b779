// Password-protected ZIP archives behind an interface: backups, restores and transmissions make,
// list, test and extract archives through an Archiver. The program uses ZipArchiver
// (transfer/archive/ZipArchiver.h); tests of the callers can use ScriptedArchiver
// (platform/testing/ScriptedArchiver.h), which keeps entries in memory and fails on cue.
//
// Contract of every Archiver:
//  - create() writes the archive whole or not at all: a failure leaves no archive at the path
//    (an older file there stays as it was). Every file entry is encrypted with the password.
//  - extract() checks every entry before it writes anything and refuses the whole archive when one
//    entry is unsafe (see checkEntryName and the expansion limits below). It writes into a folder
//    that must not exist yet; on any failure that folder is removed again, so nothing of a refused
//    or broken archive is left behind.
//  - Messages name the archive or the entry, never the password.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Status.h"

namespace zel {

enum class ArchiveEncryption {
    Aes256,      // WinZip AES-256: what every current archiver reads
    Traditional, // the old PKWARE scheme: weak, only for sites whose archiver reads nothing else
};

// One file to put into an archive: the file on disk and its entry name ("/"-separated, relative).
struct ArchiveItem {
    std::filesystem::path source;
    std::string name;
};

struct ArchiveEntryInfo {
    std::string name;
    std::uint64_t size = 0;           // uncompressed, as the archive declares it
    std::uint64_t compressedSize = 0; // as stored, encryption overhead included
    bool directory = false;
    bool special = false;     // a link, device, pipe or socket by its recorded file type
    bool encrypted = false;   // by any method
    bool traditional = false; // by the weak PKWARE scheme
};

// An entry whose declared size is more than this many times the archive's size is taken as a
// ZIP bomb: deflate cannot shrink data by much more than 1000 to 1, so only entries that share
// their data or lie about it come near.
inline constexpr std::uint64_t kMaxExpansion = 2000;

class Archiver {
  public:
    virtual ~Archiver() = default;

    // Writes a new archive at `archive` holding the items in order.
    virtual Status create(const std::filesystem::path& archive, const std::vector<ArchiveItem>& items,
                          const std::string& password, ArchiveEncryption encryption,
                          ProgressSink* progress = nullptr) = 0;
    // The entries of an archive, read from its directory; no password needed.
    virtual Status list(const std::filesystem::path& archive, std::vector<ArchiveEntryInfo>& out) = 0;
    // Reads every entry with the password and checks it: a wrong password, a damaged or truncated
    // archive gives an error naming the entry.
    virtual Status test(const std::filesystem::path& archive, const std::string& password,
                        ProgressSink* progress = nullptr) = 0;
    // Whether the password opens the archive's encrypted entries: an invalid argument naming the
    // archive when it does not. Quicker than test(); the traditional scheme lets about one wrong
    // password in 256 through, which test() or extract() then report.
    virtual Status checkPassword(const std::filesystem::path& archive, const std::string& password) = 0;
    // Extracts every entry into targetDir (which must not exist; it is created).
    virtual Status extract(const std::filesystem::path& archive, const std::string& password,
                           const std::filesystem::path& targetDir, ProgressSink* progress = nullptr) = 0;
};

// Whether an entry name is safe to extract: refused when it is empty, absolute ("/x", "\x",
// "C:x"), holds a ".." component, a ":" or a NUL, or names a device ("CON", "NUL", "COM1",
// "LPT1", ... with or without an extension). Both "/" and "\" count as separators. The refusal
// names the entry.
Status checkEntryName(std::string_view name);

// Checks the entries of an archive before anything is extracted: names (checkEntryName), links
// and other special files, duplicate names, and sizes: an entry or a total beyond kMaxExpansion
// times the archive's size, or a total beyond the free space, is refused as a ZIP bomb.
Status checkEntriesForExtraction(const std::vector<ArchiveEntryInfo>& entries, std::uint64_t archiveSize,
                                 std::uint64_t freeSpace);

// The components of a checked entry name, "\" taken as "/"; empty and "." components dropped.
std::vector<std::string> entryComponents(std::string_view name);

// Every regular file of a folder and its subfolders, as items named by their path relative to
// the folder ("/"-separated), sorted by that name. `keep` (given the relative name) leaves files out; links
// are never followed or added.
Status collectFolder(FileSystem& fs, const std::filesystem::path& folder,
                     const std::function<bool(const std::string&)>& keep, std::vector<ArchiveItem>& out);

} // namespace zel
