// The run of depth records held in memory around the visible part of the well, with up to
// eleven steps of look-back left of the screen. Written back before every reload.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/Status.h"
#include "wellstore/DepthRecord.h"

namespace zel {

class RecordWindow {
  public:
    static constexpr int kLookBack = 11;

    RecordWindow() { resize(62); }

    // Re-dimensions to indices 0..lastIndex, all blank.
    void resize(int lastIndex) { records_.assign(static_cast<std::size_t>(lastIndex) + 1, DepthRecord{}); }
    int lastIndex() const { return static_cast<int>(records_.size()) - 1; }

    DepthRecord& at(int index) { return records_.at(static_cast<std::size_t>(index)); }
    const DepthRecord& at(int index) const { return records_.at(static_cast<std::size_t>(index)); }
    const std::vector<DepthRecord>& records() const { return records_; }

    // Window index of the leftmost visible step for scroll value v: min(v, 11).
    static int firstVisibleIndex(std::int64_t v) { return v < kLookBack ? static_cast<int>(v) : kLookBack; }
    // 1-based byte position of the window for scroll value v: 56 v - 615, or 1 when v is 10 or less.
    static std::int64_t positionFor(std::int64_t v) { return v <= 10 ? 1 : 56 * v - 615; }

    // 1-based byte position the window was read from; 0 when nothing must be written back.
    std::int64_t newPosition() const { return newPosition_; }
    // Operations that rewrite the data file themselves clear it so the stale window is not written over their
    // work.
    void forgetPosition() { newPosition_ = 0; }

    // Writes the window back (when it has a position), then reads it at scroll value v and checks
    // its codes. When the write fails and the window holds changes, nothing is read: the window
    // keeps its records and its position, so the next write-back tries again, and the write's
    // error is returned. A read error stops the read; the window keeps what was read so far.
    Status reload(const std::filesystem::path& dataPath, std::int64_t v);
    // Reads at scroll value v without writing back.
    Status read(const std::filesystem::path& dataPath, std::int64_t v);
    // Writes the window back at its position, if it has one. After a successful write the window
    // holds no changes.
    Status writeBack(const std::filesystem::path& dataPath);
    // True when the records differ from what was last read or written back: a failed write would
    // lose them.
    bool holdsChanges() const;

    // Corrects codes out of range and text links to missing or free records, in memory only.
    void check(const std::filesystem::path& dataPath);

  private:
    void markClean() { clean_ = records_; }

    std::vector<DepthRecord> records_;
    std::vector<DepthRecord> clean_; // the records as last read (and checked) or written
    std::int64_t newPosition_ = 0;
    // The text files of the well last checked, so scrolling does not search the directory.
    std::filesystem::path checkedData_, lithoFile_, engFile_;
};

} // namespace zel
