#include "export/GeologDat.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "export/AnsiTextWriter.h"
#include "export/TextLines.h"
#include "session/numbers/NumberForms.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/TextRecords.h"
#include "wellstore/ValidateWell.h"
#include "wellstore/WellPaths.h"
#include "wellstore/WellSession.h"

#ifndef ZEL_VERSION_MAJOR
#define ZEL_VERSION_MAJOR 1
#define ZEL_VERSION_MINOR 0
#define ZEL_VERSION_PATCH 0
#endif

namespace zel {
namespace {

// Lithology code to lithology track code.
const int kLithoCodes[39] = {1220, 1202, 1206, 1218, 1217, 1216, 1214, 1214, 1214, 1215, 1204, 1204, 1201,
                             1203, 1203, 1212, 1212, 1210, 1210, 1207, 1207, 1221, 1200, 1200, 1208, 1213,
                             1205, 1205, 1209, 1209, 1222, 1222, 1211, 1220, 1220, 1204, 1215, 1215, 1204};

std::array<std::string, 128> makeSymbolCodes() {
    std::array<std::string, 128> t{};
    t[0] = " ";
    for (int i = 1; i <= 10; ++i)
        t[static_cast<std::size_t>(i)] = std::to_string(1599 + i);
    for (int i = 12; i <= 19; ++i)
        t[static_cast<std::size_t>(i)] = std::to_string(1598 + i);
    const std::pair<int, int> rest[] = {
        {20, 1619},  {21, 1620},  {22, 1621},  {23, 1622},  {24, 1623},  {25, 1624},  {27, 1629},
        {28, 1626},  {29, 1625},  {30, 1628},  {31, 1630},  {32, 1631},  {33, 1632},  {34, 1633},
        {51, 1800},  {52, 1804},  {53, 1805},  {54, 1806},  {55, 1807},  {57, 1808},  {58, 1809},
        {59, 1810},  {61, 2003},  {62, 2001},  {63, 2006},  {64, 2002},  {101, 1401}, {102, 1402},
        {103, 1403}, {104, 1404}, {105, 1405}, {106, 1407}, {107, 1408}, {108, 1409}, {109, 1410},
        {110, 1411}, {111, 1412}, {112, 1413}, {113, 1421}, {114, 1414}, {115, 1422}, {116, 1415},
        {117, 1416}, {118, 1417}, {119, 1418}, {120, 1419}, {121, 1423}, {122, 1424}, {123, 1420},
        {124, 1406}, {125, 1425}, {126, 1426}, {127, 1427}};
    for (auto [code, value] : rest)
        t[static_cast<std::size_t>(code)] = std::to_string(value);
    return t;
}

// The track code of a record code from its table (code 1 is the first entry).
Status mapped(int code, std::initializer_list<int> values, const char* what, std::string& out) {
    if (code < 1 || code > static_cast<int>(values.size()))
        return Status::corruption(std::string(what) + " code " + std::to_string(code) +
                                  " is outside its table");
    out = std::to_string(values.begin()[code - 1]);
    return Status::success();
}

int grainSizeValue(int v) {
    if (v == 1)
        return 16;
    if (v >= 2 && v <= 3)
        return 8;
    if (v >= 4 && v <= 7)
        return 4;
    if (v >= 8 && v <= 15)
        return 2;
    if (v >= 16 && v <= 64)
        return 1;
    return 0;
}

int porosityValue(int v) {
    if (v == 1)
        return 6;
    if (v >= 2 && v <= 3)
        return 12;
    if (v >= 4 && v <= 7)
        return 18;
    if (v >= 8 && v <= 32)
        return 24;
    return 0;
}

// The leading number of a stored text, 0 when there is none.
double numberOf(std::string_view text) {
    return leadingNumber(CleanText(text));
}

std::string asStored(std::string_view raw) {
    std::string s(raw);
    for (char& c : s)
        if (c == '\0')
            c = ' '; // a field never written holds zero bytes
    return s;
}

std::string rightAligned(const std::string& s, std::size_t width) {
    if (s.size() >= width)
        return s.substr(s.size() - width);
    return std::string(width - s.size(), ' ') + s;
}

struct Track {
    const char* file;
    const char* kind;
    const char* number;
    const char* title;
};

const char* const kLithologyTitle =
    "Lithology RANGE 1   24  1200=ANHY   1201=BENT   1202=BREC   1203=CHT   1204=CLYST   1205=COAL   "
    "1206=CONGL  "
    "1207=DOL   1208=GYP   1209=IGNE   1210=LMST   1211=META   1212=MRLST   1213=SALT   1214=SHALE   "
    "1215=SHCOL   "
    "1216=SHGY   1217=SLTST   1218=SS   1219=TILL   1220=BLANK   1221=SID   1222=TUFF   1223=KARST";
const char* const kFossilTitle =
    "Fossil    DEPTH 1   28 1400=ALGEA   1401=AMPH   1402=BELM   1403=BIOCLST   1404=BRACH   1405=BRYOZOA   "
    "1406=CEPHAL   1407=CORAL   1408=CRIN   1409=ECHIN   1410=FISH   1411=FORAM   1412=FOSSIL  1413=GASTRO   "
    "1414=OOLITE   1415=OSTRA   1416=PELEC   1417=PELLET   1418=PISOLITE   1419=PLANT   1420=STROM   "
    "1421=INTRA   "
    "1422=OOT   1423=SCAPH   1424=SKEL   1425=NONDESC   1426=LAM   1427=PLSP";
const char* const kMineralTitle =
    "Mineral  DEPTH  1   34  1600=ANHY   1601=ARGGRN   1602=ARG   1603=BENT   1604=BIT   1605=BRECFRAC  "
    "1606=CALC   "
    "1607=CARB  1608=CHTDK   1609=CHTLT   1610=DOL   1611=FELDSPAR   1612=FERRPEL   1613=FERR   1614=GLAU   "
    "1615=GYP   1616=HVYMIN   1617=KAOL   1618=MARL   1619=MINXL   1620=NODULE   1621=PHOS   1622=PYR   "
    "1623=SALT   "
    "1624=SANDY   1625=SILT   1626=SIL   1627=SULPHUR    1628=TUFF   1629=LAMSH   1630=PEBB   1631=COAL   "
    "1632=SID   "
    "1633=MICA";
const char* const kTextureTitle =
    "Texture   DEPTH  1    11   2000=ROUNDST   2001=CHALKY   2002=CRYXLN   2003=EARTHY   2004=FINEXLN   "
    "2005=GRAINST   2006=LITHOGR   2007=MICROXLN   2008=MUDST   2009=PACKST   2010=WACKST";

// In joining order after the header block and the curve tracks.
const Track kTracks[] = {
    {"DAT.ENG", "TEXT_TRACK   ", "4404   ", "Eng.  Data    DEPTH"},
    {"DAT.DPTHCOL", "CHOICE_TRACK   ", "4428   ",
     "Intervals  RANGE  1   3   2800=NONE   2801=CORE  2802=DST"},
    {"DAT.SDWALL", "CHOICE_TRACK   ", "4429   ", "Events  DEPTH  1   2    3000=RFT   3001=SIDEWALL"},
    {"DAT.PORTYPE", "CHOICE_TRACK   ", "4406   ",
     "Porosity Type  DEPTH 1   9   1000=EARTHY  1001=FENEST  1002=FRACTURE  1003=INTER  1004=MOLDIC  "
     "1005=ORGANIC  "
     "1006=PINPOINT  1007=VUGGY   1008=OOL"},
    {"DAT.PERCENTPOR", "CHOICE_TRACK   ", "4407   ",
     "Porosity RANGE 1   9   24=24%   21=21%   18=18%   15=15%   12=12%   9=9%   6=6%   3=3%   0=0%"},
    {"DAT.LITHO", "CHOICE_TRACK   ", "4408   ", kLithologyTitle},
    {"DAT.FOSSIL", "CHOICE_TRACK   ", "4410   ", kFossilTitle},
    {"DAT.MINERAL", "CHOICE_TRACK   ", "4411   ", kMineralTitle},
    {"DAT.STRINGER", "CHOICE_TRACK   ", "4412   ",
     "Stringer   DEPTH  1    11   1800=ANHY   1801=ARG   1802=BENT   1803=COAL   1804=DOL   1805=GYP   "
     "1806=LS   "
     "1807=MRST   1808=SLTSTRG   1809=SSSTRG   1810=SIDSTRG"},
    {"DAT.TEXTURE", "CHOICE_TRACK   ", "4413   ", kTextureTitle},
    {"DAT.GRNSZ", "CHOICE_TRACK   ", "4414   ",
     "GrainSize  RANGE  1   5   1=1mm   2=1/2mm   4=1/4mm   8=1/8mm   16=1/16mm"},
    {"DAT.RND", "CHOICE_TRACK   ", "4416   ",
     "Rounding   DEPTH  1   4   2600=ROUNDED   2601=SUBRND   2602=SUBANG   2603=ANGULAR"},
    {"DAT.SRT", "CHOICE_TRACK   ", "4415   ",
     "Sorting DEPTH   1   3   2400=WELL   2401=MODERATE   2402=POOR"},
    {"DAT.OS", "CHOICE_TRACK   ", "4417   ",
     "Oil Shows   DEPTH  1   4  2200=EVEN   2201=SPOTTED   2202=QUES   2203=DEAD"},
    {"DAT.LTEXT", "TEXT_TRACK   ", "4418   ", "Geol.  Descrs.     DEPTH"},
};

// The lines of one pass over the geology tracks: a pass writes the lines of one track file and
// drops the others, and a checking pass (no file) writes none. The tracks are written one after
// the other into WELL.DAT, so the records are walked once per track rather than every track
// being held in memory until the join.
struct TrackFilter {
    std::string_view file; // the track file whose lines are written; empty for the checking pass
    AnsiTextWriter* out = nullptr;

    bool checking() const { return out == nullptr; }
    bool wants(std::string_view track) const { return out && track == file; }
    void line(std::string_view track, const std::string& text) const {
        if (wants(track))
            out->line(text);
    }
};

// An interval track: the current value and where it began; a line each time the value changes.
struct IntervalTrack {
    const char* file;
    std::string number; // with its three blanks
    std::string separator;
    bool textForm;
    bool started = false;
    int value = 0;
    float begin = 0;

    void close(const TrackFilter& out, float end) const {
        if (!out.wants(file))
            return;
        out.line(file, D10(begin) + "   CHOICE_DATUM   " + number + D10(begin) + D10(end) + separator +
                           (textForm ? zel::textForm(static_cast<long long>(value)) : std::to_string(value)));
    }
    void record(const TrackFilter& out, float d, float halfStep, int upper, int lower) {
        if (!started) {
            started = true;
            value = upper;
            begin = d;
        }
        if (upper != value) {
            close(out, d);
            value = upper;
            begin = d;
        }
        if (lower != value) {
            close(out, d + halfStep);
            value = lower;
            begin = d + halfStep;
        }
    }
};

// What the geology tracks are made of: the log's header and step and its files.
struct GeologySource {
    const WellHeader& header;
    float step;
    std::string dataPath;
    std::filesystem::path ltxt, etxt;
};

// One walk over the depth records, writing the lines of the filter's track. A code outside its
// table or an unreadable text record stops the walk; the checking pass reads every text, the
// other passes only those of their own track.
Status walkGeology(const GeologySource& src, const TrackFilter& out) {
    static const std::array<std::string, 128> symbolCodes = makeSymbolCodes();
    const float step = src.step;
    auto point = [&](const char* file, const char* track, float d, const std::string& code) {
        if (out.wants(file))
            out.line(file, D10(d) + "   CHOICE_DATUM   " + track + D10(d) + "   " + code);
    };
    IntervalTrack grain{"DAT.GRNSZ", "4414   ", "   ", true}, litho{"DAT.LITHO", "4408   ", "  ", false},
        porosity{"DAT.PERCENTPOR", "4407   ", "  ", true};
    RecordWalk records(src.dataPath, src.header.TopDepth, src.header.BottomDepth, step);
    float d = 0;
    DepthRecord rec;
    while (records.next(d, rec)) {
        for (int half = 0; half < 2; ++half) {
            float at = half == 0 ? d : d + step / 2;
            for (std::uint8_t code : half == 0 ? rec.SymbolsUpper : rec.SymbolsLower) {
                const char* file = code >= 1 && code <= 34      ? "DAT.MINERAL"
                                   : code >= 51 && code <= 59   ? "DAT.STRINGER"
                                   : code >= 61 && code <= 64   ? "DAT.TEXTURE"
                                   : code >= 101 && code <= 127 ? "DAT.FOSSIL"
                                                                : nullptr;
                if (!file)
                    continue;
                const char* track = file[4] == 'M'   ? "4411   "
                                    : file[4] == 'S' ? "4412   "
                                    : file[4] == 'T' ? "4413   "
                                                     : "4410   ";
                point(file, track, at, symbolCodes[code]);
            }
        }
        const int g = grainSizeValue(rec.GrainSize), p = porosityValue(rec.PercentPorosity);
        if (rec.LithUpper > 38 || rec.LithLower > 38)
            return Status::corruption("Lithology code " +
                                      std::to_string(std::max(rec.LithUpper, rec.LithLower)) +
                                      " is outside its table");
        grain.record(out, d, step / 2, g, g);
        litho.record(out, d, step / 2, kLithoCodes[rec.LithUpper], kLithoCodes[rec.LithLower]);
        porosity.record(out, d, step / 2, p, p);
        // A point at d on the track of a record code; code 0 writes none.
        auto codePoint = [&](int code, const char* file, const char* track, std::initializer_list<int> values,
                             const char* what) {
            if (!code)
                return Status::success();
            std::string value;
            if (Status s = mapped(code, values, what, value); !s)
                return s;
            point(file, track, d, value);
            return Status::success();
        };
        if (Status s = codePoint(rec.OilStain, "DAT.OS", "4417   ", {2203, 2202, 2201, 2200}, "Oil stain");
            !s)
            return s;
        if (Status s = codePoint(rec.PorosityType, "DAT.PORTYPE", "4406   ",
                                 {1003, 1008, 1007, 1006, 1004, 1005, 1002, 1000, 1001}, "Porosity type");
            !s)
            return s;
        if (Status s = codePoint(rec.Roundness, "DAT.RND", "4416   ", {2603, 2602, 2600, 2601}, "Roundness");
            !s)
            return s;
        if (Status s = codePoint(rec.Sorting, "DAT.SRT", "4415   ", {2400, 2401, 2402}, "Sorting"); !s)
            return s;
        if (rec.LithoTextRecNo > 0 && (out.checking() || out.wants("DAT.LTEXT"))) {
            LithoTextRecord t;
            if (Status s = readLithoText(src.ltxt, rec.LithoTextRecNo, t); !s)
                return s;
            if (out.wants("DAT.LTEXT"))
                out.line("DAT.LTEXT",
                         D10(d) + "   TEXT_DATUM   4418   " + D10(d) + "  " + DatText(t.Text.rawView()));
        }
        if (!(out.checking() || out.wants("DAT.ENG")))
            continue;
        std::string eng;
        for (std::int16_t m : rec.EngTextRecNo) {
            if (m <= 0)
                continue;
            EngTextRecord t;
            if (Status s = readEngText(src.etxt, m, t); !s)
                return s;
            eng += trimBlanks(DatText(t.Text.rawView())) + " ";
        }
        if (!eng.empty() && out.wants("DAT.ENG"))
            out.line("DAT.ENG", D10(d) + "   TEXT_DATUM   4404   " + D10(d) + "   " + eng);
    }
    return records.status();
}

} // namespace

std::string DatText(std::string_view text) {
    if (!text.empty() && text[0] == '.')
        text = text.substr(std::min<std::size_t>(2, text.size()), 2048);
    std::string out;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 14 && u <= 127)
            out += c;
    }
    return out;
}

std::optional<int> datLithologyCode(int lith) {
    if (lith < 0 || lith > 38)
        return std::nullopt;
    return kLithoCodes[lith];
}

std::optional<std::string> datSymbolCode(int code) {
    static const std::array<std::string, 128> codes = makeSymbolCodes();
    if (code < 0 || code >= static_cast<int>(codes.size()))
        return std::nullopt;
    return codes[static_cast<std::size_t>(code)];
}

std::string D10(float x) {
    return rightAligned(formatPicture(x, "####0.00"), 10);
}
std::string D14(float x) {
    return rightAligned(formatPicture(x, "####0.00"), 14);
}

void clsExportGeologDAT::setCurveEntries(const WellSession& s, const CurveTicks& ticks) {
    ticks_ = ticks;
    extensions_ = s.curveExtensions;
    definitions_ = s.curveDefinitions;
    scales_ = s.scales;
    top_ = s.header.TopDepth;
    bottom_ = s.header.BottomDepth;
    step_ = s.step;
    headerPath_ = s.headerPath;
}

namespace {

// Every track, the header block included, is followed by two lines of one blank.
void endTrack(AnsiTextWriter& out) {
    out.line(" ");
    out.line(" ");
}

// The header block: the program, the well's identity, elevations and total depth, and the
// depth unit, range and scale. Each line starts with the well's top depth (`H`).
std::string datHeaderBlock(const WellHeader& h, const HeaderExtension& ext, const std::string& H) {
    AnsiTextFile header;
    header.line(H + "   SOURCE  ZEL windows " + textForm(static_cast<long long>(ZEL_VERSION_MAJOR)) + "." +
                std::to_string(ZEL_VERSION_MINOR) + "." + std::to_string(ZEL_VERSION_PATCH));
    const std::string datum = H + "   HEADER_DATUM       TEXT   ";
    header.line(datum + "Well name   " + asStored(h.WellName.rawView()));
    header.line(datum + "Location    " + ComposeLocation(h));
    header.line(datum + "License Number   " + asStored(h.License.rawView()));
    header.line(datum + "Spud Date   " + asStored(h.SpudDate.rawView()));
    header.line(datum + "Drilling Completed   " + asStored(h.TdDate.rawView()));
    header.line(datum + "Surface Coordinates   " + CleanText(h.SurfaceCoords.rawView()) +
                CleanText(ext.SurfaceCoordsMore[0].rawView()));
    header.line(datum + "Ground Elevation   " + asStored(h.ElevGL.rawView()));
    header.line(datum + "K.B. Elevation   " + asStored(h.ElevKB.rawView()));
    header.line(datum + "Total Depth   " + asStored(h.TotalDepthSamples[0].rawView()));
    std::string units = h.Units.str();
    header.line(H + "   DEPTH_UNIT   " + upperAscii(units.substr(0, 1)));
    header.line(H + "   DEPTH_RANGE   " + D10(h.TopDepth) + "  " + D10(h.BottomDepth));
    header.line(H + "   DEPTH_SCALE   " + printForm(static_cast<long long>(h.DisplayScale)));
    header.line(H + "   NULL_NUMBER   -999.25");
    return header.data();
}

// The scale range of curve slot k whose interval starts at depth d, with its dash made a blank;
// nothing when no interval starts there. The first interval starting at 0 ends the list.
std::optional<std::string> scaleStartingAt(const ScaleTable& scales, int k, float d) {
    for (int i = 1; i <= ScaleTable::kIntervals; ++i) {
        const double start = numberOf(scales.at(ScaleTable::Start, i, k).rawView());
        if (start == 0)
            return std::nullopt;
        if (std::fabs(start - d) < 0.1) {
            std::string range = CleanText(scales.at(ScaleTable::Range, i, k).rawView());
            if (auto dash = range.find('-'); dash != std::string::npos)
                range[dash] = ' ';
            return range;
        }
    }
    return std::nullopt;
}

// The text and choice tracks, in the order of kTracks: the core intervals from the header, the
// side-wall track empty, every other one walked from the records.
Status writeGeologyTracks(AnsiTextWriter& out, const WellHeader& h, const GeologySource& geology,
                          const std::string& H) {
    for (const Track& t : kTracks) {
        out.line(H + "   " + t.kind + t.number + t.title);
        if (std::string_view(t.file) == "DAT.DPTHCOL") {
            for (const CoreEntry& core : h.Cores) {
                float from = static_cast<float>(numberOf(core.From.rawView()));
                if (from > 0) {
                    float to = static_cast<float>(numberOf(core.To.rawView()));
                    out.line(D10(from) + "   CHOICE_DATUM   4428     " + D10(from) + "  " + D10(to) +
                             "  2801");
                }
            }
        } else if (std::string_view(t.file) != "DAT.SDWALL") {
            if (Status s = walkGeology(geology, TrackFilter{t.file, &out}); !s)
                return s;
        }
        endTrack(out);
    }
    return Status::success();
}

} // namespace

void clsExportGeologDAT::writeCurveTracks(AnsiTextWriter& out, const std::string& H) const {
    // One track for each ticked curve whose file is there, over the open well's range and step.
    int n = 0;
    for (int k = 1; k <= 8; ++k) {
        std::string extension = trimBlanks(extensions_[k - 1]);
        if (!ticks_[k - 1] || extension.empty())
            continue;
        std::filesystem::path file = findWithSuffix(Well, extension);
        if (!fileio::exists(file))
            continue;
        char nn[16];
        std::snprintf(nn, sizeof nn, "%02d", n++);
        const std::string id = std::string("4401") + nn + "   ";
        const CurveDefinition& def = definitions_[k - 1];
        out.line(H + "   CURVE_TRACK   " + id + CleanText(def.Label.rawView()) + "   " +
                 CleanText(def.CurveUnits.rawView()) + "   " + formatPicture(step_, "##0.00"));
        CurveBlocks samples(file);
        const std::int64_t rows = depthRows(top_, bottom_, step_);
        for (std::int64_t index = 0; index < rows; ++index) {
            const float d = static_cast<float>(depthForRecord(index + 1, top_, step_));
            if (std::optional<std::string> range = scaleStartingAt(scales_, k, d))
                out.line(D10(d) + "   CURVE_SCALE   " + id + D10(d) + "   " + *range);
            out.line(D10(d) + "   CURVE_DATUM   " + id + D10(d) + "    " +
                     D14(maxSample(samples.step(index), 0, 10)));
        }
        out.line("  ");
        out.line("  ");
    }
    endTrack(out);
}

Status clsExportGeologDAT::CreateDATFile() {
    auto base = exportBasePath(Well);
    // Both depth ranges the tracks walk are checked first: the header file's and the open well's.
    std::vector<ExportLog> logs;
    if (Status s = exportLogs(Well, logs, false); !s)
        return s;
    if (Status s = validateDepthRange(top_, bottom_, headerPath_); !s)
        return s;
    WellHeader h;
    HeaderExtension ext;
    if (!logs.empty()) {
        h = logs.front().header;
        // A missing extension leaves its fields blank.
        if (Status s = readExportExtension(*base + ".hdrV2", ext); !s && !s.isNotFound())
            return s;
    }
    const std::string dataPath = !logs.empty() ? logs.front().dataPath.string()
                                 : base        ? *base + ".well"
                                               : Well;
    const float step = StepForUnits(h, Well);
    const std::string H = D10(h.TopDepth);

    // Every code and text the geology tracks need is checked before the file is begun, so a well
    // they refuse leaves no WELL.DAT.
    const GeologySource geology{h, step, dataPath, withSuffix(dataPath, ".ltxt"),
                                withSuffix(dataPath, ".etxt")};
    if (Status s = walkGeology(geology, TrackFilter{}); !s)
        return s;

    // The header block, the curve tracks, then the text and choice tracks.
    const std::string header = datHeaderBlock(h, ext, H);
    return writeAnsiTextFile(Outfile, [&](AnsiTextWriter& out) -> Status {
        out.raw(header);
        endTrack(out);
        writeCurveTracks(out, H);
        return writeGeologyTracks(out, h, geology, H);
    });
}

} // namespace zel
