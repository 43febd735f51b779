// A well as the office database holds it: one part per depth step (its depth record and the ten
// samples of each curve there), one per text record, one per other file or folder of the well's
// folder, each with a digest. Cutting a well folder into parts and joining the parts again gives
// every file back byte for byte: a step keeps the raw bytes of its record and samples, a text
// keeps its raw record, and a data or curve file keeps its length and the bytes past its last step.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "office/Hash.h"
#include "wellstore/CurveDefinition.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellHeader.h"

namespace zel::office {

enum class FileKind : int {
    Folder = 0,     // a folder of the well folder (kept so that empty ones come back)
    Whole = 1,      // any other file, kept whole
    Data = 2,       // the depth records, cut at step boundaries
    Curve = 3,      // a curve file, cut at step boundaries
    LithoTexts = 4, // lithology descriptions, one part per record
    EngTexts = 5,   // engineering texts, one part per record
};

struct FilePart {
    std::string path; // relative to the well folder, '/' between names
    FileKind kind = FileKind::Whole;
    std::string curve;      // the curve name of a curve file
    std::uint64_t size = 0; // length of the file
    // A whole file: all of it. A data or curve file: its bytes past the last step. Else nothing.
    Bytes content;
    Hash hash{};
};

using TextKey = std::pair<TextFile, std::int64_t>; // the file and the record number (1-based)

struct TextPart {
    TextFile file = TextFile::Litho;
    std::int64_t number = 0;
    Bytes record; // the record's bytes (fewer for a file that ends inside it)
    Hash hash{};
    TextKey key() const { return {file, number}; }
};

struct CurveStep {
    std::string curve;
    Bytes samples; // 40 bytes, fewer at the end of a short file
};

struct StepPart {
    std::int64_t depth = 0; // hundredths of the well's depth unit
    // The data file's bytes of this step: 56, fewer where the file ends inside the record, none
    // past its end (such a step reads as blank).
    Bytes record;
    std::vector<CurveStep> curves; // the curves whose file reaches this step, by curve name
    Hash hash{};
};

struct CurveScale {
    int interval = 0;
    std::string start, stop, range;
};

// A curve slot with an extension, as the office shows it.
struct CurveInfo {
    int slot = 0;          // 1..8
    std::string extension; // as in the well's log types, ".GAS"
    std::string curve;     // the name without the dot, "GAS"
    CurveDefinition definition;
    std::int32_t color = 0;
    std::vector<CurveScale> scales;
};

// What identifies and describes a well on the server.
struct WellDescription {
    std::string key;    // the UWI, else the location (UTF-8)
    std::string folder; // the well folder's name
    WellHeader header;
    double step = 1;
    std::int64_t steps = 0;
    std::vector<CurveInfo> curves;
};

struct WellParts {
    WellDescription description;
    std::vector<FilePart> files; // by path
    std::vector<StepPart> steps; // by depth
    std::vector<TextPart> texts; // litho first, then by number
};

// The text records a step's depth record links to (its description and up to four engineering
// texts), from the record's bytes; a short record reads as blank past its end.
std::vector<TextKey> textLinks(const Bytes& record);

// The key of a depth in hundredths, and back.
std::int64_t depthKey(double depth);
double depthOfKey(std::int64_t key);
// "1234.50", "-0.20": the key as a decimal text.
std::string depthText(std::int64_t key);

} // namespace zel::office
