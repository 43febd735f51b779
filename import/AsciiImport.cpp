/*
 * Previews the first lines of a column text file and imports its numeric columns into the
 * session's curve files. AsciiImportData skips the header lines and splits each later line into
 * numeric runs. It rounds the depth and maps each in-range row to a sample index, queuing every
 * slot's value in that slot's CurveWrites; a TVD slot instead has the samples between rows filled
 * by FillTVDSegment. The queues are flushed every kBlockLines written rows and at the end. The
 * first flush checks the columns against the widest line seen and creates missing curve files
 * before anything is written.
 */
#include "import/AsciiImport.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "import/CurveWrites.h"
#include "import/TvdSegment.h"
#include "session/numbers/NumberParsing.h"
#include "session/numbers/Rounding.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

// Written rows (not lines read) gathered before the queued curve writes are flushed.
constexpr long kBlockLines = 1000;

std::string upperClean(const std::string& s) {
    return upperAscii(CleanText(s));
}

} // namespace

Status AsciiPreviewData(ByteSource& source, std::string& out) {
    out.clear();
    LineReader in(source);
    std::string_view line;
    for (int n = 1; n <= kAsciiPreviewLines && in.next(line); ++n)
        out.append("Line ").append(std::to_string(n)).append("  ").append(line).append("\r\n");
    return in.error();
}

Status AsciiPreview(const std::filesystem::path& file, std::string& out) {
    out.clear();
    FileSource src(currentFileSystem(), file);
    if (!src.isOpen())
        return Status::ioError("Cannot open " + file.string());
    return AsciiPreviewData(src, out);
}

// Only spaces are trimmed, not tabs. from_chars must consume the whole rest, so " 3 " gives 3
// while "3a", "+3", "" and an out-of-range number give 0.
int columnNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || v < 0)
        return 0;
    return v;
}

Status AsciiImportData(ByteSource& source, const WellSession& session, const AsciiImportSettings& settings,
                       ProgressSink* progress, AsciiImportResult& result) {
    if (settings.depthColumn <= 0)
        return Status::success(); // nothing is read
    BusyScope busy(progress);
    Diagnostics& diag = result.diagnostics;

    // Per-slot state; an empty file path marks a slot whose extension is blank, and every later
    // step skips it.
    struct Target {
        int column = 0;
        bool tvd = false;
        std::filesystem::path file;
        CurveWrites writes;
    };
    std::array<Target, 8> targets;
    for (int s = 0; s < 8; ++s) {
        const std::string& ext = session.curveExtensions[static_cast<std::size_t>(s)];
        if (CleanText(ext).empty())
            continue;
        Target& t = targets[static_cast<std::size_t>(s)];
        t.file = session.file(CleanText(ext));
        t.column = settings.columns[static_cast<std::size_t>(s)];
        // s is 0-based, so only slots 1 to 5 can be TVD slots; a ".TVD" extension in slots 6 to 8
        // is written sample by sample.
        t.tvd = s < 5 && upperClean(ext) == ".TVD";
    }
    // The first flush checks the columns against the lines read so far, and only then touches
    // the well's files.
    bool checked = false;
    // Runs once, on the first flush that reaches it. A refused column returns before any curve
    // file is created, so a rejected import leaves the well's files untouched.
    auto firstFlush = [&]() -> Status {
        auto missing = [&](int column, const std::string& what) {
            return Status::invalidArgument(
                "The file has no column " + std::to_string(column) + " for " + what +
                ": its lines hold at most " + std::to_string(result.widestLine) +
                (result.widestLine == 1 ? " value" : " values") +
                " (a value is a run of digits, signs and points; any other character separates values)");
        };
        // Only the final flush can see zero lines, because a block flush needs kBlockLines written
        // rows first.
        if (result.linesRead == 0)
            return Status::invalidArgument("The file has no lines after its " +
                                           std::to_string(settings.headerLines) + " header lines");
        if (result.widestLine < settings.depthColumn)
            return missing(settings.depthColumn, "the depth");
        for (std::size_t s = 0; s < targets.size(); ++s)
            if (!targets[s].file.empty() && targets[s].column > result.widestLine)
                return missing(targets[s].column, CleanText(session.curveExtensions[s]));
        // Existing curve files are left as they are; only missing ones are created, after every
        // column has passed the check.
        for (const Target& t : targets) {
            if (t.file.empty() || fileio::exists(t.file))
                continue;
            // Opening for random access creates a missing curve file, empty.
            if (Status st = fileio::writeWhole(t.file, nullptr, 0); !st)
                return st;
        }
        checked = true;
        return Status::success();
    };
    auto flush = [&]() -> Status {
        if (!checked)
            if (Status st = firstFlush(); !st)
                return st;
        // Each apply opens, patches and closes the slot's file, and clears that slot's queue.
        for (Target& t : targets)
            if (!t.writes.empty())
                if (Status st = t.writes.apply(t.file); !st)
                    return st;
        return Status::success();
    };
    result.steps.reset((session.stepSpan() + 1) * 10);

    LineReader in(source);
    std::string_view line;
    // A file shorter than its header lines leaves no lines to read, and the final flush then
    // reports that the file has no lines.
    for (int i = 0; i < settings.headerLines; ++i)
        if (!in.next(line))
            break;

    const double top = session.header.TopDepth;
    // The bottom is excluded by a tenth of a step: with BottomDepth 2000 and step 0.5, last is
    // 1999.95, so a row at 1999.95 is written and one at 2000 is skipped.
    const double last = static_cast<double>(session.header.BottomDepth) - session.step / 10.0;
    const double step = session.step;
    // With an unknown length this is 0 and byte-based progress is never reported.
    const std::uint64_t total = source.length().value_or(0);
    long lastPermille = -1;
    TvdPoint previous;
    std::vector<std::string_view> values;
    long pending = 0;
    while (in.next(line)) {
        ++result.linesRead;
        if (total > 0) {
            // Per-mille of the bytes consumed, sent only when it changes; 250000 of 1000000 bytes
            // gives 250.
            long permille = static_cast<long>(in.consumed() * 1000 / total);
            if (progress && permille != lastPermille)
                progress->progress(permille, 1000);
            lastPermille = permille;
        }
        if (progress && result.linesRead % 100 == 0)
            progress->keepResponsive();
        // widestLine counts every data line, in range or not. A line with no values at all is
        // skipped silently; one with too few values gets a warning.
        numericRuns(line, values);
        result.widestLine = std::max(result.widestLine, static_cast<int>(values.size()));
        if (static_cast<int>(values.size()) < settings.depthColumn) {
            if (!values.empty())
                diag.warn(in.lineNumber(),
                          "no value in the depth column " + std::to_string(settings.depthColumn));
            continue;
        }
        // shallowest and deepest include depths outside the written range, so the caller can show
        // the file's whole extent.
        double depth =
            roundUpTwoDecimals(leadingNumber(values[static_cast<std::size_t>(settings.depthColumn - 1)]));
        if (std::isfinite(depth)) {
            result.shallowest = std::min(result.shallowest.value_or(depth), depth);
            result.deepest = std::max(result.deepest.value_or(depth), depth);
        }
        // Written in negated form so a NaN depth, for which both comparisons are false, is skipped
        // too.
        if (!(depth >= top && depth <= last))
            continue;
        ++result.linesWritten;
        const std::int64_t index = sampleIndexFor(depth, top, step);
        result.steps.add(index);
        // Starts from the previous TVD value, so a row without a TVD column keeps carrying the
        // last one into previous.
        double tvdValue = previous.value;
        for (Target& t : targets) {
            if (t.file.empty() || t.column <= 0 || static_cast<int>(values.size()) < t.column)
                continue;
            double v = curveSample(leadingNumber(values[static_cast<std::size_t>(t.column - 1)]));
            if (t.tvd) {
                FillTVDSegment(t.writes, step, previous, {depth, index, v});
                tvdValue = v;
            } else {
                t.writes.add(index, static_cast<float>(v));
            }
        }
        previous = {depth, index, tvdValue};
        // pending only counts written rows, so out-of-range lines never trigger a flush.
        if (++pending >= kBlockLines) {
            if (Status st = flush(); !st)
                return st;
            pending = 0;
        }
    }
    // This flush also performs the first check when no block was flushed, so short files and files
    // with no rows in range are validated too.
    if (Status st = flush(); !st)
        return st;
    // A read error is returned only after the rows read before it have been written.
    if (!in.error().ok())
        return in.error();
    if (progress)
        progress->progress(100, 100);
    return Status::success();
}

Status AsciiImportFile(const std::filesystem::path& file, const WellSession& session,
                       const AsciiImportSettings& settings, ProgressSink* progress,
                       AsciiImportResult& result) {
    // Returns success without opening the file, matching AsciiImportData's rule that depth column
    // 0 imports nothing.
    if (settings.depthColumn <= 0)
        return Status::success();
    FileSource src(currentFileSystem(), file);
    if (!src.isOpen())
        return Status::ioError("Cannot open " + file.string());
    return AsciiImportData(src, session, settings, progress, result);
}

} // namespace zel
