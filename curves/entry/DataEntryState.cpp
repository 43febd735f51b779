/*
 * Drives the tabular data-entry window, one curve at a time. Positions are 1-based byte offsets
 * into the curve file, with four bytes per sample and forty per depth step. P is the first byte of
 * the page read, R the first byte of the top row, and o that row's sample index within the page.
 * showPage reads a page and fills kRows rows, each k samples after the last. savePage writes back
 * only the rows whose text changed. Every navigation saves first, moves P and R, and shows the new
 * page. Positions are kept per slot in the shared PagePositions.
 */
#include "curves/entry/DataEntryState.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "session/numbers/DepthText.h"
#include "session/numbers/NumberParsing.h"
#include "session/numbers/Rounding.h"
#include "wellstore/Ansi.h"
#include "wellstore/Coding.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

// Positions stay on sample boundaries (1 more than a multiple of 4), so a position computed from
// a depth is moved down to the sample it falls in.
std::int64_t floorToSample(std::int64_t e) {
    // For e of 0 or more this drops the remainder, so 43 becomes 40. A negative e rounds toward
    // minus infinity, so -3 becomes -4.
    return e >= 0 ? e - e % 4 : -((-e + 3) / 4) * 4;
}

} // namespace

const std::array<std::string, 4> DataEntryState::kPointsCaptions = {
    "1 point per line", "2 points per line", "5 points per line", "10 points per line"};

DataEntryState::DataEntryState(WellSession& session, UserGateway& gateway, PagePositions& positions)
    : session_(session), gateway_(gateway), positions_(positions) {}

std::int64_t DataEntryState::E() const {
    double steps = (static_cast<double>(session_.header.BottomDepth) - session_.header.TopDepth) /
                   stepValue(session_.step);
    // With top 0, bottom 100 and step 0.5, 200 steps give 200 × 40 + 5 = 8005.
    return std::llround(steps) * 40 + 5;
}

void DataEntryState::clearRows() {
    rows_.fill({});
    shown_.fill({});
    depths_.fill({});
    page_.clear();
}

void DataEntryState::load() {
    clearRows();
    curveNames_.clear();
    curveSlots_.clear();
    for (int s = 1; s <= 8; ++s) {
        std::string ext = trimBlanksAndNuls(session_.curveExtensions[static_cast<std::size_t>(s - 1)]);
        if (ext.empty())
            continue;
        curveNames_.push_back(ansi::toUtf8(ext));
        curveSlots_.push_back(s);
    }
    // The defaults are one point per line and the page at the start of the file. The first curve
    // is chosen below if the well has one.
    k_ = 1;
    P_ = R_ = 1;
    o_ = 0;
    curveIndex_ = -1;
    slot_ = 0;
    file_.clear();
    pointsIndex_ = -1;
    interpolateEnabled_ = false;
    navigationEnabled_ = false;
    applyEnabled_ = false;
    if (!curveNames_.empty())
        chooseCurve(0);
}

void DataEntryState::chooseCurve(int listIndex) {
    if (!session_.isOpen()) {
        gateway_.message("Open or create a" + session_.kindWord + "file first");
        return;
    }
    if (listIndex < 0 || listIndex >= static_cast<int>(curveSlots_.size()))
        return;
    int slot = curveSlots_[static_cast<std::size_t>(listIndex)];
    std::string ext = trimBlanksAndNuls(session_.curveExtensions[static_cast<std::size_t>(slot - 1)]);
    std::filesystem::path file = session_.file(ext);
    if (!fileio::exists(file)) {
        gateway_.message("Database " + ansi::toUtf8(ext) + " does not exist");
        // Without a file nothing may be saved: a save would create it with the previous page.
        curveIndex_ = -1;
        slot_ = 0;
        file_.clear();
        clearRows();
        interpolateEnabled_ = false;
        navigationEnabled_ = false;
        applyEnabled_ = false;
        return;
    }
    curveIndex_ = listIndex;
    slot_ = slot;
    file_ = file;
    std::string u = upperAscii(ext);
    // upperAscii folds the case, so interpolation is offered for any extension containing TVD, OZ
    // or OF, such as TOZ or BOF.
    interpolateEnabled_ = u.find("TVD") != std::string::npos || u.find("OZ") != std::string::npos ||
                          u.find("OF") != std::string::npos;
    int pps = session_.curveDefinitions[static_cast<std::size_t>(slot - 1)].PointsPerStep;
    // A PointsPerStep that indexes kSamplesPerRow sets both k and the list selection.
    if (pps >= 0 && pps < static_cast<int>(kSamplesPerRow.size())) {
        k_ = kSamplesPerRow[static_cast<std::size_t>(pps)];
        pointsIndex_ = pps;
    } else {
        // "Auto" keeps the current k; its list entry is selected so that the rows can be saved.
        auto it = std::find(kSamplesPerRow.begin(), kSamplesPerRow.end(), k_);
        pointsIndex_ = static_cast<int>(it - kSamplesPerRow.begin());
    }
    restorePosition();
    showPage();
    navigationEnabled_ = true;
}

void DataEntryState::choosePointsPerLine(int listIndex) {
    if (listIndex < 0 || listIndex >= static_cast<int>(kSamplesPerRow.size()))
        return;
    k_ = kSamplesPerRow[static_cast<std::size_t>(listIndex)];
    pointsIndex_ = listIndex;
    // Without a chosen curve only k changes, and the page is shown once a curve is chosen.
    if (slot_ == 0)
        return;
    restorePosition();
    showPage();
}

void DataEntryState::restorePosition() {
    const PagePosition& p = positions_[static_cast<std::size_t>(slot_ - 1)];
    // Stored values below 1, or below 0 for o, are raised to those minimums.
    P_ = std::max<std::int64_t>(1, p.P);
    R_ = std::max<std::int64_t>(1, p.R);
    o_ = std::max<std::int64_t>(0, p.o);
    // Positions live for the whole run, so one left in a longer well may lie past this well's
    // end; the page is pulled back to end at the last step, as paging down would leave it.
    const std::int64_t last = E() - kPageBytes;
    if (P_ > 1 && P_ > last)
        P_ = std::max<std::int64_t>(1, last);
}

void DataEntryState::showPage() {
    if (slot_ == 0)
        return;
    // o is R - P rounded to whole samples. It is clamped so the sample of row 13, o + 13k, stays
    // inside the page. R is then set back to exactly o samples after P.
    o_ = std::llround(static_cast<double>(R_ - P_) / 4.0);
    o_ = std::clamp<std::int64_t>(o_, 0, kPageSamples - 1 - 13 * k_);
    R_ = P_ + 4 * o_;
    if (P_ <= 0) {
        P_ = R_ = 1;
        o_ = 0;
    }
    // The page starts at sample (P - 1) / 4. A failed read is only told to the user.
    Status s = readCurveSamples(file_, (P_ - 1) / 4, kPageSamples, page_);
    if (!s)
        gateway_.message(s.message());
    const double step = stepValue(session_.step);
    for (int i = 0; i < kRows; ++i) {
        // Row depth is (R - 1) / 40 steps from the top plus k tenths of a step per row, truncated
        // to hundredths after adding 0.005. With R = 41, k = 1 and step 0.5, row 2 lies (1 + 0.2)
        // × 0.5 = 0.6 below the top.
        double offset = (static_cast<double>(R_ - 1) / 40.0 + 0.1 * k_ * i) * step;
        offset = std::trunc((offset + 0.005) * 100.0) / 100.0;
        depths_[static_cast<std::size_t>(i)] = depthText(session_.header.TopDepth + offset);
        rows_[static_cast<std::size_t>(i)] = sampleText(page_[static_cast<std::size_t>(o_ + k_ * i)]);
    }
    // shown_ keeps the displayed texts, so savePage can tell which rows the user changed.
    shown_ = rows_;
    // The position is stored for this slot, so choosing the curve again returns to this page.
    positions_[static_cast<std::size_t>(slot_ - 1)] = {P_, R_, o_};
}

void DataEntryState::typeRow(int i, std::string text) {
    if (i < 0 || i >= kRows)
        return;
    rows_[static_cast<std::size_t>(i)] = std::move(text);
    applyEnabled_ = true;
}

Status DataEntryState::savePage() {
    // Having no curve, no points choice or no full page counts as success, so navigation goes on.
    if (slot_ == 0 || pointsIndex_ < 0 || page_.size() != static_cast<std::size_t>(kPageSamples))
        return Status::success();
    const std::string ext = trimBlanksAndNuls(session_.curveExtensions[static_cast<std::size_t>(slot_ - 1)]);
    const std::int64_t pageFirst = (P_ - 1) / 4;
    // Changed rows one sample apart (one point per line) go in one write.
    std::int64_t runFirst = 0;
    std::vector<float> run;
    auto writeRun = [&]() -> Status {
        if (run.empty())
            return Status::success();
        Status s = writeSamples ? writeSamples(ext, runFirst, run) : writeCurveSamples(file_, runFirst, run);
        run.clear();
        return s;
    };
    for (int i = 0; i < kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (rows_[r] == shown_[r])
            continue;
        const auto element = static_cast<std::size_t>(o_ + k_ * i);
        // The typed value is rounded to hundredths and also written into page_, so the page in
        // memory stays current.
        page_[element] = static_cast<float>(roundHundredths(leadingNumber(rows_[r])));
        const std::int64_t sample = pageFirst + static_cast<std::int64_t>(element);
        // With k = 1, edits in rows 2, 3 and 5 give one write for rows 2 to 3 and another for row
        // 5. With k above 1, no two rows are adjacent, so each changed row is its own write.
        if (!run.empty() && sample != runFirst + static_cast<std::int64_t>(run.size()))
            if (Status s = writeRun(); !s)
                return s;
        if (run.empty())
            runFirst = sample;
        run.push_back(page_[element]);
    }
    if (Status s = writeRun(); !s)
        return s;
    // shown_ is updated only after every write succeeds. If one fails, the changed rows stay
    // marked for the next save.
    shown_ = rows_;
    return Status::success();
}

bool DataEntryState::saveOrTell() {
    Status s = savePage();
    if (!s)
        gateway_.message(s.message(), Icon::Critical);
    return s.ok();
}

bool DataEntryState::move(std::int64_t stepBytes, std::int64_t endTestBytes) {
    // A failed save keeps the page where it is, so the user's edits are not lost by moving.
    if (slot_ == 0 || !saveOrTell())
        return false;
    const std::int64_t e = E();
    const std::int64_t oldR = R_;
    P_ += stepBytes;
    R_ += stepBytes;
    // Near the end R is pinned and P pulled back. With E = 8005 and k = 1, a row down from R 7950
    // pins R at 8005 - 52 - 4 = 7949.
    if (oldR + endTestBytes + 4 >= e)
        R_ = e - 52 * k_ - 4;
    if (P_ + kPageBytes >= e)
        P_ = e - kPageBytes;
    showPage();
    return true;
}

bool DataEntryState::moveUp(std::int64_t stepBytes) {
    if (slot_ == 0 || !saveOrTell())
        return false;
    // When R moves above P, P follows it, so the top row stays on the page.
    R_ -= stepBytes;
    if (P_ > R_)
        P_ = R_;
    // Moving past the start resets to the first byte of the file.
    if (P_ <= 0 || R_ <= 0) {
        P_ = R_ = 1;
        o_ = 0;
    }
    showPage();
    return true;
}

void DataEntryState::rowDown() {
    // One row is k samples, or 4k bytes, and ten rows are 40k.
    move(4 * k_, 56 * k_);
}
void DataEntryState::tenRowsDown() {
    move(40 * k_, 92 * k_);
}
void DataEntryState::rowUp() {
    moveUp(4 * k_);
}
void DataEntryState::tenRowsUp() {
    moveUp(40 * k_);
}

int DataEntryState::nextRow(int row) {
    // At the last row the page scrolls one row and the cursor stays on the last row.
    if (row < kRows - 1)
        return row + 1;
    rowDown();
    return kRows - 1;
}

int DataEntryState::previousRow(int row) {
    if (row > 0)
        return row - 1;
    rowUp();
    return 0;
}

void DataEntryState::apply() {
    // Apply is disabled and onApplied runs even when the save fails, after the failure has been
    // told.
    applyEnabled_ = false;
    saveOrTell();
    if (onApplied)
        onApplied();
}

void DataEntryState::goToDepth() {
    if (slot_ == 0 || !saveOrTell())
        return;
    const double top = session_.header.TopDepth;
    // The suggested answer is the well's top depth.
    auto answer = gateway_.input("Enter depth to go to", {}, depthText(top));
    if (!answer)
        return; // cancelled: stay where we are
    // A depth past the bottom shows the last page, as the bottom itself does; held to the well's
    // range, the sample position of a huge typed depth (1e30) cannot overflow.
    const double bottom = session_.header.BottomDepth;
    // trunc drops the fraction, so a typed 123.7 goes to 123.
    double d = std::trunc(std::clamp(leadingNumber(*answer), top, std::max(top, bottom)));
    // With top 100, step 0.5 and depth 103, six steps give byte 240, already a multiple of 4. R
    // becomes 240 and P 241.
    std::int64_t e = floorToSample(std::llround((d - top) / stepValue(session_.step) * 40.0));
    R_ = e;
    P_ = e + 1;
    // A depth near the bottom pulls P back so the page ends at E.
    if (e + kPageBytes + 1 >= E())
        P_ = E() - kPageBytes;
    showPage();
}

void DataEntryState::interpolate() {
    if (!interpolateEnabled_ || slot_ == 0)
        return;
    std::array<double, kRows> v{};
    for (int i = 0; i < kRows; ++i)
        v[static_cast<std::size_t>(i)] = leadingNumber(rows_[static_cast<std::size_t>(i)]);
    // Only values above zero anchor the interpolation. Rows of zero or less between two anchors
    // are treated as gaps and overwritten.
    auto nextPositive = [&](int from) {
        for (int i = from; i < kRows; ++i)
            if (v[static_cast<std::size_t>(i)] > 0)
                return i;
        return -1;
    };
    int a = nextPositive(0);
    while (a >= 0) {
        int b = nextPositive(a + 1);
        if (b < 0)
            break;
        const double va = v[static_cast<std::size_t>(a)], vb = v[static_cast<std::size_t>(b)];
        // With rows 10, 0, 0 and 40, the two gaps become 20.00 and 30.00. Each filled row enables
        // Apply.
        for (int m = a + 1; m < b; ++m) {
            rows_[static_cast<std::size_t>(m)] = fixedTwoDecimals(va + (vb - va) * (m - a) / (b - a));
            applyEnabled_ = true;
        }
        a = b;
    }
}

} // namespace zel
