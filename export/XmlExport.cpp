/*
 * Writes the well's XML export as a stream of lines: a prolog and a root element named from the
 * UWI, the header as comments, seven lookup tables, then one WELL_DATA element per depth step and
 * one element per ticked curve. Text reaches the document only through the filters here:
 * commentValue for comments, escapeText and XmlText for element content, and nameChars or
 * elementName for tag names. Depth records and curve maxima are read in blocks of
 * kExportBlockRows, so memory stays bounded whatever the depth range. A read failure stops the
 * export, and the partly written file is closed without its root end tag.
 */
#include "export/XmlExport.h"

#include <cctype>
#include <vector>

#include "export/SqlCodeTables.h"
#include "export/SqlXmlFiles.h"
#include "session/numbers/NumberForms.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/TextRecords.h"
#include "wellstore/ValidateWell.h"
#include "wellstore/WellPaths.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Characters an XML 1.0 document may hold: TAB and the printable ASCII range, and the bytes of
// Windows-1252 that stand for a character (five bytes of 128 to 159 stand for none).
bool isDocumentChar(unsigned char c) {
    // TAB is the only control byte kept; CR and LF are dropped too, so a value can never break its
    // one-line comment.
    if (c == '\t')
        return true;
    if (c < 32)
        return false;
    // Bytes 32 to 255 are kept except the five that Windows-1252, the declared encoding, leaves
    // undefined.
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

// A value inside a comment: characters a document cannot hold are dropped, and a blank follows
// every "-" that another "-" or the comment's end would follow, since "--" must not occur in it.
std::string commentValue(std::string_view text) {
    std::string clean;
    for (char ch : text)
        if (isDocumentChar(static_cast<unsigned char>(ch)))
            clean += ch;
    // Trace for "a--b-": the first "-" is followed by "-" and gets a blank, the second is not, and
    // the last one ends the text, giving "a- -b- ", so neither "--" nor "--->" can appear.
    std::string out;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        out += clean[i];
        if (clean[i] == '-' && (i + 1 == clean.size() || clean[i + 1] == '-'))
            out += ' ';
    }
    return out;
}

// Only &, < and > are replaced; quotes stay as they are because the results are used only as
// element content, never in attributes.
std::string escapeText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

// Characters an element name cannot hold become "_".
std::string nameChars(std::string_view text) {
    std::string out;
    for (char c : text)
        out += static_cast<unsigned char>(c) < 128 && isNameChar(c) ? c : '_';
    return out;
}

// An element name of its own: a name that cannot begin with its first character gets a leading "_".
std::string elementName(std::string_view text) {
    std::string out = nameChars(text);
    // Example: "1GR" gives "_1GR", "-X" gives "_-X", and an empty text gives "_", since a name
    // must begin with a letter or "_".
    if (out.empty() || !(std::isalpha(static_cast<unsigned char>(out[0])) || out[0] == '_'))
        out.insert(0, "_");
    return out;
}

std::string printInt(long long v) {
    return printForm(v);
}

std::string element(std::string_view tag, std::string_view value) {
    std::string s = "<";
    s += tag;
    s += ">";
    s += value;
    s += "</";
    s += tag;
    s += ">";
    return s;
}

// One lookup table: the element names of the table, of each row and of the row's code and text
// children, and the (code, text) pairs written in order.
struct LookupTable {
    const char* tableTag;
    const char* rowTag;
    const char* idTag;
    const char* textTag;
    std::vector<std::pair<int, std::string>> rows;
};

std::vector<LookupTable> lookupTables() {
    // Indexed by lithology code 0 to 38; the loop below reads all 39 entries, so the array must
    // keep that length.
    static const char* kLitho[] = {"NS",      "BREC",    "CG",      "SS",       "SLT",      "SH G",  "SH BL",
                                   "SH LT",   "SH DK",   "SH C",    "CLST GRY", "CLST COL", "BENT",  "CH LT",
                                   "CH DK",   "MRL CAL", "MRL DOL", "LS M",     "LS G",     "DOL P", "DOL S",
                                   "SID",     "ANHY P",  "ANHY S",  "GYP",      "SALT",     "COAL",  "COAL I",
                                   "IGN B",   "IGN A",   "TUFF",    "W TUFF",   "META",     "NS",    "NS",
                                   "CLY BRN", "SH BRN",  "SH COL",  "CLY COL"};
    std::vector<LookupTable> t;
    LookupTable litho{"LOOKUP_LITHO", "LITHO_DATA", "LITHO_ID", "LITHO", {}};
    for (int i = 0; i <= 38; ++i)
        litho.rows.emplace_back(i, kLitho[i]);
    t.push_back(litho);
    LookupTable acc{"LOOKUP_ACCESSORY", "ACC_DATA", "ACC_ID", "ACC", {}};
    // Only accessory codes 0-34, 51-59, 61-64 and 101-127 get rows, 75 in all; their texts come
    // from sqlcodes::accessory.
    for (int i = 0; i <= 127; ++i)
        if ((i <= 34) || (i >= 51 && i <= 59) || (i >= 61 && i <= 64) || i >= 101)
            acc.rows.emplace_back(i, std::string(sqlcodes::accessory(i)));
    t.push_back(acc);
    // Builds a table whose codes are the positions of the texts, so code 0 maps to the first text,
    // which is empty in each table below.
    auto simple = [](const char* a, const char* b, const char* c, const char* d,
                     std::vector<std::string> texts) {
        LookupTable l{a, b, c, d, {}};
        for (std::size_t i = 0; i < texts.size(); ++i)
            l.rows.emplace_back(static_cast<int>(i), texts[i]);
        return l;
    };
    t.push_back(simple("LOOKUP_OS", "OS_DATA", "OS_ID", "OS", {"", "DEAD", "QUEST", "SPOTTY", "LIVE"}));
    t.push_back(
        simple("LOOKUP_POR_TYPE", "POR_T_DATA", "POR_TYPE_ID", "POR_TYPE",
               {"", "INTRX", "INTROOL", "VUGGY", "PINPNT", "MOLDIC", "ORG", "FRAC", "EARTHY", "FENEST"}));
    t.push_back(simple("LOOKUP_ROUNDING", "RND_DATA", "RND_ID", "RND", {"", "ANG", "SBANG", "RND", "SBRND"}));
    t.push_back(simple("LOOKUP_SORTING", "SRT_DATA", "SRT_ID", "SRT", {"", "WELL", "MODERATE", "POOR"}));
    t.push_back(simple("LOOKUP_GRN_SZ", "GRNSZ_DATA", "GRNSZ_ID", "GRNSZ",
                       {"", "Silty", "Very fine", "Fine", "Medium", "Coarse", "Very Coarse"}));
    return t;
}

// Each header fact becomes one line "<!--label value-->"; values pass through commentValue so that
// no "--" and no byte undefined in the encoding reaches the document.
void writeHeaderComments(AnsiLineStream& out, const WellHeader& h, const HeaderExtension& x) {
    auto comment = [&](const char* label, std::string_view value) {
        out.line(std::string("<!--") + label + commentValue(value) + "-->");
    };
    comment("Well Name ", CleanText(h.WellName.rawView()));
    comment("Location ", ComposeLocation(h));
    // The licence goes through XmlName, so its blanks and slashes become "_" in the comment.
    comment("License  ", XmlName(CleanText(h.License.rawView())));
    comment("Spud Date ", h.SpudDate.rawView());
    comment("Drilling Completed ", h.TdDate.rawView());
    comment("Surface Coordinates ",
            CleanText(h.SurfaceCoords.rawView()) + CleanText(x.SurfaceCoordsMore[0].rawView()));
    comment("Ground Elevation ", h.ElevGL.rawView());
    comment("K.B. Elevation ", h.ElevKB.rawView());
    comment("Total Depth   ", h.TotalDepthSamples[0].rawView());
    comment("Units  ", upperAscii(h.Units.rawView()));
    // Top and bottom are printed with two decimals, the same form as the Depth elements below.
    comment("Depth Range ",
            formatPicture(h.TopDepth, "####0.00") + "  " + formatPicture(h.BottomDepth, "####0.00"));
    comment("Depth Scale ", printInt(h.DisplayScale));
    // Tells readers of the file that -999.25 stands for a missing value, the value readStepMaxima
    // gives missing samples.
    out.line("<!--Null   -999.25  -->");
}

void writeLookupTables(AnsiLineStream& out) {
    // Per table: one tab-indented table element, then for each row an element holding the code and
    // the escaped text, every tag on its own line.
    for (const auto& t : lookupTables()) {
        out.line(std::string("\t<") + t.tableTag + ">");
        for (const auto& [code, text] : t.rows) {
            out.line(std::string("\t\t<") + t.rowTag + ">");
            out.line("\t\t\t" + element(t.idTag, printInt(code)));
            out.line("\t\t\t" + element(t.textTag, escapeText(text)));
            out.line(std::string("\t\t</") + t.rowTag + ">");
        }
        out.line(std::string("\t</") + t.tableTag + ">");
    }
}

// Writes rows depth steps from the start of the data file, each as a WELL_DATA element with the
// record's codes and its lithology and engineering texts read from the .ltxt and .etxt files.
Status writeDepthRecords(AnsiLineStream& out, const WellSession& s, std::int64_t rows) {
    const fs::path ltxt = s.file(".ltxt");
    const fs::path etxt = s.file(".etxt");
    const double top = s.header.TopDepth, step = s.step;
    out.line("\t<WELL>");
    // One buffer serves all blocks; each block reads count records into it and only the first
    // count entries are used.
    std::vector<DepthRecord> records;
    for (std::int64_t first = 0; first < rows; first += static_cast<std::int64_t>(kExportBlockRows)) {
        // The last block is shorter: with 10000 rows the blocks start at 0, 4096 and 8192, and the
        // last holds 1808 rows.
        const std::size_t count =
            static_cast<std::size_t>(std::min<std::int64_t>(kExportBlockRows, rows - first));
        // A failed read returns at once with the WELL element still open; CreateXML then closes
        // the file without the root's end tag.
        if (Status st = readDepthRecords(s.dataPath, first + 1, count, records); !st)
            return st;
        for (std::size_t i = 0; i < count; ++i) {
            const DepthRecord& r = records[i];
            // Depth comes from the row number rather than a running sum, so no rounding error
            // builds up: top 1000, step 0.5 and row 4097 give 3048.50.
            const double depth = top + static_cast<double>(first + static_cast<std::int64_t>(i)) * step;
            std::string litho, eng;
            // A text record number of 0 or less means no text; the element is then written empty.
            if (r.LithoTextRecNo > 0) {
                LithoTextRecord rec;
                if (Status st = readLithoText(ltxt, r.LithoTextRecNo, rec); !st)
                    return st;
                litho = XmlText(rec.Text.rawView());
            }
            // Each engineering text is followed by one blank, so a non-empty value ends in a
            // blank.
            for (auto n : r.EngTextRecNo) {
                if (n <= 0)
                    continue;
                EngTextRecord rec;
                if (Status st = readEngText(etxt, n, rec); !st)
                    return st;
                eng += XmlText(rec.Text.rawView()) + " ";
            }
            out.line("\t\t<WELL_DATA>");
            auto child = [&](const char* tag, const std::string& value) {
                out.line("\t\t\t" + element(tag, value));
            };
            child("Depth", formatPicture(depth, "####0.00"));
            child("Up_Ac1", printInt(r.SymbolsUpper[0]));
            child("Up_Ac2", printInt(r.SymbolsUpper[1]));
            child("Up_Ac3", printInt(r.SymbolsUpper[2]));
            child("Lo_Ac1", printInt(r.SymbolsLower[0]));
            child("Lo_Ac2", printInt(r.SymbolsLower[1]));
            child("Lo_Ac3", printInt(r.SymbolsLower[2]));
            // The Sneider index, grain size and porosity percent are converted through sqlcodes;
            // the other codes are written as stored.
            child("Sn_Index", std::string(sqlcodes::rockIndexClass(r.SneiderIndex)));
            child("Grn_Sz", printInt(sqlcodes::grainSizeCode(r.GrainSize)));
            child("Up_lith_ID", printInt(r.LithUpper));
            child("Lo_lith_ID", printInt(r.LithLower));
            child("OS_ID", printInt(r.OilStain));
            child("Prcnt_Por", printInt(sqlcodes::percentPorosity(r.PercentPorosity)));
            child("Por_Type_ID", printInt(r.PorosityType));
            child("RND_ID", printInt(r.Roundness));
            child("SRT_ID", printInt(r.Sorting));
            child("Litho_txt", litho);
            child("Eng_txt", eng);
            out.line("\t\t</WELL_DATA>");
        }
    }
    out.line("\t</WELL>");
    return Status::success();
}

// Writes one curve slot as an element named from its file extension, holding the label, units and
// step, then one DATA element per depth step with that step's maximum sample.
Status writeCurve(AnsiLineStream& out, const WellSession& s, int slot, const fs::path& file,
                  std::int64_t rows) {
    std::string ext = trimBlanks(trimBlanksAndNuls(s.curveExtensions[static_cast<std::size_t>(slot)]));
    // ext must not be empty, as ext[0] is read; CreateXML skips blank extensions. Example: ".gr"
    // becomes the name "GR", cut to 40 characters and given a leading "_" when it starts with a
    // digit.
    std::string name = elementName(upperAscii(ext[0] == '.' ? ext.substr(1) : ext).substr(0, 40));
    const CurveDefinition& def = s.curveDefinitions[static_cast<std::size_t>(slot)];
    const double top = s.header.TopDepth, step = s.step;
    out.line("\t<" + name + ">");
    out.line("\t\t" + element(name + "_LABEL", escapeText(CleanText(def.Label.rawView()))));
    out.line("\t\t" + element(name + "_UNITS", escapeText(CleanText(def.CurveUnits.rawView()))));
    out.line("\t\t" + element(name + "_STEP", formatPicture(s.step, "##0.00")));
    std::vector<float> maxima;
    for (std::int64_t first = 0; first < rows; first += static_cast<std::int64_t>(kExportBlockRows)) {
        const std::size_t count =
            static_cast<std::size_t>(std::min<std::int64_t>(kExportBlockRows, rows - first));
        // Steps past the end of the curve file come back as -999.25, so every depth step gets a
        // value.
        if (Status st = readStepMaxima(file, first, count, maxima); !st)
            return st;
        for (std::size_t i = 0; i < count; ++i) {
            const double depth = top + static_cast<double>(first + static_cast<std::int64_t>(i)) * step;
            out.line("\t\t<" + name + "_DATA>");
            out.line("\t\t\t" + element(name + "_DEPTH", formatPicture(depth, "####0.00")));
            out.line("\t\t\t" +
                     element(name + "_VALUE", formatPicture(static_cast<double>(maxima[i]), "######0.00")));
            out.line("\t\t</" + name + "_DATA>");
        }
    }
    out.line("\t</" + name + ">");
    return Status::success();
}

} // namespace

std::string XmlName(std::string_view text) {
    std::string out;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // Bytes 14 to 127 are kept and all others dropped, so TAB, CR, LF and every byte above 127
        // vanish; for example "100/01 A" gives "100_01_A".
        if (ch == ' ' || ch == '/' || ch == '\\')
            out += '_';
        else if (c >= 14 && c <= 127)
            out += ch;
    }
    return trimBlanks(out);
}

std::string XmlText(std::string_view text) {
    // Example: ".xWet sand" keeps "Wet sand"; after a leading "." at most 2048 characters are
    // looked at.
    if (!text.empty() && text[0] == '.')
        text = text.substr(std::min<std::size_t>(2, text.size()), 2048);
    std::string kept;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // Only bytes 32 to 127 remain, so TAB and line breaks are removed rather than turned into
        // blanks.
        if (c >= 32 && c <= 127)
            kept += ch;
    }
    return escapeText(trimBlanks(kept));
}

Status CreateXML(const WellSession& s, const CurveTicks& ticks, const fs::path& outFile) {
    if (Status st = validateDepthRange(s.header, s.headerPath); !st)
        return st;
    // An empty outFile puts "Well.xml" next to the data file.
    fs::path target = outFile.empty() ? s.dataPath.parent_path() / "Well.xml" : outFile;
    // The "ZEL_" prefix makes the root name start with a letter whatever the UWI holds; nameChars
    // then turns any other character a name cannot hold into "_".
    const std::string root = "ZEL_" + nameChars(XmlName(CleanText(s.header.Uwi.rawView())));
    // rows is the number of depth steps from top to bottom; the depth records and every curve are
    // written for the same rows.
    const std::int64_t rows = depthRows(s.header.TopDepth, s.header.BottomDepth, s.step);

    AnsiLineStream out;
    if (Status st = out.open(target); !st)
        return st;
    out.line("<?xml version='1.0' encoding='windows-1252' standalone='yes' ?>");
    out.line("<" + root + ">");
    writeHeaderComments(out, s.header, s.extension);
    writeLookupTables(out);
    Status st = writeDepthRecords(out, s, rows);
    // Slots are tried in order 0 to 7 and the loop stops at the first failure, so st keeps the
    // first error.
    for (int k = 0; st && k < 8; ++k) {
        std::string ext = trimBlanks(trimBlanksAndNuls(s.curveExtensions[static_cast<std::size_t>(k)]));
        // A slot is skipped, without error, when it is not ticked, its extension is blank or its
        // file does not exist.
        if (!ticks[static_cast<std::size_t>(k)] || ext.empty())
            continue;
        fs::path file = s.file(ext);
        if (!fileio::exists(file))
            continue;
        st = writeCurve(out, s, k, file, rows);
    }
    // On failure the file is closed, its own result dropped, and the first error returned, leaving
    // the partial document without the root's end tag.
    if (!st) {
        out.close();
        return st;
    }
    out.line("</" + root + ">");
    // close() reports whether every write reached the disk, so a write failure shows up here even
    // after all lines were accepted.
    return out.close();
}

} // namespace zel
