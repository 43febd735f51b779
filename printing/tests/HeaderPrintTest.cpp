#include "printing/Header.h"

#include <gtest/gtest.h>

#include "catalogs/Bitmap.h"
#include "printing/tests/PrintFixture.h"
#include "wellstore/FileIO.h"

namespace zel::print {
namespace {

using testing::PrintRig;
using testing::PrintWell;

constexpr int kDpi = 600;

int px(double inches) {
    return static_cast<int>(std::nearbyint(inches * kDpi));
}

std::optional<Call> textOn(const RecordingPrintSurface& doc, const std::string& t, int page = 1) {
    for (const Call& c : doc.onPage(page))
        if (c.op == Op::Text && c.text == t)
            return c;
    return std::nullopt;
}

TEST(PrintWellHeader, IdentityRowsLabelsAndValues) {
    PrintWell well;
    well.header([](WellHeader& h) {
        h.WellName.set("TEST 1-2");
        h.Company.set("Acme Oil");
        h.Country.set("Canada");
        h.Region.set("AB");
    });
    PrintRig rig(well.session);
    ASSERT_EQ(PrintWellHeader(rig.ctx), PartResult::Done);
    const double Y0 = 1.9, Y1 = Y0 + 0.25;
    struct Row {
        std::string text;
        double x, y;
        double size;
        bool bold;
    } rows[] = {
        {"WELL NAME:", 0.1975, Y0 + 0.25, 13.5, true},
        {"TEST 1-2", 2.01, Y0 + 0.15, 23.625, false},
        {"LOCATION:", 0.1975, Y0 + 0.75, 13.5, true},
        {"COMPANY:", 0.1975, Y1 + 0.9688, 13.5, true},
        {"Acme Oil" + std::string(52, ' '), 2.01, Y1 + 0.9688, 13.5, false}, // as stored, 60 characters
        {"PROVINCE:", 0.1975, Y1 + 3.0, 13.5, true},
        {"COUNTRY:", 0.1975, Y1 + 3.4066, 13.5, true},
        {"Canada", 2.01, Y1 + 3.4066, 13.5, false},
        {"COMMENTS:", 0.1975, Y1 + 3.8132, 13.5, true},
        // Font 4 made smaller so that "REZUDODEVU" ends inside the box: 31.5 x 2.93 / 3.0625
        // inches, less a tenth of a point, to a tenth.
        {"SAMPLE LOG", 5.01, 0.71, 30, false},
        {"REZUDODEVU", 5.01, 1.21, 30, false},
    };
    for (const Row& r : rows) {
        auto t = textOn(rig.doc, r.text);
        ASSERT_TRUE(t) << r.text;
        EXPECT_EQ(t->x, px(r.x)) << r.text;
        EXPECT_EQ(t->y, px(r.y)) << r.text;
        EXPECT_DOUBLE_EQ(t->font.size, r.size) << r.text;
        EXPECT_EQ(t->font.bold, r.bold) << r.text;
    }
    // The box of the first page, 0.025 inch wide.
    const Call first = rig.doc.of(Op::Box).front();
    EXPECT_EQ(first.points[0], (Point{0.01 * kDpi, 0.01 * kDpi}));
    EXPECT_EQ(first.points[1], (Point{7.99 * kDpi, 6.8132 * kDpi}));
    EXPECT_EQ(first.pen.width, 15);
    // The header ends with a page break: the next part starts on a page of its own.
    EXPECT_FALSE(rig.doc.pageHasDrawing());
}

TEST(PrintWellHeader, RegionLabelByUnitsAndRegion) {
    struct Case {
        const char* units;
        const char* region;
        const char* label;
    } cases[] = {{"meter", "AB", "PROVINCE:"},
                 {"meter", "NWT", "TERRITORY:"},
                 {"meter", "YK", "TERRITORY:"},
                 {"feet", "NWT", "STATE/COUNTY:"},
                 {"feet", "TX", "STATE/COUNTY:"}};
    for (const Case& c : cases) {
        PrintWell well;
        well.header([&](WellHeader& h) {
            h.Units.set(c.units);
            h.Region.set(c.region);
        });
        PrintRig rig(well.session);
        PrintWellHeader(rig.ctx);
        EXPECT_TRUE(textOn(rig.doc, c.label)) << c.units << " " << c.region;
    }
}

TEST(PrintWellHeader, SectionLinesAdvanceByTheRuleAndAreBoxed) {
    PrintWell well;
    HeaderExtension& x = well.session.extension;
    well.header([](WellHeader& h) {
        h.SurfaceCoords.set("N 52.1");
        h.MudRecords[0].set("Gel");
        h.MudRecords[1].set("100");
        h.MudRecords[2].set("200");
    });
    x.SurfaceCoordsMore[0].set("NAD83");
    x.MudCompany.set("MudCo");
    PrintRig rig(well.session, 8.5, 30); // a tall sheet keeps the whole header on one page
    ASSERT_EQ(PrintWellHeader(rig.ctx), PartResult::Done);
    const double start = 1.9 + 0.25 + 7.8132;
    const double line = 0.4063, above = 0.3;
    std::string label = "Well Location Coordinates:";
    label.resize(63, ' ');
    struct Row {
        std::string text;
        double x, y;
    } rows[] = {
        {label, 0.1975, start + line - above},
        {"N 52.1", 3.01, start + line - above},
        {"NAD83", 3.01, start + 2 * line - above},
        // The next section starts 0.25 below the box of this one.
        {"Mud Type Summary", 3.26, start + 2 * line + 0.25 + line - above},
        {"Mud Company:", 0.1975, start + 2 * line + 0.25 + 2 * line - above},
        {"Mud type:", 0.1975, start + 2 * line + 0.25 + 3 * line - above},
        {"Gel 100 m to 200 m", 2.01, start + 2 * line + 0.25 + 3 * line - above},
    };
    for (const Row& r : rows) {
        auto t = textOn(rig.doc, r.text);
        ASSERT_TRUE(t) << r.text;
        EXPECT_EQ(t->x, px(r.x)) << r.text;
        EXPECT_EQ(t->y, px(r.y)) << r.text;
    }
    auto boxAt = [&](double top, double bottom) {
        for (const Call& b : rig.doc.of(Op::Box))
            if (testing::near(b.points[0].y, top * kDpi, 1e-6) &&
                testing::near(b.points[1].y, bottom * kDpi, 1e-6))
                return true;
        return false;
    };
    EXPECT_TRUE(boxAt(start, start + 2 * line));
    EXPECT_TRUE(boxAt(start + 2 * line + 0.25, start + 2 * line + 0.25 + 3 * line));
    // The personnel section prints nothing here: no box, and the next section follows the mud.
    EXPECT_TRUE(textOn(rig.doc, "Spud Date:"));
}

TEST(PrintWellHeader, OverflowIsDrawnAgainShiftedOnTheNextPage) {
    struct Case {
        bool cutSheet;
        double margin;      // CutSheetMargin
        double paperMargin; // the printer's unprintable margin
        double shift;       // inches the second pass moves up
    } cases[] = {
        {false, 0, 0, 11},
        {true, 0.57, 0, 11 - 2 * 0.57},
        // Continuous paper in a printer with margins: the pages join where the printable part
        // ends, so nothing falls into the margins between them.
        {false, 0, 0.21, 11 - 2 * 0.21},
    };
    for (const Case& c : cases) {
        PrintWell well;
        well.header([](WellHeader& h) { h.WellName.set("LONG WELL"); });
        PrintRig rig(well.session, 8.5, 11, kDpi, c.paperMargin);
        rig.options.cutSheet = c.cutSheet;
        rig.job.CutSheetMargin = c.margin;
        ASSERT_EQ(PrintWellHeader(rig.ctx), PartResult::Done);
        // The pass texts of page 1 (all but the title beside the logo) come again on page 2,
        // one shift higher, in the same order.
        std::vector<Call> first, second;
        for (const Call& t : rig.doc.onPage(1))
            if (t.op == Op::Text && t.text != "SAMPLE LOG" && t.text != "REZUDODEVU")
                first.push_back(t);
        for (const Call& t : rig.doc.onPage(2))
            if (t.op == Op::Text)
                second.push_back(t);
        ASSERT_GE(second.size(), first.size()) << c.cutSheet;
        for (std::size_t k = 0; k < first.size(); ++k) {
            EXPECT_EQ(second[k].text, first[k].text);
            EXPECT_EQ(second[k].x, first[k].x);
            EXPECT_NEAR(second[k].y, first[k].y - c.shift * kDpi, 1) << first[k].text;
        }
        // Sections starting more than 1.5 pages down wait for a later pass.
        EXPECT_FALSE(textOn(rig.doc, "ACCESSORY SYMBOLS", 1)) << c.cutSheet;
        EXPECT_TRUE(textOn(rig.doc, "ACCESSORY SYMBOLS", 2)) << c.cutSheet;
        // The first-page box and the title text are not repeated.
        EXPECT_FALSE(textOn(rig.doc, "SAMPLE LOG", 2));
    }
}

TEST(PrintWellHeader, TheTitleEndsInsideTheFirstPagesBox) {
    PrintWell well;
    PrintRig rig(well.session);
    ASSERT_EQ(PrintWellHeader(rig.ctx), PartResult::Done);
    const auto sample = textOn(rig.doc, "SAMPLE LOG"), name = textOn(rig.doc, "REZUDODEVU");
    ASSERT_TRUE(sample && name);
    // At 31.5 points the second line would end at 8.07 inches; both lines share the smaller size.
    EXPECT_LT(name->font.size, 31.5);
    EXPECT_GT(name->font.size, 29.0);
    EXPECT_EQ(sample->font, name->font);
    for (const Call& t : {*sample, *name}) {
        EXPECT_EQ(t.x, px(5.01));
        EXPECT_LE(t.x + rig.doc.textWidth(t.text, t.font), 7.99 * kDpi - 0.0125 * kDpi) << t.text;
    }
    // Lines that fit keep the size of font 4.
    EXPECT_EQ(titleFont(rig.canvas, {"SHORT", "LINES"}).size, 31.5);
}

TEST(PrintWellHeader, ValuesLeftOutOrKeptAsTheFieldsSay) {
    PrintWell well;
    well.header([](WellHeader& h) {
        h.Units.set("feet");
        h.TopGasData[1].set("950"); // only the TVD of "Top of Data"
        h.SpudDate.set("05/11/2004");
        h.OneGeologist = -1;
        h.Personnel[1].Name.set("A. First");
        h.Personnel[1].FromDate.set("1");
        h.Personnel[2].Name.set("B. Second");
    });
    PrintRig rig(well.session, 8.5, 40);
    PrintWellHeader(rig.ctx);
    EXPECT_FALSE(textOn(rig.doc, "Top of Data:"));
    EXPECT_TRUE(textOn(rig.doc, "950 ft TVD"));
    EXPECT_TRUE(textOn(rig.doc, "11/05/2004")); // a well in feet shows month first
    // The name is printed as stored, with its blank padding.
    bool first = false, second = false, dates = false;
    for (const Call& t : rig.doc.of(Op::Text)) {
        first = first || t.text.rfind(" 1) A. First", 0) == 0;
        second = second || t.text.find("B. Second") != std::string::npos;
        dates = dates || t.text.rfind("From ", 0) == 0;
    }
    EXPECT_TRUE(first);
    EXPECT_FALSE(second) << "only the first geologist when one served the whole well";
    EXPECT_FALSE(dates);
}

TEST(PrintWellHeader, LogosFromTheProgramFolder) {
    PrintWell well;
    PrintRig rig(well.session);
    const auto dir = rig.programDir.path();
    writeBmp(dir / "orsalogo.bmp", Bitmap(96, 48));
    std::filesystem::create_directories(dir / "clientlogos");
    writeBmp(dir / "clientlogos" / "Acme.bmp", Bitmap(192, 96));
    fileio::writeWhole(dir / "clientlogos" / "Broken.bmp", Bytes{'B', 'M', 1, 2, 3});
    struct Case {
        std::string logo, client;
        bool clientPicture, title, message;
    } cases[] = {
        {"Select Logo", "Select Client Logo", false, true, false},
        {"ORSA logo", "Not Listed", false, true, false},
        {"ORSA logo", "acme.BMP", true, false, false}, // the folder and the name in any case
        {"ORSA logo", "Broken.bmp", false, true, true},
    };
    for (const Case& c : cases) {
        PrintRig r(well.session);
        r.ctx.programDir = dir;
        r.options.logo = c.logo;
        r.options.clientLogo = c.client;
        PrintWellHeader(r.ctx);
        const auto images = r.doc.of(Op::Image);
        bool logo = false, client = false;
        for (const Call& i : images) {
            logo = logo || i.points[0] == Point{0.18 * kDpi, 0.18 * kDpi};
            client = client || i.points[0] == Point{5.0 * kDpi, 0.18 * kDpi};
            if (i.points[0] == Point{5.0 * kDpi, 0.18 * kDpi}) {
                EXPECT_DOUBLE_EQ(i.rx, 2.0 * kDpi); // 192 pixels at 96 per inch
            }
        }
        EXPECT_TRUE(logo) << c.logo;
        EXPECT_EQ(client, c.clientPicture) << c.client;
        EXPECT_EQ(textOn(r.doc, "SAMPLE LOG").has_value(), c.title) << c.client;
        EXPECT_EQ(!r.gateway.shown.empty(), c.message) << c.client;
    }
}

TEST(PrintWellHeader, PaperChecks) {
    struct Case {
        double width, height;
        const char* message;
    } cases[] = {
        {8.27, 11.69, "paper width should be 8 inches or greater"}, // A4: narrower than 8.45
        {8.5, 1.9, "Page size should be greater than 2 inches"},
    };
    for (const Case& c : cases) {
        PrintWell well;
        PrintRig rig(well.session, c.width, c.height);
        EXPECT_EQ(PrintWellHeader(rig.ctx), PartResult::Refused);
        ASSERT_EQ(rig.gateway.texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(rig.doc.calls.empty());
    }
}

// A core log beside its main well: the core's data file and the main well's header file.
struct CoreLog {
    PrintWell well;
    explicit CoreLog(int number) {
        WellHeader main = zel::testing::readHeader(well.paths.header);
        main.Units.set("meter");
        main.Cores[0].Formation.set("Cardium");
        main.Cores[0].Cut.set("18");
        main.Cores[0].Recovered.set("17.5");
        fileio::writeWhole(well.paths.header, main.encode());
        well.session.kind = LogKind::Core;
        well.session.dataPath = well.paths.data.parent_path() / ("TESTWELL.core" + std::to_string(number));
    }
};

TEST(PrintWellHeader, CutSheetMarginsThatLeaveNoRoomRefuseTheHeader) {
    // Each pass moves up by the page less both margins; with nothing left the header would never end.
    PrintWell well;
    PrintRig rig(well.session);
    rig.options.cutSheet = true;
    rig.job.CutSheetMargin = 5.1;
    EXPECT_EQ(PrintWellHeader(rig.ctx), PartResult::Refused);
    EXPECT_EQ(rig.gateway.shown.size(), 1u);
    EXPECT_TRUE(rig.doc.calls.empty());
}

TEST(PrintCoreHeader, OneBoxedLineAndTheNextOneBelowIt) {
    CoreLog core(1);
    PrintRig rig(core.well.session);
    rig.job.PagePosition = 2; // where an earlier core header on this page ended
    rig.job.CoreHeaderPage = 1;
    ASSERT_EQ(PrintCoreHeader(rig.ctx), PartResult::Done);
    ASSERT_EQ(PrintCoreHeader(rig.ctx), PartResult::Done);
    const std::string line = "CORE # 1  -  Formation:Cardium  Cut:18 m  Recovered:17.5 m";
    const auto texts = rig.doc.of(Op::Text);
    ASSERT_EQ(texts.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const double top = 2 + k * (0.4063 + 0.25);
        EXPECT_EQ(texts[static_cast<std::size_t>(k)].text, line);
        EXPECT_EQ(texts[static_cast<std::size_t>(k)].x, px(0.26));
        EXPECT_EQ(texts[static_cast<std::size_t>(k)].y, px(top + 0.4063 - 0.3));
        const Call box = rig.doc.of(Op::Box)[static_cast<std::size_t>(k)];
        EXPECT_DOUBLE_EQ(box.points[0].y, top * kDpi);
        EXPECT_DOUBLE_EQ(box.points[1].y, (top + 0.4063) * kDpi);
    }
    // The core header leaves its page open for what follows.
    EXPECT_EQ(rig.doc.pageNumber(), 1);
    EXPECT_NEAR(rig.job.PagePosition, 2 + 2 * (0.4063 + 0.25), 1e-9);
}

TEST(PrintCoreHeader, ALineThatCrossesThePageEndIsDrawnAgainOnTheNext) {
    CoreLog core(1);
    PrintRig rig(core.well.session);
    rig.job.PagePosition = 10.8;
    rig.job.CoreHeaderPage = 1;
    ASSERT_EQ(PrintCoreHeader(rig.ctx), PartResult::Done);
    ASSERT_EQ(rig.doc.onPage(2).size(), rig.doc.onPage(1).size() - 1); // page 1 also has the opening point
    const Call again = rig.doc.of(Op::Text).back();
    EXPECT_EQ(again.page, 2);
    EXPECT_EQ(again.y, px(10.8 - 11 + 0.4063 - 0.3));
    EXPECT_NEAR(rig.job.PagePosition, 10.8 - 11 + 0.4063 + 0.25, 1e-9);
}

TEST(PrintCoreHeader, AfterOtherPrintingItStartsAtTheTopOfAPageOfItsOwn) {
    struct Case {
        bool drawn; // the current page holds something else (a log's last page)
        int page;   // the page the core header starts on
    } cases[] = {{true, 2}, {false, 1}};
    for (const Case& c : cases) {
        CoreLog core(1);
        PrintRig rig(core.well.session);
        if (c.drawn)
            rig.doc.line({0, 0}, {600, 600}, Pen{});
        rig.job.PagePosition = -7.2; // left by a well header's last pass
        ASSERT_EQ(PrintCoreHeader(rig.ctx), PartResult::Done);
        const Call text = rig.doc.of(Op::Text).front();
        EXPECT_EQ(text.page, c.page);
        EXPECT_EQ(text.y, px(0.4063 - 0.3)) << c.drawn;
        EXPECT_EQ(rig.job.CoreHeaderPage, c.page);
    }
}

TEST(PrintCoreHeader, MissingMainWellOrCoreNumberBeyondTheHeader) {
    {
        CoreLog core(3);
        PrintRig rig(core.well.session);
        EXPECT_EQ(PrintCoreHeader(rig.ctx), PartResult::PrinterFailed);
        ASSERT_TRUE(rig.ctx.error);
        EXPECT_EQ(rig.ctx.error->number, printer_errors::kSubscriptOutOfRange);
        EXPECT_TRUE(rig.doc.calls.empty());
    }
    {
        CoreLog core(1);
        std::filesystem::remove(core.well.paths.header);
        PrintRig rig(core.well.session);
        EXPECT_EQ(PrintCoreHeader(rig.ctx), PartResult::Refused);
        ASSERT_EQ(rig.gateway.shown.size(), 1u);
        EXPECT_EQ(rig.gateway.shown[0].text,
                  "Where is " + core.well.paths.header.string() +
                      "?\n Remember to create a main well(+header) file first (if only a dummy)");
        EXPECT_TRUE(rig.doc.calls.empty());
    }
}

} // namespace
} // namespace zel::print
