// The two curve tools driven through their controls on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include "curves/entry/ui/CurveAdjusterWindow.h"
#include "curves/entry/ui/CurveEntryTools.h"
#include "curves/entry/ui/DataEntryWindow.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/LogView.h"
#include "wellstore/CurveFile.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::ui {
namespace {

// The AppContext ties the tools to the view, the scripted gateway and mainWindow. Tool windows are
// looked up as children of mainWindow by object name.
class CurveToolsGui : public ::testing::Test {
  protected:
    zel::testing::TempDir dir;
    zel::testing::ScriptedGateway gateway;
    zel::testing::ScriptedChooser chooser;
    zel::testing::RecordingProgress progress;
    zel::testing::FixedClock clock{DateTime{}};
    LogView view{gateway};
    QWidget mainWindow;
    AppContext ctx{view, gateway, chooser, progress, clock, {}, true, &mainWindow};
    int repaints = 0;

    // The well spans 1000..1100 with only .GAS and .TVD. Counting reloads lets a test check that
    // Apply repaints the log once.
    void open() {
        zel::testing::writeSmallWell(dir.path() / "GUI",
                                     {.top = 1000, .bottom = 1100, .curves = {".GAS", ".TVD"}});
        ASSERT_TRUE(view.openDirectory(dir.path() / "GUI"));
        view.onReloaded = [this] { ++repaints; };
    }
    // Looks a control up by object name; a missing one fails the check with its name.
    template <class T> T* child(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Reads one sample, by 0-based index, from the curve file with the given extension.
    float sample(const std::string& ext, std::int64_t index) {
        std::vector<float> v;
        EXPECT_TRUE(readCurveSamples(withSuffix(view.session().dataPath, ext), index, 1, v));
        return v[0];
    }
};

// With no well open, Data Entry shows only the message and makes no window. The adjuster then adds
// no second message and makes no window either.
TEST_F(CurveToolsGui, DataEntryNeedsAnOpenWell) {
    showDataEntry(ctx);
    EXPECT_EQ(gateway.texts(), std::vector<std::string>{"Open or create a well file First"});
    EXPECT_EQ(mainWindow.findChild<DataEntryWindow*>("DataEntry"), nullptr);
    showCurveAdjuster(ctx);
    EXPECT_EQ(gateway.shown.size(), 1u);
    EXPECT_EQ(mainWindow.findChild<CurveAdjusterWindow*>("CurveAdjuster"), nullptr);
}

// Rows are Text1_3..Text1_16 with depth labels Label1_3..Label1_16. At "1 point per line" each row
// is one step, so the fourteen rows run 1000..1013, and a fresh curve shows -999.25.
TEST_F(CurveToolsGui, DataEntryRowsAreTypedSavedAndPagedThroughTheControls) {
    open();
    showDataEntry(ctx);
    auto* w = mainWindow.findChild<DataEntryWindow*>("DataEntry");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "Data Entry ");
    auto* curves = child<QComboBox>(w, "Combo1");
    EXPECT_EQ(curves->count(), 2);
    EXPECT_EQ(curves->currentText(), ".GAS");
    EXPECT_EQ(child<QComboBox>(w, "Combo2")->currentText(), "1 point per line");
    EXPECT_EQ(child<QLabel>(w, "Label1_3")->text(), "1000");
    EXPECT_EQ(child<QLabel>(w, "Label1_16")->text(), "1013");
    EXPECT_EQ(child<QLineEdit>(w, "Text1_3")->text(), "-999.25");
    auto* apply = child<QPushButton>(w, "Command1");
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_FALSE(child<QPushButton>(w, "Command2")->isEnabled()); // no interpolation for gas

    // Typing enables Apply. Return moves the focus to the next row with its text selected, and
    // Delete empties that row, which Apply stores as 0.
    QApplication::setActiveWindow(w);
    auto* first = child<QLineEdit>(w, "Text1_3");
    first->setFocus();
    first->selectAll();
    QTest::keyClicks(first, "12.5");
    EXPECT_TRUE(apply->isEnabled());
    QTest::keyClick(first, Qt::Key_Return);
    auto* second = child<QLineEdit>(w, "Text1_4");
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_EQ(second->selectedText(), "-999.25");
    QTest::keyClick(second, Qt::Key_Delete); // an empty row is stored as 0
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(repaints, 1);
    // Row 2 is one step down; at ten samples per step, that is sample 10.
    EXPECT_FLOAT_EQ(sample(".GAS", 0), 12.5f);
    EXPECT_FLOAT_EQ(sample(".GAS", 10), 0.0f);

    // VScroll2 moves ten rows and VScroll1 moves one. Down in the last row and Up in the first
    // also scroll by one row.
    child<QScrollBar>(w, "VScroll2")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(child<QLabel>(w, "Label1_3")->text(), "1010");
    child<QScrollBar>(w, "VScroll1")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(child<QLabel>(w, "Label1_3")->text(), "1009");
    QTest::keyClick(child<QLineEdit>(w, "Text1_16"), Qt::Key_Down); // the last row scrolls
    EXPECT_EQ(child<QLabel>(w, "Label1_3")->text(), "1010");
    QTest::keyClick(child<QLineEdit>(w, "Text1_3"), Qt::Key_Up);
    EXPECT_EQ(child<QLabel>(w, "Label1_3")->text(), "1009");

    auto* points = child<QComboBox>(w, "Combo2");
    points->setFocus();
    // End picks the last entry, one sample per row. The top row stays at 1009, and the next row is
    // a tenth of a step deeper.
    QTest::keyClick(points, Qt::Key_End); // "10 points per line"
    EXPECT_EQ(points->currentText(), "10 points per line");
    EXPECT_EQ(child<QLabel>(w, "Label1_4")->text(), "1009.1");

    // Go To Depth takes its depth from the scripted input and puts that depth in the top row.
    gateway.inputs.push_back("1050");
    QTest::mouseClick(child<QPushButton>(w, "Command3"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(w, "Label1_3")->text(), "1050");

    // Command4 hides the window.
    QTest::mouseClick(child<QPushButton>(w, "Command4"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

// Only .TVD, the second curve, allows interpolation here. With rows 1 and 4 typed, rows 2 and 3
// are filled with two-decimal values, which reach the file only when a move saves the page.
TEST_F(CurveToolsGui, InterpolateFillsTheRowsOfTheDepthCurve) {
    open();
    showDataEntry(ctx);
    auto* w = mainWindow.findChild<DataEntryWindow*>("DataEntry");
    ASSERT_NE(w, nullptr);
    auto* curves = child<QComboBox>(w, "Combo1");
    curves->setFocus();
    QTest::keyClick(curves, Qt::Key_Down);
    ASSERT_EQ(curves->currentText(), ".TVD");
    auto* interpolate = child<QPushButton>(w, "Command2");
    ASSERT_TRUE(interpolate->isEnabled());
    auto type = [&](const char* name, const char* text) {
        auto* row = child<QLineEdit>(w, name);
        row->selectAll();
        QTest::keyClicks(row, text);
    };
    type("Text1_3", "1000");
    type("Text1_6", "1003");
    QTest::mouseClick(interpolate, Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(w, "Text1_4")->text(), "1001.00");
    EXPECT_EQ(child<QLineEdit>(w, "Text1_5")->text(), "1002.00");
    EXPECT_FLOAT_EQ(sample(".TVD", 10), kNoSample);
    // Scrolling saves the page first, so sample 10 (row 2) now holds the interpolated 1001.
    child<QScrollBar>(w, "VScroll1")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_FLOAT_EQ(sample(".TVD", 10), 1001.0f);
}

// Showing one tool hides the other, and the data entry window is reused rather than created again.
// closeCurveTools hides whichever is open.
TEST_F(CurveToolsGui, EachToolClosesTheOther) {
    open();
    showDataEntry(ctx);
    auto* entry = mainWindow.findChild<DataEntryWindow*>("DataEntry");
    ASSERT_TRUE(entry && entry->isVisible());
    showCurveAdjuster(ctx);
    auto* adjuster = mainWindow.findChild<CurveAdjusterWindow*>("CurveAdjuster");
    ASSERT_TRUE(adjuster && adjuster->isVisible());
    EXPECT_FALSE(entry->isVisible());
    showDataEntry(ctx);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_FALSE(adjuster->isVisible());
    EXPECT_EQ(mainWindow.findChildren<DataEntryWindow*>().size(), 1); // created once, shown again
    closeCurveTools(ctx);
    EXPECT_FALSE(entry->isVisible());
}

// Record 1 is marked on disk. Forgetting the window position and reloading makes the window show
// the mark before the adjuster opens.
TEST_F(CurveToolsGui, CurveAdjusterShiftsTheLithologyThroughItsControls) {
    open();
    std::vector<DepthRecord> marked(1);
    marked[0].LithUpper = 5;
    ASSERT_TRUE(writeDepthRecords(view.session().dataPath, 1, marked));
    view.window().forgetPosition();
    view.reload();
    ASSERT_EQ(view.window().at(0).LithUpper, 5);

    showCurveAdjuster(ctx);
    auto* w = mainWindow.findChild<CurveAdjusterWindow*>("CurveAdjuster");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Curve Adjuster");
    EXPECT_FALSE(w->isModal());
    // Slider values are tenths of a unit: ±200 is ±20 m, a single step is 1 m and a page step is 5
    // m.
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), "m");
    auto* slider = child<QSlider>(w, "Slider1");
    EXPECT_EQ(slider->minimum(), -200);
    EXPECT_EQ(slider->maximum(), 200);
    EXPECT_EQ(slider->singleStep(), 10);
    EXPECT_EQ(slider->pageStep(), 50);

    QTest::keyClicks(child<QLineEdit>(w, "Text3"), "5.3");
    EXPECT_EQ(slider->value(), 53);
    EXPECT_EQ(child<QLabel>(w, "Label3")->text(), "Move = 5");

    // End selects Litho, the last entry; the depth range is typed into Text1 and Text2.
    auto* curves = child<QComboBox>(w, "Combo1");
    curves->setFocus();
    QTest::keyClick(curves, Qt::Key_End);
    ASSERT_EQ(curves->currentText(), "Litho");
    QTest::keyClicks(child<QLineEdit>(w, "Text1"), "1000");
    QTest::keyClicks(child<QLineEdit>(w, "Text2"), "1010");

    // No keeps the window open; Yes shifts and then hides it.
    gateway.answers.push_back(Answer::No);
    QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());

    gateway.answers.push_back(Answer::Yes);
    QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    std::vector<DepthRecord> after;
    ASSERT_TRUE(readDepthRecords(view.session().dataPath, 1, 6, after));
    // The 5.3 move is 5 steps, so the mark of record 1 lands on record 6 (index 5), both on disk
    // and in the window.
    EXPECT_EQ(after[0].LithUpper, 0);
    EXPECT_EQ(after[5].LithUpper, 5);
    EXPECT_EQ(view.window().at(5).LithUpper, 5);

    // Showing again resets the slider and the curve choice; Command2 hides the window.
    showCurveAdjuster(ctx); // opens afresh
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(curves->currentText(), ".GAS");
    QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

} // namespace
} // namespace zel::ui
