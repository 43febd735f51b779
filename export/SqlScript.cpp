/*
 * Builds a MySQL script for a well and its cores. CreateScript lists the logs through exportLogs
 * and names the database from the first log's UWI. It then writes the comment block, the database
 * statements, the lookup tables and their rows, the table definitions of every log, and only after
 * all of those the data rows of every log. Each depth row refers by foreign key to lookup rows and
 * text rows, so each text row is inserted just before the first depth row that uses it. All output
 * goes through one AnsiLineStream, whose close reports any write failure.
 */
#include "export/SqlScript.h"

#include <cctype>
#include <set>
#include <vector>

#include "export/SqlCodeTables.h"
#include "export/SqlXmlFiles.h"
#include "session/numbers/NumberForms.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellPaths.h"
#include "wellstore/WellSession.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Gives the last two decimal digits of v, zero-padded: 5 gives "05" and 123 gives "23".
std::string two(int v) {
    return std::string(1, char('0' + v / 10 % 10)) + char('0' + v % 10);
}

// "dd mmm yyyy", as the comment block dates the script.
std::string scriptDate(const DateTime& d) {
    // A month outside 1 to 12 is shown as Jan rather than indexing past kMonths; day 3 of month 7
    // gives "03 Jul " followed by the year.
    int m = d.month >= 1 && d.month <= 12 ? d.month : 1;
    return two(d.day) + " " + kMonths[m - 1] + " " + std::to_string(d.year);
}

std::string num(long long v) {
    return textForm(v);
}

bool isAsciiWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A column name is written as it is when it is a plain identifier; anything else is quoted so
// that an odd curve extension cannot change the statement.
std::string columnIdentifier(std::string_view name) {
    // Plain means non-empty, only ASCII letters, digits and underscores, and not all digits: "GR"
    // stays GR, "123" becomes `123` and "a`b" becomes `a``b`.
    bool plain = !name.empty();
    bool allDigits = true;
    for (char c : name) {
        // The test above 127 rejects high bytes whatever the locale makes of them in isalnum.
        if (!isAsciiWordChar(c) || static_cast<unsigned char>(c) > 127)
            plain = false;
        if (!std::isdigit(static_cast<unsigned char>(c)))
            allDigits = false;
    }
    if (plain && !allDigits)
        return std::string(name);
    std::string q = "`";
    for (char c : name) {
        // Backquotes inside the name are doubled so that they cannot close the quoted identifier.
        if (c == '`')
            q += '`';
        q += c;
    }
    return q + "`";
}

float rowStep(const WellHeader& h, const fs::path& data) {
    return StepForUnits(h, data);
}

struct CurveColumn {
    std::string extension; // as stored, trimmed
    std::string name;      // the column's identifier
};

std::vector<CurveColumn> curveColumns(const CurveExtensions& extensions, const CurveTicks& ticks) {
    std::vector<CurveColumn> cols;
    // Each of the 8 curve slots becomes a column only when it is ticked and its extension is not
    // blank; the columns keep slot order.
    for (std::size_t k = 0; k < 8; ++k) {
        std::string ext = trimBlanks(trimBlanksAndNuls(extensions[k]));
        if (!ticks[k] || ext.empty())
            continue;
        // The column name drops a leading dot and is cut to 20 characters, so ".GR" gives GR.
        std::string name = ext[0] == '.' ? ext.substr(1) : ext;
        name = trimBlanks(name).substr(0, 20);
        cols.push_back({ext, columnIdentifier(name)});
    }
    return cols;
}

void writeCommentBlock(AnsiLineStream& out, const DateTime& today) {
    out.line("#");
    out.line("# Script to create a MySQL(R) well database");
    out.line("# MySQL(R) is a registered trademark of its owner; it is used here only to name the server.");
    out.line("#");
    out.line("# Details of the database server and its client are on the MySQL web site.");
    out.line("# This script was tested on mysql4.0 and passed");
    out.line("# This file is a BETA test version, all efforts have been made to ensure");
    out.line("# its accuracy. It is up to the client to ensure correctness of the");
    out.line("# final report.");
    out.line("#");
    out.line("# This script was created by ZEL windows on " + scriptDate(today));
    out.line("#");
    out.line("# ZEL horizontal: the sample log of horizontal wells");
    out.line("# for wellsite geologists.");
    out.line("#");
    out.line("# Made by the ZEL development team.");
    out.line("# Questions and reports of faults: through the support");
    out.line("# address given in the program's About box.");
    out.line("#");
    out.line("#");
}

void writeLookupTables(AnsiLineStream& out) {
    struct Table {
        const char* name;
        const char* lines[3];
    };
    // Lithology is written on its own because its description column is VARCHAR(15); the other
    // four tables share the three-line shape below.
    out.line("CREATE TABLE Lithology(");
    out.line("   Lith_ID  int not null,");
    out.line("   Lith_Desc  VARCHAR(15),");
    out.line("   CONSTRAINT pk_Lithology PRIMARY KEY(Lith_ID)");
    out.line(");");
    out.blankLine();
    const Table tables[] = {
        {"Accessories",
         {"    Acc_ID int not null,", "    Acc_Desc VARCHAR(30),",
          "    CONSTRAINT pk_Accessories PRIMARY KEY(Acc_ID)"}},
        {"OilStain",
         {"    OS_ID int not null,", "    OS_Desc VARCHAR(30),",
          "    CONSTRAINT pk_OilStain PRIMARY KEY(OS_ID)"}},
        {"PorType",
         {"    Por_ID int not null,", "    Por_Desc VARCHAR(30),",
          "    CONSTRAINT pk_Porosity PRIMARY KEY(Por_ID)"}},
        {"GrainSize",
         {"    GrnSz_ID int not null,", "    GrnSz_Desc VARCHAR(30),",
          "    CONSTRAINT pk_GrainSize PRIMARY KEY(GrnSz_ID)"}},
    };
    for (const auto& t : tables) {
        out.line(std::string("CREATE TABLE ") + t.name + "(");
        for (const char* l : t.lines)
            out.line(l);
        out.line(");");
        out.blankLine();
    }
}

void writeLookupRows(AnsiLineStream& out) {
    for (int code = 0; code <= 200; ++code) {
        if (code >= static_cast<int>(sqlcodes::kLithology.size()))
            break; // entries 39 to 200 are empty
        std::string_view d = sqlcodes::kLithology[static_cast<std::size_t>(code)];
        // Descriptions are trimmed, so code 0's blank is inserted as an empty string.
        out.line("INSERT INTO Lithology VALUES(" + num(code) + ",'" + trimBlanks(d) + "');");
    }
    out.blankLine();
    // Only codes 0 to 200 that have an abbreviation get a row, so an accessory code without text
    // has no Accessories row.
    for (int code = 0; code <= 200; ++code) {
        std::string_view d = sqlcodes::accessory(code);
        if (d.empty())
            continue;
        out.line("INSERT INTO Accessories VALUES(" + num(code) + ",'" + std::string(d) + "');");
    }
    out.blankLine();
    // Oil stain id 0 is the blank; ids 1 to 5 are the stored code plus 1, as each depth row writes
    // it.
    out.line("INSERT INTO OilStain VALUES(0,' ');");
    for (int code = 1; code <= 5; ++code)
        out.line("INSERT INTO OilStain VALUES(" + num(code) + ",'" + std::string(sqlcodes::kOilStain[code]) +
                 "');");
    out.blankLine();
    for (const char* l :
         {"INSERT INTO PorType VALUES(0,' ');", "INSERT INTO PorType VALUES(1,'intercrystalline');",
          "INSERT INTO PorType VALUES(2,'oolitic');", "INSERT INTO PorType VALUES(3,'vuggy');",
          "INSERT INTO PorType VALUES(4,'pinpoint');", "INSERT INTO PorType VALUES(5,'moldic');",
          "INSERT INTO PorType VALUES(6,'organic');", "INSERT INTO PorType VALUES(7,'frac.');",
          "INSERT INTO PorType VALUES(8,'earthy');", "INSERT INTO PorType VALUES(9,'fenestral');"})
        out.line(l);
    out.blankLine();
    for (const char* l : {"INSERT INTO GrainSize VALUES(0,' ');", "INSERT INTO GrainSize VALUES(1,'SLT');",
                          "INSERT INTO GrainSize VALUES(2,'VF');", "INSERT INTO GrainSize VALUES(3,'F');",
                          "INSERT INTO GrainSize VALUES(4,'M');", "INSERT INTO GrainSize VALUES(5,'C');",
                          "INSERT INTO GrainSize VALUES(6,'VC');"})
        out.line(l);
    out.blankLine();
}

// One foreign key of the depth table: column refers to refColumn of table. The constraint is named
// name + table prefix + keyword, so the first entry for the main well gives lnk1WELLLitho.
struct ForeignKey {
    const char* name;
    const char* keyword;
    const char* column;
    const char* table; // empty: the well's own text table given by suffix
    const char* suffix;
    const char* refColumn;
};

constexpr ForeignKey kForeignKeys[] = {
    {"lnk1", "Litho", "LithUpper_ID", "Lithology", "", "Lith_ID"},
    {"lnk2", "Litho", "LithLower_ID", "Lithology", "", "Lith_ID"},
    {"lnk3", "Acc", "Acc1Upper_ID", "Accessories", "", "Acc_ID"},
    {"lnk4", "Acc", "Acc2Upper_ID", "Accessories", "", "Acc_ID"},
    {"lnk5", "Acc", "Acc3Upper_ID", "Accessories", "", "Acc_ID"},
    {"lnk6", "Acc", "Acc1Lower_ID", "Accessories", "", "Acc_ID"},
    {"lnk7", "Acc", "Acc2Lower_ID", "Accessories", "", "Acc_ID"},
    {"lnk8", "Acc", "Acc3Lower_ID", "Accessories", "", "Acc_ID"},
    {"LNK9", "LText", "Ltext_ID", "", "_LithoText", "Ltext_ID"},
    {"LNK10", "EngText", "EngText0_ID", "", "_EngText", "ENGText_ID"},
    {"LNK11", "EngText", "EngText1_ID", "", "_EngText", "ENGText_ID"},
    {"LNK12", "EngText", "EngText2_ID", "", "_EngText", "ENGText_ID"},
    {"LNK13", "EngText", "EngText3_ID", "", "_EngText", "ENGText_ID"},
    {"LNK14", "OilStain", "OS_ID", "OilStain", "", "OS_ID"},
    {"LNK15", "PorType", "PorosityType_ID", "PorType", "", "Por_ID"},
    {"LNK16", "GrnSz", "GrainSizeUpper_ID", "GrainSize", "", "GrnSz_ID"},
    {"LNK17", "GrnSz", "GrainSizeLower_ID", "GrainSize", "", "GrnSz_ID"},
};

// These columns must match, in order and count, the values that writeWellRows puts in each INSERT;
// the curve columns follow them.
constexpr const char* kRowColumns[] = {
    "    Well_ID int,",
    "    Depth NUMERIC(16,2),",
    "    LithUpper_ID int null,",
    "    LithLower_ID int null,",
    "    Acc1Upper_ID int null,",
    "    Acc2Upper_ID int null,",
    "    Acc3Upper_ID int null,",
    "    Acc1Lower_ID int null,",
    "    Acc2Lower_ID int null,",
    "    Acc3Lower_ID int null,",
    "    Ltext_ID int null,",
    "    EngText0_ID int null,",
    "    EngText1_ID int null,",
    "    EngText2_ID int null,",
    "    EngText3_ID int null,",
    "    OS_ID int null,",
    "    Percent_Por_Upper int,",
    "    Percent_Por_Lower int,",
    "    PorosityType_ID int null,",
    "    GrainSizeUpper_ID int null,",
    "    GrainSizeLower_ID int null,",
    "    Sorting VARCHAR(1),",
    "    Roundness VARCHAR(1),",
    "    Sneider VARCHAR(5),",
    "    FormationTop VARCHAR(10),",
};

void writeTableDefinitions(AnsiLineStream& out, const std::string& t,
                           const std::vector<CurveColumn>& curves) {
    // Each log gets three tables named after t, such as WELL_LithoText, WELL_EngText and WELL_DB.
    out.line("CREATE TABLE " + t + "_LithoText(");
    out.line("    Ltext_ID int not null,");
    out.line("    Ltext_Desc TEXT,");
    out.line("    CONSTRAINT pk_" + t + "_Ltext PRIMARY KEY(LText_ID)");
    out.line(");");
    out.blankLine();
    out.line("CREATE TABLE " + t + "_EngText(");
    out.line("    ENGText_ID int not null,");
    out.line("    ENGText_Desc VARCHAR(128),");
    out.line("    CONSTRAINT pk_" + t + "_EngText PRIMARY KEY(ENGText_ID)");
    out.line(");");
    out.blankLine();
    out.line("CREATE TABLE " + t + "_DB(");
    for (const char* c : kRowColumns)
        out.line(c);
    for (const auto& c : curves)
        out.line("    " + c.name + "  NUMERIC(16,2),");
    // Well_ID holds the 1-based row number, which is unique within the table.
    out.line("    CONSTRAINT pk_" + t + "_WellID PRIMARY KEY(Well_ID)");
    out.line(");");
    out.blankLine();
    // The foreign keys are added after all three tables exist so that their references resolve; an
    // empty table field means the log's own text table.
    for (const auto& k : kForeignKeys) {
        std::string table = *k.table ? std::string(k.table) : t + k.suffix;
        out.line("ALTER TABLE " + t + "_DB ADD CONSTRAINT " + k.name + t + k.keyword + " FOREIGN KEY (");
        out.line(std::string("  ") + k.column);
        out.line(") REFERENCES " + table + " (");
        out.line(std::string("  ") + k.refColumn);
        out.line(");");
        out.blankLine();
    }
}

// A quoted short text of the row (the depth-column text): apostrophes doubled, backslashes
// escaped, or a quoted blank when it is empty.
std::string quoteShort(const std::string& text) {
    if (text.empty())
        return "' '";
    std::string q = "'";
    for (char c : text) {
        if (c == '\'')
            q += '\'';
        if (c == '\\')
            q += '\\';
        q += c;
    }
    return q + "'";
}

// The rows of one table T: its text rows, each written once before the first row that refers
// to it, and one row per depth step.
Status writeWellRows(AnsiLineStream& out, const std::string& t, const WellHeader& h, const fs::path& dataPath,
                     const std::vector<CurveColumn>& curves) {
    // The row count comes from the header's depth range and the step. Row w (1-based) lies at top
    // + (w - 1) * step, so with top 1000 and step 0.5 row 3 is at 1001.00.
    const double step = rowStep(h, dataPath);
    const double top = h.TopDepth;
    const std::int64_t rows = depthRows(top, h.BottomDepth, step);
    const fs::path ltxt = findWithSuffix(dataPath, ".ltxt");
    const fs::path etxt = findWithSuffix(dataPath, ".etxt");
    std::vector<fs::path> curveFiles;
    std::vector<bool> curvePresent;
    for (const auto& c : curves) {
        // Curve files are looked up once, not per block; a curve whose file does not exist writes
        // NULL in every row.
        curveFiles.push_back(findWithSuffix(dataPath, c.extension));
        curvePresent.push_back(fileio::exists(curveFiles.back()));
    }

    // Number 0 stands for "no text"; its rows let such links satisfy their foreign keys.
    out.line("INSERT INTO " + t + "_LithoText VALUES( 0,'');");
    out.line("INSERT INTO " + t + "_EngText VALUES( 0,'');");
    // These sets hold the text record numbers already inserted, so each text row is written once
    // however many depth rows share it.
    std::set<int> lithoWritten, engWritten;

    std::vector<DepthRecord> records;
    std::vector<std::vector<float>> maxima(curves.size());
    // Rows are handled in blocks of kExportBlockRows. Depth records are read by 1-based number
    // first + 1, while curve steps are counted from 0 at first.
    for (std::int64_t first = 0; first < rows; first += static_cast<std::int64_t>(kExportBlockRows)) {
        const std::size_t count =
            static_cast<std::size_t>(std::min<std::int64_t>(kExportBlockRows, rows - first));
        if (Status s = readDepthRecords(dataPath, first + 1, count, records); !s)
            return s;
        for (std::size_t c = 0; c < curves.size(); ++c)
            if (curvePresent[c])
                if (Status s = readStepMaxima(curveFiles[c], first, count, maxima[c]); !s)
                    return s;

        for (std::size_t i = 0; i < count; ++i) {
            const DepthRecord& r = records[i];
            const std::int64_t w = first + static_cast<std::int64_t>(i) + 1;
            const double depth = top + static_cast<double>(w - 1) * step;
            std::string row =
                "INSERT INTO " + t + "_DB VALUES(" + num(w) + "," + formatPicture(depth, "####0.00") + ",";
            row += num(r.LithUpper) + "," + num(r.LithLower) + ",";
            for (auto s : r.SymbolsUpper)
                row += num(s) + ",";
            for (auto s : r.SymbolsLower)
                row += num(s) + ",";

            // A record number of 0 or below means no text and is written as 0, which links to the
            // empty row inserted above.
            int lt = r.LithoTextRecNo > 0 ? r.LithoTextRecNo : 0;
            // The text row is inserted before its depth row, so the foreign key already has its
            // target when the depth row arrives.
            if (lt > 0 && lithoWritten.insert(lt).second) {
                LithoTextRecord rec;
                if (Status s = readLithoText(ltxt, lt, rec); !s)
                    return s;
                out.line("INSERT INTO " + t + "_LithoText VALUES(" + num(lt) + "," +
                         QuoteSQLText(rec.Text.rawView()) + ");");
            }
            row += num(lt) + ",";
            for (auto e : r.EngTextRecNo) {
                int et = e > 0 ? e : 0;
                if (et > 0 && engWritten.insert(et).second) {
                    EngTextRecord rec;
                    if (Status s = readEngText(etxt, et, rec); !s)
                        return s;
                    out.line("INSERT INTO " + t + "_EngText VALUES(" + num(et) + "," +
                             QuoteSQLText(rec.Text.rawView()) + ");");
                }
                row += num(et) + ",";
            }

            const int porosity = sqlcodes::percentPorosity(r.PercentPorosity);
            const int grain = sqlcodes::grainSizeCode(r.GrainSize);
            // The stored oil stain code plus 1 is the OilStain id; porosity and grain class each
            // fill both the upper and the lower column with the same value.
            row += num(r.OilStain + 1) + "," + num(porosity) + "," + num(porosity) + "," +
                   num(r.PorosityType) + "," + num(grain) + "," + num(grain) + ",";
            // Sorting 0 is a blank; any other code is the 1-based letter of "WMP", so 2 gives 'M'.
            row += (r.Sorting == 0 ? std::string("' '") : "'" + sqlcodes::letterOf("WMP", r.Sorting) + "'") +
                   ",";
            row += (r.Roundness == 0 ? std::string("' '")
                                     : "'" + sqlcodes::letterOf("AaRr", r.Roundness) + "'") +
                   ",";
            // The Sneider index becomes its rock index class, which is a blank when the index is
            // out of range.
            row += "'" + std::string(sqlcodes::rockIndexClass(r.SneiderIndex)) + "',";
            // The depth text fills the FormationTop column.
            row += quoteShort(CleanText(r.DepthText.rawView())) + ",";
            for (std::size_t c = 0; c < curves.size(); ++c)
                row += (curvePresent[c] ? textForm(maxima[c][i]) : std::string("NULL")) + ",";
            // Every value is followed by a comma, so the last comma is removed before the
            // statement is closed.
            row.pop_back();
            row += ");";
            out.line(row);
            out.blankLine();
        }
    }
    return Status::success();
}

} // namespace

std::string QuoteSQLText(std::string_view text) {
    // A leading dot skips up to two characters and keeps at most 550 after them, so ".Xabc" gives
    // 'abc'.
    if (!text.empty() && text[0] == '.')
        text = text.substr(std::min<std::size_t>(2, text.size()), 550);
    std::string body;
    // Bytes 14 through 127 are kept. Tab, CR, LF and the other bytes below 14 are dropped, and so
    // are bytes above 127.
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '\'')
            body += "''";
        else if (c == '\\')
            body += "\\\\";
        else if (c >= 14 && c <= 127)
            body += ch;
    }
    return "'" + trimBlanks(body) + "'";
}

std::string DatabaseSuffix(std::string_view uwi) {
    std::string s;
    // The test below 128 keeps locale-dependent high bytes out: "12-34/W5" gives "1234W5".
    for (char c : uwi)
        if (static_cast<unsigned char>(c) < 128 && isAsciiWordChar(c))
            s += c;
    return s;
}

Status CreateScript(const fs::path& well, const fs::path& outFile, const CurveExtensions& extensions,
                    const CurveTicks& ticks, const DateTime& today) {
    const std::vector<CurveColumn> curves = curveColumns(extensions, ticks);
    // The well and its cores, every one checked before the script is begun.
    std::vector<ExportLog> logs;
    if (Status s = exportLogs(well.string(), logs); !s)
        return s;
    // With no logs the header is default-constructed, and the script holds only the database and
    // the lookup tables.
    const WellHeader header = logs.empty() ? WellHeader{} : logs.front().header;
    const std::string db = "ZEL_" + DatabaseSuffix(header.Uwi.rawView());

    AnsiLineStream out;
    if (Status s = out.open(outFile); !s)
        return s;
    writeCommentBlock(out, today);
    // Dropping first lets the script be run again: an existing database of that name is replaced.
    out.line("DROP DATABASE IF EXISTS " + db + ";");
    out.line("CREATE DATABASE " + db + ";");
    out.line("USE " + db + ";");
    out.blankLine();
    out.blankLine();
    writeLookupTables(out);
    writeLookupRows(out);

    if (!logs.empty()) {
        // The main well (core 0) uses the table prefix WELL, and core n uses COREn.
        auto tableName = [](const ExportLog& log) {
            return log.core == 0 ? std::string("WELL") : "CORE" + std::to_string(log.core);
        };
        const std::string hashes61(61, '#'), hashes53(53, '#');
        // All definitions come before any data, so the tables of every log exist before any rows
        // are inserted.
        for (const ExportLog& log : logs) {
            out.line(hashes61);
            out.line(log.core == 0 ? std::string("#  Main WELL Table definitions start here.")
                                   : "#  CORE" + std::to_string(log.core) + " Table definitions start here.");
            out.line(hashes61);
            out.blankLine();
            writeTableDefinitions(out, tableName(log), curves);
            if (log.core > 0) {
                out.blankLine();
                out.blankLine();
            }
        }
        for (const ExportLog& log : logs) {
            out.line(hashes53);
            out.line(log.core == 0 ? std::string("#  Main well data starts here")
                                   : "#  CORE" + std::to_string(log.core) + " well data starts here");
            out.line(hashes53);
            out.blankLine();
            // When a row fails, the stream is closed before the row's error is returned, so the
            // file is not left open.
            if (Status s = writeWellRows(out, tableName(log), log.header, log.dataPath, curves); !s) {
                out.close();
                return s;
            }
        }
    }
    // close flushes the buffer and reports any write failure, which line itself cannot report.
    return out.close();
}

} // namespace zel
