/*
 * RecordWindow reads a run of depth records from the data file at a byte position derived from the
 * scroll value. It corrects out-of-range codes and text links to missing or free records, then
 * keeps a clean copy; holdsChanges compares the records against that copy. writeBack writes every
 * record whenever a position is set, so the corrections reach the file too, but only real edits
 * count as changes that block a reload.
 */
#include "session/RecordWindow.h"

#include <memory>

#include "wellstore/FileIO.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellSession.h"

namespace zel {
namespace {

// Answers whether text record m is in use, keeping its file open for one window check.
class InUseProbe {
  public:
    // The file is opened only when it holds records; otherwise, or when opening fails, file_ stays
    // empty and every record counts as not in use.
    InUseProbe(const std::filesystem::path& file, TextFile kind)
        : count_(textRecordCount(file, kind)), recordSize_(textRecordSize(kind)) {
        if (count_ > 0 && !fileio::open(file, OpenMode::Read, file_))
            file_.reset();
    }
    bool valid(std::int64_t m) {
        // A link is kept only when it is within the record count and the record's first two bytes
        // are nonzero; any read failure clears it.
        if (m < 1 || m > count_ || !file_)
            return false;
        std::uint8_t b[2] = {0, 0};
        std::size_t got = 0;
        if (!file_->readAt(static_cast<std::uint64_t>(m - 1) * recordSize_, 2, b, got) || got != 2)
            return false; // past the end: a blank record, not in use
        return getI16(b) != 0;
    }

  private:
    std::int64_t count_;
    std::size_t recordSize_;
    std::unique_ptr<File> file_;
};

bool badSymbol(std::uint8_t s) {
    return (s >= 35 && s <= 50) || s == 60 || (s >= 65 && s <= 100) || s > 127;
}

} // namespace

Status RecordWindow::writeBack(const std::filesystem::path& dataPath) {
    if (newPosition_ <= 0)
        return Status::success();
    // Converts the 1-based byte position into the 1-based record number the window starts at.
    Status s = writeDepthRecords(
        dataPath, (newPosition_ - 1) / static_cast<std::int64_t>(DepthRecord::kSize) + 1, records_);
    if (s)
        markClean();
    return s;
}

bool RecordWindow::holdsChanges() const {
    return newPosition_ > 0 && records_ != clean_;
}

Status RecordWindow::read(const std::filesystem::path& dataPath, std::int64_t v) {
    // For example v 5 gives position 1, the first record, and v 20 gives position 505.
    newPosition_ = positionFor(v);
    std::vector<DepthRecord> fresh;
    Status s =
        readDepthRecords(dataPath, (newPosition_ - 1) / static_cast<std::int64_t>(DepthRecord::kSize) + 1,
                         records_.size(), fresh);
    // The window takes what was read even on error, and its size after a short read follows fresh.
    records_ = std::move(fresh);
    check(dataPath);
    // Marking clean after check means the corrections alone are not counted as changes.
    markClean();
    return s;
}

Status RecordWindow::reload(const std::filesystem::path& dataPath, std::int64_t v) {
    if (Status w = writeBack(dataPath); !w && holdsChanges())
        return w;
    // A window without changes that cannot be written (a read-only well) loses nothing: read on.
    return read(dataPath, v);
}

void RecordWindow::check(const std::filesystem::path& dataPath) {
    // The text file lookup is cached per data path, so scrolling within one well does not search
    // the directory again.
    if (dataPath != checkedData_) {
        checkedData_ = dataPath;
        lithoFile_ = findWithSuffix(dataPath, ".ltxt");
        engFile_ = findWithSuffix(dataPath, ".etxt");
    }
    // Each probe opens its text file once for the whole window rather than once per record.
    InUseProbe litho(lithoFile_, TextFile::Litho);
    InUseProbe eng(engFile_, TextFile::Eng);
    for (auto& r : records_) {
        if (r.LithUpper > 38)
            r.LithUpper = 34;
        if (r.LithLower > 38)
            r.LithLower = 34;
        for (auto& s : r.SymbolsUpper)
            if (badSymbol(s))
                s = 0;
        for (auto& s : r.SymbolsLower)
            if (badSymbol(s))
                s = 0;
        if (r.LithoTextRecNo != 0 && !litho.valid(r.LithoTextRecNo))
            r.LithoTextRecNo = 0;
        for (auto& e : r.EngTextRecNo)
            if (e != 0 && !eng.valid(e))
                e = 0;
        if (r.PercentPorosity > 31)
            r.PercentPorosity = 0;
        if (r.GrainSize > 63)
            r.GrainSize = 0;
        if (r.SneiderIndex > 10)
            r.SneiderIndex = 0;
        if (r.OilStain > 4)
            r.OilStain = 0;
        if (r.PorosityType > 9)
            r.PorosityType = 0;
        if (r.Roundness > 4)
            r.Roundness = 0;
        if (r.Sorting > 3)
            r.Sorting = 0;
    }
}

} // namespace zel
