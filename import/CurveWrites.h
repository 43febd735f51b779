// Writes into one curve file, gathered and applied as one block: the covering byte range is
// read, patched in order (a later write at the same sample wins) and written back, so a block
// of a thousand rows costs one read and one write instead of a seek per sample. An import that
// writes many blocks into the same file keeps it open and applies each block to the open file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace zel {

class CurveWrites {
  public:
    // index: 0-based sample index (byte position 4 * index + 1).
    void add(std::int64_t index, float value) { writes_.push_back({index, value}); }
    bool empty() const { return writes_.empty(); }
    std::size_t size() const { return writes_.size(); }
    void clear() { writes_.clear(); }

    // Writes the gathered samples into the file (which must exist unless create is set) and
    // clears them. Writing past the end extends the file with zero bytes.
    Status apply(const std::filesystem::path& file, bool create = false);
    // The same into a file already open for update, which stays open; `name` names it in
    // messages. Blocks that write every sample of their range in order, each following the one
    // before, are gathered and written 64 KiB at a time (the bytes of a file are written at
    // most once per page that way); finish() writes what is gathered, and must be called before
    // the file is closed or read otherwise. Any other block writes the gathered bytes first.
    Status apply(File& file, const std::filesystem::path& name);
    Status finish(File& file);

  private:
    Status applyAll(const std::filesystem::path& file, bool create);
    Status patch(File& f, const std::filesystem::path& name, bool gather);

    struct Write {
        std::int64_t index;
        float value;
    };
    std::vector<Write> writes_;
    std::vector<std::uint8_t> block_; // kept from block to block
    std::vector<std::uint8_t> run_;   // gathered whole blocks, to be written at runAt_
    std::uint64_t runAt_ = 0;
};

} // namespace zel
