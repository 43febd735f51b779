/*
 * Finds a step's depth record in the record window when the window holds it, and in the data file
 * otherwise. firstStep fixes the window's first step, from the window's 1-based byte position when
 * it has one and otherwise from the scroll value. holds, indexOf, read and write all depend on it.
 * Calls into the data file use step + 1 as the record number.
 */
#include "editing/WellAccess.h"

#include <vector>

#include "wellstore/WellPaths.h"

namespace zel::editing {

std::int64_t WellAccess::firstStep() const {
    const std::int64_t position = view_.window().newPosition();
    // Example: position 1 gives step 0, and position 1 + kSize gives step 1.
    if (position > 0)
        return (position - 1) / static_cast<std::int64_t>(DepthRecord::kSize);
    const std::int64_t v = view_.scrollValue();
    return v - RecordWindow::firstVisibleIndex(v);
}

bool WellAccess::holds(std::int64_t step) const {
    // A window without a file position holds no step, so every access goes to the file.
    if (view_.window().newPosition() <= 0)
        return false;
    const std::int64_t first = firstStep();
    return step >= first && step <= first + view_.window().lastIndex();
}

Status WellAccess::read(std::int64_t step, DepthRecord& out) const {
    if (holds(step)) {
        out = view_.window().at(indexOf(step));
        return Status::success();
    }
    std::vector<DepthRecord> one;
    Status s = readDepthRecords(view_.session().dataPath, step + 1, 1, one);
    // A failed or empty read hands back a blank record along with the failing status.
    out = one.empty() ? DepthRecord{} : one.front();
    return s;
}

Status WellAccess::write(std::int64_t step, const DepthRecord& r) {
    if (holds(step)) {
        view_.window().at(indexOf(step)) = r;
        return Status::success();
    }
    return writeDepthRecords(view_.session().dataPath, step + 1, {r});
}

Status WellAccess::writeThrough(std::int64_t step, const DepthRecord& r) {
    // The window copy changes too, so a later write-back of the window cannot overwrite the new
    // record with the old one.
    if (holds(step))
        view_.window().at(indexOf(step)) = r;
    return writeDepthRecords(view_.session().dataPath, step + 1, {r});
}

// Adding one turns the step into the 1-based record number that depthForRecord takes.
double WellAccess::depthOf(std::int64_t step) const {
    const WellSession& s = view_.session();
    return depthForRecord(step + 1, s.header.TopDepth, s.step);
}

std::filesystem::path WellAccess::textFile(TextFile kind) const {
    return view_.session().file(textFileSuffix(kind));
}

} // namespace zel::editing
