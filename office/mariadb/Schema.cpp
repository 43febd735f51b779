/*
 * Builds the office database's schema as two forward migrations and renders them as one SQL script
 * for the mariadb client. Version 1 holds the well tables, and version 2 adds the code lookup
 * tables together with their rows. migrations() builds the list once and returns the same vector
 * on every call. schemaScript walks that list in order, writing each migration's CREATE
 * statements, then one INSERT IGNORE per lookup row, and ends by replacing the schema_version row.
 * Because every table is created with IF NOT EXISTS and every lookup row is inserted with INSERT
 * IGNORE, running the script or a migration again adds nothing twice.
 */
#include "office/mariadb/Schema.h"

#include "export/SqlCodeTables.h"
#include "office/OfficeStore.h"

namespace zel::office::mariadb {
namespace {

// Appended to every CREATE TABLE, so each table is InnoDB with utf8mb4 and a case-insensitive
// collation. Columns that must compare byte for byte, such as WellKey and Curve, override it with
// utf8mb4_bin, so keys that differ only in case stay distinct.
constexpr const char* kTableOptions = " ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci";

// Wraps a "name (columns)" body into a full statement without a trailing semicolon. For example,
// table("T (\n  a INT\n)") gives "CREATE TABLE IF NOT EXISTS T (\n  a INT\n) ENGINE=InnoDB ...".
// schemaScript adds the ";" when it writes the script.
std::string table(const std::string& body) {
    return "CREATE TABLE IF NOT EXISTS " + body + kTableOptions;
}

// Version 1: wells, their steps, texts, curves, samples and other files.
Migration version1() {
    Migration m;
    m.version = 1;
    // No foreign keys are declared, so WellId in the step, text, curve and file tables is tied to
    // Wells.WellId only by the code that writes them. Step and sample depths are DECIMAL(10,2), so
    // the server keeps them to the hundredth, and two depths that round to the same hundredth
    // share one primary key.
    m.statements = {
        table("schema_version (\n"
              "  version INT NOT NULL\n"
              ")"),
        table("Wells (\n"
              "  WellId BIGINT NOT NULL AUTO_INCREMENT,\n"
              "  WellKey VARCHAR(100) COLLATE utf8mb4_bin NOT NULL,\n"
              "  Folder VARBINARY(255) NOT NULL,\n"
              "  Company VARCHAR(60) NOT NULL DEFAULT '',\n"
              "  WellName VARCHAR(40) NOT NULL DEFAULT '',\n"
              "  Field VARCHAR(40) NOT NULL DEFAULT '',\n"
              "  ProvState VARCHAR(40) NOT NULL DEFAULT '',\n"
              "  Country VARCHAR(40) NOT NULL DEFAULT '',\n"
              "  Region VARCHAR(10) NOT NULL DEFAULT '',\n"
              "  Uwi VARCHAR(25) NOT NULL DEFAULT '',\n"
              "  Location VARCHAR(120) NOT NULL DEFAULT '',\n"
              "  License VARCHAR(20) NOT NULL DEFAULT '',\n"
              "  WellType VARCHAR(80) NOT NULL DEFAULT '',\n"
              "  Formation VARCHAR(30) NOT NULL DEFAULT '',\n"
              "  SpudDate VARCHAR(25) NOT NULL DEFAULT '',\n"
              "  TdDate VARCHAR(25) NOT NULL DEFAULT '',\n"
              "  Units VARCHAR(5) NOT NULL DEFAULT '',\n"
              "  DisplayScale SMALLINT NOT NULL DEFAULT 0,\n"
              "  Step DOUBLE NOT NULL DEFAULT 1,\n"
              "  TopDepth DOUBLE NOT NULL DEFAULT 0,\n"
              "  BottomDepth DOUBLE NOT NULL DEFAULT 0,\n"
              "  StepCount BIGINT NOT NULL DEFAULT 0,\n"
              "  State ENUM('publishing','complete') NOT NULL,\n"
              "  Revision BIGINT NOT NULL,\n"
              "  Installation VARCHAR(64) NOT NULL,\n"
              "  PublishedAt DATETIME NOT NULL,\n"
              "  PRIMARY KEY (WellId),\n"
              "  UNIQUE KEY WellKey (WellKey)\n"
              ")"),
        table("Steps (\n"
              "  WellId BIGINT NOT NULL,\n"
              "  Depth DECIMAL(10,2) NOT NULL,\n"
              "  LithUpper_ID TINYINT UNSIGNED NOT NULL,\n"
              "  LithLower_ID TINYINT UNSIGNED NOT NULL,\n"
              "  Acc1Upper_ID TINYINT UNSIGNED NOT NULL,\n"
              "  Acc2Upper_ID TINYINT UNSIGNED NOT NULL,\n"
              "  Acc3Upper_ID TINYINT UNSIGNED NOT NULL,\n"
              "  Acc1Lower_ID TINYINT UNSIGNED NOT NULL,\n"
              "  Acc2Lower_ID TINYINT UNSIGNED NOT NULL,\n"
              "  Acc3Lower_ID TINYINT UNSIGNED NOT NULL,\n"
              "  Ltext_ID SMALLINT NOT NULL,\n"
              "  EngText0_ID SMALLINT NOT NULL,\n"
              "  EngText1_ID SMALLINT NOT NULL,\n"
              "  EngText2_ID SMALLINT NOT NULL,\n"
              "  EngText3_ID SMALLINT NOT NULL,\n"
              "  OS_ID SMALLINT NOT NULL,\n"
              "  PercentPorosity TINYINT UNSIGNED NOT NULL,\n"
              "  Percent_Por SMALLINT NOT NULL,\n"
              "  PorosityType_ID TINYINT UNSIGNED NOT NULL,\n"
              "  GrainSize TINYINT UNSIGNED NOT NULL,\n"
              "  GrainSize_ID SMALLINT NOT NULL,\n"
              "  Sorting VARCHAR(1) NOT NULL,\n"
              "  Roundness VARCHAR(1) NOT NULL,\n"
              "  SneiderIndex TINYINT UNSIGNED NOT NULL,\n"
              "  Sneider VARCHAR(5) NOT NULL,\n"
              "  FormationTop VARCHAR(10) NOT NULL,\n"
              "  TopMark VARCHAR(10) NOT NULL,\n"
              "  BottomMark VARCHAR(5) NOT NULL,\n"
              "  Record VARBINARY(56) NOT NULL,\n"
              "  Hash BINARY(16) NOT NULL,\n"
              "  Revision BIGINT NOT NULL,\n"
              "  PRIMARY KEY (WellId, Depth)\n"
              ")"),
        table("LithoText (\n"
              "  WellId BIGINT NOT NULL,\n"
              "  Ltext_ID BIGINT NOT NULL,\n"
              "  InUse SMALLINT NOT NULL,\n"
              "  FontSize SMALLINT NOT NULL,\n"
              "  Height SMALLINT NOT NULL,\n"
              "  Width SMALLINT NOT NULL,\n"
              "  IntervalTop FLOAT NULL,\n"
              "  IntervalBottom FLOAT NULL,\n"
              "  LabelTop INT NOT NULL,\n"
              "  Ltext_Desc TEXT NOT NULL,\n"
              "  Record VARBINARY(532) NOT NULL,\n"
              "  Hash BINARY(16) NOT NULL,\n"
              "  Revision BIGINT NOT NULL,\n"
              "  PRIMARY KEY (WellId, Ltext_ID)\n"
              ")"),
        table("EngText (\n"
              "  WellId BIGINT NOT NULL,\n"
              "  ENGText_ID BIGINT NOT NULL,\n"
              "  InUse SMALLINT NOT NULL,\n"
              "  FontSize SMALLINT NOT NULL,\n"
              "  Height SMALLINT NOT NULL,\n"
              "  Width SMALLINT NOT NULL,\n"
              "  LabelTop FLOAT NULL,\n"
              "  ENGText_Desc VARCHAR(128) NOT NULL,\n"
              "  Record VARBINARY(92) NOT NULL,\n"
              "  Hash BINARY(16) NOT NULL,\n"
              "  Revision BIGINT NOT NULL,\n"
              "  PRIMARY KEY (WellId, ENGText_ID)\n"
              ")"),
        table("Curves (\n"
              "  WellId BIGINT NOT NULL,\n"
              "  Slot TINYINT NOT NULL,\n"
              "  Extension VARCHAR(64) NOT NULL,\n"
              "  Curve VARCHAR(64) COLLATE utf8mb4_bin NOT NULL,\n"
              "  Track SMALLINT NOT NULL,\n"
              "  Label VARCHAR(8) NOT NULL,\n"
              "  LinearScale SMALLINT NOT NULL,\n"
              "  CurveUnits VARCHAR(8) NOT NULL,\n"
              "  GraphType SMALLINT NOT NULL,\n"
              "  LineStyle SMALLINT NOT NULL,\n"
              "  PointsPerStep SMALLINT NOT NULL,\n"
              "  PlotCurve SMALLINT NOT NULL,\n"
              "  Aggregation SMALLINT NOT NULL,\n"
              "  Color INT NOT NULL,\n"
              "  PRIMARY KEY (WellId, Slot)\n"
              ")"),
        table("CurveScales (\n"
              "  WellId BIGINT NOT NULL,\n"
              "  Slot TINYINT NOT NULL,\n"
              "  IntervalNo TINYINT NOT NULL,\n"
              "  StartDepth VARCHAR(15) NOT NULL,\n"
              "  StopDepth VARCHAR(15) NOT NULL,\n"
              "  ScaleRange VARCHAR(15) NOT NULL,\n"
              "  PRIMARY KEY (WellId, Slot, IntervalNo)\n"
              ")"),
        table("CurveSamples (\n"
              "  WellId BIGINT NOT NULL,\n"
              "  Depth DECIMAL(10,2) NOT NULL,\n"
              "  Curve VARCHAR(64) COLLATE utf8mb4_bin NOT NULL,\n"
              "  S0 FLOAT NULL, S1 FLOAT NULL, S2 FLOAT NULL, S3 FLOAT NULL, S4 FLOAT NULL,\n"
              "  S5 FLOAT NULL, S6 FLOAT NULL, S7 FLOAT NULL, S8 FLOAT NULL, S9 FLOAT NULL,\n"
              "  MaxSample FLOAT NULL,\n"
              "  Samples VARBINARY(40) NOT NULL,\n"
              "  PRIMARY KEY (WellId, Depth, Curve)\n"
              ")"),
        table("WellFiles (\n"
              "  WellId BIGINT NOT NULL,\n"
              "  Path VARBINARY(1024) NOT NULL,\n"
              "  Kind TINYINT NOT NULL,\n"
              "  Curve VARCHAR(64) COLLATE utf8mb4_bin NOT NULL,\n"
              "  Size BIGINT NOT NULL,\n"
              "  Hash BINARY(16) NOT NULL,\n"
              "  Revision BIGINT NOT NULL,\n"
              "  PRIMARY KEY (WellId, Path)\n"
              ")"),
        table("FileChunks (\n"
              "  WellId BIGINT NOT NULL,\n"
              "  Path VARBINARY(1024) NOT NULL,\n"
              "  Chunk INT NOT NULL,\n"
              "  Bytes MEDIUMBLOB NOT NULL,\n"
              "  PRIMARY KEY (WellId, Path, Chunk)\n"
              ")"),
    };
    return m;
}

// Numbers the texts from 0 in the order given, so a text's position in the list is its code. For
// example, rowsOf({" ", "SLT", "VF"}) gives the rows (0," "), (1,"SLT") and (2,"VF").
std::vector<LookupRow> rowsOf(std::initializer_list<const char*> texts) {
    std::vector<LookupRow> rows;
    int id = 0;
    for (const char* t : texts)
        rows.push_back({id++, t});
    return rows;
}

// Version 2: the lookup tables of the codes, as the SQL export writes them, so that office
// queries can join a step's codes to their names.
Migration version2() {
    Migration m;
    m.version = 2;
    m.statements = {
        table("Lithology (\n  Lith_ID INT NOT NULL,\n  Lith_Desc VARCHAR(15),\n  PRIMARY KEY (Lith_ID)\n)"),
        table("Accessories (\n  Acc_ID INT NOT NULL,\n  Acc_Desc VARCHAR(30),\n  PRIMARY KEY (Acc_ID)\n)"),
        table("OilStain (\n  OS_ID INT NOT NULL,\n  OS_Desc VARCHAR(30),\n  PRIMARY KEY (OS_ID)\n)"),
        table("PorType (\n  Por_ID INT NOT NULL,\n  Por_Desc VARCHAR(30),\n  PRIMARY KEY (Por_ID)\n)"),
        table(
            "GrainSize (\n  GrnSz_ID INT NOT NULL,\n  GrnSz_Desc VARCHAR(30),\n  PRIMARY KEY (GrnSz_ID)\n)"),
    };
    // The Lithology ids run from 0 to kLithology.size()-1. Code 0 is stored with an empty text
    // whatever kLithology[0] holds, and every other code i takes kLithology[i].
    LookupTable lith{"INSERT IGNORE INTO Lithology (Lith_ID, Lith_Desc) VALUES (?, ?)", "Lithology", {}};
    for (std::size_t i = 0; i < sqlcodes::kLithology.size(); ++i)
        lith.rows.push_back({static_cast<int>(i), i == 0 ? "" : std::string(sqlcodes::kLithology[i])});
    LookupTable acc{"INSERT IGNORE INTO Accessories (Acc_ID, Acc_Desc) VALUES (?, ?)", "Accessories", {}};
    // Every accessory code from 0 to 200 is probed, and only codes with a non-empty text become
    // rows, so gaps in the range leave no row rather than a blank one.
    for (int i = 0; i <= 200; ++i)
        if (!sqlcodes::accessory(i).empty())
            acc.rows.push_back({i, std::string(sqlcodes::accessory(i))});
    LookupTable oil{"INSERT IGNORE INTO OilStain (OS_ID, OS_Desc) VALUES (?, ?)", "OilStain", {}};
    // Oil stain code 0 gets a single space instead of kOilStain[0]. The table texts start at code
    // 1.
    oil.rows.push_back({0, " "});
    for (std::size_t i = 1; i < sqlcodes::kOilStain.size(); ++i)
        oil.rows.push_back({static_cast<int>(i), std::string(sqlcodes::kOilStain[i])});
    // Porosity types and grain sizes are numbered by their position in these lists, with code 0 a
    // blank " " in both.
    LookupTable por{"INSERT IGNORE INTO PorType (Por_ID, Por_Desc) VALUES (?, ?)", "PorType",
                    rowsOf({" ", "intercrystalline", "oolitic", "vuggy", "pinpoint", "moldic", "organic",
                            "frac.", "earthy", "fenestral"})};
    LookupTable grain{"INSERT IGNORE INTO GrainSize (GrnSz_ID, GrnSz_Desc) VALUES (?, ?)", "GrainSize",
                      rowsOf({" ", "SLT", "VF", "F", "M", "C", "VC"})};
    // The order of this list is the order in which the lookup rows appear in the script.
    m.lookups = {lith, acc, oil, por, grain};
    return m;
}

// An SQL string literal of our own constant texts (the script is read by the mariadb client).
std::string literal(const std::string& text) {
    // Doubles each single quote and each backslash inside the quotes. For example, a\b'c becomes
    // 'a\\b''c'. Doubling the backslash matters because the mariadb client treats a backslash in a
    // string literal as an escape by default.
    std::string out = "'";
    for (char c : text) {
        if (c == '\'' || c == '\\')
            out += c;
        out += c;
    }
    return out + "'";
}

} // namespace

const std::vector<Migration>& migrations() {
    // A function-local static is built on first use, once and thread-safely, and every call
    // returns a reference to the same vector.
    static const std::vector<Migration> all = {version1(), version2()};
    // The assertion has to be raised together with each new migration added to the list above;
    // otherwise the build fails as soon as kSchemaVersion changes.
    static_assert(kSchemaVersion == 2, "a new schema version needs its migration here");
    return all;
}

std::string schemaScript(const std::string& database) {
    std::string s = "-- The office database of ZEL wells, schema version " + std::to_string(kSchemaVersion) +
                    ".\n-- Load it with: mariadb < this-file (as a user who may create databases).\n";
    // The database name goes between backticks unescaped, so the caller must pass a plain name, as
    // the header requires.
    s += "CREATE DATABASE IF NOT EXISTS `" + database +
         "` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;\n";
    // USE makes every following unqualified CREATE and INSERT go into this database.
    s += "USE `" + database + "`;\n";
    for (const Migration& m : migrations()) {
        s += "\n-- Version " + std::to_string(m.version) + "\n";
        for (const std::string& st : m.statements)
            s += st + ";\n";
        // Each row becomes "INSERT IGNORE INTO <table> VALUES (id, 'text');" with no column list,
        // so the two values fill the table's columns in their declared order: code first, then
        // text.
        for (const LookupTable& t : m.lookups)
            for (const LookupRow& r : t.rows)
                s += "INSERT IGNORE INTO " + t.table + " VALUES (" + std::to_string(r.id) + ", " +
                     literal(r.text) + ");\n";
    }
    // Deleting first and then inserting leaves exactly one version row, whatever an earlier run
    // left behind. The DELETE is kClearVersion, and the insert writes the number inline where
    // kSetVersion would bind it.
    s += "\n" + std::string(kClearVersion) + ";\n";
    s += "INSERT INTO schema_version (version) VALUES (" + std::to_string(kSchemaVersion) + ");\n";
    return s;
}

} // namespace zel::office::mariadb
