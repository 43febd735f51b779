/*
 * Drives the curve dialogs through their Qt widgets, found by object name, and checks that clicks
 * and typing reach the same session state and files as the state-level tests. The helpers look up
 * a named child, record a failure when it is absent, and simulate mouse clicks and key entry. The
 * log types dialog runs without a well, and the other dialogs share a fixture that writes and
 * loads a four-curve well. The last test checks which curve menu entries refuse to run with no
 * well open.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "curves/ui/AddNewCurveDialog.h"
#include "curves/ui/CurveDialogs.h"
#include "curves/ui/EnterCurveAttributes.h"
#include "curves/ui/ScaleChangeDialog.h"
#include "curves/ui/SelectLogTypesDialog.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/Colors.h"
#include "session/LogView.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// When no child has that name, this records a failure naming it and returns null.
template <class W> W* child(QWidget& parent, const char* name) {
    W* w = parent.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void click(QWidget& parent, const char* name) {
    auto* w = child<QAbstractButton>(parent, name);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
}

// Clears the box first, so the typed keys replace its text rather than add to it.
void type(QWidget& parent, const char* name, const QString& text) {
    auto* e = child<QLineEdit>(parent, name);
    ASSERT_NE(e, nullptr);
    e->clear();
    QTest::keyClicks(e, text);
}

TEST(SelectLogTypesDialog, ChecksCountAndOkWritesTheTypes) {
    testing::TempDir dir;
    testing::ScriptedGateway gw;
    std::filesystem::path data = dir.path() / "W.well";
    ui::SelectLogTypes dialog(data, gw);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Please Select Up to 8 Log Types");
    EXPECT_EQ(child<QCheckBox>(dialog, "Check3")->text(), "Gas 2");

    click(dialog, "Check5"); // TVD
    click(dialog, "Check2"); // Gas 1
    EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(), "Log Count: 2");
    // OK accepts two types and places them in checkbox order, not click order. It fills the
    // remaining slots with placeholders from .Custom3 onward.
    click(dialog, "Command1");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.chosen());
    EXPECT_EQ(*dialog.chosen(), (CurveExtensions{".GAS", ".TVD", ".Custom3", ".Custom4", ".Custom5",
                                                 ".Custom6", ".Custom7", ".Custom8"}));
    CurveExtensions read;
    // OK also writes the chosen types to a file beside the data path.
    ASSERT_TRUE(readLogTypes(withSuffix(data, ".LogTypes"), read));
    EXPECT_EQ(read, *dialog.chosen());
    EXPECT_TRUE(gw.shown.empty());
}

TEST(SelectLogTypesDialog, NineTypesKeepTheWindowOpen) {
    testing::TempDir dir;
    testing::ScriptedGateway gw;
    ui::SelectLogTypes dialog(dir.path() / "W.well", gw);
    dialog.show();
    // Nine ticks pass the limit of eight, so OK shows a message and leaves the dialog open with
    // nothing chosen; Command2 then rejects it.
    for (int i = 1; i <= 9; ++i)
        click(dialog, QString("Check%1").arg(i).toLatin1().constData());
    EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(), "Log Count: 9");
    click(dialog, "Command1");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.chosen());
    EXPECT_EQ(gw.texts(), std::vector<std::string>{"Please select 8 or less logs to use"});
    click(dialog, "Command2");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

class OpenWellGui : public ::testing::Test {
  protected:
    void SetUp() override {
        WellPaths p = testing::writeSmallWell(
            dir.path() / "W", {1000, 1100, 240, "meter", {".GAS", ".TVD", ".BOZ", ".Custom4"}});
        session.headerPath = p.header;
        session.dataPath = p.data;
        // Slot 3 holds .BOZ, which receives TVD intervals, and slot 4 is a placeholder.
        ASSERT_TRUE(loadWellFiles(session));
    }
    testing::TempDir dir;
    WellSession session;
    testing::ScriptedGateway gw;
};

TEST_F(OpenWellGui, ScaleChangeAddsAndDeletesThroughItsControls) {
    ui::ScaleChange dialog(session, gw);
    dialog.load();
    dialog.show();
    auto* curves = child<QListWidget>(dialog, "List1");
    auto* intervals = child<QListWidget>(dialog, "List2");
    ASSERT_EQ(curves->count(), 4);
    curves->setCurrentRow(1); // .TVD
    // Choosing a curve fills the depth boxes with the well's top and bottom.
    EXPECT_EQ(child<QLineEdit>(dialog, "Text1")->text(), "1000");
    EXPECT_EQ(child<QLineEdit>(dialog, "Text2")->text(), "1100");

    // On Add, 1002 and 1049 snap to 1000 and 1050. The range 1500-1400 is stored for .TVD and
    // copied to .BOZ.
    type(dialog, "Text1", "1002");
    type(dialog, "Text2", "1049");
    type(dialog, "Text3", "1500");
    type(dialog, "Text4", "1400");
    click(dialog, "Command1");
    EXPECT_TRUE(gw.shown.empty());
    EXPECT_EQ(child<QLineEdit>(dialog, "Text1")->text(), "1000");
    EXPECT_EQ(child<QLineEdit>(dialog, "Text2")->text(), "1050");
    ASSERT_EQ(intervals->count(), 1);
    EXPECT_TRUE(intervals->item(0)->text().endsWith("1500-1400"));
    EXPECT_EQ(session.scales.at(ScaleTable::Range, 1, 3).str(), "1500-1400"); // copied to .BOZ

    // Equal low and high scales fail the check, so only a message results.
    type(dialog, "Text4", "1500");
    click(dialog, "Command1");
    EXPECT_EQ(gw.texts(), std::vector<std::string>{"Please enter valid scales"});

    // Deleting the only interval writes the table: interval 1 is emptied and the last interval is
    // filled with zeros.
    intervals->setCurrentRow(0);
    click(dialog, "Command2");
    EXPECT_EQ(intervals->count(), 0);
    ScaleTable written;
    ASSERT_TRUE(readScaleTable(withSuffix(session.dataPath, ".scales"), written));
    EXPECT_EQ(written.at(ScaleTable::Start, 1, 2).str(), "");
    EXPECT_EQ(written.at(ScaleTable::Start, 10, 2).str(), "0");

    click(dialog, "Command3");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(OpenWellGui, CurveAttributesStoreWhenAnotherCurveIsChosen) {
    ui::EnterCurveAttributes dialog(session, gw);
    // Stands in for the colour picker and answers every request with one fixed colour.
    dialog.chooseColor = [](std::int32_t) { return std::optional<std::int32_t>(rgb(1, 2, 3)); };
    dialog.load();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Data Curve Attributes");
    auto* curves = child<QListWidget>(dialog, "List1");
    ASSERT_EQ(curves->count(), 4);
    EXPECT_EQ(curves->item(3)->text(), " .Custom4");
    EXPECT_FALSE(child<QWidget>(dialog, "Option2")->isEnabled());

    type(dialog, "Text1", "GASX");
    click(dialog, "Check1");
    // Moving to another row stores the edited first curve, both in the session and in the
    // definitions file.
    curves->setCurrentRow(3);
    EXPECT_EQ(session.curveDefinitions[0].Label.str(), "GASX");
    CurveDefinitions written;
    ASSERT_TRUE(readCurveDefinitions(withSuffix(session.dataPath, ".Curves"), written));
    EXPECT_EQ(written[0].Label.str(), "GASX");

    auto* box = child<QLabel>(dialog, "Picture1");
    EXPECT_TRUE(box->isEnabled());
    // Double-clicking the placeholder's colour box asks chooseColor and keeps its answer in the
    // session; Command1 then writes the colours file.
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_EQ(session.customColors[3], rgb(1, 2, 3));
    click(dialog, "Command1");
    CustomColors colors;
    ASSERT_TRUE(readCustomColors(withSuffix(session.dataPath, ".CustomColors"), colors));
    EXPECT_EQ(colors[3], rgb(1, 2, 3));
}

TEST_F(OpenWellGui, AddNewCurveConvertsTheSelectedPlaceholder) {
    ui::AddNewCurve dialog(session, gw);
    dialog.load();
    dialog.show();
    auto* custom = child<QListWidget>(dialog, "List1");
    auto* types = child<QListWidget>(dialog, "List2");
    ASSERT_EQ(custom->count(), 1);
    // Finds .GAMMA by its text, because its row depends on which types the well already uses.
    int gamma = -1;
    for (int i = 0; i < types->count(); ++i)
        if (types->item(i)->text() == ".GAMMA")
            gamma = i;
    ASSERT_GE(gamma, 0);
    types->setCurrentRow(gamma);
    gw.answers = {Answer::Yes};
    // After the Yes, the placeholder leaves the custom list and .GAMMA leaves the type list.
    click(dialog, "Command1");
    EXPECT_EQ(session.curveExtensions[3], ".GAMMA");
    EXPECT_EQ(custom->count(), 0);
    EXPECT_TRUE(types->findItems(".GAMMA", Qt::MatchExactly).isEmpty());
}

TEST(CurveMenuEntries, NeedAnOpenWellExceptAddACurve) {
    testing::ScriptedGateway gw;
    testing::ScriptedChooser chooser;
    testing::RecordingProgress progress;
    testing::FixedClock clock{DateTime{}};
    LogView view(gw);
    // With no well open, the two editors below only report that a well is needed.
    ui::AppContext ctx{view, gw, chooser, progress, clock, {}, true, nullptr};
    ui::showCurveDefinitions(ctx);
    ui::showScaleChanges(ctx);
    EXPECT_EQ(gw.texts(), (std::vector<std::string>{"Open or create a well file First",
                                                    "Open or create a well file first"}));

    ui::showAddNewCurve(ctx); // modeless, shown without a well
    QWidget* shown = nullptr;
    // The dialog is looked up among visible top-level widgets by its object name.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "AddNewCurve" && w->isVisible())
            shown = w;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Add a curve");
    // Hidden so it does not stay on screen into later tests.
    shown->hide();
}

} // namespace
} // namespace zel
