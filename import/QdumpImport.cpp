/*
 * Imports gas-detector dumps. A FieldReader pulls comma- or blank-separated numbers from a
 * LineReader, and each group of three or four numbers feeds the ROP, GAS and, for the dual kind,
 * GAS2 curve files. The values go through CurveWrites buffers, which are flushed after every
 * thousand in-range groups and at the end. Errors use numbered "input error" messages.
 * QdumpImportFile checks that the target files exist and opens the dump before handing it to
 * QdumpImportData.
 */
#include "import/QdumpImport.h"

#include <array>
#include <cmath>

#include "import/CurveWrites.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

// The number of in-range groups buffered per curve before a flush writes them to the files.
constexpr long kBlockGroups = 1000;

struct InputError {
    int number;
    const char* description;
};
// These numbers and texts appear verbatim in the messages that inputError builds.
constexpr InputError kPastEnd{62, "Input past end of file"};
constexpr InputError kTypeMismatch{13, "Type mismatch"};
constexpr InputError kDeviceIo{57, "Device I/O error"};

Status inputError(QdumpKind kind, InputError e) {
    return Status::corruption(
        std::string(kind == QdumpKind::Single ? "Qdump input error#=" : "Qdump2 input error#=") + " " +
        std::to_string(e.number) + " " + e.description);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Fields separated by commas, blanks and line ends, read the way a sequential "Input" reads
// numbers: after a number its line end is consumed, so the file is at its end after the last
// group unless more (even blank) lines follow.
class FieldReader {
  public:
    explicit FieldReader(LineReader& in) : in_(in) {}

    // 0 ok, else the error.
    const InputError* read(double& out) {
        // Skips blanks and empty lines. Running out of lines before a field is the past-end error,
        // and a reader error becomes a type mismatch.
        for (;;) {
            while (pos_ < line_.size() && isBlank(line_[pos_]))
                ++pos_;
            if (pos_ < line_.size())
                break;
            if (!in_.next(line_))
                return in_.error().ok() ? &kPastEnd : &kTypeMismatch;
            pos_ = 0;
        }
        // A comma at the start of a field means the field is empty: "1,,3" reads 1, 0 and 3.
        if (line_[pos_] == ',') { // an empty field reads as 0
            ++pos_;
            out = 0;
            return nullptr;
        }
        std::size_t start = pos_;
        while (pos_ < line_.size() && line_[pos_] != ',' && !isBlank(line_[pos_]))
            ++pos_;
        // A field runs to the next comma or blank; text that parseNumber rejects, such as "12a",
        // is a type mismatch.
        if (!parseNumber(line_.substr(start, pos_ - start), out))
            return &kTypeMismatch;
        // Consumes the trailing blanks and at most one comma, so the next read starts at the next
        // field.
        while (pos_ < line_.size() && isBlank(line_[pos_]))
            ++pos_;
        if (pos_ < line_.size() && line_[pos_] == ',')
            ++pos_;
        return nullptr;
    }

    bool atEnd() {
        std::size_t p = pos_;
        while (p < line_.size() && isBlank(line_[p]))
            ++p;
        // True only when the current line holds nothing but blanks and the source has no byte
        // left. A trailing blank line makes it false, so the next group read fails as past the
        // end.
        return p == line_.size() && in_.exhausted();
    }

  private:
    LineReader& in_;
    std::string_view line_;
    std::size_t pos_ = 0;
};

} // namespace

Status QdumpCheckTargets(const WellSession& session, QdumpKind kind) {
    const bool single = kind == QdumpKind::Single;
    // The files are checked in order (ROP, GAS, then GAS2 for the dual kind), and each kind has
    // its own wording.
    if (!fileio::exists(session.file(".ROP")))
        return Status::notFound(single ? "ROP file not available" : "ROP file missing");
    if (!fileio::exists(session.file(".GAS")))
        return Status::notFound(single ? "GAS file not available" : "Total gas File missing");
    if (!single && !fileio::exists(session.file(".GAS2")))
        return Status::notFound("Dual gas file missing");
    return Status::success();
}

Status QdumpImportData(ByteSource& source, const WellSession& session, QdumpKind kind, ProgressSink* progress,
                       QdumpResult& result) {
    BusyScope busy(progress);
    // Each group is a depth plus one value per curve: 3 fields for Single and 4 for Dual.
    const int perGroup = kind == QdumpKind::Single ? 3 : 4;
    const int curves = perGroup - 1;
    std::array<std::filesystem::path, 3> files = {session.file(".ROP"), session.file(".GAS"),
                                                  session.file(".GAS2")};
    std::array<CurveWrites, 3> writes;
    auto flush = [&]() -> bool {
        bool ok = true;
        // Every curve is applied even after one fails, so each file gets its pending writes; the
        // result is false if any of them failed.
        for (int c = 0; c < curves; ++c)
            ok = writes[static_cast<std::size_t>(c)].apply(files[static_cast<std::size_t>(c)]).ok() && ok;
        return ok;
    };

    const double top = session.header.TopDepth, bottom = session.header.BottomDepth;
    const double step = session.step;
    const std::uint64_t total = source.length().value_or(0);
    LineReader in(source);
    FieldReader fields(in);
    long pending = 0, lastPermille = -1;
    while (!fields.atEnd()) {
        std::array<double, 4> v{};
        for (int i = 0; i < perGroup; ++i) {
            if (const InputError* e = fields.read(v[static_cast<std::size_t>(i)])) {
                // The groups buffered before the failure are flushed so their values stay; a
                // failed flush is reported as the device error instead.
                if (!flush())
                    return inputError(kind, kDeviceIo);
                return inputError(kind, *e);
            }
        }
        ++result.groups;
        // The readings are single precision.
        for (double& x : v)
            x = static_cast<float>(x);
        if (v[0] >= top && v[0] <= bottom) {
            // Ten samples per step: with top 1000, step 0.5 and depth 1000.26, (0.26 / 0.5) x 10
            // is about 5.2, which rounds to sample 5.
            auto index = static_cast<std::int64_t>(std::floor((v[0] - top) / step * 10.0 + 0.5));
            for (int c = 0; c < curves; ++c)
                writes[static_cast<std::size_t>(c)].add(
                    index, static_cast<float>(v[static_cast<std::size_t>(c + 1)]));
            ++result.written;
            // Only in-range groups count towards a flush.
            if (++pending >= kBlockGroups) {
                if (!flush())
                    return inputError(kind, kDeviceIo);
                pending = 0;
            }
        }
        if (progress && total > 0) {
            // Progress in thousandths of the bytes consumed; it is sent only when the value
            // changes.
            long permille = static_cast<long>(in.consumed() * 1000 / total);
            if (permille != lastPermille)
                progress->progress(permille, 1000);
            lastPermille = permille;
            // Whenever the count of groups read reaches a multiple of 100, the progress sink is
            // asked to keep responsive.
            if (result.groups % 100 == 0)
                progress->keepResponsive();
        }
    }
    if (!flush())
        return inputError(kind, kDeviceIo);
    return Status::success();
}

Status QdumpImportFile(const std::filesystem::path& file, const WellSession& session, QdumpKind kind,
                       ProgressSink* progress, QdumpResult& result) {
    if (Status s = QdumpCheckTargets(session, kind); !s)
        return s;
    FileSource src(currentFileSystem(), file);
    if (!src.isOpen()) {
        result.notOpened = true; // the window reports nothing for a file it cannot open
        return Status::ioError("Cannot open " + file.string());
    }
    return QdumpImportData(src, session, kind, progress, result);
}

std::string QdumpDoneMessage(QdumpKind kind) {
    return kind == QdumpKind::Single
               ? "Qdump import done"
               : "Second gas reading is put in the gamma curve \nplease rename gamma curve gas2";
}

} // namespace zel
