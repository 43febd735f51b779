/*
 * Drives the LAS import window offscreen through a GuiWell. Files come from the scripted chooser,
 * and messages and answers pass through the scripted gateway. Pairing is done by pressing list
 * rows and replaying the captured drag as enter, move and drop events. List1 holds Depth and the
 * well's curve slots, and List2 holds the chosen data set's curves. Dropping a slot on a List2 row
 * pairs the two, and dragging it back undoes the pairing. The tests then import and read samples
 * at (depth − 1000 m) × 10.
 */
#include "import/ui/LASImport.h"

#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "import/tests/GuiFixture.h"
#include "session/LogView.h"

namespace zel {
namespace {

using testing::GuiWell;

// Returns the rows' texts from top to bottom, the form the tests compare.
QStringList rows(QListWidget* list) {
    QStringList r;
    for (int i = 0; i < list->count(); ++i)
        r << list->item(i)->text();
    return r;
}

// The window with drags captured instead of run, since a drag loop cannot run offscreen.
struct Window {
    std::unique_ptr<ui::LASImport> w;
    std::unique_ptr<QMimeData> dragged;
    ui::LasList* list1;
    ui::LasList* list2;

    explicit Window(GuiWell& g, std::function<void(QWidget*)> select = {})
        : w(std::make_unique<ui::LASImport>(g.ctx, std::move(select), nullptr)) {
        // The unique_ptr owns the window, so closing it must not delete it as well.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // The window passes each drag's data to startDrag; storing it here takes ownership and
        // lets dropAt replay it.
        w->startDrag = [this](QMimeData* d) { dragged.reset(d); };
        w->show();
        list1 = w->findChild<ui::LasList*>("List1");
        list2 = w->findChild<ui::LasList*>("List2");
    }
    template <class T> T* child(const char* name) { return w->findChild<T*>(name); }

    void press(QListWidget* list, int row) {
        // Cleared first, so that after a press that starts no drag, dragged stays null.
        dragged.reset();
        // Press and release at the row's centre; a row that can be dragged hands its data to the
        // captured startDrag.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {},
                            list->visualItemRect(list->item(row)).center());
    }
    // Moves the dragged data over a list at height y and drops it there.
    bool dropAt(QListWidget* list, int y) {
        // With no drag started there is nothing to drop.
        if (!dragged)
            return false;
        QPoint p(10, y);
        QDragEnterEvent enter(p, Qt::MoveAction, dragged.get(), Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &enter);
        // A list that refuses the enter event gets no move or drop, just as a real drag would stop
        // there.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(p, Qt::MoveAction, dragged.get(), Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &move);
        QDropEvent drop(QPointF(p), Qt::MoveAction, dragged.get(), Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &drop);
        // The events are sent synchronously, so the pairing has already changed when this returns.
        return drop.isAccepted();
    }
    // Height of drag row r by the window's rule: list height / 8 per row.
    int yOfRow(QListWidget* list, int r) const { return r * (list->viewport()->height() / 8) + 1; }
};

// Two rows, at 1001 and 1002 m, with GR 10 and 11 and ROP 20 and 21.
const char* kLas =
    "~V\n VERS. 2.0 : x\n~W\nNULL. -999.25 : null\n~C\nDEPT.M : depth\nGR.API : gamma\nROP.M/H : rop\n~A\n"
    "1001 10 20\n1002 11 21\n";

TEST(LASImportWindow, ControlsAndCaptions) {
    GuiWell g;
    Window win(g);
    EXPECT_EQ(win.w->windowTitle(), "LAS import module");
    EXPECT_FALSE(win.w->isModal());
    EXPECT_FALSE(win.child<QPushButton>("ImportButton")->isEnabled());
    EXPECT_FALSE(win.child<QPushButton>("ReselectCurves")->isEnabled()); // no chooser given
    EXPECT_EQ(win.child<QPushButton>("ReselectCurves")->text(), "Select ZEL Rezudodevu Curves");
    // Each control is looked up by object name only; its text is not checked.
    for (const char* n : {"Text1", "SelectInput", "ExitButton", "ProgressBar1", "StatusBar1"})
        EXPECT_NE(win.w->findChild<QWidget*>(n), nullptr) << n;
    // Depth comes first, then the well's curves in slot order.
    EXPECT_EQ(rows(win.list1), (QStringList{"Depth", ".GAS", ".ROP", ".GAMMA", ".TVD"}));
    EXPECT_TRUE(rows(win.list2).isEmpty());
}

TEST(LASImportWindow, ChoosingFiles) {
    GuiWell g;
    Window win(g);
    // One answer is used for each SelectInput: the first cancels, and the second names a .txt
    // file.
    g.chooser.answers = {std::nullopt, std::string("/tmp/data.txt")};
    win.w->SelectInput(); // cancelled: nothing happens
    EXPECT_TRUE(g.gateway.shown.empty());
    win.w->SelectInput();
    EXPECT_EQ(g.gateway.texts(), std::vector<std::string>{"Not a LAS file"});
    EXPECT_FALSE(win.child<QPushButton>("ImportButton")->isEnabled());

    // A .las name whose content has no ~Curve section gets the reason in its message.
    auto bad = g.well.write("bad.las", "1,2,3\n");
    g.chooser.answers = {bad.string()};
    win.w->SelectInput();
    EXPECT_EQ(g.gateway.texts().back(), "Not a LAS file: it has no ~Curve section");
    EXPECT_FALSE(win.child<QPushButton>("ImportButton")->isEnabled());
}

TEST(LASImportWindow, PairByDragAndDropThenImport) {
    GuiWell g;
    Window win(g);
    g.chooser.answers = {g.well.write("a.las", kLas).string()};
    win.w->SelectInput();
    EXPECT_TRUE(win.child<QPushButton>("ImportButton")->isEnabled());
    // Text1 shows the NULL line and the curve lines, without the section titles or the data.
    EXPECT_EQ(win.child<QPlainTextEdit>("Text1")->toPlainText(),
              "NULL. -999.25 : null\nDEPT.M : depth\nGR.API : gamma\nROP.M/H : rop\n");
    // Mnemonics are padded to seven characters, which leaves room for the pairing text.
    EXPECT_EQ(rows(win.list2), (QStringList{"DEPT   ", "GR     ", "ROP    "}));

    win.press(win.list1, 0);                // Depth
    EXPECT_FALSE(win.dropAt(win.list1, 5)); // List1 does not take slots
    ASSERT_TRUE(win.dropAt(win.list2, win.yOfRow(win.list2, 0)));
    win.press(win.list1, 2); // .GAMMA: Depth has left the list
    ASSERT_TRUE(win.dropAt(win.list2, win.yOfRow(win.list2, 1)));
    win.press(win.list1, 1); // .ROP
    ASSERT_TRUE(win.dropAt(win.list2, win.yOfRow(win.list2, 2)));
    // Paired slots leave List1, and the rest keep their order.
    EXPECT_EQ(rows(win.list1), (QStringList{".GAS", ".TVD"}));
    EXPECT_EQ(rows(win.list2),
              (QStringList{"DEPT   into-> Depth", "GR     into-> .GAMMA", "ROP    into-> .ROP"}));

    // Dragging a paired curve back to List1 frees its slot; an unpaired row starts no drag.
    win.press(win.list2, 2);
    ASSERT_TRUE(win.dropAt(win.list1, 5));
    // .ROP returns at its slot position between .GAS and .TVD, not at the end.
    EXPECT_EQ(rows(win.list1), (QStringList{".GAS", ".ROP", ".TVD"}));
    win.press(win.list2, 2);
    EXPECT_EQ(win.dragged, nullptr);

    QTest::mouseClick(win.child<QPushButton>("ImportButton"), Qt::LeftButton);
    // GR's 10 and 11 at 1001 and 1002 m land at indices 10 and 20 of .GAMMA.
    EXPECT_FLOAT_EQ(g.well.sample(".GAMMA", 10), 10);
    EXPECT_FLOAT_EQ(g.well.sample(".GAMMA", 20), 11);
    // ROP's pairing was undone before the import, so none of its values were written.
    EXPECT_TRUE(g.well.changed(".ROP").empty());
    EXPECT_EQ(win.child<QStatusBar>("StatusBar1")->currentMessage(), "Done");
    auto* bar = win.child<QProgressBar>("ProgressBar1");
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_GE(g.reloads, 1); // the main window re-read its records and repainted
    // No message box appears on success.
    EXPECT_TRUE(g.gateway.shown.empty());
}

TEST(LASImportWindow, DataSetsAreChosenInCombo1) {
    GuiWell g;
    Window win(g);
    auto* combo = win.child<QComboBox>("Combo1");
    ASSERT_NE(combo, nullptr);
    g.chooser.answers = {g.well.write("one.las", kLas).string()};
    win.w->SelectInput();
    // With a single data set, the combo stays hidden.
    EXPECT_FALSE(combo->isVisible()); // one data set: nothing to choose

    const char* sets = "~Version\n VERS. 3.0 : x\n DLM . COMMA : x\n~Well\n NULL. -999.25 : null\n"
                       "~Log_Definition\n DEPT.M : d {F}\n GR.GAPI : g {F}\n RT.OHMM : r {F}\n"
                       "~Drilling_Definition\n DEPT.M : d {F}\n ROP.M/H : r {F}\n"
                       "~Drilling_Data | Drilling_Definition\n1000,11\n1001,12\n"
                       "~Log_Data | Log_Definition\n1000,50,2\n1002,51,3\n";
    g.chooser.answers = {g.well.write("sets.las", sets).string()};
    win.w->SelectInput();
    ASSERT_TRUE(combo->isVisible());
    // Log is listed before Drilling even though Drilling comes first in the file, and the log set
    // is selected.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Log");
    EXPECT_EQ(combo->itemText(1), "Drilling");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(rows(win.list2), (QStringList{"DEPT   ", "GR     ", "RT     "}));
    EXPECT_TRUE(win.child<QPlainTextEdit>("Text1")->toPlainText().contains("~Log_Definition"));

    win.press(win.list1, 0); // Depth onto the log's DEPT
    ASSERT_TRUE(win.dropAt(win.list2, win.yOfRow(win.list2, 0)));
    combo->setCurrentIndex(1); // the drilling set: its curves, no pairing carried over
    EXPECT_EQ(rows(win.list2), (QStringList{"DEPT   ", "ROP    "}));
    // The Depth pairing made on the log set is gone, so List1 holds every slot again.
    EXPECT_EQ(rows(win.list1), (QStringList{"Depth", ".GAS", ".ROP", ".GAMMA", ".TVD"}));
    win.press(win.list1, 0);
    ASSERT_TRUE(win.dropAt(win.list2, win.yOfRow(win.list2, 0)));
    win.press(win.list1, 1); // .ROP
    ASSERT_TRUE(win.dropAt(win.list2, win.yOfRow(win.list2, 1)));
    win.w->ImportLASData();
    EXPECT_TRUE(g.gateway.shown.empty()) << g.gateway.texts().front();
    // The drilling rows at 1000 and 1001 m give indices 0 and 10, and nothing from the log set
    // reaches .GAS.
    EXPECT_EQ(g.well.changed(".ROP"), (std::vector<std::int64_t>{0, 10}));
    EXPECT_FLOAT_EQ(g.well.sample(".ROP", 10), 12);
    EXPECT_TRUE(g.well.changed(".GAS").empty());
}

TEST(LASImportWindow, ImportWithoutDepthAndBrokenRows) {
    GuiWell g;
    Window win(g);
    // The added row at 1003 m has two values for three curves.
    g.chooser.answers = {g.well.write("a.LAS", std::string(kLas) + "1003 1\n").string()};
    win.w->SelectInput();
    win.w->ImportLASData();
    // Importing with no Depth pairing stops at this message.
    EXPECT_EQ(g.gateway.texts(), std::vector<std::string>{"No Depth column specified"});
    win.press(win.list1, 0);
    win.dropAt(win.list2, win.yOfRow(win.list2, 0));
    win.w->ImportLASData();
    ASSERT_GE(g.gateway.shown.size(), 2u);
    // Once Depth is paired, the short row is reported as the second message shown.
    EXPECT_EQ(g.gateway.shown[1].text, "Data Alignment problem");
}

// Depths in feet into the well in metres: the window asks; No imports nothing, Yes converts.
TEST(LASImportWindow, AsksBeforeConvertingDepthsInFeet) {
    GuiWell g;
    Window win(g);
    // 3290 ft is 1002.792 m: sample 28 of the well.
    g.chooser.answers = {
        g.well.write("feet.las", "~C\nDEPT.FT : depth\nGR.API : gamma\n~A\n3290 10\n").string()};
    win.w->SelectInput();
    win.press(win.list1, 0); // Depth
    ASSERT_TRUE(win.dropAt(win.list2, win.yOfRow(win.list2, 0)));
    win.press(win.list1, 2); // .GAMMA
    ASSERT_TRUE(win.dropAt(win.list2, win.yOfRow(win.list2, 1)));
    // The gateway's answers are used in order: No for the first import's question and Yes for the
    // second.
    g.gateway.answers = {Answer::No, Answer::Yes};
    win.w->ImportLASData();
    // Declining imports nothing and shows no further message.
    ASSERT_EQ(g.gateway.shown.size(), 1u);
    EXPECT_TRUE(g.gateway.shown[0].question);
    EXPECT_TRUE(g.well.changed(".GAMMA").empty());
    win.w->ImportLASData();
    EXPECT_EQ(g.gateway.shown.size(), 2u);
    // Each import asks again, and after Yes only sample 28 has changed.
    EXPECT_EQ(g.well.changed(".GAMMA"), std::vector<std::int64_t>{28});
}

TEST(LASImportWindow, ButtonsWaitWhileTheImportRuns) {
    GuiWell g;
    Window win(g);
    g.chooser.answers = {g.well.write("a.las", kLas).string()};
    win.w->SelectInput();
    win.press(win.list1, 0);
    win.dropAt(win.list2, win.yOfRow(win.list2, 0));
    auto* import = win.child<QPushButton>("ImportButton");
    bool sawDisabled = false, closedDuring = true;
    // Runs inside the import, when it lets the window process its events.
    QTimer::singleShot(0, win.w.get(), [&] {
        sawDisabled = !import->isEnabled() && !win.child<QPushButton>("ExitButton")->isEnabled();
        // close() returns false when the window refuses to close.
        closedDuring = win.w->close();
    });
    win.w->ImportLASData();
    EXPECT_TRUE(sawDisabled);
    EXPECT_FALSE(closedDuring);
    // Both buttons come back once the import ends, and the refused close left the window shown.
    EXPECT_TRUE(import->isEnabled());
    EXPECT_TRUE(win.w->isVisible());
}

TEST(LASImportWindow, ReselectCurvesClearsThePairings) {
    GuiWell g;
    // The callback given to the window rewrites the session's eight curve slots, and
    // ReselectCurves runs it.
    Window win(g, [&g](QWidget*) {
        g.view.session().curveExtensions = {".ROP", ".GAS", ".SP", "", "", "", "", ""};
    });
    ASSERT_TRUE(win.child<QPushButton>("ReselectCurves")->isEnabled());
    g.chooser.answers = {g.well.write("a.las", kLas).string()};
    win.w->SelectInput();
    win.press(win.list1, 0);
    win.dropAt(win.list2, win.yOfRow(win.list2, 0));
    QTest::mouseClick(win.child<QPushButton>("ReselectCurves"), Qt::LeftButton);
    // Empty slots are not listed, and the new slot order replaces the old one.
    EXPECT_EQ(rows(win.list1), (QStringList{"Depth", ".ROP", ".GAS", ".SP"}));
    // Reselecting drops the Depth pairing, so List2 shows bare mnemonics again.
    EXPECT_EQ(rows(win.list2), (QStringList{"DEPT   ", "GR     ", "ROP    "}));
}

} // namespace
} // namespace zel
