#include "import/LasImport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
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

// Progress against the file length, reported only when the shown thousandth changes. The byte
// count at which it next changes is worked out once, so that most rows cost one comparison.
class ProgressMeter {
  public:
    ProgressMeter(ProgressSink* sink, std::optional<std::uint64_t> total)
        : sink_(sink), total_(total.value_or(0)) {
        if (!sink_ || total_ == 0)
            next_ = std::numeric_limits<std::uint64_t>::max();
    }
    void update(std::uint64_t done) {
        if (done < next_)
            return;
        const long permille = static_cast<long>(done * 1000 / total_);
        if (permille != last_) {
            last_ = permille;
            sink_->progress(static_cast<long>(std::min(done, total_) * 1000 / total_), 1000);
        }
        // The least count whose thousandth is past this one.
        next_ = (static_cast<std::uint64_t>(permille + 1) * total_ + 999) / 1000;
    }

  private:
    ProgressSink* sink_;
    std::uint64_t total_;
    std::uint64_t next_ = 0;
    long last_ = -1;
};

// Curves whose values are depths along the hole, in the well's length unit.
bool isDepthCurve(const std::string& extension) {
    const std::string e = upperClean(extension);
    return e == ".TVD" || e == ".TOZ" || e == ".BOZ" || e == ".TOF" || e == ".BOF";
}

// A curve file of the well, found and opened at the first block written into it and kept open
// for the rest of the import.
struct CurveTarget {
    enum class State { Unknown, Open, Missing };
    State state = State::Unknown;
    std::filesystem::path path;
    std::unique_ptr<File> file;
};

// Reads the file once: its header sections as they come, and the rows of the chosen set's data
// sections as soon as the header read so far shows that no later section can change which set
// is imported (see certainlyChosen). A file where it cannot show that (a data section before its
// definition, a set that is not indexed by depth, a log set after other offered log sets) is
// read to its end first and its chosen data read again, from a rewound source.
class LasImporter {
  public:
    LasImporter(const std::vector<int>& slots, const WellSession& session, ProgressSink* progress,
                LasImportResult& result, const LasUnitConversion& units)
        : slots_(slots), session_(session), progress_(progress), result_(result), units_(units) {}

    Status run(ByteSource& source, std::size_t set);

  private:
    Status read(ByteSource& source, std::size_t set);
    bool certainlyChosen(const LasScanner& scan, std::size_t requested) const;
    void prepare(const LasHeader& header, std::size_t set);
    Status readSection(LasScanner& scan, ProgressMeter& meter);
    Status finishReading();
    Status flush();
    Status target(int slot, CurveTarget*& out);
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
    int depthCurve_ = -1;
    // What prepare() learns of the chosen set.
    std::vector<std::string> mnemonics_;
    // The curves paired with a curve slot, in the order of the set.
    struct Written {
        std::size_t column;
        std::size_t slot;
        bool converted; // a depth curve in the unit of the depths
        bool tvd;       // stepped between rows (FillTVDSegment)
    };
    std::vector<Written> written_;
    std::optional<LasRowReader> row_;
    Diagnostics rowNotes_; // the rows' remarks, after the header's in the result
    // The rows since the last block, per slot: a ".TVD" slot keeps their depths for the
    // stepping, the others their samples.
    std::array<std::vector<Row>, 9> tvdRows_;
    std::array<CurveWrites, 9> pending_;
    std::array<CurveTarget, 9> targets_;
    TvdPoint previousTvd_;
    long blockCount_ = 0;
    bool buffered_ = false;
    std::string status_;
};

Status LasImporter::run(ByteSource& source, std::size_t set) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] == kDepthSlot) {
            depthCurve_ = static_cast<int>(i);
            break;
        }
    if (depthCurve_ < 0)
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
    Status s = read(source, set);
    // The blocks flushed before a failure stay, also those the curve writes still gather.
    for (std::size_t slot = 1; slot <= 8; ++slot)
        if (targets_[slot].file)
            if (Status w = pending_[slot].finish(*targets_[slot].file); !w && s.ok())
                s = w;
    // The header's remarks come first, as the header is the first thing the user reads.
    result_.diagnostics.append(rowNotes_);
    return s;
}

Status LasImporter::read(ByteSource& source, std::size_t requested) {
    std::size_t reading = kNoLasSet; // the set whose rows this reading imports
    LineReader in(source);
    LasScanner scan(in, &result_.diagnostics);
    ProgressMeter meter(progress_, source.length());
    while (scan.nextDataSection()) {
        const std::size_t s = scan.currentSet();
        if (reading == kNoLasSet && scan.header().sets[s].dataLines.size() == 1 &&
            certainlyChosen(scan, requested)) {
            reading = s;
            prepare(scan.header(), s);
        }
        if (s == reading)
            if (Status st = readSection(scan, meter); !st)
                return st;
    }
    if (!scan.status().ok())
        return scan.status();

    const LasHeader header = std::move(scan.header());
    const std::size_t set = requested == kNoLasSet ? header.defaultSet() : requested;
    const std::vector<std::size_t> offered = header.offered();
    if (std::find(offered.begin(), offered.end(), set) == offered.end())
        return Status::invalidArgument("The LAS file has no such data set");
    const LasDataSet& chosen = header.sets[set];
    if (chosen.curves.size() != slots_.size())
        return Status::corruption("The LAS file lists " + std::to_string(chosen.curves.size()) +
                                  " curves, not the " + std::to_string(slots_.size()) + " that were paired");
    if (!chosen.hasData())
        return Status::corruption("The LAS file has no ~A data section");
    if (reading == kNoLasSet) {
        if (!source.rewind())
            return Status::ioError("The LAS file cannot be read a second time");
        prepare(header, set);
        LineReader again(source);
        LasScanner known(again, nullptr, &header); // the header's remarks were noted on the first reading
        ProgressMeter meterAgain(progress_, source.length());
        while (known.nextDataSection())
            if (known.currentSet() == set)
                if (Status st = readSection(known, meterAgain); !st)
                    return st;
        if (!known.status().ok())
            return known.status();
    }
    return finishReading();
}

// Whether the data section the scanner has just entered, its set's first, belongs to the set the
// import reads whatever follows in the file: the set asked for, or the one defaultSet() will
// give. Later sections cannot take that away from a set indexed by depth, whose curves are
// complete (its definition came before its data) and match the pairing: it stays offered. Nor
// can they make another log set the default when no log set before it has data, as data
// sections named after the log set go to the latest definition of it. Data read before any
// definition are placed only at the end of the file, so with those nothing is certain.
bool LasImporter::certainlyChosen(const LasScanner& scan, std::size_t requested) const {
    if (scan.dataBeforeDefinitions())
        return false;
    const LasHeader& header = scan.header();
    const std::size_t s = scan.currentSet();
    const LasDataSet& set = header.sets[s];
    if (set.curves.size() != slots_.size() || set.tooManyCurves || !set.depthIndexed())
        return false;
    if (requested != kNoLasSet)
        return s == requested;
    if (set.key != "LOG")
        return false;
    for (std::size_t i = 0; i < s; ++i)
        if (header.sets[i].key == "LOG" && header.sets[i].hasData())
            return false;
    return true;
}

void LasImporter::prepare(const LasHeader& header, std::size_t set) {
    const std::vector<LasCurve>& curves = header.sets[set].curves;
    const std::size_t n = curves.size();
    std::vector<bool> needed(n, false), text(n, false);
    needed[static_cast<std::size_t>(depthCurve_)] = true;
    const std::string depthUnit = header.depthUnit(set, static_cast<std::size_t>(depthCurve_));
    for (std::size_t i = 0; i < n; ++i) {
        mnemonics_.push_back(curves[i].mnemonic);
        text[i] = curves[i].text;
        if (slots_[i] >= 1) {
            const std::size_t slot = static_cast<std::size_t>(slots_[i]);
            const std::string& ext = session_.curveExtensions[slot - 1];
            const std::string unit(trimLasBlanks(curves[i].unit));
            const bool converted = units_.active() && isDepthCurve(ext) &&
                                   (unit.empty() || lengthUnitOf(unit) == lengthUnitOf(depthUnit));
            written_.push_back({i, slot, converted, upperClean(ext) == ".TVD"});
            needed[i] = true;
        }
    }
    result_.steps.reset((session_.stepSpan() + 1) * 10);
    row_.emplace(n, std::move(needed), header.delimiter, std::move(text));
    setStatus("Reading");
}

Status LasImporter::readSection(LasScanner& scan, ProgressMeter& meter) {
    const float top = session_.header.TopDepth, bottom = session_.header.BottomDepth;
    const double step = session_.step;
    const std::size_t n = mnemonics_.size();
    LasRowReader& row = *row_;
    LineReader& in = scan.reader();
    const std::optional<double> null = scan.currentNull().value;
    for (;;) {
        LasRowReader::Outcome outcome = row.next(scan);
        meter.update(in.consumed());
        if (outcome == LasRowReader::Outcome::Failed) {
            rowNotes_.error(in.lineNumber() + 1, in.error().message());
            return in.error();
        }
        if (outcome == LasRowReader::Outcome::End)
            return Status::success(); // the end of the section (blank lines after the last row are no row)
        if (outcome == LasRowReader::Outcome::Misaligned) {
            rowNotes_.error(row.firstLine(),
                            std::to_string(row.count()) + " values where " + std::to_string(n) +
                                " curves were expected" +
                                (row.lastLine() != row.firstLine()
                                     ? " (row ends on line " + std::to_string(row.lastLine()) + ")"
                                     : std::string()));
            return Status::corruption("Data Alignment problem");
        }
        ++result_.rowsRead;
        if (progress_ && result_.rowsRead % 100 == 0 && progress_->keepResponsive()) {
            if (buffered_)
                if (Status s = flush(); !s)
                    return s;
            return Status::cancelled("The import was stopped");
        }

        const LasRowReader::Value& d = row[static_cast<std::size_t>(depthCurve_)];
        if (!d.isNumber) {
            rowNotes_.warn(row.firstLine(),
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
        ++blockCount_;
        for (const Written& w : written_) {
            const LasRowReader::Value& v = row[w.column];
            float value;
            if (!v.isNumber) {
                if (!v.shown.empty())
                    rowNotes_.warn(row.firstLine(), "the value \"" + v.shown + "\" of " +
                                                        mnemonics_[w.column] +
                                                        " is not a number; -999.25 is written");
                value = kNoSample;
            } else if (null && v.number == *null) {
                value = kNoSample;
            } else if (w.converted) {
                value = curveSample(convertLength(v.number, units_.from, units_.to));
            } else {
                value = v.hasSample ? v.sample : curveSample(v.number);
            }
            if (w.tvd)
                tvdRows_[w.slot].push_back({depth, index, value});
            else
                pending_[w.slot].add(index, value);
        }
        buffered_ |= !written_.empty();
        if (buffered_ && blockCount_ >= static_cast<long>(kLasBlockRows)) {
            if (Status s = flush(); !s)
                return s;
            buffered_ = false;
            blockCount_ = 0;
        }
    }
}

Status LasImporter::finishReading() {
    if (buffered_)
        if (Status s = flush(); !s)
            return s;
    for (std::size_t slot = 1; slot <= 8; ++slot) {
        CurveTarget& t = targets_[slot];
        if (!t.file)
            continue;
        if (Status s = pending_[slot].finish(*t.file); !s)
            return s;
        if (Status s = t.file->close(); !s)
            return s;
        t.file.reset();
    }
    if (progress_)
        progress_->progress(1000, 1000);
    if (result_.rowsOutside > 0)
        rowNotes_.note(0, std::to_string(result_.rowsOutside) +
                              " rows lie outside the well's depth range and were not written");
    setStatus("Done");
    return Status::success();
}

// The curve file of a slot, opened when first asked for; a missing file is skipped for the rest
// of the import (out stays null).
Status LasImporter::target(int slot, CurveTarget*& out) {
    CurveTarget& t = targets_[static_cast<std::size_t>(slot)];
    out = nullptr;
    if (t.state == CurveTarget::State::Unknown) {
        const std::string& ext = session_.curveExtensions[static_cast<std::size_t>(slot - 1)];
        t.path = session_.file(CleanText(ext));
        t.state = CurveTarget::State::Missing;
        if (fileio::exists(t.path)) {
            if (Status s = fileio::open(t.path, OpenMode::Update, t.file); !s)
                return s;
            t.state = CurveTarget::State::Open;
        }
    }
    if (t.state == CurveTarget::State::Open)
        out = &t;
    return Status::success();
}

Status LasImporter::flush() {
    setStatus("Writing");
    for (std::size_t slot = 1; slot <= 8; ++slot) {
        std::vector<Row>& rows = tvdRows_[slot];
        CurveWrites& writes = pending_[slot];
        if (rows.empty() && writes.empty())
            continue;
        CurveTarget* t = nullptr;
        if (Status s = target(static_cast<int>(slot), t); !s)
            return s;
        if (t) {
            // A null TVD reading is no point of the path: stepping towards -999.25 would write
            // depths that never were; the segment runs from the reading before to the one after.
            for (const Row& r : rows)
                if (r.value != kNoSample)
                    FillTVDSegment(writes, session_.step, previousTvd_, {r.depth, r.index, r.value});
        }
        rows.clear();
        if (!t) {
            writes.clear();
            continue; // a missing curve file is skipped
        }
        if (Status s = writes.apply(*t->file, t->path); !s)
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
