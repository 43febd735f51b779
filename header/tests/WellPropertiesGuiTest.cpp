/*
 * Drives the header editor dialog with simulated key presses and mouse clicks, then checks what
 * reaches the header files on disk and the open session. Each test starts from a small well
 * written to a temporary directory. The fixture rewrites that well's header with a known company,
 * region and first log run before loading it. Widgets are found by object name, so these tests
 * depend on the names the dialog gives its boxes, combos and buttons. The three cases cover
 * storing on OK and reopening, writing nothing on cancel or a refused date, and the read-only
 * viewer configuration.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "header/ui/WellProperties.h"
#include "platform/testing/ScriptedGateway.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// A missing widget records a non-fatal failure that names it and returns null, so a caller that
// dereferences the result has to assert first, as type and click do.
template <class W> W* child(QWidget& parent, const char* name) {
    W* w = parent.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Clears the box the way a user would, by selecting all and pressing Backspace, so the typed text
// passes through the dialog's key filters; text() afterwards shows what the filters let through.
void type(QWidget& parent, const char* name, const QString& text) {
    auto* e = child<QLineEdit>(parent, name);
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

// Looking the widget up as QAbstractButton finds both push buttons and the tool buttons used for
// the date arrows.
void click(QWidget& parent, const char* name) {
    auto* b = child<QAbstractButton>(parent, name);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

class WellPropertiesWindow : public ::testing::Test {
  protected:
    // The region "ab" and the first log run's company and suite are set before loading so every
    // test opens the dialog on known values; the first test expects the province box to read
    // "Alberta" for this region.
    void SetUp() override {
        WellPaths p = testing::writeSmallWell(dir.path() / "W");
        WellHeader h = testing::readHeader(p.header);
        h.Company.set("Acme");
        h.Region.set("ab");
        h.LogRuns[0].Company.set("Tucker Wireline");
        h.LogRuns[0].LogSuite.set("GR-NEU");
        ASSERT_TRUE(fileio::writeWhole(p.header, h.encode()));
        session.headerPath = p.header;
        session.dataPath = p.data;
        ASSERT_TRUE(loadWellFiles(session));
    }
    // Joins the header and extension file bytes so one comparison catches a write to either file;
    // the read results are not checked, so a missing file adds no bytes.
    Bytes headerFiles() {
        Bytes h, x;
        fileio::readWhole(session.headerPath, h);
        fileio::readWhole(extensionPath(session.headerPath), x);
        h.insert(h.end(), x.begin(), x.end());
        return h;
    }
    testing::TempDir dir;
    WellSession session;
    testing::ScriptedGateway gw;
    const std::filesystem::path programDir = ZEL_PROGRAM_DIR;
};

TEST_F(WellPropertiesWindow, TypedTabsAreStoredOnOkAndShownWhenReopened) {
    {
        // 2025 is passed as the latest year the date boxes allow, and true selects the full
        // configuration, where the inputs can be edited.
        ui::WellProperties dialog(session, gw, programDir, 2025, true);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Header Editor");
        ASSERT_EQ(dialog.tabs()->count(), 12);
        EXPECT_EQ(dialog.tabs()->tabText(11), " Wireline Summary");
        EXPECT_EQ(child<QLineEdit>(dialog, "ProvState")->text(), "Alberta");

        type(dialog, "Company", "Prairie Ridge");
        type(dialog, "ElevKB", "12a.5x"); // a numeric box drops letters
        EXPECT_EQ(child<QLineEdit>(dialog, "ElevKB")->text(), "12.5");
        // The letters and spaces are kept and the digits are dropped: "good 1 2" leaves "good", a
        // space, and then the second space, which gives "good  ".
        type(dialog, "SampleQuality2", "good 1 2");
        EXPECT_EQ(child<QLineEdit>(dialog, "SampleQuality2")->text(), "good  ");
        // Picking a region makes the dialog recompute the province, so "SK" turns "Alberta" into
        // "Saskatchewan".
        child<QComboBox>(dialog, "Combo1_0")->setCurrentText("SK");
        EXPECT_EQ(child<QLineEdit>(dialog, "ProvState")->text(), "Saskatchewan");

        dialog.tabs()->setCurrentIndex(2);
        type(dialog, "ServiceDates0Day", "5");
        type(dialog, "ServiceDates0Month", "3");
        type(dialog, "ServiceDates0Year", "2025");
        click(dialog, "ServiceDates0YearUp"); // 2025 wraps to 1990 while the bound is 2025
        EXPECT_EQ(child<QLineEdit>(dialog, "ServiceDates0Year")->text(), "1990");
        // Down from 1990 wraps back to the 2025 bound.
        click(dialog, "ServiceDates0YearDown");
        EXPECT_EQ(child<QLineEdit>(dialog, "ServiceDates0Year")->text(), "2025");

        dialog.tabs()->setCurrentIndex(10);
        auto* core = child<QComboBox>(dialog, "Combo1_1");
        core->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // core-choice handler as a user pick would; index 1 is core "2", which is stored in
        // Cores[1].
        emit core->activated(1);
        type(dialog, "CoreFormation", "Cardium");

        dialog.tabs()->setCurrentIndex(11);
        auto* run = child<QComboBox>(dialog, "Combo1_2");
        run->setCurrentIndex(0);
        // Choosing run index 0 selects LogRuns[0] and fills List1 with its log types.
        emit run->activated(0);
        auto* list = child<QListWidget>(dialog, "List1");
        ASSERT_GT(list->count(), 5);
        EXPECT_EQ(list->item(0)->text(), "GR  GAMMA RAY");
        EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
        // The suite goes from "GR-NEU" to "GR-SP-NEU", with SP placed between GR and NEU.
        list->item(1)->setCheckState(Qt::Checked); // SP
        EXPECT_EQ(child<QLineEdit>(dialog, "LogSuite")->text(), "GR-SP-NEU");

        click(dialog, "OKButton");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // No message was shown, so the store raised no refusal and the write succeeded.
        EXPECT_TRUE(gw.shown.empty());
    }
    // The dialog was destroyed when its scope closed, so these checks read what reached the file.
    WellHeader h = testing::readHeader(session.headerPath);
    EXPECT_EQ(h.Company.str(), "Prairie Ridge");
    EXPECT_EQ(h.ElevKB.str(), "12.5");
    EXPECT_EQ(h.Region.str(), "SK");
    EXPECT_EQ(h.ProvState.str(), "Saskatchewan");
    // The expected stored form pads the month with a space: day 5, month 3 and year 2025 give "5/
    // 3/2025".
    EXPECT_EQ(h.ServiceDates[0].str(), "5/ 3/2025");
    EXPECT_EQ(h.Cores[1].Formation.str(), "Cardium");
    EXPECT_EQ(h.LogRuns[0].LogSuite.str(), "GR-SP-NEU");
    EXPECT_EQ(session.header, h) << "the open well holds what was written";

    // A second dialog must show the saved values, which come from the updated session.
    ui::WellProperties again(session, gw, programDir, 2025, true);
    again.show();
    EXPECT_EQ(child<QLineEdit>(again, "Company")->text(), "Prairie Ridge");
    EXPECT_EQ(child<QLineEdit>(again, "ServiceDates0Day")->text(), "5");
    EXPECT_EQ(child<QComboBox>(again, "Combo1_0")->currentText(), "SK");
}

TEST_F(WellPropertiesWindow, CancelAndARefusedDateWriteNothing) {
    const Bytes before = headerFiles();
    const WellHeader inMemory = session.header;
    {
        ui::WellProperties dialog(session, gw, programDir, 2025, true);
        dialog.show();
        type(dialog, "Company", "changed");
        click(dialog, "CancelButton");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Both the files and the in-memory header are unchanged after Cancel.
    EXPECT_EQ(headerFiles(), before);
    EXPECT_EQ(session.header, inMemory);

    ui::WellProperties dialog(session, gw, programDir, 2025, true);
    dialog.show();
    type(dialog, "Company", "changed");
    dialog.tabs()->setCurrentIndex(5);
    // 30 February 2024 is refused because 2024 is a leap year, which allows days 1 to 29.
    type(dialog, "SpudDateDay", "30");
    type(dialog, "SpudDateMonth", "2");
    type(dialog, "SpudDateYear", "2024");
    // Leaving tab 0 current shows that a refusal switches to the tab holding the bad date, tab 5.
    dialog.tabs()->setCurrentIndex(0);
    click(dialog, "OKButton");
    // The refusal returns before the dialog is accepted, so it stays open and writes nothing.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.tabs()->currentIndex(), 5);
    EXPECT_EQ(gw.texts(), std::vector<std::string>{"The spud date is not a date: the day must be 1 to 29"});
    EXPECT_EQ(headerFiles(), before);
}

TEST_F(WellPropertiesWindow, TheViewerConfigurationOnlyShowsTheHeader) {
    const Bytes before = headerFiles();
    ui::WellProperties dialog(session, gw, programDir, 2025, false);
    dialog.show();
    EXPECT_EQ(child<QLineEdit>(dialog, "Company")->text(), "Acme");
    int inputs = 0;
    for (int tab = 0; tab < dialog.tabs()->count(); ++tab)
        for (QWidget* w : dialog.tabs()->widget(tab)->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w)) {
                ++inputs;
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            }
    // Requiring more than 150 inputs keeps the check from passing on an empty or mostly unbuilt
    // dialog.
    EXPECT_GT(inputs, 150);
    dialog.tabs()->setCurrentIndex(11); // the tabs still turn
    EXPECT_EQ(dialog.tabs()->currentIndex(), 11);
    // OK sits outside the tab pages, so the viewer configuration leaves it enabled.
    EXPECT_TRUE(child<QPushButton>(dialog, "OKButton")->isEnabled());
    click(dialog, "OKButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // In the viewer configuration OK closes the dialog without storing or writing anything.
    EXPECT_EQ(headerFiles(), before);
}

} // namespace
} // namespace zel
