/*
 * Tests the curve attributes state. The control tests are pure mappings between a stored
 * definition and the dialog's controls. The fixture tests use a four-slot well with one blank
 * slot, and check how choosing, applying and OK write the definitions and custom colours to disk.
 * onStored counts each time the shown curve is stored.
 */
#include "curves/CurveAttributes.h"

#include "curves/tests/CurveWellFixture.h"
#include "session/Colors.h"
#include "session/CurveDefaults.h"

namespace zel {
namespace {

TEST(CurveControls, DefinitionValuesMapToControls) {
    struct Case {
        std::int16_t track, linear, graphType, lineStyle, pointsPerStep, plot, aggregation;
        // Track and graph type become list indexes. Line style and points keep their value when in
        // range and become -1, meaning no selection, otherwise. Aggregation outside 1 to 3 shows
        // as 1.
        int cTrack;
        bool cLinear;
        int cGraph, cStyle, cPoints;
        bool cPlot;
        int cAggregation;
    };
    const Case cases[] = {
        {1, -1, -1, 2, 4, -1, 1, 0, true, 0, 2, 4, true, 1},
        {2, 0, 0, 0, 0, 0, 2, 1, false, 1, 0, 0, false, 2},
        {0, 5, 7, 9, -1, 1, 3, 0, true, 0, -1, -1, true, 3}, // odd values from old files
        {1, -1, -1, 0, 0, 0, 0, 0, true, 0, 0, 0, false, 1}, // aggregation 0 shows maximum
        {1, -1, -1, 0, 0, 0, 7, 0, true, 0, 0, 0, false, 1},
    };
    for (const Case& c : cases) {
        CurveDefinition d;
        d.Track = c.track;
        d.Linear = c.linear;
        d.GraphType = c.graphType;
        d.LineStyle = c.lineStyle;
        d.PointsPerStep = c.pointsPerStep;
        d.PlotCurve = c.plot;
        d.Aggregation = c.aggregation;
        CurveControls k = EnterCurveAttributesState::toControls(d);
        EXPECT_EQ(k.track, c.cTrack);
        EXPECT_EQ(k.linear, c.cLinear);
        EXPECT_EQ(k.graphType, c.cGraph);
        EXPECT_EQ(k.lineStyle, c.cStyle);
        EXPECT_EQ(k.pointsPerStep, c.cPoints);
        EXPECT_EQ(k.plot, c.cPlot);
        EXPECT_EQ(k.aggregation, c.cAggregation);
    }
}

TEST(CurveControls, StoringTrimsTextsAndKeepsUnselectedLists) {
    CurveDefinition d;
    d.Track = 2;
    d.LineStyle = 3;
    d.PointsPerStep = 1;
    CurveControls c;
    // Texts are trimmed, then padded with spaces to eight characters, as the raw views below show.
    c.label = "  TG  ";
    c.units = " ppm";
    c.linear = false;
    // Graph index 1 stores 0 and index 0 stores -1, the reverse of the loading map. A checked box
    // stores -1 and an unchecked one 0.
    c.graphType = 1;
    // A -1 here leaves the stored style and points as they were.
    c.lineStyle = -1;
    c.pointsPerStep = -1;
    c.plot = true;
    c.aggregation = 2;
    EnterCurveAttributesState::fromControls(c, d);
    EXPECT_EQ(d.Label.rawView(), "TG      ");
    EXPECT_EQ(d.CurveUnits.rawView(), "ppm     ");
    EXPECT_EQ(d.Linear, 0);
    EXPECT_EQ(d.GraphType, 0);
    EXPECT_EQ(d.LineStyle, 3);
    EXPECT_EQ(d.PointsPerStep, 1);
    EXPECT_EQ(d.PlotCurve, -1);
    EXPECT_EQ(d.Aggregation, 2);
    EXPECT_EQ(d.Track, 2); // the track list is disabled

    c.linear = true;
    c.graphType = 0;
    c.lineStyle = 4;
    c.aggregation = 3;
    EnterCurveAttributesState::fromControls(c, d);
    EXPECT_EQ(d.Linear, -1);
    EXPECT_EQ(d.GraphType, -1);
    EXPECT_EQ(d.LineStyle, 4);
    EXPECT_EQ(d.Aggregation, 3);
}

class CurveAttributesTest : public testing::CurveWell {
  protected:
    void SetUp() override {
        // Slot 3 is blank and left out of the list, so the four slots give three entries.
        open({1000, 1100, 240, "feet", {".GAS", ".Custom2", "", ".TVD"}});
        CurveDefinitions defs{};
        defs[0] = defaultCurveDefinition(".GAS", "feet", DefaultsFor::Creation);
        defs[1].Label.set("H2S");
        defs[3] = defaultCurveDefinition(".TVD", "feet", DefaultsFor::Creation);
        ASSERT_TRUE(writeCurveDefinitions(file(".Curves"), defs));
        // Only slot 2, the placeholder, has a custom colour.
        ASSERT_TRUE(writeCustomColors(file(".CustomColors"), {0, rgb(10, 20, 30), 0, 0, 0, 0, 0, 0}));
        state.onStored = [this] { ++stored; };
        state.load();
    }
    CurveDefinitions writtenDefinitions() const {
        CurveDefinitions d;
        EXPECT_TRUE(readCurveDefinitions(file(".Curves"), d));
        return d;
    }
    EnterCurveAttributesState state{session};
    int stored = 0;
};

TEST_F(CurveAttributesTest, LoadListsNonBlankSlotsAndShowsTheFirst) {
    EXPECT_EQ(state.entries(), (std::vector<std::string>{".GAS", "H2S .Custom2", ".TVD"}));
    // currentSlot counts slots from 1, while list entries count from 0.
    EXPECT_EQ(state.currentSlot(), 1);
    EXPECT_EQ(state.controls.label, "TGAS");
    EXPECT_EQ(state.controls.color, rgb(0, 0, 255)); // screen colour of gas
    EXPECT_FALSE(state.controls.custom);
    EXPECT_EQ(stored, 0);
}

TEST_F(CurveAttributesTest, ChoosingACurveStoresTheShownOneFirst) {
    state.controls.label = "GAS1";
    state.controls.plot = false;
    // Choosing entry 1 first writes the edited .GAS controls to the file, then shows slot 2 with
    // its custom colour.
    state.select(1);
    EXPECT_EQ(stored, 1);
    CurveDefinitions d = writtenDefinitions();
    EXPECT_EQ(d[0].Label.str(), "GAS1");
    EXPECT_EQ(d[0].PlotCurve, 0);
    EXPECT_EQ(state.currentSlot(), 2);
    EXPECT_TRUE(state.controls.custom);
    EXPECT_EQ(state.controls.color, rgb(10, 20, 30));
}

TEST_F(CurveAttributesTest, CustomColourIsStoredForPlaceholdersOnly) {
    state.chooseColor(rgb(1, 2, 3)); // .GAS: ignored
    // Colours of known types are not kept among the custom colours.
    EXPECT_EQ(session.customColors[0], 0);
    state.select(1);
    state.chooseColor(rgb(1, 2, 3));
    // OK writes the custom colours file, including the placeholder's new colour.
    state.ok();
    CustomColors c;
    ASSERT_TRUE(readCustomColors(file(".CustomColors"), c));
    EXPECT_EQ(c[1], rgb(1, 2, 3));
}

TEST_F(CurveAttributesTest, ApplyRebuildsTheListWithTheNewLabel) {
    state.select(1);
    state.controls.label = "CO2";
    // Apply stores the curve and rebuilds the entries, while the same slot stays shown.
    state.apply();
    EXPECT_EQ(state.entries()[1], "CO2 .Custom2");
    EXPECT_EQ(state.currentSlot(), 2);
    EXPECT_EQ(writtenDefinitions()[1].Label.str(), "CO2");
}

TEST_F(CurveAttributesTest, PrinterSampleAsksAndSaysWhenThereIsNoPrinter) {
    // The No makes the first call print nothing. The Yes answers let the second call print the
    // screen colour of gas, and let the third call reach its null printer, which leads to a plain
    // message.
    gw.answers = {Answer::No, Answer::Yes, Answer::Yes};
    std::vector<std::int32_t> printed;
    state.printerSample(gw, [&](std::int32_t c) {
        printed.push_back(c);
        return true;
    });
    EXPECT_TRUE(printed.empty());
    state.printerSample(gw, [&](std::int32_t c) {
        printed.push_back(c);
        return true;
    });
    EXPECT_EQ(printed, std::vector<std::int32_t>{rgb(0, 0, 255)});
    state.printerSample(gw, nullptr);
    ASSERT_EQ(gw.shown.size(), 4u);
    EXPECT_EQ(gw.shown[0].text, "Do you want a sample of this color on the printer");
    // The fourth entry is a message rather than a question, and it mentions the printer.
    EXPECT_FALSE(gw.shown[3].question);
    EXPECT_NE(gw.shown[3].text.find("printer"), std::string::npos);
}

TEST_F(CurveAttributesTest, MissingFilesKeepTheDefinitionsInMemory) {
    session.curveDefinitions[0].Label.set("KEEP");
    // With both files gone, a fresh load keeps the session's definitions and colours rather than
    // clearing them.
    std::filesystem::remove(file(".Curves"));
    std::filesystem::remove(file(".CustomColors"));
    session.customColors[1] = rgb(9, 9, 9);
    EnterCurveAttributesState other(session);
    other.load();
    EXPECT_EQ(other.controls.label, "KEEP");
    EXPECT_EQ(session.customColors[1], rgb(9, 9, 9));
}

} // namespace
} // namespace zel
