// Writes the readings of a live feed into the open well's curve files as the well is drilled.
//
// A frame's readings land at the sample of its depth (ten samples a step, the sample an import
// would choose for that depth). Readings of one curve within one sample combine as the map says
// (last, max or mean) and are rounded to hundredths as imports round. Samples are written in
// place whenever flush() is called, and the files are synced once the oldest unsynced write is a
// second old, so a crash loses at most the last second of readings.
//
// Unless the map says overwrite=yes, the writer never changes a sample that already holds a
// value: a curve takes readings only below the deepest sample holding one (in the file when the
// feed started, or written since), and the sample it is filling. Depth going back up (a trip, a
// reaming pass) therefore leaves the log as drilled. Readings outside the well's depth range,
// for codes the map does not name or curves the well does not have, and values that are not
// numbers are counted and skipped; none of them changes the well.
//
// One writer serves the whole program: the feed hands it frames from its own thread, and the
// window writes the samples the user edits through it (writeEdited), so neither overwrites the
// other. Around an operation that rewrites the well's files the writer is suspended: frames are
// held in memory and written once it resumes on the well as it then is. Every call is
// thread-safe.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/MonotonicClock.h"
#include "wellstore/WellSession.h"
#include "wits/WitsMap.h"
#include "wits/WitsReader.h"

namespace zel {

// What became of readings: per frame (FrameOutcome) and in total (LiveWriter::counts).
struct ReadingCounts {
    std::uint64_t written = 0;   // taken into a sample
    std::uint64_t kept = 0;      // not written: the sample, or a deeper one, already holds a value
    std::uint64_t edited = 0;    // not written: the user edited that sample while the feed ran
    std::uint64_t outside = 0;   // the depth lies outside the well's depth range
    std::uint64_t noDepth = 0;   // no depth yet: neither the frame nor an earlier one had one
    std::uint64_t notNumber = 0; // the value is not a number (or is the no-sample value -999.25)
    std::uint64_t unmapped = 0;  // the map names no curve for the code
    std::uint64_t noCurve = 0;   // the well has no curve file for the map's extension

    // Readings of the map's codes that were skipped for their value or place.
    std::uint64_t skipped() const { return kept + edited + outside + noDepth + notNumber + noCurve; }
    ReadingCounts& operator+=(const ReadingCounts& o);
};

struct FrameOutcome {
    std::optional<double> depth; // where the readings were placed
    bool depthFromFrame = false; // the frame carried the depth; else the last depth was used
    ReadingCounts counts;
};

class LiveWriter {
  public:
    static constexpr std::int64_t kSyncIntervalMs = 1000;
    // Frames kept while suspended; later ones are lost (and counted).
    static constexpr std::size_t kMaxHeldFrames = 100000;

    // A sample range just written: slot 1 to 8, sample indices first to last inclusive.
    using WrittenListener = std::function<void(int slot, std::int64_t first, std::int64_t last)>;

    LiveWriter(const WellSession& well, WitsMap map, FileSystem& fs, const MonotonicClock& clock);
    ~LiveWriter();
    LiveWriter(const LiveWriter&) = delete;
    LiveWriter& operator=(const LiveWriter&) = delete;

    // Finds each mapped curve's file in the well and the deepest sample it already holds. A
    // curve the well lacks is not an error (the default map names curves many wells lack): its
    // readings are counted as noCurve and a note says so.
    Status open(std::vector<std::string>* notes = nullptr);

    // Takes one frame's readings. The frame's depth is the last number under the map's depth
    // code; a frame without one is placed at the last depth received.
    FrameOutcome take(const WitsFrame& frame);

    // Writes the pending samples in place, and syncs the files once the oldest unsynced write
    // is kSyncIntervalMs old. Samples that could not be written stay pending for the next call.
    Status flush();
    // Writes and syncs everything now, and closes the files (the end of a feed).
    Status finish();
    // When flush() must next be called for the files to be synced in time; none when nothing
    // waits for a sync.
    std::optional<std::int64_t> syncDueMs() const;

    // Samples the user typed into a curve, written at once; the feed then leaves them alone.
    Status writeEdited(std::string_view extension, std::int64_t firstSample,
                       const std::vector<float>& samples);

    // Writes and syncs everything and closes the files; frames taken until resume() are held.
    Status suspend();
    // Binds to the well as it is now (its range and curves may have changed) and takes the
    // frames held meanwhile.
    Status resume(const WellSession& well);
    bool suspended() const;

    void setWrittenListener(WrittenListener listener);

    ReadingCounts counts() const;
    std::uint64_t framesLostWhileSuspended() const;
    // The depth of the last frame that had one, inside the well or not.
    std::optional<double> lastDepth() const;
    const WitsMap& map() const { return map_; }

  private:
    struct Curve;
    Status bind(std::vector<std::string>* notes);
    FrameOutcome takeLocked(const WitsFrame& frame);
    void place(Curve& c, std::int64_t index, double value, ReadingCounts& counts);
    Status flushLocked(std::vector<std::pair<int, std::pair<std::int64_t, std::int64_t>>>& written);
    Status syncLocked();
    void closeFilesLocked();

    mutable std::mutex mutex_;
    WellSession well_;
    const WitsMap map_;
    FileSystem& fs_;
    const MonotonicClock& clock_;
    std::vector<std::unique_ptr<Curve>> curves_; // one per map entry, in the map's order
    ReadingCounts counts_;
    std::optional<double> lastDepth_;
    std::optional<std::int64_t> oldestUnsynced_;
    bool suspended_ = false;
    std::vector<WitsFrame> held_;
    std::uint64_t lostWhileSuspended_ = 0;
    WrittenListener listener_;
};

} // namespace zel
