/*
 * Tests HeaderEditor, which takes a WellHeader and its HeaderExtension, shows their fields as
 * named text boxes and writes edited text back. Each test fills the fixture's header h and
 * extension x first, then builds an editor from them. Edits go through setText and the choose,
 * spin and tick calls, and only store() moves the boxes into header() and extension(). store()
 * returns nothing on success and a refusal with a tab and a message otherwise, and a refusal
 * leaves the header as it was. Messages and questions go through the scripted gateway gw, whose
 * shown texts the tests read back.
 */
#include <gtest/gtest.h>

#include "header/HeaderEditor.h"
#include "header/HeaderFiles.h"
#include "platform/testing/ScriptedGateway.h"
#include "wellstore/FileIO.h"
#include "wellstore/WellPaths.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// The program directory of the tests: the installed log-type lists, copied so that a custom log
// type can be added without touching the build's own.
class HeaderEditing : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* f : {"baker.txt", "tucker.txt"})
            std::filesystem::copy_file(std::filesystem::path(ZEL_PROGRAM_DIR) / f, program.path() / f);
        // holeSizeUnits reads the units: meter gives mm, and the tests below show upper-case METER
        // does too, while feet gives inch.
        h.Units.set("meter");
        h.TopDepth = 1000;
        h.BottomDepth = 2000;
        h.DisplayScale = 240;
    }
    // Each call builds a new editor from h and x as they are then, so tests change h before
    // calling it. latest bounds the year boxes: with 2026 a year of 2027 is refused, and with 2031
    // the year spinner goes from 2031 to 1990.
    HeaderEditor editor(int latest = 2025) { return HeaderEditor(h, x, program.path(), gw, latest); }

    testing::TempDir program;
    testing::ScriptedGateway gw;
    WellHeader h;
    HeaderExtension x;
};

// A region with a rule sets both boxes and is matched without regard to case or blanks, so "ab"
// and " A B " both give Alberta, Canada. "usa" sets only the country, and "OFFSHORE" or an empty
// region leaves the header's Texas and Somewhere.
TEST_F(HeaderEditing, TheRegionDecidesProvinceAndCountry) {
    h.ProvState.set("Texas");
    h.Country.set("Somewhere");
    struct Case {
        const char* region;
        const char* province;
        const char* country;
    };
    const Case cases[] = {
        {"ab", "Alberta", "Canada"},
        {" A B ", "Alberta", "Canada"},
        {"PEI", "Prince Edward Island", "Canada"},
        {"NWT", "Northwest Territory", "Canada"},
        {"usa", "Texas", "United States of America"},
        {"OFFSHORE", "Texas", "Somewhere"},
        {"", "Texas", "Somewhere"},
    };
    for (const auto& c : cases) {
        h.Region.set(c.region);
        // Built from h, the editor fills the boxes from the Region field itself.
        HeaderEditor filled = editor();
        EXPECT_EQ(filled.text(box::ProvState), c.province) << "filled with " << c.region;
        EXPECT_EQ(filled.text(box::Country), c.country) << "filled with " << c.region;
        HeaderEditor chosen = editor();
        // Choosing SK first and then the case's region must give the same boxes as the field does,
        // so the last choice alone decides them, even for a region with no rule.
        chosen.chooseRegion("SK");
        chosen.chooseRegion(c.region);
        EXPECT_EQ(chosen.text(box::ProvState), c.province) << "chosen " << c.region;
        EXPECT_EQ(chosen.text(box::Country), c.country) << "chosen " << c.region;
    }
}

TEST_F(HeaderEditing, BoxesShowTheFieldsCleaned) {
    h.DlsLocation[1].set("6");
    h.DlsLocation[0].set("A");
    h.DlsLocation[2].set("12");
    h.Uwi.set("100061204812W4");
    h.NtsLocation[0].set("00");
    h.Company.set("  Acme\nOil ");
    h.ServiceDates[2].set(" 5/ 3/2024");
    h.SpudDate.set("01/02/2024  03:04 hrs");
    h.Units.set("METER");
    x.Comments[1].set("second comment");
    HeaderEditor e = editor();
    // Traced: DlsLocation[1] "6" then [0] "A" make "6A". The Uwi box joins Uwi and NtsLocation[0],
    // 14 + 2 characters. The company's newline and outer blanks are dropped. " 5/ 3/2024" splits
    // into day 5, month 3, year 2024 without padding blanks. Hour and minute keep their leading
    // zero. Comments[1] shows in Comment2, so comment boxes count from 1.
    const std::pair<const char*, const char*> shown[] = {
        {box::Dls, "6A"}, // a short part 1 is followed by part 0 with no blanks
        {"DlsLocation2", "12"},    {box::Uwi, "100061204812W400"}, {"Company", "AcmeOil"},
        {"ServiceDates2Day", "5"}, {"ServiceDates2Month", "3"},    {"ServiceDates2Year", "2024"},
        {"SpudDateHour", "03"},    {"SpudDateMinute", "04"},       {"Comment2", "second comment"},
        {"Comment1", ""},
    };
    for (auto [name, text] : shown)
        EXPECT_EQ(e.text(name), text) << name;
    EXPECT_EQ(e.holeSizeUnits(), "mm");
    h.Units.set("feet");
    EXPECT_EQ(editor().holeSizeUnits(), "inch");
}

// Every box of every tab typed, stored, written and read back: the files hold exactly the header
// built here field by field.
TEST_F(HeaderEditing, StoresEveryTabIntoTheHeaderFilesByteForByte) {
    testing::TempDir wells;
    const auto headerPath = wells.path() / "W.hdr";
    // Neither ExtensionBlocks nor LogRuns[1].Reserved has a box; the byte comparison at the end
    // proves they pass through store and the write unchanged.
    x.ExtensionBlocks[7] = 0x5A; // never shown: kept as read
    h.LogRuns[1].Reserved.set("keep");
    // 2026 is the latest year accepted, so the fourth service date, in 2026, is stored rather than
    // refused.
    HeaderEditor e = editor(2026);

    // want and wantX start as copies of the loaded pair and receive, field by field, every edit
    // made on e, so the encoded bytes can be compared at the end.
    WellHeader want = h;
    HeaderExtension wantX = x;
    int serial = 0;
    // A distinct value for each plain box, as long as the box takes.
    for (const auto& b : headerBoxes()) {
        // Boxes without a field, such as the survey grid, identifier and date boxes, are split or
        // joined by the editor and are set one by one below.
        if (!b.field)
            continue;
        // Serial 3 gives "3" for a Numeric box and "v3" for any other.
        std::string v = (b.filter == BoxFilter::Numeric ? "" : "v") + std::to_string(++serial);
        // NoDigits boxes get a letter instead: serial 3 gives "quality d", since 'a' + 3 is 'd'.
        if (b.filter == BoxFilter::NoDigits)
            v = "quality " + std::string(1, static_cast<char>('a' + serial % 26));
        if (b.name == box::Region)
            e.chooseRegion("bc");
        else
            e.setText(b.name, v);
        TextField f = b.field(want, wantX);
        // Province and country come after the region: what is typed into them overrides its rule.
        std::string stored = b.name == box::Region ? "bc" : v;
        // A field is width bytes padded with blanks, and a longer value is cut at width; this is
        // what the editor is expected to store.
        for (std::size_t i = 0; i < f.width; ++i)
            f.raw[i] = i < stored.size() ? stored[i] : ' ';
    }
    // The first four characters go to part 1 and the rest to part 0.
    e.setText(box::Dls, "1234W567");
    want.DlsLocation[1].set("1234");
    want.DlsLocation[0].set("W567");
    // The identifier field takes 20 characters, "1000612048120W400ABC"; the remaining five,
    // "DEFGH", go to NtsLocation[0].
    e.setText(box::Uwi, "1000612048120W400ABCDEFGH");
    want.Uwi.set("1000612048120W400ABC");
    want.NtsLocation[0].set("DEFGH");
    const std::array<std::array<const char*, 3>, 4> service = {
        {{"1", "2", "2020"}, {"3", "4", "2021"}, {"15", "6", "2022"}, {"28", "12", "2026"}}};
    // Day and month are right-aligned in two places: day 1, month 2 gives " 1/ 2/2020", while 15
    // and 6 give "15/ 6/2022".
    const char* serviceStored[] = {" 1/ 2/2020", " 3/ 4/2021", "15/ 6/2022", "28/12/2026"};
    // DatePart values 0, 1 and 2 are day, month and year, so k walks the parts in that order.
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t k = 0; k < 3; ++k)
            e.setText(dateBoxName("ServiceDates" + std::to_string(i), static_cast<DatePart>(k)),
                      service[i][k]);
        want.ServiceDates[i].set(serviceStored[i]);
    }
    const std::pair<const char*, std::array<const char*, 5>> timed[] = {
        {"SpudDate", {"7", "8", "2023", "9", "5"}}, {"TdDate", {"1", "10", "2023", "23", "59"}}};
    for (const auto& [name, parts] : timed)
        for (std::size_t k = 0; k < 5; ++k)
            e.setText(dateBoxName(name, static_cast<DatePart>(k)), parts[k]);
    // With a time the date is zero-padded: day 7, month 8, hour 9, minute 5 become "07/08/2023
    // 09:05 hrs".
    want.SpudDate.set("07/08/2023  09:05 hrs");
    want.TdDate.set("01/10/2023  23:59 hrs");
    // Ticking all geologists sets two flags, both to -1.
    e.setAllGeologists(true);
    want.OneGeologist = -1;
    want.Personnel[1].Flag = -1;

    const char* coreValues[2][6] = {{"Conventional", "Cardium", "1510", "1528", "18", "17.5"},
                                    {"Sponge", "Viking", "1700", "1709", "9", "8"}};
    // Core c + 1 in the chooser is Cores[c], and values go in kCoreBoxes order: type, formation,
    // from, to, cut, recovered. Choosing core 2 moves core 1 into the header; core 2 is still
    // chosen at store and is stored with the rest.
    for (int c = 0; c < 2; ++c) {
        e.chooseCore(std::to_string(c + 1));
        for (std::size_t k = 0; k < kCoreBoxes.size(); ++k)
            e.setText(kCoreBoxes[k], coreValues[c][k]);
        auto& core = want.Cores[static_cast<std::size_t>(c)];
        core.CoreType.set(coreValues[c][0]);
        core.Formation.set(coreValues[c][1]);
        core.From.set(coreValues[c][2]);
        core.To.set(coreValues[c][3]);
        core.Cut.set(coreValues[c][4]);
        core.Recovered.set(coreValues[c][5]);
    }
    // Runs 1 to 3 are LogRuns[0] to [2]. With a run chosen, box::Company and the run boxes edit
    // that run, and store moves the last one in.
    for (int r = 0; r < 3; ++r) {
        e.chooseRun(std::to_string(r + 1));
        e.setText(box::Company, "Company " + std::to_string(r));
        e.setText("RunFrom", std::to_string(1000 + r));
        e.setText("RunTo", std::to_string(2000 + r));
        e.setText(box::LogSuite, "GR-SP-" + std::to_string(r));
        e.setText("RunRemarks", "run " + std::to_string(r));
        auto& run = want.LogRuns[static_cast<std::size_t>(r)];
        run.Company.set("Company " + std::to_string(r));
        run.IntervalFrom.set(std::to_string(1000 + r));
        run.IntervalTo.set(std::to_string(2000 + r));
        run.LogSuite.set("GR-SP-" + std::to_string(r));
        run.Remarks.set("run " + std::to_string(r));
    }

    // An empty result means stored; only then is the pair written through writeHeaderFiles.
    ASSERT_FALSE(e.store());
    ASSERT_TRUE(writeHeaderFiles(headerPath, e.header(), e.extension()));
    Bytes hb, xb;
    ASSERT_TRUE(fileio::readWhole(headerPath, hb));
    ASSERT_TRUE(fileio::readWhole(extensionPath(headerPath), xb));
    EXPECT_EQ(hb, want.encode());
    EXPECT_EQ(xb, wantX.encode());
    // Decoding the written bytes gives back the reserved text of run 2.
    EXPECT_EQ(WellHeader::decode(hb).LogRuns[1].Reserved.str(), "keep");
    // No message was shown during the whole edit; the streamed front() is read only when the check
    // fails.
    EXPECT_TRUE(gw.shown.empty()) << gw.shown.front().text;
}

TEST_F(HeaderEditing, FieldsLeftAloneKeepTheirBytes) {
    // Never written (zero bytes), a short survey-grid part, a date in a form of its own.
    h.DlsLocation[1].set("6");
    h.DlsLocation[0].set("12");
    h.ServiceDates[0].set("5-3-2024");
    h.SpudDate.set("sometime");
    h.Region.set("ab"); // the province box shows Alberta while the field is empty
    // before is the header as loaded. Only province and country may differ after store, since the
    // boxes show Alberta and Canada from region ab and store writes what the boxes show.
    const WellHeader before = h;
    HeaderEditor e = editor();
    ASSERT_FALSE(e.store());
    WellHeader expected = before;
    expected.ProvState.set("Alberta");
    expected.Country.set("Canada");
    EXPECT_EQ(e.header().encode(), expected.encode());
    EXPECT_EQ(e.extension().encode(), x.encode());
}

TEST_F(HeaderEditing, TheSurveyGridAndIdentifierBoxesSplitByPosition) {
    struct Case {
        const char* dls;
        const char* part1;
        const char* part0;
    };
    // By position: "12345" gives "1234" and "5", and "123" gives "123" with an empty part 0.
    const Case cases[] = {
        {"1234W567", "1234", "W567"}, {"12345", "1234", "5"}, {"123", "123", ""}, {"", "", ""}};
    for (const auto& c : cases) {
        // The placeholder "x" shows that each case overwrites part 1, even with an empty box.
        h.DlsLocation[1].set("x");
        HeaderEditor e = editor();
        e.setText(box::Dls, c.dls);
        ASSERT_FALSE(e.store());
        EXPECT_EQ(e.header().DlsLocation[1].str(), c.part1) << c.dls;
        EXPECT_EQ(e.header().DlsLocation[0].str(), c.part0) << c.dls;
    }
    HeaderEditor e = editor();
    // An identifier under 20 characters leaves NtsLocation[0] empty.
    e.setText(box::Uwi, "short");
    ASSERT_FALSE(e.store());
    EXPECT_EQ(e.header().Uwi.str(), "short");
    EXPECT_EQ(e.header().NtsLocation[0].str(), "");
}

TEST_F(HeaderEditing, DatesThatAreNotDatesStoreNothing) {
    struct Case {
        const char* box;
        const char* value;
        int tab;
        const char* message;
    };
    // The day limit follows the stored month and year: February 2024 has 29 days. ServiceDates0 is
    // period 1 start and ServiceDates3 is period 2 end, so even indexes are starts and odd ones
    // ends. Service dates are on tab 2, spud and T.D. dates on tab 5.
    const Case cases[] = {
        {"ServiceDates0Day", "31", 2, "Service period 1 start is not a date: the day must be 1 to 29"},
        {"ServiceDates3Year", "2027", 2,
         "Service period 2 end is not a date: the year must have four digits, "
         "from 1900 to 2026"},
        {"SpudDateMonth", "13", 5, "The spud date is not a date: the month must be 1 to 12"},
        {"TdDateMinute", "75", 5, "The T.D. date is not a date: the minute must be 0 to 59"},
    };
    h.ServiceDates[0].set(" 1/ 2/2024");
    h.ServiceDates[3].set(" 1/ 2/2024");
    h.SpudDate.set("01/02/2024  03:04 hrs");
    h.TdDate.set("01/02/2024  03:04 hrs");
    for (const auto& c : cases) {
        HeaderEditor e = editor(2026);
        // The company change made before the bad date must not reach the header either: a refusal
        // stores nothing at all.
        e.setText("Company", "changed");
        e.setText(c.box, c.value);
        auto refusal = e.store();
        ASSERT_TRUE(refusal) << c.box;
        EXPECT_EQ(refusal->tab, c.tab);
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(e.header().encode(), h.encode()) << "nothing stored";
    }
    // A date emptied on purpose: the day box cleared empties a service date, every box a spud date.
    HeaderEditor e = editor();
    e.setText("ServiceDates0Day", "");
    for (auto p : {DatePart::Day, DatePart::Month, DatePart::Year, DatePart::Hour, DatePart::Minute})
        e.setText(dateBoxName("SpudDate", p), "");
    ASSERT_FALSE(e.store());
    EXPECT_EQ(e.header().ServiceDates[0].str(), "");
    EXPECT_EQ(e.header().SpudDate.str(), "");
}

// Traced: 2030 spun up gives 2031, the bound, and spun up again wraps to 1990. An empty hour spun
// down gives 23, an empty day spun up gives "01", and a box that is not a date stays unchanged.
TEST_F(HeaderEditing, SpinnersActOnTheirBoxWithTheClocksYearBound) {
    HeaderEditor e = editor(2031);
    e.setText("ServiceDates1Year", "2030");
    e.spin("ServiceDates1Year", true);
    EXPECT_EQ(e.text("ServiceDates1Year"), "2031");
    e.spin("ServiceDates1Year", true);
    EXPECT_EQ(e.text("ServiceDates1Year"), "1990");
    e.spin("TdDateHour", false);
    EXPECT_EQ(e.text("TdDateHour"), "23");
    e.spin("SpudDateDay", true);
    EXPECT_EQ(e.text("SpudDateDay"), "01");
    e.spin("Company", true); // not a date box
    EXPECT_EQ(e.text("Company"), "");
}

TEST_F(HeaderEditing, CoresAndRunsReachTheHeaderWhenAnotherIsChosenAndOnStore) {
    h.Cores[1].Formation.set("Viking");
    HeaderEditor e = editor();
    e.chooseCore("1");
    e.setText("CoreFormation", "Cardium");
    // Choosing another core writes the shown one into the header and fills the boxes from the new
    // one.
    e.chooseCore("2");
    EXPECT_EQ(e.text("CoreFormation"), "Viking");
    EXPECT_EQ(e.header().Cores[0].Formation.str(), "Cardium") << "kept when another core is chosen";
    e.setText("CoreCut", "9");
    // The editor reports core 3 as chosen and shows empty boxes; what is typed into it reaches
    // neither Cores[0] nor Cores[1].
    e.chooseCore("3"); // typed: shows nothing but is remembered
    EXPECT_EQ(e.core(), 3);
    EXPECT_EQ(e.text("CoreFormation"), "");
    e.setText("CoreFormation", "nowhere");
    ASSERT_FALSE(e.store());
    EXPECT_EQ(e.header().Cores[1].Cut.str(), "9");
    EXPECT_EQ(e.header().Cores[1].Formation.str(), "Viking");
    EXPECT_EQ(e.header().Cores[0].Formation.str(), "Cardium");

    // store also moves in the core chosen at that time, without another choice.
    e.chooseCore("1");
    e.setText("CoreType", "Jam Buster");
    ASSERT_FALSE(e.store());
    EXPECT_EQ(e.header().Cores[0].CoreType.str(), "Jam Buster") << "the chosen core is stored with the rest";
}

TEST_F(HeaderEditing, ARunTicksItsCompanysLogTypesAndTicksRebuildTheSuite) {
    h.LogRuns[0].Company.set("Tucker Wireline");
    h.LogRuns[0].LogSuite.set("GR-NEU-DEN");
    h.LogRuns[1].Company.set("Other");
    h.LogRuns[1].LogSuite.set("GR");
    HeaderEditor e = editor();
    e.chooseRun("1");
    EXPECT_EQ(e.text(box::Company), "Tucker Wireline");
    std::vector<std::string> ticked;
    for (const auto& t : e.logTypes())
        if (t.ticked)
            ticked.push_back(t.abbreviation);
    // Ticks follow the list order of tucker.txt, not the order in the suite.
    EXPECT_EQ(ticked, (std::vector<std::string>{"GR", "DEN", "NEU"}));
    EXPECT_EQ(e.text(box::LogSuite), "GR-NEU-DEN") << "showing a run does not rewrite its suite";

    std::size_t sp = 0;
    while (e.logTypes()[sp].abbreviation != "SP")
        ++sp;
    // Ticking rebuilds the suite in list order, so SP lands after GR and before DEN.
    e.tickLogType(sp, true);
    EXPECT_EQ(e.text(box::LogSuite), "GR-SP-DEN-NEU");
    // Choosing run 2 writes run 1 back, with its rebuilt suite.
    e.chooseRun("2");
    EXPECT_TRUE(e.logTypes().empty()) << "Other has no list";
    EXPECT_EQ(e.header().LogRuns[0].LogSuite.str(), "GR-SP-DEN-NEU");
    e.chooseRun("7");
    EXPECT_EQ(e.run(), 7);
    EXPECT_EQ(e.text(box::Company), "");

    e.chooseRun("2");
    // The company maps to reeves.txt, which was not copied here. The gateway shows the full path
    // followed by " missing", and the company is still stored.
    e.chooseCompany("Reeves Wireline"); // not in the test's program directory
    EXPECT_TRUE(e.logTypes().empty());
    EXPECT_EQ(gw.texts(), std::vector<std::string>{(program.path() / "reeves.txt").string() + " missing"});
    ASSERT_FALSE(e.store());
    EXPECT_EQ(e.header().LogRuns[1].Company.str(), "Reeves Wireline");
}

TEST_F(HeaderEditing, AddCustomLogAppendsToTheCompanysList) {
    h.LogRuns[0].Company.set("Baker Atlas");
    h.LogRuns[0].LogSuite.set("GR-XRAY");
    HeaderEditor e = editor();
    e.chooseRun("1");
    const std::size_t before = e.logTypes().size();
    // The first pair, " xr " and "wrong", is shown trimmed and upper-cased and answered No, so it
    // is asked for again. The second pair, answered Yes, is kept as XRAY and X-RAY LOG, ticked,
    // and written at the end of baker.txt with CRLF.
    gw.inputs = {std::string(" xr "), std::string("wrong"), std::string(" xray "), std::string("x-ray log")};
    gw.answers = {Answer::No, Answer::Yes};
    e.addCustomLog();
    EXPECT_EQ(gw.texts()[2], "Is this description\n'XR'  'WRONG'\n correct?");
    ASSERT_EQ(e.logTypes().size(), before + 1);
    EXPECT_EQ(e.logTypes().back(), (LogType{"XRAY", "X-RAY LOG", true}));
    Bytes b;
    ASSERT_TRUE(fileio::readWhole(program.path() / "baker.txt", b));
    EXPECT_TRUE(std::string(b.begin(), b.end()).ends_with("\"XRAY\",\"X-RAY LOG\"\r\n"));

    gw.shown.clear();
    gw.inputs = {std::string("A"), std::string("B")};
    // Cancel on the question adds nothing.
    gw.answers = {Answer::Cancel};
    e.addCustomLog();
    EXPECT_EQ(e.logTypes().size(), before + 1);

    e.chooseCompany("Other"); // no list: nothing is asked
    gw.shown.clear();
    e.addCustomLog();
    EXPECT_TRUE(gw.shown.empty());
}

TEST_F(HeaderEditing, WellTypeAndAllGeologists) {
    h.OneGeologist = -1;
    h.Personnel[1].Flag = -1;
    HeaderEditor e = editor();
    // allGeologists is true when both flags are -1 as read.
    EXPECT_TRUE(e.allGeologists());
    // Well type 1 is shown as Development and stored as that text.
    e.chooseWellType(1);
    EXPECT_EQ(e.text(box::WellType), "Development");
    e.setAllGeologists(false);
    ASSERT_FALSE(e.store());
    EXPECT_EQ(e.header().WellType.str(), "Development");
    EXPECT_EQ(e.header().OneGeologist, 0);
    EXPECT_EQ(e.header().Personnel[1].Flag, 0);
}

TEST_F(HeaderEditing, TypedTextIsTrimmedConvertedAndCutToTheField) {
    HeaderEditor e = editor();
    // "Caf\xC3\xA9" is UTF-8 for the accented e; it is stored as the single byte 0xE9, with the
    // outer blanks gone.
    e.setText("Company", "  Caf\xC3\xA9 Energy  ");
    e.setText("TopSamples0", "1234567890123"); // the box takes 6, the field 10
    ASSERT_FALSE(e.store());
    EXPECT_EQ(e.header().Company.str(), "Caf\xE9 Energy");
    // setText does not enforce the box's length: the 13 typed characters are kept up to the
    // field's 10.
    EXPECT_EQ(e.header().TopSamples[0].str(), "1234567890");
}

} // namespace
} // namespace zel
