/*
 * Checks the LAS header reader and the field splitters it relies on. ReadLASHeader reads the whole
 * text through a LineReader and fills a LasHeader with the version, the wrap flag, the delimiter
 * and a list of data sets. Each set holds its curves, the NULL in force where its data begin, and
 * the 1-based numbers of the lines that carry its data section titles. The header also answers
 * which sets are offered, which is the default, and what header text a set shows. splitLasFields
 * cuts a data row by the delimiter and flags odd values, which splitRunOnField and
 * parseCommaDecimal then take apart.
 */
#include "import/LasHeader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zel {
namespace {

// Reads a header from text held in memory; passing Diagnostics is optional.
Status readHeader(const std::string& text, LasHeader& h, Diagnostics* d = nullptr) {
    MemorySource src(text);
    LineReader in(src);
    return ReadLASHeader(in, h, d);
}

std::vector<std::string> mnemonics(const LasHeader& h, std::size_t set) {
    std::vector<std::string> m;
    for (const auto& c : h.sets.at(set).curves)
        m.push_back(c.mnemonic);
    return m;
}
// Returns the mnemonics of the set the header picks by default.
std::vector<std::string> mnemonics(const LasHeader& h) {
    return mnemonics(h, h.defaultSet());
}

// Has CRLF endings, a # column line in the curve section, and curve names after ~A.
const char* kLas2 = "~VERSION INFORMATION\r\n"
                    " VERS.                    2.0:      CWLS LOG ASCII STANDARD  - VERSION 2.0\r\n"
                    " WRAP.                     NO:      ONE LINE PER DEPTH STEP \r\n"
                    "~WELL INFORMATION BLACK\r\n"
                    "STRT.M           1000.0:            START DEPTH\r\n"
                    "NULL.           -999.25:            NULL VALUE\r\n"
                    "~CURVE INFORMATION\r\n"
                    "#MNEM.UNIT           APICODE             CURVE DESCRIPTION\r\n"
                    "DEPTH.M                           : 1 DEPTH\r\n"
                    "GAS.UNITS                         : 2 GAS\r\n"
                    "~A DEPTH      GAS\r\n"
                    "1000.00       12.5\r\n";

TEST(ReadLASHeader, ReadsNullCurvesAndDataSections) {
    MemorySource src(kLas2);
    LineReader in(src);
    LasHeader h;
    ASSERT_TRUE(ReadLASHeader(in, h));
    EXPECT_EQ(h.version, "2.0");
    EXPECT_FALSE(h.wrapped);
    ASSERT_EQ(h.sets.size(), 1u);
    const LasDataSet& set = h.sets[0];
    EXPECT_EQ(set.null.text, "-999.25");
    ASSERT_TRUE(set.null.value);
    EXPECT_EQ(*set.null.value, -999.25);
    EXPECT_EQ(mnemonics(h), (std::vector<std::string>{"DEPTH", "GAS"}));
    EXPECT_EQ(set.curves[0].unit, "M");
    // text1 keeps the NULL and curve lines with their CRLF endings and leaves out the titles, STRT
    // and the # line.
    EXPECT_EQ(h.text1(0), "NULL.           -999.25:            NULL VALUE\r\n"
                          "DEPTH.M                           : 1 DEPTH\r\n"
                          "GAS.UNITS                         : 2 GAS\r\n");
    // dataLines holds the 1-based number of the ~A title, the eleventh line of the text, not of
    // its first row.
    EXPECT_EQ(set.dataLines, std::vector<long>{11});
    EXPECT_TRUE(in.exhausted()); // the whole file was read, its data lines passed over
}

TEST(ReadLASHeader, Las3DefinitionsDelimiterAndTextColumns) {
    const char* las3 = "~Version\n"
                       " VERS .   3.0 : CWLS\n"
                       " WRAP .    NO : one line\n"
                       " DLM  .   TAB : delimiter\n"
                       "~Well\n"
                       "NULL .M   -9999 : null with a unit\n"
                       "~Log_Parameter\n"
                       "BHT .DEGC 35 : temperature\n"
                       "~Log_Definition\n"
                       "DEPT .M : depth {F}\n"
                       "LITHO. : lithology {S}\n"
                       "GR .GAPI : gamma {F10.2}\n"
                       "~Log_Data | Log_Definition\n";
    LasHeader h;
    ASSERT_TRUE(readHeader(las3, h));
    // DLM TAB sets the delimiter, and a NULL line with a unit still gives its number.
    EXPECT_EQ(h.delimiter, LasDelimiter::Tab);
    ASSERT_EQ(h.sets.size(), 1u);
    const LasDataSet& set = h.sets[0];
    EXPECT_EQ(*set.null.value, -9999);
    ASSERT_EQ(set.curves.size(), 3u);
    // Only {S} marks LITHO as text; {F} and {F10.2} are numbers.
    EXPECT_FALSE(set.curves[0].text);
    EXPECT_TRUE(set.curves[1].text);
    EXPECT_FALSE(set.curves[2].text);
    // The data title names Log_Definition, so the set has data.
    EXPECT_TRUE(set.hasData());
}

TEST(ReadLASHeader, OnlyStringAndDateFormatsAreTexts) {
    struct Case {
        const char* description;
        bool text;
    };
    const Case cases[] = {
        {"gamma {F}", false},
        {"{E}", false},
        {"{I}", false},
        {"{F10.4}", false},
        {"{E0.00E00}", false},
        {"NMR echo {AF;0ms}", false},
        {"{AF10.4}", false},
        {"NMR echo {A:0 }", false}, // an array element as the 2000 draft writes it
        {"{AF}", false},
        {"no format", false},
        {"tool {F} | Run[1]", false},
        {"{}", false},
        {"lithology {S}", true},
        {"{S10}", true},
        {"{AS}", true},
        {"date {DD/MM/YYYY}", true},
        {"{hh:mm:ss}", true},
        {"{DD/MMM/YYYY hh;mm;ss}", true},
        {"{YYYY-MM-DD}", true},
    };
    std::string text = "~Version\n VERS. 3.0 : x\n~Log_Definition\n";
    // Each case becomes curve Ci with the case's text as its description, so curve i answers for
    // case i.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        text += " C" + std::to_string(i) + " . : " + cases[i].description + "\n";
    text += "~Log_Data | Log_Definition\n";
    LasHeader h;
    ASSERT_TRUE(readHeader(text, h));
    ASSERT_EQ(h.sets.at(0).curves.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(h.sets[0].curves[i].text, cases[i].text) << cases[i].description;
}

TEST(ReadLASHeader, DataSectionsBelongToTheDefinitionTheyName) {
    const char* text = "~Version\n VERS. 3.0 : x\n"
                       "~Log_Definition\n DEPT.M : d\n GR.GAPI : g\n"
                       "~Drilling_Definition\n TIME.S : t\n BDEP.M : bit depth\n ROP.M/H : r\n"
                       "~Drilling_Data | Drilling_Definition\n1,2,3\n"
                       "~Log_Parameter\n NULL. -1 : null of the log\n"
                       "~Log_Data | Log_Definition\n1000 1\n"
                       "~Tops_Definition\n TOPT.M : top\n TOPN. : name {S}\n"
                       "~Tops_Data\n1000 \"A\"\n";
    LasHeader h;
    ASSERT_TRUE(readHeader(text, h));
    ASSERT_EQ(h.sets.size(), 3u);
    // Sets follow the order of their definitions, and each keeps the line of its own data title:
    // Log_Data on the 14th line, Drilling_Data on the 10th and Tops_Data on the 19th.
    EXPECT_EQ(h.sets[0].dataLines, std::vector<long>{14});
    EXPECT_EQ(h.sets[1].dataLines, std::vector<long>{10});
    EXPECT_EQ(h.sets[2].dataLines, std::vector<long>{19});
    // The NULL in ~Log_Parameter comes before Log_Data, so the log set gets -1. The drilling data
    // came earlier, so that set gets none.
    EXPECT_EQ(*h.sets[0].null.value, -1);
    EXPECT_FALSE(h.sets[1].null.value); // no NULL yet where the drilling data begin
    // The drilling set is indexed by time: only the depth-indexed sets are offered, the log first.
    EXPECT_EQ(h.offered(), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(h.defaultSet(), 0u);
    EXPECT_EQ(h.label(2), "Tops");
    // For LAS 3.0, text1 also carries the definition title, and its lines end in CRLF even though
    // the input used LF.
    EXPECT_EQ(h.text1(0),
              " NULL. -1 : null of the log\r\n~Log_Definition\r\n DEPT.M : d\r\n GR.GAPI : g\r\n");
}

TEST(ReadLASHeader, CurveLinesOfOtherProgramsKeepTheirColumns) {
    // A comment, a line without a description and a bare word are still columns of the data.
    const char* text = "~C\n"
                       "# a comment line\n"
                       "DEPT.M : depth # of the tool\n"
                       "ZONE.\n"
                       "TRACK\n"
                       "I. Res..OHM-M : resistivity\n"
                       "~P\n"
                       "NULL. -1 : parameters after the curves\n"
                       "~ASCII\n";
    LasHeader h;
    ASSERT_TRUE(readHeader(text, h));
    EXPECT_EQ(mnemonics(h), (std::vector<std::string>{"DEPT", "ZONE", "TRACK", "I"}));
    // The ~P after the curves still sets the NULL because it comes before ~ASCII.
    EXPECT_EQ(*h.sets[0].null.value, -1); // the NULL in force where the data begin
}

TEST(ReadLASHeader, DataSectionTitles) {
    struct Case {
        const char* title;
        bool data;
    };
    const Case cases[] = {
        {"~A", true},
        {"~ASCII | CURVE", true},
        {"~a depth gr", true},
        {"~   DEPTH  GR", true},
        {"~Log_Data", true},
        {"~Log_Data | Log_Definition", true},
        {"~Drilling_Data | Drilling_Definition", false}, // names a definition the file lacks
        {"~Other", false},
        {"~Parameter", false},
    };
    // Each title follows a one-curve ~Curve section, and only titles taken as data sections give
    // hasData.
    for (const Case& c : cases) {
        LasHeader h;
        std::string text = std::string("~Curve\nDEPT.M : d\n") + c.title + "\n";
        ASSERT_TRUE(readHeader(text, h)) << c.title;
        EXPECT_EQ(h.sets[0].hasData(), c.data) << c.title;
    }
}

TEST(ReadLASHeader, RefusesWhatIsNotALasFile) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Builds 102 curves, one more than the reader accepts.
    std::string manyCurves = "~C\n";
    for (int i = 0; i < 102; ++i)
        manyCurves += "C" + std::to_string(i) + ".M : c\n";
    // The NUL case passes a length so the embedded zero byte stays in the string. ~V then ~A with
    // no curves is reported as lacking ~Curve, not as an empty curve section.
    const Case cases[] = {
        {"", "Not a LAS file: the file is empty"},
        {"1,2,3\n4,5,6\n", "Not a LAS file: it has no ~Curve section"},
        {"~V\nVERS. 2.0 : x\n~C\n~A\n1 2\n", "Not a LAS file: its curve section lists no curves"},
        {"~V\n~A\n\n", "Not a LAS file: it has no ~Curve section"}, // no curves, no rows to count
        {std::string("~V\nVERS.\0 2.0\n", 12),
         "Not a LAS file: Line 2 holds NUL bytes: the file is binary or UTF-16 text"},
        {manyCurves, "The LAS file has more than 101 curves"},
    };
    for (const Case& c : cases) {
        LasHeader h;
        Status s = readHeader(c.text, h);
        EXPECT_FALSE(s) << c.text;
        EXPECT_EQ(s.message(), c.message);
    }
}

// Data before any curve section belong to the curve section that follows; without one, the data
// section's first row gives the curves.
TEST(ReadLASHeader, DataBeforeTheCurvesAndBareDataSections) {
    using Names = std::vector<std::string>;
    struct Case {
        std::string text;
        Names curves;
        std::vector<long> dataLines;
        std::optional<double> null;
    };
    const Case cases[] = {
        {"~W\nNULL. -1 : n\n~A\n1 2\n~C\nDEPT.M : d\nGR.API : g\n~A\n3 4\n", {"DEPT", "GR"}, {3, 8}, -1},
        {"~W\nNULL. -999,25 : n\n~A  DEPTH  GR  RHOB\n1 2 3\n", {"DEPTH", "GR", "RHOB"}, {3}, -999.25},
        {"~A  DEPTH  GR\n#x y z\n1 2 3-4\n",
         {"UNKNOWN:1", "UNKNOWN:2", "UNKNOWN:3", "UNKNOWN:4"},
         {1},
         std::nullopt}, // a run-on value counts twice
    };
    for (const Case& c : cases) {
        LasHeader h;
        ASSERT_TRUE(readHeader(c.text, h)) << c.text;
        ASSERT_EQ(h.sets.size(), 1u) << c.text;
        Names got;
        for (const LasCurve& k : h.sets[0].curves)
            got.push_back(k.mnemonic);
        EXPECT_EQ(got, c.curves) << c.text;
        EXPECT_EQ(h.sets[0].dataLines, c.dataLines) << c.text;
        EXPECT_EQ(h.sets[0].null.value, c.null) << c.text;
        // Every case still offers its single set.
        EXPECT_EQ(h.offered(), std::vector<std::size_t>{0}) << c.text;
    }
}

TEST(ReadLASHeader, NullThatIsNotANumberIsNotedAndIgnored) {
    LasHeader h;
    Diagnostics d;
    ASSERT_TRUE(readHeader("~W\nNULL. none : no null\n~C\nDEPT.M : d\n~A\n", h, &d));
    // The NULL that is not a number leaves the set without one instead of failing the read.
    EXPECT_FALSE(h.sets[0].null.value);
    ASSERT_EQ(d.items().size(), 1u);
    // The note points at the NULL line, the second line of the text.
    EXPECT_EQ(d.items()[0].line, 2);
}

// Joins the fields and prefixes the quoted ones with q:, so a test sees both the text and the
// quoting.
std::vector<std::string> split(std::string_view line, LasDelimiter d) {
    std::vector<LasField> f;
    splitLasFields(line, d, f);
    std::vector<std::string> out;
    for (const auto& x : f)
        out.push_back((x.quoted ? "q:" : "") + std::string(x.text));
    return out;
}

TEST(SplitLasFields, BlanksTabsCommasAndQuotes) {
    using V = std::vector<std::string>;
    // With Space, runs of blanks separate fields, and blanks at the edges give no fields.
    EXPECT_EQ(split("  1000.0   12.5 -999.25 ", LasDelimiter::Space), (V{"1000.0", "12.5", "-999.25"}));
    // Space also splits at commas and tabs.
    EXPECT_EQ(split("1000.0,12.5\t3", LasDelimiter::Space), (V{"1000.0", "12.5", "3"}));
    // Even so, 4,5 between blanks stays one field, and a trailing comma adds no empty field.
    EXPECT_EQ(split("1,2,3 4,5 ,6 7,", LasDelimiter::Space), (V{"1", "2", "3", "4,5", "6", "7"}));
    // Quotes group words, are stripped, and mark the field as quoted.
    EXPECT_EQ(split("1 \"two words\" 'x y' 4", LasDelimiter::Space), (V{"1", "q:two words", "q:x y", "4"}));
    // With Tab, blanks stay inside a field.
    EXPECT_EQ(split("1\t02/28/2021 08:23:43\t3", LasDelimiter::Tab), (V{"1", "02/28/2021 08:23:43", "3"}));
    // An empty field between two tabs is kept, but leading and trailing tabs add none.
    EXPECT_EQ(split("\t1\t\t3\t", LasDelimiter::Tab), (V{"1", "", "3"}));
    // With Comma, blanks around values are trimmed, ,, gives an empty field, and a final comma
    // gives none.
    EXPECT_EQ(split("1, 2 ,,4,", LasDelimiter::Comma), (V{"1", "2", "", "4"}));
    // A comma inside quotes does not split.
    EXPECT_EQ(split("1,\"a,b\",3", LasDelimiter::Comma), (V{"1", "q:a,b", "3"}));
    // Rows as the LAS 3.0 export writes them: values, quoted texts, a last TAB and a blank.
    EXPECT_EQ(split(" 1000.00  \t 12.5  \t\"SS\"\t\" \"\t ", LasDelimiter::Tab),
              (V{"1000.00", "12.5", "q:SS", "q: "}));
    // A quoted single blank is kept as a field, while the bare trailing blank after the last tab
    // is not.
    EXPECT_EQ(split("1000.50  \t 3  \t\" \"\t\" \" ", LasDelimiter::Tab), (V{"1000.50", "3", "q: ", "q: "}));
}

// Which values are looked at again, and what they hold.
TEST(SplitLasFields, RunOnValuesAndCommaDecimalMarks) {
    using V = std::vector<std::string>;
    struct Case {
        const char* value;
        bool odd;
        V parts; // splitRunOnField of an odd value
    };
    // odd marks values that are not plain numbers. splitRunOnField then cuts them where a minus
    // sign starts a new value, as -999.25-999.25 shows.
    const Case cases[] = {
        {"-999.25", false, {}},
        {"1.5E-02", false, {}},
        {"123,420", true, {"123,420"}},
        {"-999.25-999.25", true, {"-999.25", "-999.25"}},
        {"7.330-19508.961", true, {"7.330", "-19508.961"}},
        {"7.020101130.188", true, {"7.020101130.188", "7.020101130.188"}}, // two values, no number
        {"1.2-3.4.5", true, {"1.2", "-3.4.5", "-3.4.5"}},
    };
    for (const Case& c : cases) {
        std::vector<LasField> f;
        splitLasFields(c.value, LasDelimiter::Space, f);
        ASSERT_EQ(f.size(), 1u) << c.value;
        EXPECT_EQ(f[0].odd, c.odd) << c.value;
        if (!c.odd)
            continue;
        std::vector<std::string_view> parts;
        splitRunOnField(f[0].text, parts);
        EXPECT_EQ(V(parts.begin(), parts.end()), c.parts) << c.value;
    }
    double v = 0;
    // A single comma with digits on both sides is read as the decimal mark.
    EXPECT_TRUE(parseCommaDecimal("-123,42", v));
    EXPECT_EQ(v, -123.42);
    // Two commas, a dot as well, nothing on one side of the comma, or a letter each make it fail.
    for (const char* notOne : {"1,2,3", "1.5,2", ",5", "5,", "1,x"})
        EXPECT_FALSE(parseCommaDecimal(notOne, v)) << notOne;
}

} // namespace
} // namespace zel
