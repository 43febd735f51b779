/*
 * Drives ExportDatabaseDialog as a user would: it finds its controls by object name, clicks with
 * the mouse and keyboard, and answers the curve window from a zero-delay timer. A Harness gives
 * every test a fixture well in a temporary folder with recording gateway, chooser, progress and a
 * fixed clock. The destination prompt is replaced through chooseDestination. Tests check control
 * texts, the link between the version buttons and the step list, files written against expected
 * fixtures, and the dialog staying open or hiding.
 */
#include "export/ui/ExportDatabaseDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "export/tests/las/FixtureWell.h"
#include "export/ui/SelectLogsToExport.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/LogView.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::ui {
namespace {

// Members are built in declaration order, so gateway, chooser, progress and clock exist before
// view and ctx, which refer to them.
struct Harness {
    zel::testing::TempDir tmp;
    zel::testing::ScriptedGateway gateway;
    zel::testing::ScriptedChooser chooser;
    zel::testing::RecordingProgress progress;
    zel::testing::FixedClock clock{{2024, 3, 14, 18, 30, 0}};
    LogView view{gateway};
    AppContext ctx{view, gateway, chooser, progress, clock, {}, false, nullptr};

    // writeFixtureWell creates the FIXTURE well under tmp and returns its session, which becomes
    // the view's open well.
    void openFixture() { view.session() = zel::testing::writeFixtureWell(tmp.path()); }
};

// The EXPECT reports a missing control by its object name.
template <class T> T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

TEST(ExportDatabaseDialog, ControlsCarryTheirNamesAndTexts) {
    Harness h;
    h.openFixture();
    ExportDatabaseDialog d(h.ctx);
    // prepare fills the controls from the open well and creates the records folder beside it.
    d.prepare();
    // The synopsis folder is made in the open well's folder.
    EXPECT_TRUE(std::filesystem::is_directory(h.tmp.path() / "FIXTURE" / "records"));
    EXPECT_EQ(d.windowTitle(), "Export Custom Database");
    EXPECT_EQ(child<QCheckBox>(d, "OptionSynopsis")->text(), "Synopsis");
    EXPECT_EQ(child<QCheckBox>(d, "OptionLAS")->text(), ".LAS");
    EXPECT_TRUE(child<QRadioButton>(d, "OptionLAS2")->isChecked());
    EXPECT_EQ(child<QPushButton>(d, "OKButton")->text(), "OK/Go/Create");
    EXPECT_EQ(child<QPushButton>(d, "CancelButton")->text(), "Cancel/Quit");
    auto* list = child<QListWidget>(d, "List1");
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    EXPECT_EQ(rows, QStringList({"PPDM", "GEOLOG ASC", "GEOLOG DAT", "SQL (DDL)", "XML "}));
    auto* combo = child<QComboBox>(d, "Combo1");
    ASSERT_EQ(combo->count(), 4);
    // Only the first and last of the four step captions are checked, each with two decimals and
    // the unit word.
    EXPECT_EQ(combo->itemText(0), "1.00  meters");
    EXPECT_EQ(combo->itemText(3), "0.10  meters");
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST(ExportDatabaseDialog, MouseOnVersionButtonsDrivesTheStepList) {
    Harness h;
    h.openFixture();
    ExportDatabaseDialog d(h.ctx);
    d.prepare();
    d.show();
    auto* combo = child<QComboBox>(d, "Combo1");
    auto* v2 = child<QRadioButton>(d, "OptionLAS2");
    auto* v3 = child<QRadioButton>(d, "OptionLAS3");
    // Click on the round indicator at the left of each button.
    auto indicator = [](QWidget* b) { return QPoint(6, b->height() / 2); };
    // Starting at row 3 makes the reset to row 1 by the 3.0 click visible.
    combo->setCurrentIndex(3);
    QTest::mouseClick(v3, Qt::LeftButton, {}, indicator(v3));
    EXPECT_TRUE(v3->isChecked());
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_FALSE(combo->isEnabled());
    QTest::mouseClick(v2, Qt::LeftButton, {}, indicator(v2));
    EXPECT_TRUE(combo->isEnabled());
    // 2.0 re-enables the list but leaves the row that 3.0 chose.
    EXPECT_EQ(combo->currentIndex(), 1);
    // Choosing the version with the keyboard leaves the step list alone.
    combo->setCurrentIndex(2);
    v3->setFocus();
    QTest::keyClick(v3, Qt::Key_Space);
    EXPECT_TRUE(v3->isChecked());
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_TRUE(combo->isEnabled());
}

TEST(ExportDatabaseDialog, OkAsksForCurvesAndFolderThenWrites) {
    Harness h;
    h.openFixture();
    ExportDatabaseDialog d(h.ctx);
    std::filesystem::path dest = h.tmp.path() / "dest";
    std::filesystem::create_directories(dest);
    int destinationAsked = 0;
    d.chooseDestination = [&] {
        ++destinationAsked;
        return dest;
    };
    d.prepare();
    child<QCheckBox>(d, "OptionLAS")->setChecked(true);
    child<QLineEdit>(d, "Filename")->setText(QString::fromStdString((h.tmp.path() / "well.las").string()));
    // Row 2 is GEOLOG DAT because the list holds the formats in the order checked above.
    child<QListWidget>(d, "List1")->item(2)->setCheckState(Qt::Checked); // GEOLOG DAT

    // The curve window: Check4 (no curve in slot 4) is hidden; tick GAS and ROP and press OK.
    bool curveWindowSeen = false;
    // A zero-delay timer fires only while an event loop runs. The OK press below opens the curve
    // window and waits inside one, so this callback finds that window shown, then ticks curves and
    // presses its OK.
    QTimer::singleShot(0, [&] {
        SelectLogsToExport& w = d.curveChoice();
        curveWindowSeen = w.isVisible();
        EXPECT_EQ(w.windowTitle(), "Select Curves to Export");
        EXPECT_EQ(child<QCheckBox>(w, "Check1")->text(), "GAS     (units   )");
        EXPECT_FALSE(child<QCheckBox>(w, "Check3")->isHidden());
        EXPECT_TRUE(child<QCheckBox>(w, "Check4")->isHidden());
        child<QCheckBox>(w, "Check1")->setChecked(true);
        child<QCheckBox>(w, "Check2")->setChecked(true);
        child<QPushButton>(w, "OKButton")->click();
    });
    d.show();
    child<QPushButton>(d, "OKButton")->click();
    EXPECT_TRUE(curveWindowSeen);
    EXPECT_EQ(destinationAsked, 1);
    // The LAS 2.0 button is checked by default. With GAS and ROP ticked, the file must equal the
    // expected LAS 2.0 fixture.
    EXPECT_EQ(zel::testing::readText(h.tmp.path() / "well.las"),
              zel::testing::readText(zel::testing::fixtureExpected("FIXTURE_v2.las")));
    EXPECT_EQ(zel::testing::readText(dest / "WELL.DAT"),
              zel::testing::readText(zel::testing::fixtureExpected("WELL.DAT")));
    EXPECT_FALSE(d.isVisible()); // finished: the dialog hides
    // Every busy start was matched by its end, and at least one happened.
    EXPECT_EQ(h.progress.busyDepth, 0);
    EXPECT_GE(h.progress.busyCalls, 1);
}

// A UWI set to "" with PPDM and GEOLOG ASC ticked must stop the run with a message and keep the
// dialog open.
TEST(ExportDatabaseDialog, BlankUwiWithPpdmKeepsTheDialogOpen) {
    Harness h;
    h.openFixture();
    h.view.session().header.Uwi.set("");
    ExportDatabaseDialog d(h.ctx);
    d.chooseDestination = [&] { return h.tmp.path(); };
    d.prepare();
    child<QListWidget>(d, "List1")->item(0)->setCheckState(Qt::Checked);
    child<QListWidget>(d, "List1")->item(1)->setCheckState(Qt::Checked);
    // The curve window is closed with its Cancel button this time.
    QTimer::singleShot(0, [&] { child<QPushButton>(d.curveChoice(), "Cancel")->click(); });
    d.show();
    d.okClicked();
    EXPECT_EQ(h.gateway.texts(), std::vector<std::string>{"Enter the Unique Well ID in the header"});
    EXPECT_TRUE(d.isVisible());
    // The chosen destination is tmp, so an ASC file there would mean the run had gone on.
    EXPECT_FALSE(zel::fileio::exists(h.tmp.path() / "FIXTURE.well.GASC"));
}

TEST(ExportDatabaseDialog, TheSynopsisAndALasFileNamedWithoutAFolderGoIntoTheOpenWellsFolder) {
    Harness h;
    h.openFixture();
    ExportDatabaseDialog d(h.ctx);
    d.chooseDestination = [&] { return h.tmp.path(); };
    d.prepare();
    child<QCheckBox>(d, "OptionSynopsis")->setChecked(true);
    child<QCheckBox>(d, "OptionLAS")->setChecked(true);
    // This is a bare name with no folder.
    child<QLineEdit>(d, "Filename")->setText("fixture.las");
    QTimer::singleShot(0, [&] { child<QPushButton>(d.curveChoice(), "OKButton")->click(); });
    d.show();
    d.okClicked();
    // No message means both outputs ran without error.
    EXPECT_TRUE(h.gateway.texts().empty());
    const std::filesystem::path well = h.tmp.path() / "FIXTURE";
    for (const char* f : {"records/Synopsis.txt", "records/Synopsis.rtf", "fixture.las"})
        EXPECT_TRUE(zel::fileio::exists(well / f)) << f;
    EXPECT_FALSE(d.isVisible());
}

TEST(ExportDatabaseDialog, NoWellOpenShowsNothing) {
    Harness h;
    showExportDatabase(h.ctx); // returns at once: a modal dialog would block this test
    // No top-level widget carries the dialog's object name, so none was created or shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), "ExportDatabase");
}

} // namespace
} // namespace zel::ui
