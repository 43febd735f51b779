#include "import/LasImport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "import/CurveWrites.h"
#include "import/LasHeader.h"
#include "import/LasRows.h"
#include "import/LasScanner.h"
#include "import/LasSections.h"
#include "import/TvdSegment.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

struct Row {
    float depth;
    std::int64_t index;
    float value;
};

std::string upperClean(const std::string& s) {
    return upperAscii(CleanText(s));
}

// Progress against the file length, reported only when the shown thousandth changes.
class ProgressMeter {
  public:
    ProgressMeter(ProgressSink* sink, std::optional<std::uint64_t> total)
        : sink_(sink), total_(total.value_or(0)) {}
    void update(std::uint64_t done) {
        if (!sink_ || total_ == 0)
            return;
        long permille = static_cast<long>(done * 1000 / total_);
        if (permille == last_)
            return;
        last_ = permille;
        sink_->progress(static_cast<long>(std::min(done, total_) * 1000 / total_), 1000);
    }

  private:
    ProgressSink* sink_;
    std::uint64_t total_;
    long last_ = -1;
};

// Curves whose values are depths along the hole, in the well's length unit.
bool isDepthCurve(const std::string& extension) {
    const std::string e = upperClean(extension);
    return e == ".TVD" || e == ".TOZ" || e == ".BOZ" || e == ".TOF" || e == ".BOF";
}

class LasImporter {
  public:
    LasImporter(const std::vector<int>& slots, const WellSession& session, ProgressSink* progress,
                LasImportResult& result, const LasUnitConversion& units)
        : slots_(slots), session_(session), progress_(progress), result_(result), units_(units) {}

    Status run(ByteSource& source, std::size_t set);

  private:
    Status readSet(ByteSource& source, const LasHeader& header, std::size_t set, int depthCurve);
    Status flush();
    void setStatus(const char* text) {
        if (progress_ && status_ != text)
            progress_->status(text);
        status_ = text;
    }

    const std::vector<int>& slots_;
    const WellSession& session_;
    ProgressSink* progress_;
    LasImportResult& result_;
    LasUnitConversion units_;
    std::array<std::vector<Row>, 9> buffers_;
    TvdPoint previousTvd_;
    std::string status_;
};

Status LasImporter::run(ByteSource& source, std::size_t set) {
    int depthCurve = -1;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] == kDepthSlot) {
            depthCurve = static_cast<int>(i);
            break;
        }
    if (depthCurve < 0)
        return Status::invalidArgument("No Depth column specified");
    std::array<bool, 9> used{};
    for (int s : slots_) {
        if (s < kNoSlot || s > 8)
            return Status::invalidArgument("Bad curve slot " + std::to_string(s));
        if (s >= 1 && used[s])
            return Status::invalidArgument("Two LAS curves are paired with " +
                                           session_.curveExtensions[s - 1]);
        if (s >= 1)
            used[s] = true;
    }

    BusyScope busy(progress_);
    LasHeader header;
    {
        LineReader in(source);
        if (Status s = ReadLASHeader(in, header, &result_.diagnostics); !s)
            return s;
    }
    if (set == kNoLasSet)
        set = header.defaultSet();
    const std::vector<std::size_t> offered = header.offered();
    if (std::find(offered.begin(), offered.end(), set) == offered.end())
        return Status::invalidArgument("The LAS file has no such data set");
    const LasDataSet& chosen = header.sets[set];
    if (chosen.curves.size() != slots_.size())
        return Status::corruption("The LAS file lists " + std::to_string(chosen.curves.size()) +
                                  " curves, not the " + std::to_string(slots_.size()) + " that were paired");
    if (!chosen.hasData())
        return Status::corruption("The LAS file has no ~A data section");
    if (!source.rewind())
        return Status::ioError("The LAS file cannot be read a second time");
    return readSet(source, header, set, depthCurve);
}

Status LasImporter::readSet(ByteSource& source, const LasHeader& header, std::size_t set, int depthCurve) {
    const std::vector<LasCurve>& curves = header.sets[set].curves;
    const std::size_t n = curves.size();
    const float top = session_.header.TopDepth, bottom = session_.header.BottomDepth;
    const double step = session_.step;
    Diagnostics& diag = result_.diagnostics;
    ProgressMeter meter(progress_, source.length());
    std::vector<int> written; // curves paired with a curve slot
    std::vector<bool> needed(n, false);
    std::vector<bool> converted(n, false); // depth curves in the unit of the depths
    needed[static_cast<std::size_t>(depthCurve)] = true;
    const std::string depthUnit = header.depthUnit(set, static_cast<std::size_t>(depthCurve));
    for (std::size_t i = 0; i < n; ++i)
        if (slots_[i] >= 1) {
            written.push_back(static_cast<int>(i));
            needed[i] = true;
            const std::string unit(trimLasBlanks(curves[i].unit));
            converted[i] = units_.active() &&
                           isDepthCurve(session_.curveExtensions[static_cast<std::size_t>(slots_[i] - 1)]) &&
                           (unit.empty() || lengthUnitOf(unit) == lengthUnitOf(depthUnit));
        }
    result_.steps.reset((session_.stepSpan() + 1) * 10);

    std::vector<bool> text(n, false);
    for (std::size_t i = 0; i < n; ++i)
        text[i] = curves[i].text;
    LineReader in(source);
    LasScanner scan(in, nullptr, &header); // the header's remarks were noted on the first reading
    LasRowReader row(n, std::move(needed), header.delimiter, std::move(text));
    long blockCount = 0;
    bool buffered = false;
    setStatus("Reading");
    while (scan.nextDataSection()) {
        if (scan.currentSet() != set)
            continue; // the data of another set
        const std::optional<double> null = scan.currentNull().value;
        for (;;) {
            LasRowReader::Outcome outcome = row.next(scan);
            meter.update(in.consumed());
            if (outcome == LasRowReader::Outcome::Failed) {
                diag.error(in.lineNumber() + 1, in.error().message());
                return in.error();
            }
            if (outcome == LasRowReader::Outcome::End)
                break; // the end of the section (blank lines after the last row are no row)
            if (outcome == LasRowReader::Outcome::Misaligned) {
                diag.error(row.firstLine(),
                           std::to_string(row.count()) + " values where " + std::to_string(n) +
                               " curves were expected" +
                               (row.lastLine() != row.firstLine()
                                    ? " (row ends on line " + std::to_string(row.lastLine()) + ")"
                                    : std::string()));
                return Status::corruption("Data Alignment problem");
            }
            ++result_.rowsRead;
            if (progress_ && result_.rowsRead % 100 == 0 && progress_->keepResponsive()) {
                if (buffered)
                    if (Status s = flush(); !s)
                        return s;
                return Status::cancelled("The import was stopped");
            }

            const LasRowReader::Value& d = row[static_cast<std::size_t>(depthCurve)];
            if (!d.isNumber) {
                diag.warn(row.firstLine(),
                          "the depth \"" + d.shown + "\" is not a number; the row is skipped");
                continue;
            }
            const float depth = static_cast<float>(convertLength(d.number, units_.from, units_.to));
            if (std::isfinite(depth)) {
                result_.shallowest = std::min<double>(result_.shallowest.value_or(depth), depth);
                result_.deepest = std::max<double>(result_.deepest.value_or(depth), depth);
            }
            if (!(depth >= top && depth <= bottom)) {
                ++result_.rowsOutside;
                continue;
            }
            ++result_.rowsWritten;
            const std::int64_t index = sampleIndexFor(depth, top, step);
            result_.steps.add(index);
            ++blockCount;
            for (int c : written) {
                const LasRowReader::Value& v = row[static_cast<std::size_t>(c)];
                float value;
                if (!v.isNumber) {
                    if (!v.shown.empty())
                        diag.warn(row.firstLine(), "the value \"" + v.shown + "\" of " + curves[c].mnemonic +
                                                       " is not a number; -999.25 is written");
                    value = kNoSample;
                } else if (null && v.number == *null) {
                    value = kNoSample;
                } else if (converted[static_cast<std::size_t>(c)]) {
                    value = curveSample(convertLength(v.number, units_.from, units_.to));
                } else {
                    value = curveSample(v.number);
                }
                buffers_[static_cast<std::size_t>(slots_[c])].push_back({depth, index, value});
                buffered = true;
            }
            if (buffered && blockCount >= static_cast<long>(kLasBlockRows)) {
                if (Status s = flush(); !s)
                    return s;
                buffered = false;
                blockCount = 0;
            }
        }
    }
    if (!scan.status().ok())
        return scan.status();
    if (buffered)
        if (Status s = flush(); !s)
            return s;
    if (progress_)
        progress_->progress(1000, 1000);
    if (result_.rowsOutside > 0)
        diag.note(0, std::to_string(result_.rowsOutside) +
                         " rows lie outside the well's depth range and were not written");
    setStatus("Done");
    return Status::success();
}

Status LasImporter::flush() {
    setStatus("Writing");
    CurveWrites writes;
    for (int slot = 1; slot <= 8; ++slot) {
        std::vector<Row>& rows = buffers_[static_cast<std::size_t>(slot)];
        if (rows.empty())
            continue;
        const std::string& ext = session_.curveExtensions[static_cast<std::size_t>(slot - 1)];
        std::filesystem::path file = session_.file(CleanText(ext));
        if (!fileio::exists(file)) {
            rows.clear();
            continue; // a missing curve file is skipped
        }
        if (upperClean(ext) == ".TVD") {
            // A null TVD reading is no point of the path: stepping towards -999.25 would write
            // depths that never were; the segment runs from the reading before to the one after.
            for (const Row& r : rows)
                if (r.value != kNoSample)
                    FillTVDSegment(writes, session_.step, previousTvd_, {r.depth, r.index, r.value});
        } else {
            for (const Row& r : rows)
                writes.add(r.index, r.value);
        }
        rows.clear();
        if (Status s = writes.apply(file); !s)
            return s;
    }
    setStatus("Reading");
    return Status::success();
}

} // namespace

LasUnitConversion lasDepthConversion(const LasHeader& header, std::size_t set, std::size_t depthCurve,
                                     const WellSession& session) {
    return {lengthUnitOf(header.depthUnit(set, depthCurve)), wellLengthUnit(session.header)};
}

std::string describeLasUnits(const LasHeader& header, std::size_t set, std::size_t depthCurve,
                             const WellSession& session) {
    const std::string unit = header.depthUnit(set, depthCurve);
    const LasUnitConversion c = lasDepthConversion(header, set, depthCurve, session);
    const std::string mnemonic = header.sets.at(set).curves.at(depthCurve).mnemonic;
    std::string s = c.from == LengthUnit::Unknown
                        ? std::string("the LAS depths name no length unit")
                        : std::string("the LAS depths are in ") + lengthUnitName(c.from);
    s += " (" + mnemonic + (unit.empty() ? " has no unit" : "." + unit) + ")";
    return s + " and the well is in " + lengthUnitName(c.to);
}

bool askLasDepthConversion(UserGateway& gateway, const LasHeader& header, std::size_t set,
                           std::size_t depthCurve, const WellSession& session, LasUnitConversion& out) {
    out = {};
    const LasUnitConversion c = lasDepthConversion(header, set, depthCurve, session);
    if (!c.active())
        return true;
    std::string said = describeLasUnits(header, set, depthCurve, session);
    said[0] = 'T';
    if (gateway.ask(said + ".\nConvert the depths to " + lengthUnitName(c.to) +
                        " (1 ft = 0.3048 m)? No imports nothing.",
                    Buttons::YesNo) != Answer::Yes)
        return false;
    out = c;
    return true;
}

Status ImportLASData(ByteSource& source, const std::vector<int>& slots, const WellSession& session,
                     ProgressSink* progress, LasImportResult& result, std::size_t set,
                     const LasUnitConversion& units) {
    LasImporter importer(slots, session, progress, result, units);
    return importer.run(source, set);
}

Status ImportLASFile(const std::filesystem::path& file, const std::vector<int>& slots,
                     const WellSession& session, ProgressSink* progress, LasImportResult& result,
                     std::size_t set, const LasUnitConversion& units) {
    FileSource src(currentFileSystem(), file);
    if (!src.isOpen())
        return Status::ioError("Cannot open " + file.string());
    return ImportLASData(src, slots, session, progress, result, set, units);
}

} // namespace zel
