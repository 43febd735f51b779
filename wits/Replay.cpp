/*
 * Turns the rows of a LAS file's default data set, or the demo well's curves, into depth rows with
 * coded values that the sender writes as WITS frames. openLasReplay and openDemoReplay each keep
 * only the curves whose extension the map feeds. They record each one as a Sent entry (its column,
 * its code and its name) and return a ReplaySource whose next() yields one ReplayRow per call
 * until it returns false. LasReplay streams the file through a scanner and row reader, and
 * DemoReplay holds every sample in memory. appendReplayFrame then turns a row into frame text,
 * with the depth first.
 */
#include "wits/Replay.h"

#include "demo/DemoWell.h"
#include "import/LasHeader.h"
#include "import/LasRows.h"
#include "import/LasScanner.h"
#include "import/LineReader.h"
#include "platform/MemFileSystem.h"
#include "session/numbers/Rounding.h"
#include "wellstore/CurveFile.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellRules.h"
#include "wits/WitsLine.h"

namespace zel {
namespace {

// One curve chosen for sending. column indexes the LAS set's curves, or the demo's samples vector.
// name is what description() shows.
struct Sent {
    std::size_t column; // of the LAS data set, or the demo curve
    std::uint16_t code;
    std::string name;
};

// Joins the curves with commas, each as its name, " as " and its four-digit code. A GAS curve with
// code 140 gives "GAS as 0140".
std::string describe(const std::vector<Sent>& sent) {
    std::string out;
    for (const Sent& s : sent) {
        char code[4];
        formatWitsCode(s.code, code);
        out += (out.empty() ? "" : ", ") + s.name + " as " + std::string(code, 4);
    }
    return out;
}

// Members are built in declaration order. scan_ needs in_ and header_, and row_'s arguments come
// from needed() and textColumns(), which read header_, set_ and sent_. So row_ must stay declared
// after all of these.
class LasReplay final : public ReplaySource {
  public:
    LasReplay(const std::filesystem::path& file, LasHeader header, std::size_t set, std::vector<Sent> sent)
        : source_(currentFileSystem(), file), in_(source_), header_(std::move(header)),
          scan_(in_, nullptr, &header_), set_(set), sent_(std::move(sent)),
          row_(header_.sets[set].curves.size(), needed(), header_.delimiter, textColumns()) {}

    // Loops until it has a row to return or the stream ends. Sections of other sets leave
    // inSection_ false, so the next pass asks the scanner for the following data section.
    bool next(ReplayRow& row) override {
        for (;;) {
            if (!inSection_) {
                if (!scan_.nextDataSection()) {
                    status_ = scan_.status();
                    return false;
                }
                inSection_ = scan_.currentSet() == set_;
                continue;
            }
            const LasRowReader::Outcome outcome = row_.next(scan_);
            // A failed row reports the line reader's error as the status.
            if (outcome == LasRowReader::Outcome::Failed) {
                status_ = in_.error();
                return false;
            }
            // The section is over, but a later section may belong to the same set, so scanning
            // goes on.
            if (outcome == LasRowReader::Outcome::End) {
                inSection_ = false;
                continue;
            }
            if (outcome == LasRowReader::Outcome::Misaligned) {
                // The error names the line where the misaligned row began.
                status_ =
                    Status::corruption("Data Alignment problem on line " + std::to_string(row_.firstLine()));
                return false;
            }
            // NULL is the current section's value and is compared by exact equality. A row whose
            // depth is not a number, or equals NULL, is skipped without ending the replay.
            const std::optional<double> null = scan_.currentNull().value;
            const LasRowReader::Value& depth = row_[0];
            if (!depth.isNumber || (null && depth.number == *null))
                continue;
            row.depth = depth.number;
            row.values.clear();
            // Values that are not numbers, or equal NULL, add no entry. A row whose sent values
            // are all NULL still returns its depth with empty values.
            for (const Sent& s : sent_) {
                const LasRowReader::Value& v = row_[s.column];
                if (v.isNumber && !(null && v.number == *null))
                    row.values.emplace_back(s.code, v.number);
            }
            return true;
        }
    }

    Status status() const override { return status_; }
    std::string description() const override { return describe(sent_); }

  private:
    // Column 0 (the depth) and each sent column are marked for the row reader; all other columns
    // stay unmarked.
    std::vector<bool> needed() const {
        std::vector<bool> n(header_.sets[set_].curves.size(), false);
        n[0] = true;
        for (const Sent& s : sent_)
            n[s.column] = true;
        return n;
    }

    // One flag per curve of the set, in column order, telling the row reader which columns hold
    // text.
    std::vector<bool> textColumns() const {
        std::vector<bool> t;
        for (const LasCurve& c : header_.sets[set_].curves)
            t.push_back(c.text);
        return t;
    }

    FileSource source_;
    LineReader in_;
    LasHeader header_;
    LasScanner scan_; // reads the data sections as the first reading (header_) assigned them
    std::size_t set_;
    std::vector<Sent> sent_;
    LasRowReader row_;
    bool inSection_ = false;
    Status status_;
};

// samples_ holds one vector per sent curve, in sent_'s order. Row i lies at top + i * step /
// kSamplesPerStep.
class DemoReplay final : public ReplaySource {
  public:
    DemoReplay(double top, double step, std::vector<Sent> sent, std::vector<std::vector<float>> samples)
        : top_(top), step_(step), sent_(std::move(sent)), samples_(std::move(samples)) {}

    bool next(ReplayRow& row) override {
        // The row count comes from the first curve's samples, and openDemoReplay asks for the same
        // count for every curve.
        const std::size_t count = samples_.empty() ? 0 : samples_.front().size();
        if (index_ >= count)
            return false;
        // With a top of 1000, a step of 1 and ten samples a step, index 25 gives 1000 + 25 * 1 /
        // 10 = 1002.5.
        row.depth = top_ + static_cast<double>(index_) * step_ / kSamplesPerStep;
        row.values.clear();
        for (std::size_t c = 0; c < sent_.size(); ++c) {
            const float v = samples_[c][index_];
            // Missing samples add no entry to the row.
            if (!isMissing(v))
                row.values.emplace_back(sent_[c].code, decimalValue(v));
        }
        ++index_;
        return true;
    }

    std::string description() const override { return describe(sent_); }

  private:
    double top_, step_;
    std::vector<Sent> sent_;
    std::vector<std::vector<float>> samples_;
    std::size_t index_ = 0;
};

// Lists the map's extensions for the refusal messages, or gives "none" for an empty map.
std::string mapExtensions(const WitsMap& map) {
    std::string out;
    for (const CurveFeed& c : map.curves)
        out += (out.empty() ? "" : ", ") + c.extension;
    return out.empty() ? "none" : out;
}

} // namespace

Status openLasReplay(const std::filesystem::path& file, const WitsMap& map,
                     std::unique_ptr<ReplaySource>& out) {
    LasHeader header;
    // The header is read once here. Its error message gets the file path in front unless the
    // message already contains it.
    if (Status s = ReadLASHeaderFile(file, header); !s)
        return s.message().find(file.string()) != std::string::npos
                   ? s
                   : Status::invalidArgument(file.string() + ": " + s.message());
    const std::size_t set = header.defaultSet();
    // Refused when the header has no default set, or that set has no data.
    if (set == kNoLasSet || !header.sets[set].hasData())
        return Status::invalidArgument(file.string() + ": the LAS file has no data to send");
    const std::vector<LasCurve>& curves = header.sets[set].curves;
    std::vector<Sent> sent;
    std::string names;
    // Index 0 is skipped because the set's first curve is the depth that LasReplay reads from
    // column 0.
    for (std::size_t i = 1; i < curves.size(); ++i) {
        names += (names.empty() ? "" : ", ") + curves[i].mnemonic;
        // Text curves still appear in the names listed on refusal, but they are never sent.
        if (curves[i].text)
            continue;
        // Adds the dot and matches without case, so the mnemonic GAS finds a map entry for .gas.
        const CurveFeed* feed = map.findExtension("." + curves[i].mnemonic);
        if (feed)
            sent.push_back({i, feed->code, curves[i].mnemonic});
    }
    if (sent.empty())
        return Status::invalidArgument(file.string() + ": no curve of the LAS file (" + names +
                                       ") is one the map sends (" + mapExtensions(map) + ")");
    out = std::make_unique<LasReplay>(file, std::move(header), set, std::move(sent));
    return Status::success();
}

Status openDemoReplay(const WitsMap& map, std::unique_ptr<ReplaySource>& out) {
    // The demo well is made in memory; only its curves are read back.
    MemFileSystem mem;
    UseFileSystem use(mem);
    const std::filesystem::path dir = "/demo/DEMO";
    if (Status s = writeDemoWell(dir); !s)
        return s;
    WellSession well;
    if (Status s = openWellFolder(dir, well); !s)
        return s;
    // One sample per tenth of a step from the top down. A stepSpan of 99 gives (99 + 1) * 10 =
    // 1000 samples.
    const std::int64_t samples = (well.stepSpan() + 1) * kSamplesPerStep;
    std::vector<Sent> sent;
    std::vector<std::vector<float>> values;
    for (const std::string& ext : well.curveExtensions) {
        // Curves with an empty extension are passed over without a map lookup.
        const CurveFeed* feed = ext.empty() ? nullptr : map.findExtension(ext);
        if (!feed)
            continue;
        std::vector<float> v;
        if (Status s = readCurveSamples(well.file(ext), 0, static_cast<std::size_t>(samples), v); !s)
            return s;
        // column is the index this curve's samples will take in values, and the name drops the
        // extension's leading dot.
        sent.push_back({values.size(), feed->code, ext.substr(1)});
        values.push_back(std::move(v));
    }
    if (sent.empty())
        return Status::invalidArgument(
            "no curve of the demo well (.GAS, .ROP, .GAMMA, .TVD) is one the map sends (" +
            mapExtensions(map) + ")");
    out = std::make_unique<DemoReplay>(well.top(), well.step, std::move(sent), std::move(values));
    return Status::success();
}

void appendReplayFrame(std::string& out, const WitsMap& map, const ReplayRow& row) {
    WitsValues readings;
    // One slot is reserved beyond the values, for the depth that goes first under the map's depth
    // code.
    readings.reserve(row.values.size() + 1);
    readings.emplace_back(map.depthCode, row.depth);
    readings.insert(readings.end(), row.values.begin(), row.values.end());
    appendWitsFrame(out, readings);
}

} // namespace zel
