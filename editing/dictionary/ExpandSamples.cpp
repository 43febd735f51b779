/*
 * Turns a depth interval of an open well into expanded report lines and writes them out.
 * askExpandInterval gets a checked interval from the user, and expandIntervalDepth puts each typed
 * depth on the step grid. expandInterval reads the interval's depth records in one block and runs
 * each linked lithology description through ExpandSampleText. expandSamples writes .SPL1 and .SPL2
 * only after every step has succeeded.
 */
#include "editing/dictionary/ExpandSamples.h"

#include <charconv>
#include <cmath>

#include "platform/UserGateway.h"
#include "session/numbers/NumberParsing.h"
#include "session/numbers/Rounding.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

std::string depthText(double depth) {
    char buf[32];
    // to_chars with no format gives the shortest text that reads back as the same double, so
    // 1230.0 becomes 1230.
    auto r = std::to_chars(buf, buf + sizeof buf, depth);
    return std::string(buf, r.ptr);
}

std::string depthText(float depth) {
    return depthText(decimalValue(depth));
}

bool insideWell(const WellSession& well, double d) {
    // Both ends of the well count as inside.
    return d >= well.top() && d <= well.bottom();
}

Status appendWhole(const std::filesystem::path& file, const std::string& text) {
    // A missing file starts the content empty; the old bytes and the new text are then written
    // back as one whole file.
    Bytes content;
    if (fileio::exists(file))
        if (Status s = fileio::readWhole(file, content); !s)
            return s;
    content.insert(content.end(), text.begin(), text.end());
    return fileio::writeWhole(file, content);
}

} // namespace

double expandIntervalDepth(double typed, double step) {
    double whole = std::round(typed);
    // Steps are held as floats (0.2f is not 0.2): work with the step rounded to thousandths, and a
    // small allowance keeps a whole number that is a multiple of a fractional step on it.
    double s = std::round(step * 1000.0) / 1000.0;
    if (!(s > 0))
        return whole;
    // With a step of 0.2f, s is 0.2, and 1234 / 0.2 may come out a hair below 6170; the allowance
    // lifts it, so floor gives 6170 and the depth stays 1234. A step that is zero, negative or not
    // a number leaves the whole number.
    return std::floor(whole / s + 1e-9) * s;
}

std::optional<ExpandInterval> askExpandInterval(UserGateway& gateway, const WellSession& well) {
    while (true) {
        auto start = gateway.input("Enter start of interval to report", {}, depthText(well.header.TopDepth));
        if (!start)
            return std::nullopt;
        auto end = gateway.input("Enter end of interval to report", {}, depthText(well.header.BottomDepth));
        if (!end)
            return std::nullopt;
        ExpandInterval r{expandIntervalDepth(leadingNumber(*start), well.step),
                         expandIntervalDepth(leadingNumber(*end), well.step)};
        // An interval that fails the check is asked for again, with no message, until it passes or
        // the user cancels.
        if (insideWell(well, r.from) && insideWell(well, r.to) && r.from < r.to)
            return r;
    }
}

Status expandInterval(const WellSession& well, double from, double to, const Dictionary& dictionary,
                      MissingWords& missing, ExpandedSamples& out, ProgressSink* progress) {
    out = ExpandedSamples{};
    if (!well.isOpen())
        return Status::invalidArgument("No well is open");
    if (!insideWell(well, from) || !insideWell(well, to) || !(from < to))
        return Status::invalidArgument("The interval " + depthText(from) + " to " + depthText(to) +
                                       " does not lie inside the well, from " +
                                       depthText(well.header.TopDepth) + " to " +
                                       depthText(well.header.BottomDepth));
    const double step = well.step;
    // Both ends are counted: 1230 to 1250 with a step of 5 is 5 depths. The 1e-6 keeps a quotient
    // such as 3.9999999 at 4.
    const auto steps = static_cast<std::int64_t>(std::floor((to - from) / step + 1e-6)) + 1;
    // This is the 0-based position of from on the step grid below the top. The 0.05 absorbs a
    // quotient just under a whole number, so 45.9999 gives 46.
    const auto first = static_cast<std::int64_t>((from - well.top()) / step + 0.05);
    std::vector<DepthRecord> records;
    // A single read covers the whole interval, so the loop below reads no depth records from the
    // file.
    if (Status s = readDepthRecords(well.dataPath, first + 1, static_cast<std::size_t>(steps), records); !s)
        return s;
    const auto texts = well.file(".ltxt");
    for (std::int64_t k = 0; k < steps; ++k) {
        // Progress is reported at steps 0, 256, 512 and so on, as k out of steps.
        if (progress && k % 256 == 0)
            progress->progress(static_cast<long>(k), static_cast<long>(steps));
        // The record of each depth is found from the depth itself, as typed depths may sit off the grid.
        const double d = from + static_cast<double>(k) * step;
        const auto index = static_cast<std::int64_t>((d - well.top()) / step + 0.05) - first;
        // A depth whose index falls outside the block read is passed over rather than read out of
        // range.
        if (index < 0 || index >= static_cast<std::int64_t>(records.size()))
            continue;
        const DepthRecord& r = records[static_cast<std::size_t>(index)];
        // A link of zero or less means the depth has no description.
        if (r.LithoTextRecNo <= 0)
            continue;
        LithoTextRecord t;
        if (Status s = readLithoText(texts, r.LithoTextRecNo, t); !s)
            return s;
        // A record never written holds zero bytes: they pad like blanks.
        std::string text(t.Text.rawView());
        for (char& c : text)
            if (c == '\0')
                c = ' ';
        auto line = ExpandSampleText(t.IntervalTop, t.IntervalBottom, text, dictionary, missing);
        // A cancel from missing ends the whole interval, so expandSamples writes nothing.
        if (!line)
            return Status::cancelled("Cancelled; nothing was written");
        out.lines.push_back(std::move(*line));
    }
    // steps is set only when every depth succeeded.
    out.steps = steps;
    return Status::success();
}

Status expandSamples(const WellSession& well, double from, double to, const Dictionary& dictionary,
                     MissingWords& missing, ExpandedSamples* out, ProgressSink* progress) {
    ExpandedSamples local;
    // The caller sees the lines when out is given; otherwise they are dropped after writing.
    ExpandedSamples& result = out ? *out : local;
    if (Status s = expandInterval(well, from, to, dictionary, missing, result, progress); !s)
        return s;
    std::string text;
    for (const auto& line : result.lines)
        text += line + "\r\n";
    if (Status s = fileio::writeWhole(well.file(".SPL1"), reinterpret_cast<const std::uint8_t*>(text.data()),
                                      text.size());
        !s)
        return s;
    // .SPL2 is extended only after .SPL1 was written, so a failure on .SPL1 leaves .SPL2 as it
    // was.
    return appendWhole(well.file(".SPL2"), text);
}

} // namespace zel
