/*
 * Tests the synopsis writer. It compares the fixture well's text report with the checked-in file
 * and spot-checks its RTF. It then calls buildSynopsis on hand-set headers to check the labels and
 * units chosen by units and region, the hole-size and casing rows, the geologist list, and which
 * word the RTF makes bold. hasLine compares whole CR LF lines, so text found inside a longer line
 * does not count as a match.
 */
#include "export/Synopsis.h"

#include <gtest/gtest.h>

#include "export/RichText.h"
#include "export/tests/db/DbFixtureWell.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using testing::TempDir;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> v;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t e = text.find("\r\n", at);
        v.push_back(text.substr(at, e - at));
        at = e + 2;
    }
    return v;
}

// Returns true only when a complete line equals the given line, padding included.
bool hasLine(const std::string& text, const std::string& line) {
    for (const auto& l : linesOf(text))
        if (l == line)
            return true;
    return false;
}

TEST(Synopsis, FixtureWellMatchesTheCheckedInReport) {
    TempDir dir, out;
    WellSession session;
    ASSERT_TRUE(testing::openDbFixtureWell(testing::writeDbFixtureWell(dir.path()), session).ok());
    ASSERT_TRUE(WriteSynopsis(session, out.path() / "records").ok());
    std::string diff =
        testing::firstDifference(testing::readFileBytes(out.path() / "records" / "Synopsis.txt"),
                                 testing::expectedOutput("Synopsis.txt"));
    EXPECT_TRUE(diff.empty()) << diff;
    std::string rtf = testing::readFileBytes(out.path() / "records" / "Synopsis.rtf");
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_NE(rtf.find("\\b OPERATOR\\b0 "), std::string::npos);
    // The LatLong parts print as degrees, minutes and seconds, latitude then longitude, with the
    // degree sign written \'b0, after the bold LOCATION heading.
    EXPECT_NE(rtf.find("LOCATION\\b0                 52\\'b0 7' 30\" - 114\\'b0 20' 15\"\\par"),
              std::string::npos);
}

TEST(Synopsis, UnitsAndRegionChooseLabelsAndUnits) {
    struct Case {
        std::string units, region;
        std::string regionLine, elevations, spud;
    } cases[] = {
        {"meter", "NWT", "TERRITORY               Nunavik",
         "ELEVATIONS              K.B. 12m  G.L. 10m  R.T. 13m  ",
         "SPUD DATE               25/12/2003  10:00 hrs"},
        {"meter", "YK", "TERRITORY               Nunavik",
         "ELEVATIONS              K.B. 12m  G.L. 10m  R.T. 13m  ",
         "SPUD DATE               25/12/2003  10:00 hrs"},
        {"meter", "BC", "PROVINCE                Nunavik",
         "ELEVATIONS              K.B. 12m  G.L. 10m  R.T. 13m  ",
         "SPUD DATE               25/12/2003  10:00 hrs"},
        // feet wells: the state label whatever the region, and month/day dates
        {"feet", "NWT", "STATE/COUNTY            Nunavik",
         "ELEVATIONS              K.B. 12ft  G.L. 10ft  R.T. 13ft  ",
         "SPUD DATE               12/25/2003  10:00 hrs"},
    };
    // In meter wells, NWT and YK give TERRITORY and BC gives PROVINCE.
    for (const auto& c : cases) {
        WellHeader h;
        h.Units.set(c.units);
        h.Region.set(c.region);
        h.ProvState.set("Nunavik");
        h.ElevKB.set("12");
        h.ElevGL.set("10");
        h.ElevRT.set("13");
        h.SpudDate.set("25/12/2003  10:00 hrs");
        h.HoleSizes[0].set("8.5");
        h.HoleSizes[1].set("0");
        h.HoleSizes[2].set("900");
        std::string text = buildSynopsis(h, {}).text;
        EXPECT_TRUE(hasLine(text, c.regionLine)) << c.units << " " << c.region;
        EXPECT_TRUE(hasLine(text, c.elevations)) << c.units;
        EXPECT_TRUE(hasLine(text, c.spud)) << c.units;
        // The single hole row is size 8.5 from 0 to 900. It prints as "0m to 900m 8.5mm" in meters
        // and "0ft to 900ft 8.5inch" in feet.
        std::string sizeUnit = c.units == "meter" ? "m  8.5mm" : "ft  8.5inch";
        std::string lengthUnit = c.units == "meter" ? "m" : "ft";
        EXPECT_TRUE(hasLine(text, "HOLE SIZE               0" + lengthUnit + " to 900" + sizeUnit)) << text;
    }
}

TEST(Synopsis, ABlankRowEndsTheHoleSizesAndCasings) {
    WellHeader h;
    h.Units.set("meter");
    // The rows are size, from, to. Row one is 311 from 0 to 500. Row two has a blank to, which
    // ends the list, so 156 from 900 to 1200 never prints.
    const char* holes[] = {"311", "0", "500", "", "500", "900", "156", "900", "1200"};
    for (int i = 0; i < 9; ++i)
        h.HoleSizes[i].set(holes[i]);
    h.Casings[0].set("abc"); // no number: no casing block
    SynopsisReport r = buildSynopsis(h, {});
    EXPECT_TRUE(hasLine(r.text, "HOLE SIZE               0m to 500m  311mm"));
    EXPECT_EQ(r.text.find("156mm"), std::string::npos);
    EXPECT_EQ(r.text.find("CASING"), std::string::npos);
    EXPECT_EQ(std::count(r.headings.begin(), r.headings.end(), "HOLE SIZE"), 1);
    EXPECT_EQ(std::count(r.headings.begin(), r.headings.end(), "CASING"), 0);
    // No mud records are set, so the MUD TYPE heading is also missing. The headings list holds
    // only the blocks that were printed.
    EXPECT_EQ(std::count(r.headings.begin(), r.headings.end(), "MUD TYPE"), 0);
}

TEST(Synopsis, OneGeologistListsOnlyTheFirstNamedWithoutDates) {
    WellHeader h;
    h.Units.set("meter");
    h.Personnel[0].Name.set("Entry Zero");
    h.Personnel[2].Name.set("B. Second");
    h.Personnel[2].FromDate.set("01/01/26");
    h.Personnel[4].Name.set("D. Fourth");
    // Personnel[0] is left out in both modes. With -1, only the first named entry after it is
    // shown, without dates. With 0, each named entry gets a line with its from and to dates, each
    // followed by the length unit, so empty dates leave "m to m".
    for (std::int16_t flag : {std::int16_t(-1), std::int16_t(0)}) {
        h.OneGeologist = flag;
        std::string text = buildSynopsis(h, {}).text;
        EXPECT_EQ(text.find("Entry Zero"), std::string::npos);
        if (flag == -1) {
            EXPECT_TRUE(hasLine(text, "GEOLOGICAL SUPERVISION  B. Second"));
            EXPECT_EQ(text.find("D. Fourth"), std::string::npos);
        } else {
            EXPECT_TRUE(hasLine(text, "GEOLOGICAL SUPERVISION  B. Second  01/01/26m to m"));
            EXPECT_TRUE(hasLine(text, "                        D. Fourth  m to m"));
        }
    }
}

TEST(Synopsis, HeadingWordInAnEarlierValueIsTheOneMadeBold) {
    WellHeader h;
    h.Units.set("meter");
    h.Company.set("Greenfield Oil");
    h.Field.set("Pembina");
    SynopsisReport r = buildSynopsis(h, {});
    std::string rtf = synopsisRtf(r);
    // "field" inside the operator's name is found first (the search ignores case)
    EXPECT_NE(rtf.find("Green\\b field\\b0  Oil"), std::string::npos);
    // The FIELD heading itself is then left plain.
    EXPECT_NE(rtf.find("\\par\r\nFIELD                   Pembina"), std::string::npos);
}

} // namespace
} // namespace zel

namespace zel {
namespace {

TEST(Synopsis, AFolderThatCannotBeMadeIsReported) {
    testing::TempDir dir;
    WellSession session;
    // A plain file named records stands where the folder must be created, so WriteSynopsis fails
    // and writes no text file.
    fileio::writeWhole(dir.path() / "records", Bytes(1)); // a file where the folder should go
    Status s = WriteSynopsis(session, dir.path() / "records");
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(fileio::exists(dir.path() / "records" / "Synopsis.txt"));
}

} // namespace
} // namespace zel
