/*
 * Writes a well's ticked curves, and for LAS 3.0 its geology, as a LAS 2.0 or 3.0 text file.
 * CreateLAS checks the header's depth range and the row step, builds the version's header in
 * memory, and then streams one data line per depth row. Each row reads one depth record and a
 * slice of its samples. It writes the rounded depth, one value per exported curve and, for 3.0,
 * the geology columns of the record's upper or lower half. exportedCurves fixes the curve order,
 * and the header's curve list, its "~A" line and the data columns all follow that order.
 */
#include "export/LasWriter.h"

#include <cmath>
#include <optional>
#include <vector>

#include "export/AnsiTextWriter.h"
#include "export/LasText.h"
#include "session/numbers/CentsText.h"
#include "session/numbers/NumberForms.h"
#include "session/numbers/Rounding.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/ValidateWell.h"
#include "wellstore/WellPaths.h"

namespace zel {
namespace {

// Case is ignored. Any other unit text, including a blank one, gives FT.
std::string unitCode(const WellSession& s) {
    return upperAscii(s.header.Units.str()) == "METER" ? "M" : "FT";
}

struct ExportedCurve {
    int slot;             // 1..8
    std::string mnemonic; // cleaned, upper case
    std::string units;    // cleaned, upper case
    std::filesystem::path file;
};

// Slots are numbered 1..8 and the arrays are indexed from 0. A slot is exported only when it is
// ticked and its extension is not blank, and the slot number k is kept.
std::vector<ExportedCurve> exportedCurves(const WellSession& s, const CurveTicks& ticks) {
    std::vector<ExportedCurve> curves;
    for (int k = 1; k <= 8; ++k) {
        std::string ext = trimBlanks(s.curveExtensions[k - 1]);
        if (!ticks[k - 1] || ext.empty())
            continue;
        const CurveDefinition& def = s.curveDefinitions[k - 1];
        curves.push_back({k, upperAscii(CleanText(def.Label.rawView())),
                          upperAscii(CleanText(def.CurveUnits.rawView())), s.file(ext)});
    }
    return curves;
}

// A filled column: the text in double quotes and a TAB; an empty column holds one blank.
void column(std::string& line, std::string_view text) {
    line += '"';
    line += text;
    line += "\"\t";
}
void emptyColumn(std::string& line) {
    line += "\" \"\t";
}

// A code past the end of its table is reported as corruption of the well data.
Status outsideTable(const char* what, int code) {
    return Status::corruption(std::string(what) + " code " + std::to_string(code) + " has no LAS 3.0 text");
}

} // namespace

// CreateLAS takes rowsPerRecord as 10 / perRow. Step row 1 gives 5 samples per row and 2 rows per
// record; 2 gives 2 and 5; 3 gives 1 and 10; any other value gives 10 and 1. Sample offsets
// therefore stay within 0..9.
int samplesPerRow(int stepRow) {
    switch (stepRow) {
    case 1:
        return 5;
    case 2:
        return 2;
    case 3:
        return 1;
    default:
        return 10;
    }
}

// d is the depth step of one data row, so STEP shows the row step, not the well's record step.
void WriteLAS2Header(AnsiTextFile& out, const WellSession& s, const LasExportOptions& o, float d) {
    const WellHeader& h = s.header;
    const std::string U = unitCode(s);
    out.line("~VERSION INFORMATION");
    out.line(" VERS.                    2.0:      CWLS LOG ASCII STANDARD  - VERSION 2.0");
    out.line(" WRAP.                     NO:      ONE LINE PER DEPTH STEP ");
    out.line("~WELL INFORMATION BLACK");
    out.line("#MNEM.UNIT          DATA                DESCRIPTION OF MNEMONIC");
    out.line("#---------      ------------            -----------------------");
    const std::string eleven(11, ' ');
    out.line((PrintLine() << "STRT." << U << eleven << printForm(h.TopDepth) << ":").nextZone()
             << "          START DEPTH");
    out.line((PrintLine() << "STOP." << U << eleven << printForm(h.BottomDepth) << ":").nextZone()
             << "          STOP DEPTH  ");
    out.line((PrintLine() << "STEP." << U << eleven << formatPicture(d, "###0.00") << ":").nextZone()
             << "          STEPVALUE");
    out.line((PrintLine() << "NULL.           -999.25:").nextZone() << "          NULL VALUE");
    out.line("COMP.    " + FormatLAS(h.Company.rawView()) + ":COMPANY NAME");
    out.line("WELL.    " + FormatLAS(h.WellName.rawView()) + ":WELLNAME");
    out.line("FLD.     " + FormatLAS(h.Field.rawView()) + ":FIELDNAME");
    out.line("LOC.     " + FormatLAS(ComposeLocation(h)) + ":LOCATION");
    out.line("PROV.    " + FormatLAS(h.ProvState.rawView()) + ":PROVINCE");
    out.line("SRVC.    " + FormatLAS(h.ConsultingFirm.rawView()) + ":SERVICE COMPANY NAME");
    out.line("DATE.    " + FormatLAS(h.TdDate.rawView()) + ":DATE");
    out.line("UWI.     " + FormatLAS(CleanText(h.Uwi.rawView()) + CleanText(h.NtsLocation[0].rawView())) +
             ":UNIQUE WELL IDENTIFIER");
    out.line("~CURVE INFORMATION");
    out.line("#MNEM.UNIT           APICODE             CURVE DESCRIPTION");
    out.line("#---------         -----------           ------------------");
    // DEPTH is curve 1, which is why the curves are numbered from 2.
    out.line((PrintLine() << "DEPTH." << U).nextZone().nextZone() << ": 1 DEPTH");
    auto curves = exportedCurves(s, o.curves);
    int n = 2;
    for (const auto& c : curves) {
        out.line((PrintLine() << c.mnemonic << "." << c.units).nextZone().nextZone()
                 << ": " << std::to_string(n) << " " << c.mnemonic);
        ++n;
    }
    // The "~A" line names DEPTH and then each mnemonic, in the order the data columns are written.
    PrintLine a;
    (a << "~A DEPTH").nextZone();
    for (const auto& c : curves)
        (a << c.mnemonic).nextZone();
    a << " ";
    out.line(a);
}

// TAB is declared as the delimiter to match the "  \t" that separates the 3.0 data columns.
void WriteLAS3Header(AnsiTextFile& out, const WellSession& s, const LasExportOptions& o, float d) {
    const WellHeader& h = s.header;
    const std::string U = unitCode(s);
    const std::string eleven(11, ' ');
    out.line("~VERSION INFORMATION");
    out.line(" VERS.                    3.0 :      CWLS LOG ASCII STANDARD  - VERSION 3.0");
    out.line(" WRAP.                     NO :      ONE LINE PER DEPTH STEP ");
    out.line(" DLM .                    TAB :      DELIMITING CHARACTER BETWEEN DATA COLUMNS");
    out.line("# Acceptable delimiting characters: SPACE (default), TAB, OR COMMA");
    out.line("~WELL INFORMATION BLOCK");
    out.line("#MNEM.UNIT          DATA                DESCRIPTION OF MNEMONIC");
    out.line("#---------      ------------            -----------------------");
    // Unlike the 2.0 header, the depths here go through the "####0.00" picture instead of
    // printForm.
    out.line((PrintLine() << "STRT ." << U << eleven << formatPicture(h.TopDepth, "####0.00"))
                 .nextZone()
                 .nextZone()
             << ":START DEPTH");
    out.line((PrintLine() << "STOP ." << U << eleven << formatPicture(h.BottomDepth, "####0.00"))
                 .nextZone()
                 .nextZone()
             << ":STOP DEPTH  ");
    out.line((PrintLine() << "STEP ." << U << eleven << formatPicture(d, "##0.00")).nextZone().nextZone()
             << ":STEPVALUE");
    out.line((PrintLine() << "NULL .           -999.25").nextZone().nextZone() << ":NULL VALUE");
    const std::string location = ComposeLocation(h);
    // Each entry is printed as its prefix, its value padded by FormatLAS, and its description.
    // Entries with no value still produce their line.
    const struct {
        const char* prefix;
        std::string_view value;
        const char* description;
    } lines[] = {
        {"COMP .   ", h.Company.rawView(), ":COMPANY NAME"},
        {"WELL .   ", h.WellName.rawView(), ":WELLNAME"},
        {"FLD  .   ", h.Field.rawView(), ":FIELDNAME"},
        {"LOC  .   ", location, ":LOCATION"},
        {"SRVC .   ", h.ConsultingFirm.rawView(), ":SERVICE COMPANY NAME"},
        {"CTRY .   ", {}, ":COUNTRY"},
        {"DATE .   ", {}, ":DATE   {DD/MM/YYYY}"},
        {"PROV .   ", h.ProvState.rawView(), ":PROVINCE"},
        {"UWI  .   ", h.Uwi.rawView(), ":UNIQUE WELL IDENTIFIER"},
        {"LIC  .   ", h.License.rawView(), ":LICENSE NUMBER"},
        {"API  .   ", {}, ":API NUMBER"},
        {"LATI .DEG", {}, ":LATITUDE {F}"},
        {"LONG .DEG", {}, ":LONGITUDE {F}"},
        {"GDAT .   ", {}, ":GEODETIC DATUM"},
    };
    for (const auto& l : lines)
        out.line(std::string(l.prefix) + FormatLAS(l.value) + l.description);
    out.line("~CURVE INFORMATION");
    out.line("#MNEM.UNIT           APICODE             CURVE DESCRIPTION");
    out.line("#---------         -----------           ------------------");
    out.line("# Format of value in data section F=float, E=0.00E00, S=string");
    out.line((PrintLine() << "DEPTH." << U).nextZone().nextZone().nextZone()
             << PadLAS3Description(": 1 DEPTH"));
    // The numbering runs on from the curves into the geology columns. For example, with two curves
    // LITHO is number 4.
    int n = 2;
    for (const auto& c : exportedCurves(s, o.curves)) {
        out.line((PrintLine() << c.mnemonic << "." << c.units).nextZone().nextZone().nextZone()
                 << PadLAS3Description(": " + std::to_string(n) + " " + c.mnemonic));
        ++n;
    }
    // These 13 mnemonics must stay in the order in which WriteLAS3GeologyColumns appends its
    // columns, from LITHO to ETXT.
    const std::pair<const char*, const char*> geology[] = {
        {"LITHO.", " LITHOLOGY                {S}"}, {"AC1.", " ACCESSORY 1              {S}"},
        {"AC2.", " ACCESSORY 2              {S}"},   {"AC3.", " ACCESSORY 3              {S}"},
        {"GRNSZ.", " GRAINSIZE                {S}"}, {"RND.", " ROUNDNESS                {S}"},
        {"SRT.", " SORTING                  {S}"},   {"OS.", " OIL STAIN                {S}"},
        {"PPOR.", " PERCENT POROSITY         {S}"},  {"PORT.", " POROSITY TYPE            {S}"},
        {"SNDR.", " SNEIDER ROCK INDEX       {S}"},  {"LTXT.", " LITHOLOGY DESCRIPTION    {S}"},
        {"ETXT.", " ENGINEERING TEXT         {S}"},
    };
    for (const auto& [mnemonic, description] : geology) {
        out.line((PrintLine() << mnemonic).nextZone().nextZone().nextZone()
                 << ": " << std::to_string(n) << description);
        ++n;
    }
    out.line(" ");
    out.line("~ASCII");
}

// Half 0 is the upper half of the record and any other value is the lower half. A code outside its
// table returns at once, with the columns written so far left in line.
Status WriteLAS3GeologyColumns(std::string& line, const Las3CodeTables& t,
                               const std::filesystem::path& dataPath, const DepthRecord& r, int half) {
    const bool upper = half == 0;
    // LITHO
    int lith = upper ? r.LithUpper : r.LithLower;
    if (lith >= static_cast<int>(t.lithology.size()))
        return outsideTable("Lithology", lith);
    // Code 0 gives the blank of an empty column instead of the table's own entry.
    if (lith == 0)
        emptyColumn(line);
    else
        column(line, t.lithology[static_cast<std::size_t>(lith)]);
    // AC1 to AC3
    for (std::uint8_t a : upper ? r.SymbolsUpper : r.SymbolsLower) {
        // Each symbol byte gives one column, AC1 first. Code 0 is an empty column, and a code that
        // lands in a gap of the table writes a quoted empty text.
        if (a >= t.accessory.size())
            return outsideTable("Accessory", a);
        if (a == 0)
            emptyColumn(line);
        else
            column(line, t.accessory[a]);
    }
    // GRNSZ
    if (auto g = las3GrainSize(r.GrainSize))
        column(line, *g);
    else
        emptyColumn(line);
    // RND, SRT, OS
    auto characterColumn = [&](int code, std::string_view letters) {
        // Code n takes the nth letter. For example, Roundness 3 gives "R" and Sorting 1 gives "W".
        // A code past the letters writes "" with nothing between the quotes, which is not the
        // blank of an empty column.
        if (code == 0)
            emptyColumn(line);
        else
            column(line, code <= static_cast<int>(letters.size()) ? letters.substr(code - 1, 1) : "");
    };
    if (upper) {
        characterColumn(r.Roundness, "AaRr");
        characterColumn(r.Sorting, "WMP");
        if (r.OilStain >= t.oilStain.size())
            return outsideTable("Oil stain", r.OilStain);
        if (r.OilStain == 0)
            emptyColumn(line);
        else
            column(line, t.oilStain[r.OilStain]);
    } else {
        // Only the upper half carries roundness, sorting and oil stain, so the lower half writes
        // three empty columns in their place.
        for (int i = 0; i < 3; ++i)
            emptyColumn(line);
    }
    // PPOR
    if (auto p = las3PercentPorosity(r.PercentPorosity))
        column(line, *p);
    else
        emptyColumn(line);
    // The lower half stops after PPOR and closes the line with an ETXT that has no TAB after it.
    if (!upper) {
        // PORT, SNDR and LTXT empty; ETXT a quoted blank without a TAB.
        for (int i = 0; i < 3; ++i)
            emptyColumn(line);
        line += "\" \"";
        return Status::success();
    }
    // PORT
    if (r.PorosityType >= t.porosityType.size())
        return outsideTable("Porosity type", r.PorosityType);
    if (r.PorosityType == 0)
        emptyColumn(line);
    else
        column(line, t.porosityType[r.PorosityType]);
    // SNDR
    if (r.SneiderIndex >= t.rockIndex.size())
        return outsideTable("Rock index", r.SneiderIndex);
    // No zero case is needed here: index 0 of rockIndex holds a blank, so the column still shows a
    // blank.
    column(line, t.rockIndex[r.SneiderIndex]);
    // LTXT
    if (r.LithoTextRecNo < 1) {
        emptyColumn(line);
    } else {
        std::string text;
        Status s = ReadLithologyDescription(dataPath, r.LithoTextRecNo, text);
        if (!s)
            return s;
        column(line, text);
    }
    // ETXT
    std::string eng;
    // A record with no text comes back as a single blank, so ETXT is always a quoted, non-empty
    // column.
    Status s = ReadEngineeringTexts(dataPath, r, eng);
    if (!s)
        return s;
    column(line, eng);
    return Status::success();
}

Status CreateLAS(const WellSession& s, const LasExportOptions& o) {
    // A blank data path ends with success, and no file is written.
    if (CleanText(s.dataPath.string()).empty())
        return Status::success();
    const WellHeader& h = s.header;
    if (Status st = validateDepthRange(h, s.headerPath); !st)
        return st;
    // For example, a well step of 1.0 with step row 2 gives perRow 2, 5 rows per record and d 0.2.
    const int perRow = samplesPerRow(o.stepRow);
    const int rowsPerRecord = 10 / perRow;
    const float step = s.step;
    const float d = step / static_cast<float>(rowsPerRecord);
    // The negated test also refuses a step that is not a number (NaN).
    if (!(d > 0))
        return Status::invalidArgument("The depth step of the well is not positive");

    // The header is built in memory before the file is opened, and then written as the file's
    // first part.
    AnsiTextFile header;
    if (o.version == LasVersion::V2)
        WriteLAS2Header(header, s, o, d);
    else
        WriteLAS3Header(header, s, o, d);

    const auto curves = exportedCurves(s, o.curves);
    // The tables are built once per export and shared by every row.
    const Las3CodeTables tables = LoadLAS3CodeTables();
    // The rows go to the file as they are made: the file never stands whole in memory.
    return writeAnsiTextFile(o.file, [&](AnsiTextWriter& out) -> Status {
        out.raw(header.data());
        // Holds one CurveBlocks per exported curve, in the same order as curves.
        std::vector<CurveBlocks> curveFiles;
        curveFiles.reserve(curves.size());
        for (const auto& c : curves)
            curveFiles.emplace_back(c.file);
        RecordBlocks records(s.dataPath);

        // Row k lies at top + k x d in record k / rowsPerRecord, from sample (k mod rowsPerRecord) x
        // perRow on. The rows are counted once; the depth is never summed toward the bottom.
        const std::int64_t rows = depthRows(h.TopDepth, h.BottomDepth, d);
        std::string line;
        for (std::int64_t k = 0; k < rows; ++k) {
            const auto depth = static_cast<float>(depthForRecord(k + 1, h.TopDepth, d));
            // For example, with 5 rows per record and 2 samples per row, row 7 reads record 1 from
            // sample 4 on.
            const std::int64_t e = k / rowsPerRecord;
            const int offset = static_cast<int>(k % rowsPerRecord) * perRow;
            DepthRecord record;
            // The record is read for every row, even in LAS 2.0, which writes no geology. A failed
            // read stops the export.
            if (Status st = records.get(e, record); !st)
                return st;
            const double rounded = roundUpTwoDecimals(static_cast<double>(depth));
            line.clear();
            appendCentsPicture(line, rounded);
            if (o.version == LasVersion::V2) {
                padToNextZone(line);
                for (auto& f : curveFiles) {
                    // Each curve contributes the value maxSample gives over this row's samples,
                    // from offset to offset + perRow, of the curve's step e.
                    appendCentsPrintForm(line, maxSample(f.step(e), offset, offset + perRow));
                    padToNextZone(line);
                }
                line += ' ';
            } else {
                // Every 3.0 column, the depth included, is followed by two blanks and a TAB.
                line += "  \t";
                for (auto& f : curveFiles) {
                    appendCentsPrintForm(line, maxSample(f.step(e), offset, offset + perRow));
                    line += "  \t";
                }
                // A code outside its table ends the geology columns of this row; the row itself goes on.
                WriteLAS3GeologyColumns(line, tables, s.dataPath, record, offset <= 4 ? 0 : 1);
                line += ' ';
            }
            // Each line goes to the file as soon as it is made, and the buffer is cleared again
            // for the next row.
            out.line(line);
        }
        return Status::success();
    });
}

} // namespace zel
