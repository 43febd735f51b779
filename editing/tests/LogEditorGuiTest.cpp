// The editing of the log in the main window on the offscreen platform: real mouse events on the
// log picture and its labels, the menus, the text editor, undo and redo.
#include <functional>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "app/ProgramWiring.h"
#include "catalogs/SymbolCatalog.h"
#include "editing/tests/EditFixture.h"
#include "header/ui/EnterDST.h"
#include "platform/FaultyFileSystem.h"
#include "platform/testing/ModalWatch.h"
#include "platform/testing/ProgramDirCopy.h"
#include "platform/testing/ScriptedGateway.h"
#include "view/WellRewrite.h"
#include "view/render/qt/QtLogSurface.h"
#include "view/ui/LogPicture.h"
#include "view/ui/MainScreen.h"
#include "wellstore/create/CreateWellInView.h"

namespace zel {
namespace {

using editing::testing::kPathY;

// Returns an x 7 pixels into a step's 15-pixel-wide column at scroll 0. For example, step 5 gives
// 82, inside pixels 75 to 89, so a click never lands on a border between two steps.
int xOf(int step) {
    return 15 * step + 7;
}

// Builds a whole main window over a fresh copy of the program directory, with a written test well
// in a temporary home. Each test makes its own, so no state carries over between tests.
struct Program {
    // `full` false starts the viewer configuration, whose picture ignores the pointer (see
    // TheViewerConfigurationIgnoresThePointer).
    explicit Program(bool full = true) {
        dir = editing::testing::writeEditWell(home.path());
        w = std::make_unique<ui::MainScreen>(ui::MainScreenOptions{program.path(), full, &gateway});
        EXPECT_TRUE(ui::startProgram(*w));
        gateway.shown.clear(); // the start-up's own notices (no printer chosen) are not the editing's
        w->show();
        // Mouse events sent before the window is exposed would reach a picture that has not laid
        // out or painted yet.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // Scrolling to 0 makes screen column n show step n, which every xOf(step) click relies on.
        EXPECT_TRUE(w->view().openDirectory(dir));
        w->view().scrollTo(0);
        settle();
    }
    // Lets the picture repaint (the well path and the labels come from the last paint).
    static void settle() {
        // A single pass can leave events that were posted while it ran, such as a repaint asked
        // for by a layout; three passes let those chained events run too.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    ui::LogPicture* picture() { return w->logPicture(); }
    // Looked up by object name each time. It is nullptr when no editor was ever created, which the
    // viewer test checks.
    QPlainTextEdit* editor() { return picture()->findChild<QPlainTextEdit*>("TextEditor"); }
    // A press and release at the same point with no move in between, so it is a click and not a
    // drag.
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(picture(), button, {}, at);
        QTest::mouseRelease(picture(), button, {}, at);
        settle();
    }
    // Named actions come from the window's registry first; menu items known only by object name,
    // such as "MnuSymLith(3)", are found among the window's children.
    void trigger(const char* name) {
        QAction* a = w->action(name);
        if (!a)
            a = w->findChild<QAction*>(name);
        // ASSERT in a void helper returns only from trigger, so the test goes on and fails later
        // on its own checks.
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        settle();
    }
    // Commits first, so edits still held by the view are on disk before the read. Records are
    // 1-based, so step 0 is record 1 and step 5 is record 6.
    DepthRecord record(int step) {
        w->view().commit();
        std::vector<DepthRecord> r;
        // Reads exactly one record, starting at step + 1.
        readDepthRecords(w->view().session().dataPath, step + 1, 1, r);
        return r.at(0);
    }
    // Reads the description file directly, without a commit. `record` is the number stored in
    // LithoTextRecNo, where 0 means no text and 1 is the first.
    LithoTextRecord litho(int record) {
        LithoTextRecord t;
        readLithoText(w->view().session().file(".ltxt"), record, t);
        return t;
    }
    // Matches only visible "DisplayLabel" children with exactly this text. It returns nullptr when
    // the text is deleted or scrolled off screen.
    QLabel* labelShowing(const QString& text) {
        for (QLabel* l : picture()->findChildren<QLabel*>("DisplayLabel"))
            if (l->isVisible() && l->text() == text)
                return l;
        return nullptr;
    }
    // Types a text with a double click at a step and height, then commits it with a double click.
    void typeText(int step, int y, const QString& text) {
        // The pointer is moved there before the double click, so the picture sees it over that
        // step and height first.
        QTest::mouseMove(picture(), QPoint(xOf(step), y));
        QTest::mouseDClick(picture(), Qt::LeftButton, {}, QPoint(xOf(step), y));
        settle();
        ASSERT_TRUE(editor()->isVisible());
        QTest::keyClicks(editor(), text);
        // A double click inside the open editor is what commits its text.
        QTest::mouseDClick(editor()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
        settle();
    }

    // Opens the editor with a double click at a step and height and types into it, leaving it open.
    void startTyping(int step, int y, const QString& text) {
        // Same opening as typeText, but the editor is left open, so tests can see what happens to
        // a text not yet stored.
        QTest::mouseMove(picture(), QPoint(xOf(step), y));
        QTest::mouseDClick(picture(), Qt::LeftButton, {}, QPoint(xOf(step), y));
        settle();
        ASSERT_TRUE(editor()->isVisible());
        QTest::keyClicks(editor(), text);
        settle();
    }
    // A shortcut pressed wherever the focus is, as the user would.
    void shortcut(Qt::Key key) {
        // Falls back to the window when nothing has focus. Ctrl+Z undoes and Ctrl+Y redoes in the
        // tests below.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : w.get(), key, Qt::ControlModifier);
        settle();
    }
    // Drags a label by a point inside it and drops that point at `to` on the picture.
    void dragLabel(QLabel* label, QPoint to) {
        // Grabs the label at (4, 5) inside it. The drop puts the label's top-left at the release
        // point minus that offset, so a release at (184, 325) places it at (180, 320).
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(4, 5));
        QTest::mouseMove(picture(), to);
        QTest::mouseRelease(picture(), Qt::LeftButton, {}, to);
        settle();
    }

    // Members are built in declared order: home and program exist before the constructor body
    // writes the well and builds the window.
    zel::testing::TempDir home;
    zel::testing::ProgramDirCopy program{ZEL_PROGRAM_DIR};
    std::filesystem::path dir;
    // Declared before w, so it is destroyed after the window that holds a pointer to it.
    zel::testing::ScriptedGateway gateway;
    std::unique_ptr<ui::MainScreen> w;
};

// Clicks on two rows and a double click in the description band must leave step 5 unchanged,
// create no editor and show no message.
TEST(LogEditorGui, TheViewerConfigurationIgnoresThePointer) {
    Program p(false);
    const DepthRecord before = p.record(5);
    p.click({xOf(5), 505});
    p.click({xOf(5), 620});
    QTest::mouseDClick(p.picture(), Qt::LeftButton, {}, QPoint(xOf(5), 300));
    Program::settle();
    EXPECT_EQ(p.record(5), before);
    EXPECT_EQ(p.editor(), nullptr);
    EXPECT_TRUE(p.gateway.shown.empty());
}

// With mode Lithology and the Sandstone symbol chosen, a click above the path sets a step's upper
// lithology and a click below it sets its lower one.
TEST(LogEditorGui, PlacesALithologyAlongThePathAndUndoesIt) {
    Program p;
    p.trigger("MnuMode(0)");    // mode Lithology
    p.trigger("MnuSymLith(3)"); // Sandstone
    EXPECT_TRUE(p.w->findChild<QAction*>("MnuSymLith(3)")->isChecked());
    EXPECT_TRUE(p.w->findChild<QAction*>("MnuLModes(0)")->isChecked());
    p.click({xOf(5), kPathY - 20});
    p.click({xOf(6), kPathY + 20});
    EXPECT_EQ(p.record(5).LithUpper, 3);
    EXPECT_EQ(p.record(6).LithLower, 3);
    QAction* undo = p.w->action("mnuEditUndo");
    EXPECT_TRUE(undo->isEnabled());
    // The undo name carries the depth of step 6, 1006.0, from the last placement only.
    EXPECT_EQ(undo->text(), "&Undo Sandstone at 1006.0");
    // Undo takes back only the step 6 placement; step 5 keeps its upper Sandstone.
    p.trigger("mnuEditUndo");
    EXPECT_EQ(p.record(6).LithLower, 0);
    EXPECT_EQ(p.record(5).LithUpper, 3);
    EXPECT_EQ(p.w->action("mnuEditRedo")->text(), "&Redo Sandstone at 1006.0");
    // Ctrl+Y is sent to the window itself here, not to a focused child.
    QTest::keyClick(p.w.get(), Qt::Key_Y, Qt::ControlModifier);
    Program::settle();
    EXPECT_EQ(p.record(6).LithLower, 3);
}

// A drag paints every step it crosses. The moves only touch steps 2, 4 and 6, yet steps 3 and 5
// are filled as well, and nothing outside 2 to 6 changes.
TEST(LogEditorGui, PaintsPorosityBitsByDragging) {
    Program p;
    QTest::mousePress(p.picture(), Qt::LeftButton, {}, QPoint(xOf(2), 505));
    QTest::mouseMove(p.picture(), QPoint(xOf(4), 505));
    QTest::mouseMove(p.picture(), QPoint(xOf(6), 506));
    QTest::mouseRelease(p.picture(), Qt::LeftButton, {}, QPoint(xOf(6), 506));
    Program::settle();
    for (int step = 0; step < 9; ++step)
        EXPECT_EQ(p.record(step).PercentPorosity, step >= 2 && step <= 6 ? 4 : 0) << step;
    auto* panel1 = p.w->statusBar()->findChild<QLabel*>("Panel1");
    EXPECT_EQ(panel1->text(), "Porosity = 14");
}

TEST(LogEditorGui, TypesADescriptionMovesItDeletesItAndUndoesTheDelete) {
    Program p;
    // Step 3 at scroll 0 puts the label's left edge at 15 * 3 = 45, at the typed height 300.
    p.typeText(3, 300, "Sandstone, fine");
    EXPECT_FALSE(p.editor()->isVisible());
    EXPECT_EQ(p.litho(1).Text.str(), "Sandstone, fine");
    EXPECT_EQ(p.record(3).LithoTextRecNo, 1);

    QLabel* label = p.labelShowing("Sandstone, fine");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry().topLeft(), QPoint(45, 300));
    // Released over itself, the label stays where it is.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(4, 5));
    // Pressed at (4, 5), the label at (45, 300) is released at (64, 325), which is still over the
    // label itself, so nothing moves.
    QTest::mouseMove(p.picture(), QPoint(64, 325));
    QTest::mouseRelease(p.picture(), Qt::LeftButton, {}, QPoint(64, 325));
    Program::settle();
    EXPECT_EQ(p.record(3).LithoTextRecNo, 1);
    EXPECT_TRUE(label->isEnabled());
    // Dragged by a point inside it to step 12, 20 pixels lower.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(4, 5));
    QTest::mouseMove(p.picture(), QPoint(184, 325));
    QTest::mouseRelease(p.picture(), Qt::LeftButton, {}, QPoint(184, 325));
    Program::settle();
    EXPECT_EQ(p.record(3).LithoTextRecNo, 0);
    EXPECT_EQ(p.record(12).LithoTextRecNo, 1);
    // Label tops are stored at 15 units per pixel: 320 pixels becomes 4800.
    EXPECT_EQ(p.litho(1).LabelTop, 320 * 15);
    EXPECT_EQ(label->geometry().topLeft(), QPoint(180, 320));

    // Select it and delete it.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(4, 5));
    // Releasing at the grab point's own place is a press without a move, which selects the label
    // and gives it a box frame.
    QTest::mouseRelease(p.picture(), Qt::LeftButton, {}, label->geometry().topLeft() + QPoint(4, 5));
    Program::settle();
    EXPECT_EQ(label->frameShape(), QFrame::Box);
    p.trigger("mnuEditDelete");
    // InUse is -1 for a text in use and 0 once it is deleted; undo and redo switch it back and
    // forth together with the step's link.
    EXPECT_EQ(p.litho(1).InUse, 0);
    EXPECT_EQ(p.record(12).LithoTextRecNo, 0);
    EXPECT_EQ(p.labelShowing("Sandstone, fine"), nullptr);

    EXPECT_EQ(p.w->action("mnuEditUndo")->text(), "&Undo Delete description at 1012.0");
    p.trigger("mnuEditUndo");
    EXPECT_EQ(p.litho(1).InUse, -1);
    EXPECT_EQ(p.record(12).LithoTextRecNo, 1);
    EXPECT_NE(p.labelShowing("Sandstone, fine"), nullptr);
    p.trigger("mnuEditRedo");
    EXPECT_EQ(p.litho(1).InUse, 0);
    EXPECT_EQ(p.record(12).LithoTextRecNo, 0);
}

// A right-justified description must keep its alignment and font when its label is rebuilt after
// scrolling away and back.
TEST(LogEditorGui, ARightJustifiedTextComesBackRightAlignedAfterAScroll) {
    Program p;
    QTest::mouseMove(p.picture(), QPoint(xOf(2), 40));
    QTest::mouseDClick(p.picture(), Qt::LeftButton, {}, QPoint(xOf(2), 40));
    Program::settle();
    ASSERT_TRUE(p.editor()->isVisible());
    // Scrolling stays disabled while the editor is open and comes back once the text is committed.
    EXPECT_FALSE(p.w->hscroll()->isEnabled()); // no scrolling while a text is typed
    p.trigger("Button17");                     // right justify
    QTest::keyClicks(p.editor(), "Trip gas");
    p.trigger("MnuSetFontSize3");
    QTest::mouseDClick(p.editor()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    Program::settle();
    EXPECT_TRUE(p.w->hscroll()->isEnabled());
    // At scroll 60, step 2 is off screen, so its label must not be showing.
    p.w->view().scrollTo(60);
    Program::settle();
    EXPECT_EQ(p.labelShowing("Trip gas"), nullptr);
    p.w->view().scrollTo(0);
    Program::settle();
    QLabel* label = p.labelShowing("Trip gas");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    EXPECT_EQ(label->font(), render::QtLogSurface::pictureFont(14));
}

// The right click opens the column's own menu. Its delete action is taken before the popup closes
// and triggered afterwards, and it clears only step 4, the step that was clicked; step 5 keeps its
// roundness.
TEST(LogEditorGui, ARightClickOpensTheColumnMenuWhoseDeleteItemClearsTheStep) {
    Program p;
    p.trigger("MnuRoundAng");
    p.click({xOf(4), 610});
    p.click({xOf(5), 610});
    ASSERT_EQ(p.record(4).Roundness, 1);
    QTest::mousePress(p.picture(), Qt::RightButton, {}, QPoint(xOf(4), 610));
    Program::settle();
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "MnuRound");
    QAction* del = popup->findChild<QAction*>("mnuRNDDelete");
    popup->close();
    QTest::mouseRelease(p.picture(), Qt::RightButton, {}, QPoint(xOf(4), 610));
    del->trigger();
    Program::settle();
    EXPECT_EQ(p.record(4).Roundness, 0);
    EXPECT_EQ(p.record(5).Roundness, 1);
}

// ModalWatch runs the lambda once the dialog is shown. It fills the from and to depths, and Return
// accepts them; the slide ends up in step 2's top mark.
TEST(LogEditorGui, EntersASlideThroughTheIntervalDialog) {
    Program p;
    zel::testing::ModalWatch slide([&](QWidget&) {
        auto* dlg = p.w->findChild<ui::EnterDST*>("EnterDST");
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), "Enter Slide");
        auto* from = dlg->findChild<QLineEdit*>("Text1");
        auto* to = dlg->findChild<QLineEdit*>("Text2");
        from->setText("1002.2");
        to->setText("1002.7");
        QTest::keyClick(to, Qt::Key_Return);
    });
    p.trigger("MnuDpthLeftSlide");
    EXPECT_EQ(p.record(2).TopMark.str(), "S25");
    EXPECT_TRUE(p.w->findChild<QAction*>("MnuDpthLeftSlide")->isChecked());
    EXPECT_TRUE(p.gateway.shown.empty());
}

TEST(LogEditorGui, TheHistoryIsClearedWhenTheWellChangesUnderIt) {
    Program p;
    p.click({xOf(4), 620});
    ASSERT_TRUE(p.w->action("mnuEditUndo")->isEnabled());
    {
        // Building and destroying a WellRewrite in its own scope is enough to count as a rewrite
        // of the well's files.
        WellRewrite rewrite(p.w->view()); // as an import does
    }
    Program::settle();
    EXPECT_FALSE(p.w->action("mnuEditUndo")->isEnabled());
    EXPECT_EQ(p.w->statusBar()->currentMessage(), "Undo history cleared: the well's files were rewritten.");

    p.click({xOf(4), 640});
    ASSERT_TRUE(p.w->action("mnuEditUndo")->isEnabled());
    // Reopening even the same directory clears the history, with its own status message.
    p.w->view().openDirectory(p.dir);
    Program::settle();
    EXPECT_FALSE(p.w->action("mnuEditUndo")->isEnabled());
    EXPECT_EQ(p.w->statusBar()->currentMessage(), "Undo history cleared: another well was opened.");
}

TEST(LogEditorGui, CutCopyAndPasteGoThroughTheClipboard) {
    Program p;
    QTest::mouseMove(p.picture(), QPoint(xOf(2), 40));
    QTest::mouseDClick(p.picture(), Qt::LeftButton, {}, QPoint(xOf(2), 40));
    Program::settle();
    QTest::keyClicks(p.editor(), "Gas 240 u");
    p.editor()->selectAll();
    p.trigger("MnuEditCopy");
    // Copy leaves the editor text in place; Cut then empties it; Paste takes whatever the system
    // clipboard holds.
    EXPECT_EQ(QApplication::clipboard()->text(), "Gas 240 u");
    p.trigger("MnuEditCut");
    EXPECT_EQ(p.editor()->toPlainText(), "");
    QApplication::clipboard()->setText("Trip gas");
    p.trigger("MnuEditPaste");
    EXPECT_EQ(p.editor()->toPlainText(), "Trip gas");
}

TEST(LogEditorGui, SymbolHintsRebuildThePictures) {
    Program p;
    ASSERT_TRUE(p.w->context().catalog->symbolHints());
    // Turning hints off rebuilds the menu icons, so their first size equals the catalog's symbol
    // size.
    p.trigger("MnuSymHint");
    EXPECT_FALSE(p.w->context().catalog->symbolHints());
    EXPECT_FALSE(p.w->findChild<QAction*>("MnuSymHint")->isChecked());
    EXPECT_EQ(p.w->findChild<QAction*>("MnuMinPyrite")->icon().availableSizes().value(0).width(),
              symbolSize(CatalogFamily::Accessory, 23).width);
}

TEST(LogEditorGui, ModeAndFamilyFromTheToolbarKeepTheMenusInStep) {
    Program p;
    auto* mode = p.w->findChild<QComboBox*>("ModeChoice");
    auto* family = p.w->findChild<QComboBox*>("FamilyChoice");
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(mode->currentText(), "Text");
    mode->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only on user choice, so the test
    // emits it to act as the user.
    emit mode->activated(1);
    family->setCurrentIndex(3);
    emit family->activated(3);
    for (const char* name : {"MnuMode(1)", "MnuLModes(1)", "MnuOMode(1)", "MnuPMode(1)", "MnuLithMnuItmFoss",
                             "MnuFosMnuItmFos", "MnuModeFamily(3)"})
        EXPECT_TRUE(p.w->findChild<QAction*>(name)->isChecked()) << name;
    // Choosing mode 1 leaves the other mode items unchecked, as mode 3 shows.
    EXPECT_FALSE(p.w->findChild<QAction*>("MnuMode(3)")->isChecked());
    auto* panel2 = p.w->statusBar()->findChild<QLabel*>("Panel2");
    QTest::mouseMove(p.picture(), QPoint(xOf(3), 300));
    EXPECT_EQ(panel2->text(), "Palette= Oil Stain:  Dead");
}

// The well's own files, read without the window (which may show another well by then).
DepthRecord recordOnDisk(const std::filesystem::path& wellDir, int step) {
    // Goes through wellPathsFor(wellDir) rather than the session and does not commit, so it still
    // reads after the window has closed or switched wells.
    std::vector<DepthRecord> r;
    readDepthRecords(wellPathsFor(wellDir).data, step + 1, 1, r);
    return r.at(0);
}

LithoTextRecord lithoOnDisk(const std::filesystem::path& wellDir, int record) {
    LithoTextRecord t;
    // The description file sits beside the data file, with its own suffix.
    readLithoText(withSuffix(wellPathsFor(wellDir).data, ".ltxt"), record, t);
    return t;
}

// A text still in the editor is stored, as a double click on it would store it, before the well
// goes away or is rewritten.
TEST(LogEditorGui, ATextStillBeingTypedIsStoredBeforeTheWellGoesAwayOrIsRewritten) {
    // Each way of losing or rewriting the well is tried twice: on a brand-new text and on an
    // existing label opened again.
    struct Path {
        const char* what;
        std::function<void(Program&)> run;
    } paths[] = {
        {"File > Exit", [](Program& p) { p.trigger("MnuFileExit"); }},
        {"closing the window", [](Program& p) { p.w->close(); }},
        {"opening the same well", [](Program& p) { p.w->view().openDirectory(p.dir); }},
        {"opening another well",
         [](Program& p) {
             p.w->view().openDirectory(editing::testing::writeEditWell(p.home.path() / "other"));
         }},
        {"New",
         [](Program& p) {
             // Creates a new, empty well in its own directory under home and opens it in place of
             // the test well.
             CreateWellRequest r;
             r.paths = wellPathsFor(p.home.path() / "NEW");
             std::filesystem::create_directories(p.home.path() / "NEW");
             r.top = 1000;
             r.bottom = 1100;
             auto logTypes = [] {
                 return std::optional<CurveExtensions>({".GAS", ".TVD", ".Custom3", ".Custom4", ".Custom5",
                                                        ".Custom6", ".Custom7", ".Custom8"});
             };
             EXPECT_TRUE(createAndOpenWell(p.w->view(), r, p.gateway, logTypes, ZEL_PROGRAM_DIR));
         }},
        {"an import that rewrites the well", [](Program& p) { WellRewrite rewrite(p.w->view()); }},
    };
    // Every case gets a fresh Program, so what one close or switch leaves behind cannot leak into
    // the next.
    for (bool reopened : {false, true}) {
        for (const Path& path : paths) {
            Program p;
            if (reopened) {
                p.typeText(3, 300, "Sandstone");
                QLabel* label = p.labelShowing("Sandstone");
                ASSERT_NE(label, nullptr);
                // A double click on the label reopens the editor with its text and the cursor at
                // the start, so typing "Grey " yields "Grey Sandstone".
                QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(4, 5));
                Program::settle();
                ASSERT_TRUE(p.editor()->isVisible());
                QTest::keyClicks(p.editor(), "Grey ");
            } else {
                p.startTyping(3, 300, "Grey Sandstone");
            }
            path.run(p);
            Program::settle();
            // Names the case in every failure message.
            const std::string what = std::string(path.what) + (reopened ? ", re-edited" : ", new");
            EXPECT_FALSE(p.editor()->isVisible()) << what;
            EXPECT_EQ(recordOnDisk(p.dir, 3).LithoTextRecNo, 1) << what;
            EXPECT_EQ(lithoOnDisk(p.dir, 1).Text.str(), "Grey Sandstone") << what;
            EXPECT_EQ(lithoOnDisk(p.dir, 1).InUse, -1) << what;
            // gtest evaluates the streamed message only when the check fails, so front() is
            // reached only when the list is not empty.
            EXPECT_TRUE(p.gateway.shown.empty()) << what << ": " << p.gateway.shown.front().text;
        }
    }
}

// A copy made while a text is still being typed carries the text, as the window shows it.
TEST(LogEditorGui, ATextStillBeingTypedGoesIntoACopyOfTheWell) {
    Program p;
    p.startTyping(3, 300, "Grey Sandstone");
    // The scripted gateway answers the Save As prompt for a name with "COPY", which puts the copy
    // under the program directory.
    p.gateway.inputs.push_back("COPY");
    p.trigger("MnuFileSaveAs");
    const std::filesystem::path copy = p.program.path() / "COPY";
    ASSERT_TRUE(std::filesystem::exists(copy))
        << (p.gateway.shown.empty() ? "" : p.gateway.shown.back().text);
    EXPECT_FALSE(p.editor()->isVisible());
    EXPECT_EQ(recordOnDisk(copy, 3).LithoTextRecNo, 1);
    EXPECT_EQ(lithoOnDisk(copy, 1).Text.str(), "Grey Sandstone");
}

// Only the text file fails, as on a full disk; the data file stays writable.
TEST(LogEditorGui, ATextTheDiskCannotTakeStaysInTheEditorAndTheUserIsToldWhy) {
    Program p;
    const auto lithoFile = p.w->view().session().file(".ltxt");
    FaultyFileSystem faulty(localFileSystem());
    UseFileSystem use(faulty);
    // Only writes to the description file fail; the data file stays writable.
    faulty.failWritesTo(lithoFile);
    p.startTyping(3, 300, "Sandstone");
    QTest::mouseDClick(p.editor()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    Program::settle();
    EXPECT_TRUE(p.editor()->isVisible());
    EXPECT_EQ(p.editor()->toPlainText(), "Sandstone");
    ASSERT_EQ(p.gateway.shown.size(), 1u);
    const std::string told = p.gateway.shown[0].text;
    // The message starts with kTextNotStored and names the failing file and the system's error
    // text.
    EXPECT_EQ(told.rfind(editing::kTextNotStored, 0), 0u) << told;
    EXPECT_NE(told.find(lithoFile.string()), std::string::npos) << told;
    EXPECT_NE(told.find("No space left on device"), std::string::npos) << told;
    // Nothing is half stored: no label shows and step 3 has no link.
    EXPECT_EQ(p.labelShowing("Sandstone"), nullptr);
    EXPECT_EQ(p.record(3).LithoTextRecNo, 0);
    EXPECT_EQ(p.gateway.shown.size(), 1u) << "the data file was written";

    // With writes restored, the same double click stores the text, which was kept in the editor.
    faulty.reset();
    QTest::mouseDClick(p.editor()->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    Program::settle();
    EXPECT_FALSE(p.editor()->isVisible());
    EXPECT_NE(p.labelShowing("Sandstone"), nullptr);
    EXPECT_EQ(p.record(3).LithoTextRecNo, 1);
    EXPECT_EQ(p.litho(1).Text.str(), "Sandstone");
}

// A text the disk cannot take holds back whatever would take it away: the rewrite does not start,
// the other well does not open, and the window stays open unless the user lets the text go.
TEST(LogEditorGui, ATextThatCannotBeStoredHoldsBackTheRewriteTheOpeningAndTheClose) {
    Program p;
    FaultyFileSystem faulty(localFileSystem());
    UseFileSystem use(faulty);
    faulty.failWritesTo(p.w->view().session().file(".ltxt"));
    p.startTyping(3, 300, "Sandstone");
    {
        // The rewrite checks for a pending text first; the store fails, so it never starts.
        WellRewrite rewrite(p.w->view());
        EXPECT_FALSE(rewrite.started());
    }
    // Opening another well is refused as well, and the session keeps the test well's data path.
    EXPECT_FALSE(p.w->view().openDirectory(editing::testing::writeEditWell(p.home.path() / "other")));
    EXPECT_EQ(p.w->view().session().dataPath, wellPathsFor(p.dir).data);

    // Answering No to closing without the text keeps the window and the editor with the text.
    p.gateway.answers.push_back(Answer::No);
    p.w->close();
    Program::settle();
    EXPECT_TRUE(p.w->isVisible());
    EXPECT_TRUE(p.gateway.shown.back().question);
    EXPECT_EQ(p.gateway.shown.back().text, LogView::kCloseWithoutText);
    EXPECT_TRUE(p.editor()->isVisible());
    EXPECT_EQ(p.editor()->toPlainText(), "Sandstone");
    int told = 0;
    for (const auto& shown : p.gateway.shown)
        told += shown.text.rfind(editing::kTextNotStored, 0) == 0;
    // Rewrite, open and close each tried to store the text, and each failure added its own
    // message.
    EXPECT_EQ(told, 3) << "each attempt says why";

    // Yes lets the text go: the window closes and step 3 never gets a link.
    p.gateway.answers.push_back(Answer::Yes);
    p.w->close();
    Program::settle();
    EXPECT_FALSE(p.w->isVisible());
    EXPECT_EQ(recordOnDisk(p.dir, 3).LithoTextRecNo, 0);
}

// The editor stays over the step it was opened at when the window is resized, and when that step
// leaves the screen the text is stored there, not at the step that took its place on screen.
TEST(LogEditorGui, TheEditorMovesWithItsStepAndItsTextIsStoredThere) {
    Program p;
    const int height = p.w->height();
    // Each step is 15 pixels wide, so this width shows 30 steps.
    p.w->resize(15 * 30 + LogView::kWidthExtra, height);
    Program::settle();
    ASSERT_EQ(p.w->view().visibleSteps(), 30);
    // The well has steps 0 to 98, so with 30 on screen the last scroll value is 98 - 30 + 1 = 69.
    p.w->view().scrollTo(p.w->view().scrollMaximum()); // the end of the well: steps 69 to 98
    Program::settle();
    ASSERT_EQ(p.w->view().scrollValue(), 69);
    // Screen column 15 at scroll 69 is step 84, at x = 15 * 15 = 225.
    p.startTyping(15, 300, "Near the end"); // step 84
    EXPECT_EQ(p.editor()->x(), 225);

    // Wider, the window shows more of the well before the end: the step moves right.
    p.w->resize(15 * 40 + LogView::kWidthExtra, height);
    Program::settle();
    // With 40 steps on screen the end of the well is reached at 99 - 40 = 59. The editor follows
    // step 84 to x = 15 * (84 - 59) = 375.
    ASSERT_EQ(p.w->view().scrollValue(), 59);
    EXPECT_TRUE(p.editor()->isVisible());
    EXPECT_EQ(p.editor()->x(), 15 * (84 - 59));
    EXPECT_EQ(p.editor()->toPlainText(), "Near the end");

    // Narrower, the step leaves the screen: the text is stored at it.
    p.w->resize(15 * 25 + LogView::kWidthExtra, height);
    Program::settle();
    ASSERT_EQ(p.w->view().visibleSteps(), 25);
    EXPECT_FALSE(p.editor()->isVisible());
    // Checks a range of steps around 84: only step 84 may carry the text, not whichever step now
    // takes its screen column.
    for (int step = 50; step < 99; ++step)
        EXPECT_EQ(p.record(step).LithoTextRecNo, step == 84 ? 1 : 0) << step;
    EXPECT_EQ(p.litho(1).Text.str(), "Near the end");
    EXPECT_TRUE(p.gateway.shown.empty());
}

TEST(LogEditorGui, UndoAndRedoShortcutsWorkAfterATextIsStoredAndAfterALabelIsDropped) {
    Program p;
    p.typeText(3, 300, "Sandstone");
    ASSERT_TRUE(p.w->action("mnuEditUndo")->isEnabled());
    // Undo by shortcut works right after a commit, whatever widget holds the focus then.
    p.shortcut(Qt::Key_Z);
    EXPECT_EQ(p.record(3).LithoTextRecNo, 0);
    p.shortcut(Qt::Key_Y);
    EXPECT_EQ(p.record(3).LithoTextRecNo, 1);

    QLabel* label = p.labelShowing("Sandstone");
    ASSERT_NE(label, nullptr);
    // Dropped at step 8; the undo and redo below move the link between steps 3 and 8 together.
    p.dragLabel(label, QPoint(xOf(8), 325));
    ASSERT_EQ(p.record(8).LithoTextRecNo, 1);
    p.shortcut(Qt::Key_Z);
    EXPECT_EQ(p.record(8).LithoTextRecNo, 0);
    EXPECT_EQ(p.record(3).LithoTextRecNo, 1);
    p.shortcut(Qt::Key_Y);
    EXPECT_EQ(p.record(8).LithoTextRecNo, 1);
    EXPECT_EQ(p.record(3).LithoTextRecNo, 0);
}

TEST(LogEditorGui, AnEmptiedEditorCanStillBeDoubleClickedAndADoubleClickBesideOpensNoOther) {
    Program p;
    p.startTyping(3, 40, "Gas");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(p.editor(), Qt::Key_Backspace);
    Program::settle();
    ASSERT_TRUE(p.editor()->toPlainText().isEmpty());
    // Even empty, the editor stays at least 48 pixels wide, so it can still be hit with a double
    // click.
    EXPECT_GE(p.editor()->width(), 48); // half an inch
    const QPoint beside = p.editor()->geometry().topRight() + QPoint(20, 5);
    // A double click 20 pixels right of the editor closes it. Empty, it stores nothing at step 3
    // and opens no new editor at the clicked step, beside.x() / 15.
    QTest::mouseDClick(p.picture(), Qt::LeftButton, {}, beside);
    Program::settle();
    EXPECT_FALSE(p.editor()->isVisible());
    EXPECT_EQ(p.record(3).EngTextRecNo[0], 0);
    EXPECT_EQ(p.record(beside.x() / 15).EngTextRecNo[0], 0);
    EXPECT_TRUE(p.gateway.shown.empty());
}

} // namespace
} // namespace zel
