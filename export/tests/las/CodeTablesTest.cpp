/*
 * Compares the code tables of the LAS 3.0, PPDM, Geolog ASCII and Geolog DAT exporters with tables
 * kept here as text, one row at a time. parseTable turns each text into an ordered code-to-text
 * map with one regular expression, expanding ranges and pairs of codes. The single test then walks
 * those maps. Dense tables are checked row by row after their row count is asserted. Sparse ones
 * are checked over a whole span of codes, so a code the text leaves out must come back empty from
 * the writer's table.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "export/GeologAscii.h"
#include "export/GeologDat.h"
#include "export/LasCodeTables.h"
#include "export/PpdmExport.h"

namespace zel {
namespace {

// The conversion tables as the format descriptions give them, word for word; parsed here into
// code -> text so that every row of every table is compared with the writers' tables.
const char* const kLas3Lithology =
    R"TABLE(0 " ", 1 "BR", 2 "CG", 3 "SS", 4 "SLT", 5 "SH GY", 6 "SH BL", 7 "SH LT", 8 "SH DK", 9 "SH COL", 10 "CLY GY", 11 "CLY COL", 12 "B", 13 "CH LT", 14 "CH DK", 15 "MRL CAL", 16 "MRL DOL", 17 "LS M", 18 "LS G", 19 "DOL P", 20 "DOL S", 21 "SID", 22 "ANHY P", 23 "ANHY S", 24 "GYP", 25 "SALT", 26 "COAL", 27 "COAL I", 28 "IGN B", 29 "IGN A", 30 "TUFF", 31 "W TUFF", 32 "META", 33 "NS", 34 "NS", 35 "CLY BRN", 36 "SH BRN", 37 "SH COL", 38 "CLY COL".)TABLE";
// The codes jump from 34 to 51, from 59 to 61 and from 64 to 101. Words such as "stringers",
// "textures" and "fossils" match no item, so the parser skips them.
const char* const kLas3Accessory =
    R"TABLE(0 " ", 1 "AnTic", 2 "Argillite", 3 "Argillaceous", 4 "Bent", 5 "Cem Bit Subst.", 6 "Brec", 7 "Calca", 8 "Carbo", 9 "Ch D", 10 "Ch L", 11 "Ch T", 12 "Dol", 13 "Feld", 14 "Ferr Pell", 15 "Ferr", 16 "Glau", 17 "Gyps", 18 "Hvy Min", 19 "Kao", 20 "Min", 21 "Nod", 22 "Phos", 23 "Pyr", 24 "Salt", 25 "Sdy Grns", 26 "Sdy", 27 "Lam Sh", 28 "Sil", 29 "Silty", 30 "Tuff", 31 "Pebb", 32 "Coal", 33 "Sid", 34 "Mic"; stringers 51 "Anhy str", 52 "Dol str", 53 "Gyp str", 54 "Lime str", 55 "Marl Cal str", 56 "Marl Dol str", 57 "Silt str", 58 "Sand str", 59 "Sid str"; textures 61 "Earthy", 62 "Chalky", 63 "Lithographic", 64 "Cryptocrystalline"; fossils 101 "Amph", 102 "Belem", 103 "Bio", 104 "Brach", 105 "Bryozoa", 106 "Coral", 107 "Crin", 108 "Echi", 109 "Fish Rem", 110 "Foram", 111 "Fossil", 112 "Gastro", 113 "Intra", 114 "Ool", 115 "Oot", 116 "Ostr", 117 "Pele", 118 "Pellet", 119 "Piso", 120 "Pl Rem", 121 "Scaph", 122 "Skel", 123 "Strom", 124 "Ceph", 125 "Non Des", 126 "Lam", 127 "Pl Sp".)TABLE";
// "code 0 has an empty text" matches no item, so code 0 never reaches the parsed map and the test
// adds it itself.
const char* const kPpdmRockLetter =
    R"TABLE(1 "F", 2 "E", 3 "J", 4 "I", 5 to 9 "S", 10 and 11 "C", 12 "B", 13 and 14 "H", 15 and 16 "M", 17 and 18 "L", 19 and 20 "D", 21 "R", 22 and 23 "A", 24 "G", 25 "T", 26 and 27 "Q", 28 and 29 "X", 30 and 31 "V", 32 to 34 " ", 35 "C", 36 and 37 "S", 38 "C"; code 0 has an empty text.)TABLE";
const char* const kPpdmComponent =
    R"TABLE(1 "AY1", 2 "AG1", 3 "AR1", 4 "BY2", 5 "I1", 6 empty, 7 "LY1", 8 empty, 9 to 11 "HY1", 12 "DY1", 13 "FG1", 14 "NF1", 15 empty, 16 "GL1", 17 "GY1", 18 "QC1", 19 "KY1", 20 "QC1", 21 empty, 22 "P1", 23 "PR1", 24 "TC1", 25 empty, 26 "JY1", 27 "$A1", 28 "SL1", 29 "IY1", 30 "VY1", 31 "PB1", 32 "PC1", 33 "RY1", 34 "M1"; stringers 51 "AS2", 52 "DS2", 53 "GS2", 54 "LS2", 55 and 56 "MY1", 57 "IS2", 58 "JS2", 59 "RS2"; fossils 101 "%A1", 102 "S1", 103 "%B1", 104 "B1", 105 "%Y1", 106 "%R1", 107 "%C1", 108 "*1", 109 "21", 110 "%F1", 111 "F1", 112 "G1", 113 "%I1", 114 "%L1", 115 "$L1", 116 "R1", 117 "P1", 118 "%P1", 119 "%K1", 120 "Q1", 121 "A1", 122 empty, 123 "%S1", 124 "@1", 125 empty, 126 "$A1", 127 "K1". All other codes have an empty text.)TABLE";
const char* const kGeologRockType =
    R"TABLE(1 "BR", 2 "CG", 3 "SS", 4 "ST", 5 to 9 "SH", 10 and 11 "C", 12 "B", 13 and 14 "CH", 15 and 16 "M", 17 and 18 "LS", 19 and 20 "DOL", 21 "SD", 22 and 23 "ANHY", 24 "GYP", 25 "HAL", 26 and 27 "CO", 28 and 29 "X", 30 and 31 "VR", 32 to 34 "NS", 35 "C", 36 "SH", 37 "SH", 38 "C"; code 0 has an empty text.)TABLE";
const char* const kDatLithology =
    R"TABLE(0 1220, 1 1202, 2 1206, 3 1218, 4 1217, 5 1216, 6 to 8 1214, 9 1215, 10 and 11 1204, 12 1201, 13 and 14 1203, 15 and 16 1212, 17 and 18 1210, 19 and 20 1207, 21 1221, 22 and 23 1200, 24 1208, 25 1213, 26 and 27 1205, 28 and 29 1209, 30 and 31 1222, 32 1211, 33 and 34 1220, 35 1204, 36 and 37 1215, 38 1204)TABLE";
const char* const kDatSymbol =
    R"TABLE(0 " ", 1 to 10 give 1600 to 1609 in order, 11 empty, 12 to 19 give 1610 to 1617, 20 1619, 21 1620, 22 1621, 23 1622, 24 1623, 25 1624, 26 empty, 27 1629, 28 1626, 29 1625, 30 1628, 31 1630, 32 1631, 33 1632, 34 1633; 51 1800, 52 1804, 53 1805, 54 1806, 55 1807, 56 empty, 57 1808, 58 1809, 59 1810; 61 2003, 62 2001, 63 2006, 64 2002; 101 1401, 102 1402, 103 1403, 104 1404, 105 1405, 106 1407, 107 1408, 108 1409, 109 1410, 110 1411, 111 1412, 112 1413, 113 1421, 114 1414, 115 1422, 116 1415, 117 1416, 118 1417, 119 1418, 120 1419, 121 1423, 122 1424, 123 1420, 124 1406, 125 1425, 126 1426, 127 1427)TABLE";

// Items such as: 3 "SS" | 5 to 9 "S" | 10 and 11 "C" | 6 empty | 12 1201 | 1 to 10 give 1600 to 1609.
std::map<int, std::string> parseTable(const std::string& text) {
    // Groups: 1 is the first code, 2 is "to" or "and", 3 is the last code, 4 and 5 are a "give"
    // run, 6 is a quoted text, 7 is the word empty and 8 is a bare number. Only group 4 is read
    // for a run: "1 to 10 give 1600 to 1609" sets code 1 to 1600 and code 10 to 1609, adding c − a
    // at each step.
    static const std::regex item(
        R"re((\d+)(?:\s+(to|and)\s+(\d+))?\s+(?:give\s+(\d+)\s+to\s+(\d+)|"([^"]*)"|(empty)|(\d+)))re");
    std::map<int, std::string> m;
    for (std::sregex_iterator it(text.begin(), text.end(), item), end; it != end; ++it) {
        const std::smatch& x = *it;
        int a = std::stoi(x[1]);
        // With no second code, b equals a and the loop below runs once.
        int b = x[3].matched ? std::stoi(x[3]) : a;
        // "and" names exactly two codes, not a range: "10 and 11 "C"" sets 10 and 11 only. An
        // unmatched group 8 yields an empty string.
        if (x[2].matched && x[2] == "and") {
            for (int c : {a, b})
                m[c] = x[6].matched ? x[6].str() : x[8].str();
            continue;
        }
        // "to" is inclusive, so "5 to 9 "S"" fills the five codes 5, 6, 7, 8 and 9 with "S".
        for (int c = a; c <= b; ++c) {
            if (x[4].matched)
                m[c] = std::to_string(std::stoi(x[4]) + (c - a));
            else if (x[6].matched)
                m[c] = x[6];
            else if (x[7].matched)
                m[c] = "";
            else
                m[c] = x[8];
        }
    }
    // A later item for a code already in the map overwrites the earlier text.
    return m;
}

TEST(CodeTables, EveryRowOfEveryTable) {
    const Las3CodeTables las = LoadLAS3CodeTables();
    auto lith = parseTable(kLas3Lithology);
    // Codes 0 through 38 each once. A smaller count means the regex missed an item.
    ASSERT_EQ(lith.size(), 39u);
    for (auto& [code, text] : lith)
        EXPECT_EQ(las.lithology[code], text) << "LAS lithology " << code;

    auto acc = parseTable(kLas3Accessory);
    // 75 = 35 plain codes (0 to 34) + 9 stringers + 4 textures + 27 fossils.
    ASSERT_EQ(acc.size(), 75u);
    // Codes up to 150 are checked, so unlisted ones such as 40 or 128 must map to an empty text.
    for (int code = 0; code <= 150; ++code)
        EXPECT_EQ(las.accessory[code], acc.count(code) ? acc[code] : "") << "LAS accessory " << code;

    auto rock = parseTable(kPpdmRockLetter);
    // This adds the row the parser cannot read, giving 39 rows: 0 plus 1 to 38.
    rock[0] = ""; // "code 0 has an empty text"
    ASSERT_EQ(rock.size(), 39u);
    for (auto& [code, text] : rock)
        EXPECT_EQ(ppdmTables().rockLetter[code], text) << "PPDM rock " << code;

    auto comp = parseTable(kPpdmComponent);
    // Every code from 0 to 200 is checked. Code 0, codes the text marks empty and codes it never
    // names must all be "".
    for (int code = 0; code <= 200; ++code)
        EXPECT_EQ(ppdmTables().component[code], comp.count(code) ? comp[code] : "")
            << "PPDM component " << code;

    auto asc = parseTable(kGeologRockType);
    asc[0] = "";
    ASSERT_EQ(asc.size(), 39u);
    for (auto& [code, text] : asc)
        EXPECT_EQ(geologRockType(code), text) << "Geolog rock type " << code;
    // 39 is one past the last code, so no rock type comes back.
    EXPECT_FALSE(geologRockType(39));

    auto datLith = parseTable(kDatLithology);
    ASSERT_EQ(datLith.size(), 39u);
    for (auto& [code, text] : datLith)
        EXPECT_EQ(datLithologyCode(code), std::stoi(text)) << "DAT lithology " << code;
    EXPECT_FALSE(datLithologyCode(39));

    auto datSym = parseTable(kDatSymbol);
    // Code 0 maps to a single space. 11, 26 and 56 are marked empty, and gaps such as 35 to 50 are
    // expected empty too.
    for (int code = 0; code <= 127; ++code)
        EXPECT_EQ(datSymbolCode(code), datSym.count(code) ? datSym[code] : "") << "DAT symbol " << code;
}

} // namespace
} // namespace zel
