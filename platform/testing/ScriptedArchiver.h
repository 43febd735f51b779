// An Archiver for tests of its callers: archives are kept in memory (entries, password,
// encryption) with a small placeholder file at the archive's path, so that copying and deleting
// archives works as with real ones. Calls can be made to fail on cue, and every call is recorded.
#pragma once

#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "platform/Archive.h"

namespace zel::testing {

// Tests fill and read the public members directly. Each call is logged in calls before a queued
// failure is taken, so a failed call still shows in the log.
class ScriptedArchiver final : public Archiver {
  public:
    // What a created archive holds. The password is compared as plain text, and each entry keeps
    // the whole content its source file had at create time.
    struct Stored {
        std::string password;
        ArchiveEncryption encryption = ArchiveEncryption::Aes256;
        std::vector<std::pair<std::string, std::string>> entries; // name, content
    };
    // Keyed by the path exactly as given, so the same file named in two ways, such as relative and
    // absolute, is two different archives.
    std::map<std::filesystem::path, Stored> archives;
    // The next calls fail with these statuses, in order; a success lets a call through.
    std::deque<Status> failures;
    std::vector<std::string> calls; // "create PATH", "list PATH", "test PATH", "checkPassword PATH", ...

    Status create(const std::filesystem::path& archive, const std::vector<ArchiveItem>& items,
                  const std::string& password, ArchiveEncryption encryption,
                  ProgressSink* progress) override {
        calls.push_back("create " + archive.string());
        // One queued status is taken before any work, so a queued failure leaves neither a
        // placeholder file nor a stored archive.
        if (Status s = next(); !s)
            return s;
        Stored st{password, encryption, {}};
        for (const ArchiveItem& item : items) {
            std::ifstream in(item.source, std::ios::binary);
            // An unreadable source stops the creation midway. The entries read so far are dropped
            // and nothing is written at the archive path.
            if (!in)
                return Status::ioError("Cannot read " + item.source.string());
            st.entries.emplace_back(item.name, std::string(std::istreambuf_iterator<char>(in), {}));
            // Progress is reported after each entry as (done, total), for example (1, 3), (2, 3),
            // (3, 3) for three items.
            if (progress)
                progress->progress(static_cast<long>(st.entries.size()), static_cast<long>(items.size()));
        }
        // The placeholder holds one line plus the entry names. Its content is never read back;
        // missing() only checks whether it exists.
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out << "scripted archive\n";
        for (const auto& e : st.entries)
            out << e.first << "\n";
        if (!out)
            return Status::ioError("Cannot write " + archive.string());
        // Replaces any archive stored earlier at the same path, as overwriting a file would.
        archives[archive] = std::move(st);
        return Status::success();
    }

    Status list(const std::filesystem::path& archive, std::vector<ArchiveEntryInfo>& out) override {
        calls.push_back("list " + archive.string());
        if (Status s = next(); !s)
            return s;
        const Stored* st = find(archive);
        if (!st)
            return missing(archive);
        out.clear();
        for (const auto& e : st->entries) {
            ArchiveEntryInfo info;
            info.name = e.first;
            // Nothing is compressed, so both sizes equal the content length.
            info.size = info.compressedSize = e.second.size();
            // Every entry reports as encrypted, whatever the password.
            info.encrypted = true;
            info.traditional = st->encryption == ArchiveEncryption::Traditional;
            out.push_back(info);
        }
        return Status::success();
    }

    Status test(const std::filesystem::path& archive, const std::string& password, ProgressSink*) override {
        return verify("test", archive, password);
    }

    Status checkPassword(const std::filesystem::path& archive, const std::string& password) override {
        return verify("checkPassword", archive, password);
    }

    Status extract(const std::filesystem::path& archive, const std::string& password,
                   const std::filesystem::path& targetDir, ProgressSink*) override {
        calls.push_back("extract " + archive.string());
        if (Status s = next(); !s)
            return s;
        const Stored* st = find(archive);
        if (!st)
            return missing(archive);
        if (st->password != password)
            return Status::invalidArgument("Wrong password for the archive " + archive.string());
        std::vector<ArchiveEntryInfo> infos;
        // list builds the entry infos, but it records its own call. That record is popped right
        // after, so the log shows only the extract.
        list(archive, infos);
        calls.pop_back();
        // The archive size given is the largest value that still fits in 64 bits when multiplied
        // by kMaxExpansion. The free space given is the largest value of all. So the size limits
        // leave room for any content kept in memory, while bad names, duplicates and special
        // entries still refuse the archive.
        if (Status s = checkEntriesForExtraction(infos, ~std::uint64_t(0) / kMaxExpansion, ~std::uint64_t(0));
            !s)
            return s;
        std::error_code ec;
        // The target must not exist yet, and its parent must exist, because create_directory makes
        // one level only.
        if (std::filesystem::exists(targetDir, ec) || !std::filesystem::create_directory(targetDir, ec))
            return Status::ioError("Cannot extract into " + targetDir.string());
        for (const auto& e : st->entries) {
            std::filesystem::path p = targetDir;
            // Entry names are split on both separators with dots dropped, so "a\\b" is written to
            // targetDir/a/b.
            for (const std::string& c : entryComponents(e.first))
                p /= c;
            std::filesystem::create_directories(p.parent_path(), ec);
            std::ofstream out(p, std::ios::binary);
            out << e.second;
        }
        return Status::success();
    }

  private:
    // Records the call, then answers as a real archive would: missing, wrong password, or fine.
    Status verify(const char* call, const std::filesystem::path& archive, const std::string& password) {
        calls.push_back(std::string(call) + " " + archive.string());
        if (Status s = next(); !s)
            return s;
        const Stored* st = find(archive);
        if (!st)
            return missing(archive);
        if (st->password != password)
            return Status::invalidArgument("Wrong password for the archive " + archive.string());
        return Status::success();
    }

    // Takes the front status. With the queue empty, every call goes through.
    Status next() {
        if (failures.empty())
            return Status::success();
        Status s = failures.front();
        failures.pop_front();
        return s;
    }
    const Stored* find(const std::filesystem::path& archive) const {
        auto it = archives.find(archive);
        return it == archives.end() ? nullptr : &it->second;
    }
    // Without a stored archive, a file that exists at the path is reported as corrupt, and a path
    // with no file at all as not found.
    static Status missing(const std::filesystem::path& archive) {
        std::error_code ec;
        if (std::filesystem::exists(archive, ec))
            return Status::corruption("Not a zip archive: " + archive.string());
        return Status::notFound("No such file: " + archive.string());
    }
};

} // namespace zel::testing
