/*
 * Writes a ZIP archive of AES entries in item order. Worker threads encode the entries while the
 * calling thread consumes them. Duplicate names are merged first, and the item sizes are summed
 * for progress. Then, inside the atomic rewrite, the calling thread takes each entry in turn,
 * appends its local header and stored bytes, keeps a record of it and tells the workers how far it
 * has written, which lets them start later entries. The central directory and end records follow
 * the last entry. `filesLock` is shared by the writer's appends and the workers' reads. A stop is
 * asked of the progress sink while waiting and after each entry.
 */
#include "transfer/archive/AesZipWriter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "transfer/archive/AesEntryEncoder.h"
#include "transfer/archive/WinZipAesCipher.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Entries under this size are of the AE-2 kind, without a CRC (see WinZipAesKind).
constexpr std::uint64_t kSmallestWithCrc = 20;
// How often the writer asks whether to stop while it waits for an entry.
constexpr auto kPollInterval = std::chrono::milliseconds(30);

// Keeps a map from each name to its place in `unique`. Items a→x, b→y, a→z give a→z and b→y, with
// a still first.
std::vector<ArchiveItem> withoutDuplicates(const std::vector<ArchiveItem>& items) {
    std::vector<ArchiveItem> unique;
    std::map<std::string, std::size_t> at;
    for (const ArchiveItem& item : items) {
        auto [it, added] = at.emplace(item.name, unique.size());
        if (added)
            unique.push_back(item);
        else
            unique[it->second].source = item.source;
    }
    return unique;
}

// The workers and what they hand to the writer. Entry i may be started only while fewer than
// `window` entries before it wait to be written, which bounds the memory held.
class Encoders {
  public:
    Encoders(FileSystem& files, std::mutex& filesLock, const std::vector<ArchiveItem>& items,
             const std::string& password, const AesZipOptions& options)
        : files_(files), filesLock_(filesLock), items_(items), password_(password), options_(options),
          done_(items.size()) {
        // hardware_concurrency may give 0, which the clamp raises to 1. The upper bound is the
        // item count, at most 64. Eight cores and three items give three workers and a window of
        // 5.
        unsigned n = options.threads ? options.threads : std::thread::hardware_concurrency();
        n = std::clamp<unsigned>(n, 1, static_cast<unsigned>(std::min<std::size_t>(items.size(), 64)));
        // A worker may start entry i only while i < written_ + window_. With a window of 5 and
        // nothing written, entries 0 to 4 may be started.
        window_ = n + 2;
        for (unsigned i = 0; i < n; ++i)
            threads_.emplace_back([this] { work(); });
    }

    // Stops and joins every worker before the referenced items, password and options can go away.
    ~Encoders() {
        abandon();
        for (std::thread& t : threads_)
            t.join();
    }

    // Makes the workers end, giving up on the entries they are at.
    void abandon() {
        // Both flags are needed. The encoders poll the atomic without `m_`, and `stop_` is read
        // under `m_` by the condition-variable predicates.
        stopFlag_ = true;
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
        }
        cv_.notify_all();
    }

    // Entry i when it is ready, or nothing when the wait ran out first.
    std::optional<EncodedEntry> take(std::size_t i, std::chrono::milliseconds wait) {
        std::unique_lock<std::mutex> lock(m_);
        if (!cv_.wait_for(lock, wait, [&] { return done_[i] != nullptr; }))
            return std::nullopt;
        // The slot is emptied as the entry is taken, so its memory goes with the caller.
        EncodedEntry e = std::move(*done_[i]);
        done_[i].reset();
        return e;
    }

    void written(std::size_t count) {
        {
            std::lock_guard<std::mutex> lock(m_);
            // `count` is how many entries are on disk; raising it widens the window for waiting
            // workers.
            written_ = count;
        }
        cv_.notify_all();
    }

  private:
    void work() {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock<std::mutex> lock(m_);
                cv_.wait(lock, [&] { return stop_ || next_ >= items_.size() || next_ < written_ + window_; });
                if (stop_ || next_ >= items_.size())
                    return;
                i = next_++;
            }
            // Encodes outside `m_`, so the writer and the other workers can go on meanwhile.
            auto e = std::make_unique<EncodedEntry>(encodeAesEntry(
                files_, filesLock_, items_[i].source, password_, options_.compressionLevel, stopFlag_));
            {
                std::lock_guard<std::mutex> lock(m_);
                done_[i] = std::move(e);
            }
            cv_.notify_all();
        }
    }

    FileSystem& files_;
    std::mutex& filesLock_;
    const std::vector<ArchiveItem>& items_;
    const std::string& password_;
    const AesZipOptions& options_;

    std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::unique_ptr<EncodedEntry>> done_;
    std::size_t next_ = 0, written_ = 0, window_ = 1;
    bool stop_ = false;
    std::atomic<bool> stopFlag_{false}; // what the encoders poll between chunks
    std::vector<std::thread> threads_;
};

} // namespace

Status writeAesZip(FileSystem& files, const fs::path& archive, const std::vector<ArchiveItem>& requested,
                   const std::string& password, const AesZipOptions& options, ProgressSink* progress) {
    FileStatus target;
    // Anything at the path other than a file or nothing, such as a folder, is refused before any
    // work starts.
    if (Status s = files.status(archive, target); !s)
        return Status::ioError("Cannot create the archive " + archive.string() + ": " + s.message());
    if (target.kind != FileKind::Missing && target.kind != FileKind::File)
        return Status::ioError("Cannot create the archive " + archive.string() +
                               ": Not a file: " + archive.string());

    const std::vector<ArchiveItem> items = withoutDuplicates(requested);
    std::uint64_t expected = 0; // for progress only: the files may change while they are read
    for (const ArchiveItem& item : items) {
        std::uint64_t size = 0;
        if (files.fileSize(item.source, size).ok())
            expected += size;
    }

    const auto stopped =
        Status::cancelled("Stopped by the user: the archive " + archive.string() + " was not written");
    bool ownFailure = false; // the failure is the writer's own, already worded
    std::mutex filesLock;
    // Failures returned by this lambda are already worded. Other failures come from the atomic
    // rewrite itself and get the prefix below.
    Status result = rewriteFileAtomically(files, archive, [&](File& out) -> Status {
        auto fail = [&](Status s) {
            ownFailure = true;
            return s;
        };
        std::uint64_t at = 0, plainDone = 0;
        // Appends under `filesLock` because the workers read through the same file layer. `at` is
        // the offset at which the next byte lands.
        auto write = [&](const std::vector<std::uint8_t>& bytes) {
            std::lock_guard<std::mutex> lock(filesLock);
            Status s = out.append(bytes.data(), bytes.size());
            at += bytes.size();
            return s;
        };
        // A stop counts only when a progress sink is given and its keepResponsive call returns
        // true.
        auto cancelRequested = [&] { return progress && progress->keepResponsive(); };

        // Constructed inside the lambda, so its destructor stops and joins the workers before the
        // lambda returns, on every path.
        Encoders encoders(files, filesLock, items, password, options);
        std::vector<ZipEntryRecord> records;
        records.reserve(items.size());
        std::vector<std::uint8_t> header;
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::optional<EncodedEntry> e;
            // Waits in 30 ms slices, so a stop is noticed even while a large entry is still being
            // encoded.
            while (!(e = encoders.take(i, kPollInterval)))
                if (cancelRequested()) {
                    encoders.abandon();
                    return fail(stopped);
                }
            if (!e->status) {
                encoders.abandon();
                return fail(e->status);
            }
            ZipEntryRecord r;
            r.name = items[i].name;
            // An entry of 19 bytes is AE-2, one of 20 bytes is AE-1.
            r.kind = e->size < kSmallestWithCrc ? WinZipAesKind::Ae2 : WinZipAesKind::Ae1;
            r.crc = e->crc;
            r.size = e->size;
            r.compressedSize = e->stored.size();
            // The offset is taken before this entry's header is written; the central directory
            // points here.
            r.offset = at;
            r.compressionLevel = options.compressionLevel;
            dosDateTime(e->modified, r.dosTime, r.dosDate);
            header.clear();
            appendLocalHeader(header, r, options.limits);
            Status s = write(header);
            if (s)
                s = write(e->stored);
            if (!s) {
                encoders.abandon();
                return fail(
                    Status::ioError("Cannot write the archive " + archive.string() + ": " + s.message()));
            }
            records.push_back(std::move(r));
            // Entries 0..i are on disk, so the window moves and a waiting worker may start.
            encoders.written(i + 1);
            plainDone += e->size;
            if (progress)
                progress->progress(
                    expected ? static_cast<long>(std::min<std::uint64_t>(plainDone * 1000 / expected, 999))
                             : 0,
                    1000);
            if (cancelRequested()) {
                encoders.abandon();
                return fail(stopped);
            }
        }
        std::vector<std::uint8_t> directory;
        // The directory starts right after the last entry's data. The end records get the entry
        // count, this offset, the directory's size and where they themselves begin.
        const std::uint64_t directoryOffset = at;
        for (const ZipEntryRecord& r : records)
            appendCentralHeader(directory, r, options.limits);
        const std::uint64_t directorySize = directory.size();
        appendEndRecords(directory, records.size(), directoryOffset, directorySize,
                         directoryOffset + directorySize, options.limits);
        if (Status s = write(directory); !s)
            return fail(Status::ioError("Cannot write the archive " + archive.string() + ": " + s.message()));
        return Status::success();
    });
    if (!result)
        return ownFailure ? result
                          : Status::ioError("Cannot write the archive " + archive.string() + ": " +
                                            result.message());
    if (progress)
        progress->progress(1000, 1000);
    return Status::success();
}

} // namespace zel
