/*
 * Tests EditHistory as LogEditing uses it. A seeded RandomEditor makes 80 edits of many kinds with
 * scrolls in between; undoing them all must give every well file back byte for byte, and redoing
 * them all must restore the end state, with scrolls during both passes. Further cases cover undo
 * of a step that has left the record window, undo of a new text that shrinks the .ltxt file, and
 * push discarding what was undone. The seeds are fixed, so a failing run can be repeated exactly.
 */
#include "editing/EditHistory.h"

#include <gtest/gtest.h>
#include <random>

#include "editing/Selections.h"
#include "editing/tests/EditFixture.h"
#include "wellstore/FileIO.h"

namespace zel::editing {
namespace {

using testing::EditWell;
using testing::kPathY;

// Random edits of every kind on the small well, with scrolls in between so that some of the
// steps edited are out of the record window when they are undone.
class RandomEditor {
  public:
    // A fixed seed makes the same sequence of edits on every run.
    RandomEditor(EditWell& w, unsigned seed) : w_(w), rng_(seed) {}

    void step() {
        EditState& s = w_.edit.state();
        // 20 visible steps of 15 pixels give x from 0 to 299.
        const int x = pick(0, 15 * 20 - 1);
        // Picks 10 to 12 fall to the default and scroll, so about three in thirteen steps scroll.
        switch (pick(0, 12)) {
        case 0: { // a lithology, a symbol or an erased step along the path
            CheckMode(s, 1);
            CheckMenuItems(s, pick(1, 4));
            CheckLitho(s, pick(30, 34));
            CheckMineral(s, pick(1, 34));
            CheckStringer(s, pick(1, 9));
            CheckFossil(s, pick(1, 27));
            click(x, kPathY + pick(-35, 35));
            break;
        }
        case 1: { // a lithology paint
            CheckMode(s, 1);
            CheckMenuItems(s, 1);
            CheckLitho(s, pick(1, 33));
            const int y = kPathY + pick(-30, 30);
            w_.edit.press(kButtonLeft, x, y);
            for (int i = 0; i < 3; ++i)
                w_.edit.move(pick(0, 299), y);
            w_.edit.release(kButtonLeft, x, y);
            break;
        }
        case 2: { // a bit paint
            // Chooses one of two bands of rows with even odds.
            const int y = pick(0, 1) ? pick(481, 530) : pick(540, 600);
            w_.edit.press(kButtonLeft, x, y);
            w_.edit.move(pick(0, 299), y);
            w_.edit.release(kButtonLeft, pick(0, 299), y);
            break;
        }
        case 3: { // roundness, sorting, Sneider and the marks, pressed at one step, released at another
            CheckMode(s, pick(1, 4));
            CheckRounding(s, pick(1, 4));
            CheckSorting(s, pick(1, 3));
            CheckFrameWork(s, pick(1, 10));
            CheckLeftDepth(s, pick(1, 2));
            CheckRightDepth(s, pick(1, 2));
            const int ys[] = {610, 630, 650, 155, 175};
            const int y = ys[pick(0, 4)];
            w_.edit.press(kButtonLeft, x, y);
            // The release x is chosen anew, so the press and the release can land at different
            // steps.
            w_.edit.release(kButtonLeft, pick(0, 299), y);
            break;
        }
        case 4: { // oil stain and porosity type above the path
            CheckMode(s, pick(2, 3));
            CheckOilStain(s, pick(1, 4));
            CheckPorosity(s, pick(1, 9));
            click(x, kPathY - pick(20, 50));
            break;
        }
        case 5:
        case 6: { // a new text
            CheckMode(s, 4);
            const int y = pick(0, 1) ? pick(0, 140) : pick(181, 420);
            w_.edit.move(x, y);
            click(x, y);
            w_.edit.doubleClick();
            // One pick in six commits an empty text.
            w_.edit.commitText(pick(0, 5) ? "text " + std::to_string(pick(0, 999)) : "");
            break;
        }
        case 7: { // a label re-edited, emptied or moved
            const int label = someLabel();
            if (label < 0)
                break;
            switch (pick(0, 2)) {
            case 0:
                w_.edit.reopenText(label);
                w_.edit.commitText("edited " + std::to_string(pick(0, 99)));
                break;
            case 1:
                w_.edit.reopenText(label);
                w_.edit.commitText("");
                break;
            default:
                w_.edit.labelPress(label, kButtonLeft, 2, 2);
                // The label is dropped at a random point of the picture.
                w_.edit.dropOnPicture(pick(0, 299), pick(0, 480));
                break;
            }
            break;
        }
        case 8: { // Delete Selection in some column, or of a selected label
            if (pick(0, 1)) {
                const int label = someLabel();
                if (label >= 0) {
                    w_.edit.labelPress(label, kButtonLeft, 1, 1);
                    w_.edit.dropOnLabel(label);
                }
            } else {
                CheckMode(s, pick(1, 4));
                CheckMenuItems(s, pick(1, 4));
                CheckLeftDepth(s, pick(1, 3));
                const int ys[] = {160, 170, 300, 610, 630, 650};
                const int y = ys[pick(0, 5)];
                w_.edit.press(kButtonRight, x, y);
                w_.edit.release(kButtonRight, x, y);
            }
            w_.edit.deleteSelection();
            break;
        }
        case 9: { // a slide, refused when it meets another
            const double from = 1000 + pick(0, 900) / 10.0;
            // The start lies from 1000.0 to 1090.0 in tenths and the length from 0.1 to 4.0 m.
            w_.edit.FillInSlRot(static_cast<float>(from), static_cast<float>(from + pick(1, 40) / 10.0));
            break;
        }
        default:
            w_.scrollTo(pick(0, 79));
            break;
        }
    }

    void scroll() { w_.scrollTo(pick(0, 79)); }

  private:
    // uniform_int_distribution includes both lo and hi.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    void click(int x, int y) {
        w_.edit.press(kButtonLeft, x, y);
        w_.edit.release(kButtonLeft, x, y);
    }
    // Repaints so the labels are current, then picks one at random among those visible with a left
    // edge at or right of 0, or returns -1 when there is none.
    int someLabel() {
        w_.repaint();
        std::vector<int> shown;
        for (int i = 0; i < w_.paint.labels.size(); ++i)
            if (w_.paint.labels.at(i).visible && w_.paint.labels.at(i).leftPixels() >= 0)
                shown.push_back(i);
        return shown.empty() ? -1
                             : shown[static_cast<std::size_t>(pick(0, static_cast<int>(shown.size()) - 1))];
    }

    EditWell& w_;
    std::mt19937 rng_;
};

TEST(EditHistory, UndoingEverythingGivesTheFilesBackByteForByteAndRedoingEverythingTheEnd) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // Starts scrolled to 30, so the first edits are made away from the top of the well.
        EditWell w(30);
        w.view.commit();
        const auto start = w.snapshot();
        RandomEditor editor(w, seed);
        for (int i = 0; i < 80; ++i)
            editor.step();
        w.view.commit();
        const auto end = w.snapshot();
        // Guards against a seed whose edits changed nothing or were almost all refused, which
        // would make the undo check empty.
        ASSERT_NE(end, start) << "seed " << seed;
        ASSERT_GT(w.edit.history().size(), 10u) << "seed " << seed;

        int undone = 0;
        while (w.edit.history().canUndo()) {
            ASSERT_TRUE(w.edit.undo().messages.empty());
            // Scrolls on every seventh undo, so some commands are undone at steps that are no
            // longer in the window.
            if (++undone % 7 == 0)
                editor.scroll(); // undo also where the edited steps are out of the window
        }
        w.view.commit();
        EXPECT_EQ(w.snapshot(), start) << "seed " << seed;

        int redone = 0;
        while (w.edit.history().canRedo()) {
            ASSERT_TRUE(w.edit.redo().messages.empty());
            if (++redone % 5 == 0)
                editor.scroll();
        }
        w.view.commit();
        EXPECT_EQ(w.snapshot(), end) << "seed " << seed;
    }
}

TEST(EditHistory, UndoRestoresAStepThatHasScrolledOutOfTheWindow) {
    EditWell w;
    CheckMode(w.edit.state(), 1);
    CheckLitho(w.edit.state(), 3);
    w.edit.press(kButtonLeft, EditWell::xOf(4), kPathY - 10);
    w.edit.release(kButtonLeft, EditWell::xOf(4), kPathY - 10);
    EXPECT_EQ(w.edit.history().undoName(), "Sandstone at 1004.0");
    // Scrolling to 60 writes step 4 back to the file and drops it from the window, so the undo
    // must work through the file.
    w.scrollTo(60); // step 4 is written back and left behind
    ASSERT_FALSE(w.edit.well().holds(4));
    EXPECT_EQ(w.fileRecord(4).LithUpper, 3);
    w.edit.undo();
    EXPECT_EQ(w.fileRecord(4).LithUpper, 0);
    EXPECT_EQ(w.edit.history().redoName(), "Sandstone at 1004.0");
    w.edit.redo();
    EXPECT_EQ(w.fileRecord(4).LithUpper, 3);
}

TEST(EditHistory, UndoOfATextGivesBackTheRecordsAndTheFileLength) {
    EditWell w;
    w.edit.move(EditWell::xOf(2), 300);
    w.edit.press(kButtonLeft, EditWell::xOf(2), 300);
    w.edit.release(kButtonLeft, EditWell::xOf(2), 300);
    w.edit.doubleClick();
    w.edit.commitText("Anhydrite");
    EXPECT_EQ(w.edit.history().undoName(), "Description at 1002.0");
    // Writing the text added exactly one record to the empty file, and the undo must cut the file
    // back to length 0.
    ASSERT_EQ(*fileio::size(w.file(".ltxt")), LithoTextRecord::kSize);
    w.edit.undo();
    EXPECT_EQ(*fileio::size(w.file(".ltxt")), 0u);
    EXPECT_EQ(w.fileRecord(2).LithoTextRecNo, 0);
    w.edit.redo();
    EXPECT_EQ(w.litho(1).Text.str(), "Anhydrite");
    EXPECT_EQ(w.litho(1).InUse, -1);
    EXPECT_EQ(w.fileRecord(2).LithoTextRecNo, 1);
}

TEST(EditHistory, ANewCommandDropsWhatWasUndone) {
    EditHistory h;
    auto command = [](const char* name) {
        EditCommand c;
        c.name = name;
        c.depth.push_back({1, DepthRecord{}, DepthRecord{}});
        return c;
    };
    h.push(command("a"));
    h.push(command("b"));
    // A command that changes nothing is not kept, so the size stays 2.
    h.push(EditCommand{}); // nothing changed: not kept
    EXPECT_EQ(h.size(), 2u);
    EditWell w;
    // undo is applied to a well; the commands hold step 1 with empty before and after records.
    h.undo(w.edit.well());
    EXPECT_EQ(h.redoName(), "b");
    // A push after an undo discards the undone "b", so there is nothing to redo.
    h.push(command("c"));
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undoName(), "c");
    h.undo(w.edit.well());
    EXPECT_EQ(h.undoName(), "a");
}

} // namespace
} // namespace zel::editing
