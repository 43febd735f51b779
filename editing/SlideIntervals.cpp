/*
 * Turns a depth interval into slide codes for the steps it covers, counting in tenths of a step
 * from the well's top, and tests whether a step's top mark is already taken. FillInSlRot reads
 * every covered step first and stops at the first occupied one before anything changes. It then
 * records the steps for undo, builds the changed records and writes them in a single call. If that
 * write fails, it puts back the file contents read beforehand and abandons the command. Window
 * copies and the history entry change only after the write succeeds.
 */
#include "editing/SlideIntervals.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "editing/LogEditing.h"
#include "editing/Selections.h"

namespace zel::editing {
namespace {

char tenthsDigit(std::int64_t n) {
    static const char digits[] = "0123456789A";
    // The clamp keeps the index in 0..10, so 10 gives 'A' and out-of-range counts cannot read past
    // the table.
    return digits[std::clamp<std::int64_t>(n, 0, 10)];
}

} // namespace

std::vector<SlideCode> slideCodes(double from, double to, double top, double step) {
    std::vector<SlideCode> codes;
    // A non-positive or NaN step, or an empty or reversed interval, gives no codes.
    if (!(step > 0) || !(to > from))
        return codes;
    // Example: top 1000, step 10, from 1012, to 1037 gives first 12 and end 37, so codes S28 at
    // step 1, S0A at step 2 and S07 at step 3.
    const std::int64_t first = std::llround((from - top) / step * 10);
    std::int64_t end = std::llround((to - top) / step * 10);
    end = std::max(end, first + 1); // an interval shorter than a tenth still marks one tenth
    for (std::int64_t t = first; t < end;) {
        // Floor division that also holds for negative tenths: t = -3 gives k = -1, not 0.
        const std::int64_t k = t >= 0 ? t / 10 : -((-t + 9) / 10);
        const std::int64_t stepEnd = std::min(end, (k + 1) * 10);
        codes.push_back({k, std::string{'S', tenthsDigit(t - 10 * k), tenthsDigit(stepEnd - t)}});
        t = stepEnd;
    }
    return codes;
}

bool occupiedBySlide(const std::string& topMark) {
    if (topMark.empty())
        return false;
    // Converted through unsigned char because toupper on a negative char is undefined.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(topMark[0])));
    return c == 'S' || c == 'C' || c == 'W' || c == 'P' || c == '0' || c == '1' || c == '2';
}

std::string vbNumber(double value) {
    char buf[64];
    // Up to seven significant digits: 1234.5 becomes " 1234.5" and -3 becomes "-3".
    std::snprintf(buf, sizeof buf, "%.7g", value);
    std::string s = buf;
    return value >= 0 ? " " + s : s;
}

bool LogEditing::chooseSlide(EditOutcome& out) {
    // The slide entry is checked even when no well is open; only then are the message and false
    // returned.
    CheckLeftDepth(state_, kTopMarkSlide);
    if (!view_.session().isOpen()) {
        out.messages.push_back(view_.noWellMessage());
        return false;
    }
    return true;
}

Status LogEditing::checkSlideRange(double from, double to) const {
    const WellHeader& h = view_.session().header;
    // Rejects an interval starting above the top depth, ending below the bottom depth, or having
    // no length.
    if (from < h.TopDepth || to > h.BottomDepth || from >= to)
        return Status::invalidArgument("Depth entry error in Slide/Rotate, please re-enter");
    return Status::success();
}

EditOutcome LogEditing::FillInSlRot(double from, double to) {
    EditOutcome out;
    if (!view_.session().isOpen())
        return out;
    const WellSession& s = view_.session();
    const auto codes = slideCodes(from, to, s.header.TopDepth, s.step);
    // This first pass only reads; one occupied step ends the call with its depth in the message
    // and nothing written.
    for (const SlideCode& c : codes) {
        DepthRecord r;
        well_.read(c.step, r);
        if (occupiedBySlide(r.TopMark.str())) {
            out.messages.push_back("Not free to enter SLIDE at depth=" + vbNumber(well_.depthOf(c.step)));
            return out;
        }
    }
    if (codes.empty())
        return out;
    beginCommand("Slide " + formatDepth(from) + " to " + formatDepth(to));
    pending_.at.reset();
    // The steps of a slide follow one another, so the data file takes them in one write: the
    // slide is stored whole or not at all, and a failure is told once.
    std::vector<DepthRecord> records;
    for (const SlideCode& c : codes) {
        recorder_.touchStep(c.step);
        DepthRecord r;
        well_.read(c.step, r);
        r.TopMark.set(c.code);
        records.push_back(r);
    }
    // Data file records are 1-based; because consecutive codes are consecutive steps, one write
    // starting here covers the whole slide.
    const std::int64_t firstRecord = codes.front().step + 1;
    std::vector<DepthRecord> onDisk;
    // The old records are read from the file before writing so that a failed write can be
    // reversed; without them no restore is tried.
    const bool haveOld = readDepthRecords(s.dataPath, firstRecord, records.size(), onDisk).ok();
    if (Status w = writeDepthRecords(s.dataPath, firstRecord, records); !w) {
        if (haveOld)
            writeDepthRecords(s.dataPath, firstRecord, onDisk); // whatever part of it landed goes
        recorder_.abandon();
        pending_ = {};
        out.messages.push_back(kSlideNotStored + w.message());
        return out;
    }
    // Steps outside the window exist only in the file, which already has them.
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (well_.holds(codes[i].step))
            view_.window().at(well_.indexOf(codes[i].step)) = records[i];
    // The name already says where.
    const std::string name = pending_.what;
    EditCommand cmd = recorder_.finish({});
    cmd.name = name;
    history_.push(std::move(cmd));
    pending_ = {};
    out.redraw |= kRedrawDepthColumn;
    return out;
}

} // namespace zel::editing
