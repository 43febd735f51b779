/*
 * Writes a live feed's WITS readings into a well's curve files. take finds each frame's depth and
 * sample index, and place combines a sample's readings into the curve's pending map. flush writes
 * pending samples in runs of consecutive indices and syncs once the oldest unsynced write is
 * kSyncIntervalMs old. The written listener is called outside the lock with each slot and range
 * written. suspend and resume bracket a rewrite of the files: frames are held and then replayed
 * against the new well, and the user's edited ranges, which readings never overwrite, follow the
 * new top depth.
 */
#include "wits/LiveWriter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "session/numbers/NumberParsing.h"
#include "wellstore/Coding.h"
#include "wellstore/CurveFile.h"

namespace zel {

struct LiveWriter::Curve {
    const CurveFeed* feed = nullptr;
    int slot = 0; // 0: the well has no curve file for the feed
    std::filesystem::path file;
    std::unique_ptr<File> handle; // open from the first write to finish() or suspend()
    // Set when this handle has written since its last sync; cleared only by a successful sync.
    bool unsynced = false;
    std::int64_t deepest = -1; // the deepest sample holding a value; -1 none

    // The sample being filled and the combination of its readings so far.
    bool filling = false;
    std::int64_t fillIndex = 0;
    // sum and n give the mean, max gives the largest reading and last the latest; the feed's
    // combine setting picks which one is written.
    double sum = 0, max = 0, last = 0;
    std::uint64_t n = 0;

    std::map<std::int64_t, float> pending;                     // sample index -> value to write
    std::vector<std::pair<std::int64_t, std::int64_t>> edited; // sample ranges the user owns

    // Ranges are inclusive at both ends, so [100, 104] covers 100 through 104.
    bool isEdited(std::int64_t i) const {
        for (const auto& [first, last] : edited)
            if (i >= first && i <= last)
                return true;
        return false;
    }
};

namespace {

using Written = std::vector<std::pair<int, std::pair<std::int64_t, std::int64_t>>>;

// Samples a curve file holds for the well: ten per step, the file's length permitting.
std::int64_t samplesInWell(const WellSession& well) {
    return (well.stepSpan() + 1) * kSamplesPerStep;
}

// The deepest sample of the well's range holding a value, read from the end in blocks; -1 when
// none does.
Status deepestSample(File& f, std::int64_t samples, std::int64_t& out) {
    out = -1;
    std::uint64_t size = 0;
    if (Status s = f.size(size); !s)
        return s;
    // Each sample takes four bytes, and a file shorter than the well limits the search: a 100-byte
    // file gives 25 samples.
    std::int64_t end = std::min<std::int64_t>(samples, static_cast<std::int64_t>(size / 4));
    constexpr std::int64_t kBlock = 16384;
    std::vector<std::uint8_t> buf;
    // Blocks of 16384 samples are read from the end backward, and the search stops in the first
    // block holding a value.
    while (end > 0) {
        const std::int64_t first = std::max<std::int64_t>(0, end - kBlock);
        buf.assign(static_cast<std::size_t>(end - first) * 4, 0);
        std::size_t got = 0;
        if (Status s = f.readAt(static_cast<std::uint64_t>(first) * 4, buf.size(), buf.data(), got); !s)
            return s;
        // Each block is scanned from its last sample down, so the first value met is the deepest.
        for (std::int64_t i = end - 1; i >= first; --i)
            if (!isMissing(getF32(buf.data() + (i - first) * 4))) {
                out = i;
                return Status::success();
            }
        end = first;
    }
    return Status::success();
}

} // namespace

// Adds every counter of o into this one, as takeLocked does with counts_.
ReadingCounts& ReadingCounts::operator+=(const ReadingCounts& o) {
    written += o.written;
    kept += o.kept;
    edited += o.edited;
    outside += o.outside;
    noDepth += o.noDepth;
    notNumber += o.notNumber;
    unmapped += o.unmapped;
    noCurve += o.noCurve;
    return *this;
}

LiveWriter::LiveWriter(const WellSession& well, WitsMap map, FileSystem& fs, const MonotonicClock& clock)
    : well_(well), map_(std::move(map)), fs_(fs), clock_(clock) {}

// Closes open handles under the lock; pending samples are not written here, since finish() does
// that.
LiveWriter::~LiveWriter() {
    std::lock_guard lock(mutex_);
    closeFilesLocked();
}

Status LiveWriter::open(std::vector<std::string>* notes) {
    std::lock_guard lock(mutex_);
    return bind(notes);
}

// Rebuilds curves_ with one entry per map curve, in map order. Codes with no curve or no file are
// included and keep slot 0; resume relies on this order to carry edited ranges. Each existing file
// is opened for reading only to find its deepest sample, and that handle is dropped after the
// iteration. Any open or read failure returns at once, leaving curves_ partly built.
Status LiveWriter::bind(std::vector<std::string>* notes) {
    UseFileSystem use(fs_);
    closeFilesLocked();
    curves_.clear();
    for (const CurveFeed& feed : map_.curves) {
        auto c = std::make_unique<Curve>();
        // feed points into map_.curves, so the map must stay unchanged while curves_ holds it.
        c->feed = &feed;
        char code[4];
        formatWitsCode(feed.code, code);
        const std::string codeText(code, 4);
        const int slot = well_.slotOf(feed.extension);
        if (slot == 0) {
            if (notes)
                notes->push_back("the well has no curve " + feed.extension + "; code " + codeText +
                                 " is not written");
            curves_.push_back(std::move(c));
            continue;
        }
        c->file = well_.file(well_.curveExtensions[static_cast<std::size_t>(slot - 1)]);
        if (!fs_.isFile(c->file)) {
            if (notes)
                notes->push_back("the curve file " + c->file.string() + " is missing; code " + codeText +
                                 " is not written");
            curves_.push_back(std::move(c));
            continue;
        }
        std::unique_ptr<File> f;
        if (Status s = fs_.open(c->file, OpenMode::Read, f); !s)
            return s;
        if (Status s = deepestSample(*f, samplesInWell(well_), c->deepest); !s)
            return s;
        c->slot = slot;
        curves_.push_back(std::move(c));
    }
    return Status::success();
}

// While suspended, frames are queued up to kMaxHeldFrames and the rest are only counted as lost;
// both cases return an empty outcome.
FrameOutcome LiveWriter::take(const WitsFrame& frame) {
    std::lock_guard lock(mutex_);
    if (suspended_) {
        if (held_.size() < kMaxHeldFrames)
            held_.push_back(frame);
        else
            ++lostWhileSuspended_;
        return {};
    }
    return takeLocked(frame);
}

FrameOutcome LiveWriter::takeLocked(const WitsFrame& frame) {
    FrameOutcome out;
    ReadingCounts& n = out.counts;
    // When a frame carries the depth code more than once, the last numeric one wins.
    for (const WitsReading& r : frame.readings)
        if (r.code == map_.depthCode) {
            if (r.isNumber) {
                out.depth = r.value;
                out.depthFromFrame = true;
            } else {
                ++n.notNumber;
            }
        }
    // A frame without a depth uses the last depth seen, with depthFromFrame left false.
    if (out.depth)
        lastDepth_ = out.depth;
    else
        out.depth = lastDepth_;

    // The depth as the imports take it: single precision, compared with the header's range.
    const float depth = out.depth ? static_cast<float>(*out.depth) : 0.0f;
    const bool inside = out.depth && depth >= well_.header.TopDepth && depth <= well_.header.BottomDepth;
    // The index is computed once and serves every reading of the frame.
    const std::int64_t index = inside ? sampleIndexFor(depth, well_.header.TopDepth, well_.step) : 0;
    for (const WitsReading& r : frame.readings) {
        if (r.code == map_.depthCode)
            continue;
        // A linear search by code; the first curve with the code takes the reading.
        auto it = std::find_if(curves_.begin(), curves_.end(),
                               [&](const std::unique_ptr<Curve>& c) { return c->feed->code == r.code; });
        // The order of these tests decides which single counter a rejected reading adds to. A
        // reading that passes them all adds to written, kept or edited inside place.
        if (it == curves_.end()) {
            ++n.unmapped;
        } else if (!r.isNumber || r.value == kNoSample || std::fabs(r.value) > FLT_MAX) {
            ++n.notNumber;
        } else if ((*it)->slot == 0) {
            ++n.noCurve;
        } else if (!out.depth) {
            ++n.noDepth;
        } else if (!inside) {
            ++n.outside;
        } else {
            place(**it, index, r.value, n);
        }
    }
    counts_ += n;
    return out;
}

// Readings for the sample being filled are combined. A reading for another index starts a new
// sample, and the previous sample's pending value stays as it was.
void LiveWriter::place(Curve& c, std::int64_t index, double value, ReadingCounts& n) {
    if (c.isEdited(index)) {
        ++n.edited;
        return;
    }
    if (!(c.filling && c.fillIndex == index)) {
        // A new sample: below everything written, or anywhere when the map allows overwriting.
        if (!map_.overwrite && index <= c.deepest) {
            ++n.kept;
            return;
        }
        c.filling = true;
        c.fillIndex = index;
        c.sum = 0;
        c.n = 0;
        c.max = value;
        c.deepest = std::max(c.deepest, index);
    }
    c.sum += value;
    ++c.n;
    c.max = std::max(c.max, value);
    c.last = value;
    double v = c.last;
    if (c.feed->combine == Combine::Max)
        v = c.max;
    else if (c.feed->combine == Combine::Mean)
        v = c.sum / static_cast<double>(c.n);
    // Each reading replaces the index's pending value, so only the latest combination is written.
    c.pending[index] = curveSample(v);
    ++n.written;
}

// Does nothing while suspended. Syncs only when the flush succeeded and the oldest unsynced write
// is at least kSyncIntervalMs old. The listener is copied under the lock and called after it is
// released, so it may call the writer's locked methods.
Status LiveWriter::flush() {
    Written written;
    Status s;
    WrittenListener listener;
    {
        std::lock_guard lock(mutex_);
        if (suspended_)
            return Status::success();
        s = flushLocked(written);
        if (s && oldestUnsynced_ && clock_.nowMs() - *oldestUnsynced_ >= kSyncIntervalMs)
            s = syncLocked();
        listener = listener_;
    }
    if (listener)
        for (const auto& [slot, range] : written)
            listener(slot, range.first, range.second);
    return s;
}

// Opens each curve's file for update at its first pending write. A failure on one curve is
// recorded while the others are still written, and the last failure is returned.
Status LiveWriter::flushLocked(Written& written) {
    bool wrote = false;
    Status result;
    for (auto& cp : curves_) {
        Curve& c = *cp;
        if (c.pending.empty())
            continue;
        if (!c.handle) {
            if (!fs_.isFile(c.file)) {
                result = Status::notFound("The curve file " + c.file.string() + " is missing");
                continue;
            }
            if (Status s = fs_.open(c.file, OpenMode::Update, c.handle); !s) {
                c.handle.reset();
                result = s;
                continue;
            }
        }
        // One write per run of consecutive samples.
        std::vector<std::uint8_t> run;
        Status s;
        // Example: pending indices 10, 11, 12 and 20 give two writes, 12 bytes at offset 40 and 4
        // bytes at offset 80. The loop stops at the first failed write.
        for (auto it = c.pending.begin(); it != c.pending.end() && s;) {
            const std::int64_t first = it->first;
            std::int64_t next = first;
            run.clear();
            for (; it != c.pending.end() && it->first == next; ++it, ++next) {
                std::uint8_t b[4];
                putF32(b, it->second);
                run.insert(run.end(), b, b + 4);
            }
            s = c.handle->writeAt(static_cast<std::uint64_t>(first) * 4, run.data(), run.size());
        }
        if (!s) {
            c.handle.reset(); // reopened at the next flush; the samples stay pending
            result = s;
            continue;
        }
        // The reported range runs from the first to the last index written, gaps included: 10 to
        // 20 in the example above.
        written.push_back({c.slot, {c.pending.begin()->first, c.pending.rbegin()->first}});
        c.pending.clear();
        c.unsynced = true;
        wrote = true;
    }
    // Set only by the first write after a sync, so the interval counts from the oldest unsynced
    // write.
    if (wrote && !oldestUnsynced_)
        oldestUnsynced_ = clock_.nowMs();
    return result;
}

// Syncs only open handles that have written since their last sync. oldestUnsynced_ is cleared only
// when every sync succeeded, so a failed one is tried again at the next due flush.
Status LiveWriter::syncLocked() {
    Status result;
    for (auto& c : curves_)
        if (c->unsynced && c->handle) {
            if (Status s = c->handle->sync(); !s) {
                result = s;
                continue;
            }
            c->unsynced = false;
        }
    if (result)
        oldestUnsynced_.reset();
    return result;
}

// Handles are dropped after closing, so the next flush opens the files again.
void LiveWriter::closeFilesLocked() {
    for (auto& c : curves_)
        if (c->handle) {
            c->handle->close();
            c->handle.reset();
        }
}

// Flushes and syncs even while suspended. A flush error is returned ahead of a sync error, and
// files are closed only when both succeed.
Status LiveWriter::finish() {
    Written written;
    Status s;
    WrittenListener listener;
    {
        std::lock_guard lock(mutex_);
        s = flushLocked(written);
        if (Status sy = syncLocked(); s && !sy)
            s = sy;
        if (s)
            closeFilesLocked();
        listener = listener_;
    }
    if (listener)
        for (const auto& [slot, range] : written)
            listener(slot, range.first, range.second);
    return s;
}

// The clock time at which flush will sync, or nothing when no write awaits a sync; a caller can
// schedule a flush for then.
std::optional<std::int64_t> LiveWriter::syncDueMs() const {
    std::lock_guard lock(mutex_);
    if (!oldestUnsynced_)
        return std::nullopt;
    return *oldestUnsynced_ + kSyncIntervalMs;
}

// Writes the user's samples at once and marks their range as edited in the fed curve. Later
// readings there then count as edited, pending live values there are dropped, and a sample being
// filled there is abandoned. The curve's open handle is used when there is one, leaving the sync
// to the usual interval. Otherwise the file is opened, written, synced and closed here.
Status LiveWriter::writeEdited(std::string_view extension, std::int64_t firstSample,
                               const std::vector<float>& samples) {
    Written written;
    WrittenListener listener;
    {
        std::lock_guard lock(mutex_);
        UseFileSystem use(fs_);
        if (suspended_)
            return Status::invalidArgument("The well's files are being rewritten");
        const int slot = well_.slotOf(extension);
        if (slot == 0)
            return Status::invalidArgument("The well has no curve " + std::string(extension));
        if (firstSample < 0)
            return Status::invalidArgument("Bad sample index " + std::to_string(firstSample));
        if (samples.empty())
            return Status::success();
        // Example: firstSample 100 with five samples gives last 104, written at bytes 400 through
        // 419.
        const std::int64_t last = firstSample + static_cast<std::int64_t>(samples.size()) - 1;
        Curve* fed = nullptr;
        for (auto& c : curves_)
            if (c->slot == slot)
                fed = c.get();
        if (fed) {
            fed->edited.push_back({firstSample, last});
            // lower_bound and upper_bound make the erased range inclusive: 100 through 104 in the
            // example.
            fed->pending.erase(fed->pending.lower_bound(firstSample), fed->pending.upper_bound(last));
            if (fed->filling && fed->fillIndex >= firstSample && fed->fillIndex <= last)
                fed->filling = false;
        }
        const std::filesystem::path file =
            well_.file(well_.curveExtensions[static_cast<std::size_t>(slot - 1)]);
        std::vector<std::uint8_t> bytes(samples.size() * 4);
        for (std::size_t i = 0; i < samples.size(); ++i)
            putF32(bytes.data() + 4 * i, samples[i]);
        std::unique_ptr<File> own;
        File* f = fed && fed->handle ? fed->handle.get() : nullptr;
        if (!f) {
            if (!fs_.isFile(file))
                return Status::notFound("The curve file " + file.string() + " is missing");
            if (Status s = fs_.open(file, OpenMode::Update, own); !s)
                return s;
            f = own.get();
        }
        if (Status s = f->writeAt(static_cast<std::uint64_t>(firstSample) * 4, bytes.data(), bytes.size());
            !s)
            return s;
        if (own) {
            if (Status s = own->sync(); !s)
                return s;
            if (Status s = own->close(); !s)
                return s;
        } else {
            fed->unsynced = true;
            if (!oldestUnsynced_)
                oldestUnsynced_ = clock_.nowMs();
        }
        written.push_back({slot, {firstSample, last}});
        listener = listener_;
    }
    if (listener)
        for (const auto& [s, range] : written)
            listener(s, range.first, range.second);
    return Status::success();
}

// A second call while suspended does nothing. Once flush and sync succeed, files are closed and
// filling stops, so no sample combines readings from both sides of the rewrite.
Status LiveWriter::suspend() {
    Written written;
    WrittenListener listener;
    Status s;
    {
        std::lock_guard lock(mutex_);
        if (suspended_)
            return Status::success();
        s = flushLocked(written);
        if (Status sy = syncLocked(); s && !sy)
            s = sy;
        if (!s)
            return s; // not suspended: nothing may rewrite the files while samples are unwritten
        closeFilesLocked();
        for (auto& c : curves_)
            c->filling = false;
        suspended_ = true;
        listener = listener_;
    }
    if (listener)
        for (const auto& [slot, range] : written)
            listener(slot, range.first, range.second);
    return s;
}

// Rebinds to the new well, moves the edited ranges, lifts the suspension and replays held frames
// in arrival order; the final flush writes them outside the lock. If bind fails, the writer stays
// suspended with its frames still held.
Status LiveWriter::resume(const WellSession& well) {
    {
        std::lock_guard lock(mutex_);
        if (!suspended_)
            return Status::success();
        // The user's samples stay the user's; a new top depth moves them to other sample indices.
        const std::int64_t shift = std::llround((well_.top() - well.top()) * kSamplesPerStep / well_.step);
        std::vector<std::vector<std::pair<std::int64_t, std::int64_t>>> edited;
        // Edited ranges are saved by curve index; bind rebuilds curves_ in the same map order, so
        // index i names the same feed afterwards.
        for (auto& c : curves_)
            edited.push_back(c->edited);
        well_ = well;
        if (Status s = bind(nullptr); !s)
            return s;
        for (std::size_t i = 0; i < curves_.size() && i < edited.size(); ++i)
            for (const auto& [first, last] : edited[i])
                curves_[i]->edited.push_back({first + shift, last + shift});
        suspended_ = false;
        std::vector<WitsFrame> held;
        held.swap(held_);
        // The outcomes are discarded, but their counts still add to counts_.
        for (const WitsFrame& f : held)
            takeLocked(f);
    }
    return flush();
}

bool LiveWriter::suspended() const {
    std::lock_guard lock(mutex_);
    return suspended_;
}

void LiveWriter::setWrittenListener(WrittenListener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

ReadingCounts LiveWriter::counts() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

std::uint64_t LiveWriter::framesLostWhileSuspended() const {
    std::lock_guard lock(mutex_);
    return lostWhileSuspended_;
}

std::optional<double> LiveWriter::lastDepth() const {
    std::lock_guard lock(mutex_);
    return lastDepth_;
}

} // namespace zel
