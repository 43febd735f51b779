// The main window on the offscreen platform: configurations, opening through the well dialog,
// scrolling with write-back, shutdown.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "demo/DemoWell.h"
#include "platform/testing/ModalWatch.h"
#include "platform/testing/ProgramDirCopy.h"
#include "platform/testing/ScriptedGateway.h"
#include "view/ui/AboutWindow.h"
#include "view/ui/LogPicture.h"
#include "view/ui/MainScreen.h"
#include "wells/ui/OpenNewOrOldFile.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// The program directory is fixed at build time by ZEL_PROGRAM_DIR.
std::filesystem::path programDir() {
    return ZEL_PROGRAM_DIR;
}

// The main window over a program directory of its own, or over the one given.
struct Window {
    // The members are declared in this order, so program and gateway are built before screen and
    // destroyed after it, and the screen never outlives the gateway it reports through.
    testing::ProgramDirCopy program{programDir()};
    testing::ScriptedGateway gateway;
    std::unique_ptr<ui::MainScreen> screen;
    // full selects the full configuration instead of the viewer one. An empty home means the
    // copied program directory is used.
    explicit Window(bool full = false, std::filesystem::path home = {}) {
        screen = std::make_unique<ui::MainScreen>(
            ui::MainScreenOptions{home.empty() ? program.path() : home, full, &gateway});
    }
};

// Collects the captions of the menu bar's visible top-level entries, in menu bar order.
std::vector<QString> visibleTopMenus(ui::MainScreen& w) {
    std::vector<QString> titles;
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible())
            titles.push_back(a->text());
    return titles;
}

// In the viewer configuration the Edit menu is titled "View", and editing entries are hidden
// rather than removed.
TEST(MainScreen, ViewerConfigurationHidesEditing) {
    Window w;
    EXPECT_EQ(visibleTopMenus(*w.screen), (std::vector<QString>{"&File", "View", "&Help"}));
    for (const char* hidden :
         {"MnuFileNew", "MnuFileImport", "MnuFileSaveAs", "mnuEditCurves", "MnuEditCrop"}) {
        QAction* a = w.screen->action(hidden);
        // Some names, such as MnuFileImport, are submenus rather than entries, so their menu
        // action is checked instead.
        if (!a)
            a = w.screen->menu(hidden)->menuAction();
        EXPECT_FALSE(a->isVisible()) << hidden;
    }
    for (const char* shown : {"MnuFileOpen", "MnuFilePrint", "MnuFileExport", "mnuFileRestoreWell",
                              "MnuFileExit", "mnuEditHeader", "MnuHelpAbout"})
        EXPECT_TRUE(w.screen->action(shown)->isVisible()) << shown;
    // These numbers match the toolbar buttons the viewer configuration disables. Button2 is Open,
    // which is wired and so is enabled.
    for (int i : {1, 4, 9, 10, 11, 15, 16, 17, 21})
        EXPECT_FALSE(w.screen->action(QString("Button%1").arg(i))->isEnabled()) << i;
    EXPECT_TRUE(w.screen->action("Button2")->isEnabled());
    EXPECT_TRUE(w.screen->action("MnuFileOpen")->isEnabled());
}

// F1 is help wherever the focus is: it opens the About window.
TEST(MainScreen, F1OpensTheAboutWindow) {
    Window w(true);
    w.screen->show();
    // The window must be exposed so that the key press reaches it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.screen.get()));
    std::string opened;
    {
        // The callback records the object name of the modal window that opens and then closes it,
        // so the blocking exec in MainScreen returns and the test goes on.
        testing::ModalWatch watch([&](QWidget& modal) {
            opened = modal.objectName().toStdString();
            testing::closeModalWindows();
        });
        QTest::keyClick(w.screen.get(), Qt::Key_F1);
        QApplication::processEvents();
    }
    EXPECT_EQ(opened, "About");
}

// Full configuration makes every entry visible, but an entry with no wired handler, such as
// MnuFileXMT, stays disabled.
TEST(MainScreen, FullConfigurationShowsEveryEntryButUnbuiltOnesStayDisabled) {
    Window w(true);
    EXPECT_TRUE(w.screen->action("MnuFileNew")->isVisible());
    EXPECT_TRUE(w.screen->menu("MnuSymbols")->menuAction()->isVisible());
    EXPECT_EQ(w.screen->menu("MnuEdit")->title(), "&Edit");
    EXPECT_TRUE(w.screen->action("MnuFileOpen")->isEnabled());
    EXPECT_FALSE(w.screen->action("MnuFileXMT")->isEnabled());
}

// The home directory holds only the grid picture. The screen creates send and recv there, and
// LoadGrid fixes the log picture to the grid's height.
TEST(MainScreen, CreatesSendAndRecvAndLoadsTheGrid) {
    testing::TempDir home;
    std::filesystem::copy_file(programDir() / "horzgrid.bmp", home.path() / "horzgrid.bmp");
    Window w(false, home.path());
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / "send"));
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / "recv"));
    EXPECT_EQ(w.screen->logPicture()->height(), w.screen->logPicture()->grid().height());
}

// With no well open, a scroll is turned into one message through the scripted gateway and no view
// change.
TEST(MainScreen, ScrollingWithoutAWellAsksToOpenOne) {
    Window w;
    w.screen->hscroll()->setValue(3);
    EXPECT_EQ(w.gateway.texts(), std::vector<std::string>{"Open or create a well file first"});
}

TEST(MainScreen, OpensTheDemoWellThroughTheDialog) {
    testing::TempDir dir;
    ASSERT_TRUE(writeDemoWell(dir.path() / "DEMO"));
    testing::writeSmallWell(dir.path() / "OTHER");
    Window w;
    auto& dialog = w.screen->wellDialog();
    // Before a directory is chosen, Command1 starts disabled.
    dialog.prepare(true);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Open a new file");
    EXPECT_FALSE(dialog.findChild<QPushButton*>("Command1")->isEnabled());
    // Choose the parent directory, then the well's line in the list.
    dialog.state().setDirectory(dir.path());
    // prepare is called again after the directory changes, so that List1 is filled from that
    // directory.
    dialog.prepare(true);
    auto* list = dialog.findChild<QListWidget*>("List1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().startsWith("DEMO                 100/04-12-048-03W5/00"));
    list->setCurrentRow(0);
    // Command4 is Apply. It opens the selected well.
    QTest::mouseClick(dialog.findChild<QPushButton*>("Command4"), Qt::LeftButton);
    // An empty gateway means no message was shown. If one was, its first text is printed.
    EXPECT_TRUE(w.gateway.shown.empty()) << w.gateway.texts().front();
    ASSERT_TRUE(w.screen->view().session().isOpen());
    EXPECT_EQ(w.screen->windowTitle().toStdString(), (dir.path() / "DEMO" / "DEMO.well").string());
    // After opening, the scroll bar's range and position follow the view's values.
    EXPECT_EQ(w.screen->hscroll()->maximum(), w.screen->view().scrollMaximum());
    EXPECT_EQ(w.screen->hscroll()->value(), w.screen->view().scrollValue());
    EXPECT_GT(w.screen->view().scrollValue(), 0) << "scrolled to the deepest data";
    EXPECT_TRUE(w.screen->menu("MnuEdit")->isEnabled());
}

// The checked button of the dialog's scale frame and units frame, and its depth boxes.
std::string dialogShows(ui::OpenNewOrOldFile& d) {
    std::string out;
    for (const char* name : {"Option8", "Option3", "Option4", "Option5", "Option1", "Option2"})
        if (d.findChild<QRadioButton*>(name)->isChecked())
            out += std::string(name) + " ";
    return out + d.findChild<QLineEdit*>("Text2")->text().toStdString() + "-" +
           d.findChild<QLineEdit*>("Text3")->text().toStdString();
}

TEST(MainScreen, WellDialogListAndApplyShowTheOpenedWell) {
    testing::TempDir dir;
    // One well is in feet and one in metres, so each row checks a different units button and a
    // different scale button.
    testing::writeSmallWell(dir.path() / "A_FEET",
                            {.top = 500, .bottom = 900, .scale = 600, .units = "feet"});
    testing::writeSmallWell(dir.path() / "B_METRES", {.top = 1000, .bottom = 1100, .scale = 1200});
    Window w;
    auto& dialog = w.screen->wellDialog();
    dialog.prepare(true);
    dialog.show();
    auto* apply = dialog.findChild<QPushButton*>("Command4");
    auto* list = dialog.findChild<QListWidget*>("List1");
    EXPECT_FALSE(apply->isEnabled());
    dialog.state().setDirectory(dir.path()); // as a directory chosen in Dir1
    dialog.prepare(true);
    ASSERT_EQ(list->count(), 2);
    // Clicks the centre of the row's rectangle on the list viewport, as a user would, rather than
    // setting the current row directly.
    auto clickLine = [&](int row) {
        QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    };

    struct Case {
        int row;
        std::filesystem::path data;
        std::string shows;
    } cases[] = {
        {0, dir.path() / "A_FEET" / "A_FEET.well", "Option4 Option2 500-900"},
        {1, dir.path() / "B_METRES" / "B_METRES.well", "Option5 Option1 1000-1100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The first Apply is available from the directory change; after an opening has spent
        // it, choosing the next well makes it available again.
        clickLine(c.row);
        // Apply must be enabled again for the second row after the first opening disabled it.
        ASSERT_TRUE(apply->isEnabled());
        QTest::mouseClick(apply, Qt::LeftButton);
        EXPECT_TRUE(w.gateway.shown.empty());
        EXPECT_EQ(w.screen->view().session().dataPath, c.data);
        EXPECT_EQ(dialogShows(dialog), c.shows);
        EXPECT_FALSE(apply->isEnabled());
    }
}

// The dialog must show the open well whether it is created after the opening or already exists
// during it.
TEST(MainScreen, AWellOpenedOutsideTheDialogShowsInIt) {
    testing::TempDir dir;
    testing::writeSmallWell(dir.path() / "F", {.top = 500, .bottom = 900, .scale = 600, .units = "feet"});
    testing::writeSmallWell(dir.path() / "M", {.top = 1000, .bottom = 1100, .scale = 1200});
    Window w;
    // Opened before the dialog was ever made (the command line, a restore).
    ASSERT_TRUE(w.screen->view().openDirectory(dir.path() / "F"));
    // The dialog is created lazily here, after the well F is already open.
    auto& dialog = w.screen->wellDialog();
    EXPECT_EQ(dialogShows(dialog), "Option4 Option2 500-900");
    // Opened while the dialog exists.
    ASSERT_TRUE(w.screen->view().openDirectory(dir.path() / "M"));
    EXPECT_EQ(dialogShows(dialog), "Option5 Option1 1000-1100");
}

TEST(MainScreen, CreatingARangeThatCollapsesWhenSnappedStaysInTheDialog) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir.path() / "NEW");
    Window w(true);
    auto& dialog = w.screen->wellDialog();
    dialog.state().setDirectory(dir.path() / "NEW");
    // prepare(false) sets the dialog up for creating a well rather than opening one.
    dialog.prepare(false);
    dialog.show();
    for (const char* name : {"Text2", "Text3"})
        dialog.findChild<QLineEdit*>(name)->clear();
    QTest::keyClicks(dialog.findChild<QLineEdit*>("Text2"), "1"); // metres at 1:240, five steps are 5 m:
    QTest::keyClicks(dialog.findChild<QLineEdit*>("Text3"), "2"); // both depths snap to 0
    // Command2 is the create button. The range is refused, the dialog stays open and no well is
    // opened.
    QTest::mouseClick(dialog.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(w.gateway.texts(), std::vector<std::string>{"Please enter a valid depth range first"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(w.screen->view().session().isOpen());
}

TEST(MainScreen, ScrollWritesWindowEditsBackAndClosingToo) {
    testing::TempDir dir;
    WellPaths p = testing::writeSmallWell(dir.path() / "W", {.top = 1000, .bottom = 1500});
    Window w;
    ASSERT_TRUE(w.screen->view().openDirectory(dir.path() / "W"));
    auto* h = w.screen->hscroll();
    h->setValue(100);
    // Record files count from 1, so step 100 is record 101 in the readDepthRecords call below.
    w.screen->view().window().at(11).LithLower = 19; // step 100
    // Scrolling away from step 100 writes the edited window back to the data file.
    h->setValue(200);
    std::vector<DepthRecord> got;
    readDepthRecords(p.data, 101, 1, got);
    EXPECT_EQ(got[0].LithLower, 19);

    // After scrolling to 200, the same window index plus 2 is step 202, which is record 203.
    w.screen->view().window().at(11 + 2).OilStain = 3; // step 202
    // Closing runs view_.shutdown, which writes the window back without a further scroll.
    w.screen->close();
    readDepthRecords(p.data, 203, 1, got);
    EXPECT_EQ(got[0].OilStain, 3);
}

TEST(MainScreen, WindowSizeFollowsTheRules) {
    testing::TempDir dir;
    testing::writeSmallWell(dir.path() / "SHORT", {.top = 1000, .bottom = 1010});
    Window w;
    w.screen->show();
    // The size rules cap the requested 2000-pixel height at 700 or less and snap the width to 37
    // plus a multiple of 15.
    w.screen->resize(800, 2000);
    EXPECT_LE(w.screen->height(), 700);
    EXPECT_EQ((w.screen->width() - 37) % 15, 0);
    ASSERT_TRUE(w.screen->view().openDirectory(dir.path() / "SHORT"));
    // A 10-step well fits exactly, so the window shrinks to 10 steps and there is nothing to
    // scroll.
    EXPECT_EQ(w.screen->width(), 15 * 10 + 37);
    EXPECT_EQ(w.screen->hscroll()->maximum(), 0);
}

TEST(MainScreen, GridTilesStartAtTheDepthPhase) {
    struct Case {
        long long v;
        double top;
        int x;
    } cases[] = {{0, 1000, -0}, {1, 1000, -15}, {7, 1003, -150}, {25, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::LogPicture::gridOffset(c.v, c.top), c.x);
}

TEST(AboutWindow, CaptionAndVersion) {
    ui::AboutWindow about;
    EXPECT_EQ(about.windowTitle(), "About ZEL for Windows");
    // The text is built from the version constants as "ver: major.minor.revision".
    EXPECT_EQ(ui::AboutWindow::versionText(), "ver: 1.0.0");
    EXPECT_TRUE(about.findChild<QPushButton*>("Command1"));
}

} // namespace
} // namespace zel
