// The depth records and text records of the open well by step number, wherever they are: a step
// the record window holds is read and changed there (it reaches the file with the window's next
// write-back), any other step is read and written in the data file itself.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/Status.h"
#include "session/LogView.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/TextRecords.h"

namespace zel::editing {

class WellAccess {
  public:
    explicit WellAccess(LogView& view) : view_(view) {}

    LogView& view() { return view_; }
    const LogView& view() const { return view_; }
    RecordWindow& window() { return view_.window(); }

    // Step number (0-based record number) of the window's first record, and of an index.
    std::int64_t firstStep() const;
    std::int64_t stepOfIndex(int index) const { return firstStep() + index; }
    // True when the window holds the step (it has been read and will be written back).
    bool holds(std::int64_t step) const;
    int indexOf(std::int64_t step) const { return static_cast<int>(step - firstStep()); }

    Status read(std::int64_t step, DepthRecord& out) const;
    Status write(std::int64_t step, const DepthRecord& r);
    // Writes the record into the data file at once, and into the window when it holds the step.
    Status writeThrough(std::int64_t step, const DepthRecord& r);

    // The depth a step stands for.
    double depthOf(std::int64_t step) const;
    // The lithology-description or engineering-text file of the well.
    std::filesystem::path textFile(TextFile kind) const;

  private:
    LogView& view_;
};

} // namespace zel::editing
