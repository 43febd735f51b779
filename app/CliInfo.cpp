/*
 * Opens a well folder and writes a JSON description of it: the header's text fields, two extension
 * fields, the depth range and step, eight curve slots with their definitions, file sizes and scale
 * intervals, and record and text counts. Every text goes through ansi::toUtf8 and json::quote,
 * while numeric definition fields and DisplayScale are streamed unquoted. The JSON is assembled by
 * hand in an ostringstream, so each separating comma and closing brace is written literally.
 */
#include "app/CliInfo.h"

#include <sstream>

#include "platform/Json.h"
#include "wellstore/Ansi.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextRecords.h"

namespace zel {
namespace {

// Every header text goes through here: it is converted from the stored ANSI text to UTF-8, then
// quoted and escaped as a JSON string.
std::string text(const std::string& ansiText) {
    return json::quote(ansi::toUtf8(ansiText));
}

// Writes all C entries of a fixed-text array as a JSON array of strings separated by ", "; for C
// of 3 the result reads ["a", "b", "c"].
template <std::size_t N, std::size_t C> std::string texts(const std::array<FixedText<N>, C>& a) {
    std::string s = "[";
    for (std::size_t i = 0; i < C; ++i)
        s += (i ? ", " : "") + text(a[i].str());
    return s + "]";
}

} // namespace

// If the open fails, its status is returned at once and out keeps its old contents; out is
// assigned only after the whole text is built.
Status wellInfoJson(const std::filesystem::path& wellDir, std::string& out) {
    WellSession s;
    if (Status st = openWellFolder(wellDir, s); !st)
        return st;
    const WellHeader& h = s.header;
    std::ostringstream o;
    o << "{\n  \"header\": {\n";
    o << "    \"Company\": " << text(h.Company.str()) << ",\n";
    o << "    \"WellName\": " << text(h.WellName.str()) << ",\n";
    o << "    \"Region\": " << text(h.Region.str()) << ",\n";
    o << "    \"DlsLocation\": " << texts(h.DlsLocation) << ",\n";
    o << "    \"NtsLocation\": " << texts(h.NtsLocation) << ",\n";
    o << "    \"LatLong\": " << texts(h.LatLong) << ",\n";
    o << "    \"LocationText\": " << text(h.LocationText.str()) << ",\n";
    o << "    \"WellType\": " << text(h.WellType.str()) << ",\n";
    o << "    \"Field\": " << text(h.Field.str()) << ",\n";
    o << "    \"ProvState\": " << text(h.ProvState.str()) << ",\n";
    // The printed Uwi is the Uwi field followed directly by the first NtsLocation entry, with no
    // separator between them.
    o << "    \"Uwi\": " << text(h.Uwi.str() + h.NtsLocation[0].str()) << ",\n";
    o << "    \"License\": " << text(h.License.str()) << ",\n";
    o << "    \"Country\": " << text(h.Country.str()) << ",\n";
    o << "    \"ElevKB\": " << text(h.ElevKB.str()) << ",\n";
    o << "    \"ElevGL\": " << text(h.ElevGL.str()) << ",\n";
    o << "    \"ConsultingFirm\": " << text(h.ConsultingFirm.str()) << ",\n";
    o << "    \"SpudDate\": " << text(h.SpudDate.str()) << ",\n";
    o << "    \"TdDate\": " << text(h.TdDate.str()) << ",\n";
    o << "    \"Formation\": " << text(h.Formation.str()) << ",\n";
    o << "    \"DisplayScale\": " << h.DisplayScale << ",\n";
    o << "    \"Units\": " << text(h.Units.str()) << "\n  },\n";
    o << "  \"extension\": {\"AfeNumber\": " << text(s.extension.AfeNumber.str())
      << ", \"MudCompany\": " << text(s.extension.MudCompany.str()) << "},\n";
    o << "  \"topDepth\": " << json::number(h.TopDepth) << ",\n";
    o << "  \"bottomDepth\": " << json::number(h.BottomDepth) << ",\n";
    o << "  \"step\": " << json::number(s.step) << ",\n";
    o << "  \"steps\": " << stepCount(h.TopDepth, h.BottomDepth, s.step) << ",\n";
    o << "  \"curves\": [";
    // Slots are numbered 1 to 8 in the output, while the session arrays are indexed 0 to 7, hence
    // slot - 1.
    for (int slot = 1; slot <= 8; ++slot) {
        const auto& ext = s.curveExtensions[slot - 1];
        const auto& d = s.curveDefinitions[slot - 1];
        o << (slot > 1 ? "," : "") << "\n    {\"slot\": " << slot << ", \"extension\": " << text(ext);
        // fileSteps is null when the slot has no extension or fileio::size gives no value;
        // otherwise the byte size is divided by 40 in integer arithmetic before the cast, so 4010
        // bytes give 100.
        auto size = ext.empty() ? std::nullopt : fileio::size(s.file(ext));
        o << ", \"fileSteps\": " << (size ? json::number(static_cast<double>(*size / 40)) : "null");
        o << ", \"definition\": {\"Track\": " << d.Track << ", \"Label\": " << text(d.Label.str())
          << ", \"Linear\": " << d.Linear << ", \"CurveUnits\": " << text(d.CurveUnits.str())
          << ", \"GraphType\": " << d.GraphType << ", \"LineStyle\": " << d.LineStyle
          << ", \"PointsPerStep\": " << d.PointsPerStep << ", \"PlotCurve\": " << d.PlotCurve
          << ", \"Aggregation\": " << d.Aggregation << ", \"Color\": " << s.customColors[slot - 1] << "}";
        o << ", \"scales\": [";
        for (int i = 1; i <= 10; ++i) {
            std::string start = s.scales.at(ScaleTable::Start, i, slot).str();
            // Intervals are read in order 1 to 10, and the list ends at the first whose start text
            // atof reads as 0, such as "0" or "abc"; a nonzero interval after it is not printed.
            if (std::atof(start.c_str()) == 0)
                break;
            o << (i > 1 ? ", " : "") << "{\"start\": " << text(start)
              << ", \"stop\": " << text(s.scales.at(ScaleTable::Stop, i, slot).str())
              << ", \"range\": " << text(s.scales.at(ScaleTable::Range, i, slot).str()) << "}";
        }
        o << "]}";
    }
    o << "\n  ],\n";
    // An unknown data-file size counts as 0 records, and a trailing partial record is dropped by
    // the integer division.
    auto dataSize = fileio::size(s.dataPath).value_or(0);
    o << "  \"records\": " << dataSize / DepthRecord::kSize << ",\n";
    o << "  \"lithologyTexts\": " << textRecordCount(s.file(".ltxt"), TextFile::Litho) << ",\n";
    o << "  \"engineeringTexts\": " << textRecordCount(s.file(".etxt"), TextFile::Eng) << "\n}\n";
    out = o.str();
    return Status::success();
}

} // namespace zel
