// Rewrites several files of a well as one step: after a failure or a crash at any point the
// well holds either all the old files or all the new ones, never a mixture.
//
// Every new file is first written beside its target (the atomic rewrite's scratch name) and
// synced. Then a journal naming the targets is written atomically beside the data file: from
// that moment the rewrite counts as done. The scratch files are renamed over their targets in
// order and the journal is removed. When the renames are interrupted, the journal is still there
// and finishInterruptedRewrite() completes them: opening the well calls it, and so does every
// rewrite before it starts. Without a journal, scratch files are leftovers of a rewrite that
// never counted and are ignored.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Status.h"
#include "wellstore/Coding.h"

namespace zel {

// The journal of a well's file-set rewrite: the data path + ".rewrite".
std::filesystem::path rewriteJournalPath(const std::filesystem::path& dataPath);

// Writes the new content of a file into the open scratch file, in as many appends as it likes,
// so that a long file need not be held in memory whole.
using ContentWriter = std::function<Status(File&)>;

class FileSetRewrite {
  public:
    explicit FileSetRewrite(std::filesystem::path dataPath) : dataPath_(std::move(dataPath)) {}

    // A file to replace, in the order the renames take (the header last, by convention).
    void replace(const std::filesystem::path& target, Bytes content);
    void replace(const std::filesystem::path& target, ContentWriter write) {
        files_.emplace_back(target, std::move(write));
    }
    // A file to replace by itself with `bytes` written at `offset`: the rest is copied as it
    // stands, and a gap past its end reads as zero bytes, as a write past the end leaves it. The
    // copy is made a block at a time while committing, so a large file is never held whole.
    void patch(const std::filesystem::path& target, std::uint64_t offset, Bytes bytes);
    bool empty() const { return files_.empty(); }

    // Writes everything through the current file layer. A failure before the journal is written
    // leaves the old files (scratch files are removed); a failure after it is retried once, and
    // when that fails too the new files are completed at the next opening.
    Status commit();

  private:
    std::filesystem::path dataPath_;
    std::vector<std::pair<std::filesystem::path, ContentWriter>> files_;
};

// Content writers for long files. Appends `count` copies of `pattern`, a block at a time.
Status appendRepeated(File& out, const Bytes& pattern, std::int64_t count);
// Appends the first `bytes` bytes of an existing file, a block at a time; a file shorter than
// that is an error, as it changed since its length was taken.
Status appendCopyOf(File& out, const std::filesystem::path& source, std::uint64_t bytes);

// Completes a rewrite whose journal is still there; nothing to do without one.
Status finishInterruptedRewrite(const std::filesystem::path& dataPath);

} // namespace zel
