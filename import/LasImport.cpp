#include "import/LasImport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "import/CurveWrites.h"
#include "import/LasHeader.h"
#include "import/NumberText.h"
#include "import/TvdSegment.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"

namespace zel {
namespace {

struct Row {
    float depth;
    std::int64_t index;
    float value;
};

std::string upperClean(const std::string& s) {
    std::string u = CleanText(s);
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

std::string shown(std::string_view s) {
    std::string t(s.substr(0, 40));
    return s.size() > 40 ? t + "..." : t;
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

class LasImporter {
  public:
    LasImporter(const std::vector<int>& slots, const WellSession& session, ProgressSink* progress,
                LasImportResult& result)
        : slots_(slots), session_(session), progress_(progress), result_(result) {}

    Status run(ByteSource& source);

  private:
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
    std::array<std::vector<Row>, 9> buffers_;
    TvdPoint previousTvd_;
    std::string status_;
};

Status LasImporter::run(ByteSource& source) {
    int depthCurve = -1;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] == kDepthSlot) {
            depthCurve = static_cast<int>(i);
            break;
        }
    if (depthCurve < 0)
        return Status::failure("No Depth column specified");
    std::array<bool, 9> used{};
    for (int s : slots_) {
        if (s < kNoSlot || s > 8)
            return Status::failure("Bad curve slot " + std::to_string(s));
        if (s >= 1 && used[s])
            return Status::failure("Two LAS curves are paired with " + session_.curveExtensions[s - 1]);
        if (s >= 1)
            used[s] = true;
    }

    BusyScope busy(progress_);
    LineReader in(source);
    LasHeader header;
    Diagnostics& diag = result_.diagnostics;
    if (Status s = ReadLASHeader(in, header, &diag); !s)
        return s;
    if (header.curves.size() != slots_.size())
        return Status::failure("The LAS file lists " + std::to_string(header.curves.size()) +
                               " curves, not the " + std::to_string(slots_.size()) + " that were paired");
    if (!header.hasData)
        return Status::failure("The LAS file has no ~A data section");

    const std::size_t n = header.curves.size();
    const float top = session_.header.TopDepth, bottom = session_.header.BottomDepth;
    const double step = session_.step;
    ProgressMeter meter(progress_, source.length());
    std::vector<int> written; // curves paired with a curve slot
    for (std::size_t i = 0; i < n; ++i)
        if (slots_[i] >= 1)
            written.push_back(static_cast<int>(i));

    std::vector<LasField> fields;
    fields.reserve(n + 8);
    long blockCount = 0;
    bool buffered = false;
    setStatus("Reading");
    for (;;) {
        fields.clear();
        long firstLine = 0;
        std::string_view line;
        while (fields.size() < n) {
            if (!in.next(line))
                break;
            std::size_t k = 0;
            while (k < line.size() && (line[k] == ' ' || line[k] == '\t'))
                ++k;
            if (k == line.size() || line[k] == '#')
                continue;
            if (line[k] == '~')
                break; // the next section: the data set has ended
            if (!firstLine)
                firstLine = in.lineNumber();
            splitLasFields(line, header.delimiter, fields);
        }
        meter.update(in.consumed());
        if (!in.error().ok()) {
            diag.error(in.lineNumber() + 1, in.error().message());
            return in.error();
        }
        if (fields.empty())
            break; // the end of the data (blank lines after the last row are no row)
        if (fields.size() != n) {
            diag.error(firstLine, std::to_string(fields.size()) + " values where " + std::to_string(n) +
                                      " curves were expected" +
                                      (in.lineNumber() != firstLine
                                           ? " (row ends on line " + std::to_string(in.lineNumber()) + ")"
                                           : std::string()));
            return Status::failure("Data Alignment problem");
        }
        ++result_.rowsRead;
        if (progress_ && result_.rowsRead % 100 == 0 && progress_->keepResponsive()) {
            if (buffered)
                if (Status s = flush(); !s)
                    return s;
            return Status::failure("The import was stopped");
        }

        double depthValue;
        const LasField& df = fields[static_cast<std::size_t>(depthCurve)];
        if (df.quoted || !parseNumber(df.text, depthValue)) {
            diag.warn(firstLine, "the depth \"" + shown(df.text) + "\" is not a number; the row is skipped");
            continue;
        }
        const float depth = static_cast<float>(depthValue);
        if (!(depth >= top && depth <= bottom)) {
            ++result_.rowsOutside;
            continue;
        }
        ++result_.rowsWritten;
        const std::int64_t index = sampleIndexFor(depth, top, step);
        ++blockCount;
        for (int c : written) {
            const LasField& f = fields[static_cast<std::size_t>(c)];
            double v;
            float value;
            if (f.quoted || !parseNumber(f.text, v)) {
                if (!f.text.empty())
                    diag.warn(firstLine, "the value \"" + shown(f.text) + "\" of " +
                                             header.curves[c].mnemonic +
                                             " is not a number; -999.25 is written");
                value = kNoSample;
            } else if (header.nullValue && v == *header.nullValue) {
                value = kNoSample;
            } else {
                value = curveSample(v);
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

Status ImportLASData(ByteSource& source, const std::vector<int>& slots, const WellSession& session,
                     ProgressSink* progress, LasImportResult& result) {
    LasImporter importer(slots, session, progress, result);
    return importer.run(source);
}

Status ImportLASFile(const std::filesystem::path& file, const std::vector<int>& slots,
                     const WellSession& session, ProgressSink* progress, LasImportResult& result) {
    FileSource src(file);
    if (!src.isOpen())
        return Status::failure("Cannot open " + file.string());
    return ImportLASData(src, slots, session, progress, result);
}

} // namespace zel
