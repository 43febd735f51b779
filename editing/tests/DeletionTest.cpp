/*
 * Tests LogEditing::deleteSelection on the EditWell fixture. A right-button press and release
 * picks a column at one step, and the delete clears that column at that step only; a symbol delete
 * uses the slot of the last placing press. A text is deleted only through its selected label,
 * which frees its record in the .etxt or .ltxt file, unlinks its step and hides the label. When
 * the text file cannot be written, the text, its link and its label stay and a message says why.
 * Each case sets the edit choices with the Check functions before the mouse events, because what
 * an event selects depends on them.
 */
#include <functional>
#include <gtest/gtest.h>

#include "editing/Selections.h"
#include "editing/tests/EditFixture.h"
#include "platform/FaultyFileSystem.h"

namespace zel::editing {
namespace {

using testing::EditWell;
using testing::kPathY;

// Every column the cases touch is set non-zero, so each case shows exactly which field the delete
// clears.
DepthRecord everything() {
    DepthRecord r;
    r.LithUpper = 3;
    r.SymbolsUpper = {1, 52, 104};
    r.SymbolsLower = {2, 0, 0};
    r.OilStain = 2;
    r.PercentPorosity = 5;
    r.PorosityType = 3;
    r.GrainSize = 9;
    r.Sorting = 1;
    r.Roundness = 2;
    r.SneiderIndex = 3;
    r.DepthText.set("-T");
    r.TopMark.set("NF");
    r.BottomMark.set("P");
    return r;
}

TEST(Deletion, DeleteItemClearsTheColumnAtTheSelectedStepOnly) {
    using Clear = std::function<void(DepthRecord&)>;
    struct Case {
        EditMode mode;
        int y;
        int topMark; // the top-mark choice
        Clear expect;
        const char* what;
    } cases[] = {
        {EditMode::Text, 170, 1, [](auto& r) { r.BottomMark.set(""); }, "bottom mark"},
        {EditMode::Text, 160, 2, [](auto& r) { r.TopMark.set(""); }, "top mark with RFault chosen"},
        {EditMode::Text, 160, 3, [](auto& r) { r.TopMark.set(""); }, "top mark with Slide chosen"},
        {EditMode::Text, 160, 1,
         [](auto& r) {
             r.TopMark.set("");
             r.DepthText.set("");
         },
         "top mark with NFault chosen: the fault and the depth text"},
        {EditMode::OilStain, 300, 1, [](auto& r) { r.OilStain = 0; }, "oil stain"},
        {EditMode::Porosity, 300, 1, [](auto& r) { r.PorosityType = 0; }, "porosity type"},
        {EditMode::Text, 650, 1, [](auto& r) { r.SneiderIndex = 0; }, "Sneider index"},
        {EditMode::Text, 610, 1, [](auto& r) { r.Roundness = 0; }, "roundness"},
        {EditMode::Text, 630, 1, [](auto& r) { r.Sorting = 0; }, "sorting"},
        {EditMode::Text, 505, 1, [](auto&) {}, "percent porosity: bits are toggled instead"},
        {EditMode::Text, 560, 1, [](auto&) {}, "grain size: the same"},
        {EditMode::Lithology, 300, 1, [](auto&) {}, "lithology: placed as Delete instead"},
    };
    // A fresh well for each case, so one case's delete cannot affect the next.
    for (const Case& c : cases) {
        EditWell w;
        w.windowRecord(4) = everything();
        // Step 5 is filled as well, so the check below shows that a neighbouring step is not
        // touched.
        w.windowRecord(5) = everything();
        CheckMode(w.edit.state(), static_cast<int>(c.mode));
        CheckLeftDepth(w.edit.state(), c.topMark);
        // The test takes visible step 4 at the fixture's scroll to be step 4 of the file, since
        // fileRecord(4) is what it checks.
        w.edit.press(kButtonRight, EditWell::xOf(4), c.y);
        w.edit.release(kButtonRight, EditWell::xOf(4), c.y);
        w.edit.deleteSelection();
        DepthRecord expected = everything();
        c.expect(expected);
        // fileRecord commits the window first, so this compares what reached the data file.
        EXPECT_EQ(w.fileRecord(4), expected) << c.what;
        EXPECT_EQ(w.fileRecord(5), everything()) << c.what;
    }
}

TEST(Deletion, ASymbolDeleteUsesTheSlotOfTheLastPlacingPressAtTheLastPressedStep) {
    EditWell w;
    CheckMode(w.edit.state(), 1);
    CheckMenuItems(w.edit.state(), 2);
    CheckMineral(w.edit.state(), 23);
    // Step 7 starts with symbols in all three upper slots, so the result shows which slot the
    // delete cleared.
    w.windowRecord(7).SymbolsUpper = {5, 55, 6};
    w.edit.press(kButtonLeft, EditWell::xOf(4), kPathY - 15); // slot 1 above the path
    w.edit.release(kButtonLeft, EditWell::xOf(4), kPathY - 15);
    // This press lands at step 7 but places nothing, yet it still becomes the step for the delete,
    // while the slot stays the one from the press at step 4. So step 7 loses its middle symbol,
    // and step 4 keeps mineral 23 in that slot.
    w.edit.press(kButtonLeft, EditWell::xOf(7), kPathY - 45); // too far: places nothing
    w.edit.release(kButtonLeft, EditWell::xOf(7), kPathY - 45);
    w.edit.deleteSelection();
    EXPECT_EQ(w.fileRecord(7).SymbolsUpper, (std::array<std::uint8_t, 3>{5, 0, 6}));
    EXPECT_EQ(w.fileRecord(4).SymbolsUpper, (std::array<std::uint8_t, 3>{0, 23, 0}));
}

// Repaints first so the labels match the current window, and returns -1 when no visible label
// shows that record.
int labelOf(EditWell& w, TextFile file, std::int64_t record) {
    w.repaint();
    for (int i = 0; i < w.paint.labels.size(); ++i) {
        const auto& l = w.paint.labels.at(i);
        if (l.visible && l.file == file && l.record == record)
            return i;
    }
    return -1;
}

// Move, click, double click and commit, in this order: the sequence this test file uses to type a
// new text at a point.
void typeText(EditWell& w, int step, int y, const std::string& text) {
    w.edit.move(EditWell::xOf(step), y);
    w.edit.press(kButtonLeft, EditWell::xOf(step), y);
    w.edit.release(kButtonLeft, EditWell::xOf(step), y);
    w.edit.doubleClick();
    w.edit.commitText(text);
}

TEST(Deletion, ATextIsDeletedOnlyWhenItsLabelIsSelected) {
    EditWell w;
    typeText(w, 3, 40, "Connection gas");
    const int label = labelOf(w, TextFile::Eng, 1);
    ASSERT_GE(label, 0);
    // A plain press in the engineering column selects no label, so the delete must leave every
    // file byte for byte as it was.
    w.edit.press(kButtonLeft, EditWell::xOf(3), 40); // the engineering column, no label selected
    w.edit.release(kButtonLeft, EditWell::xOf(3), 40);
    auto before = w.snapshot();
    w.edit.deleteSelection();
    w.view.commit();
    EXPECT_EQ(w.snapshot(), before);

    // Pressing a label and dropping it on itself selects it for the delete.
    w.edit.labelPress(label, kButtonLeft, 1, 1);
    w.edit.dropOnLabel(label);
    w.edit.deleteSelection();
    EXPECT_EQ(w.eng(1).InUse, 0);
    // Freeing the record only sets InUse to 0; the stored text stays in the record.
    EXPECT_EQ(w.eng(1).Text.str(), ".LConnection gas");
    EXPECT_EQ(w.fileRecord(3).EngTextRecNo[0], 0);
    EXPECT_FALSE(w.paint.labels.at(label).visible);
    // The label is hidden and its record reset to 0, so a later repaint does not show the freed
    // text.
    EXPECT_EQ(w.paint.labels.at(label).record, 0);
}

TEST(Deletion, ADescriptionItsStepDoesNotLinkIsFreedWithAMessage) {
    EditWell w;
    typeText(w, 3, 300, "Dolomite");
    const int label = labelOf(w, TextFile::Litho, 1);
    w.edit.labelPress(label, kButtonLeft, 1, 1);
    w.edit.dropOnLabel(label);
    // The step's link is cleared in the window behind the editor, so the delete finds no linking
    // step. It still frees the record but reports a message.
    w.windowRecord(3).LithoTextRecNo = 0;
    auto out = w.edit.deleteSelection();
    EXPECT_EQ(out.messages, std::vector<std::string>{"error deleting label 2"});
    EXPECT_EQ(w.litho(1).InUse, 0);
    EXPECT_FALSE(w.paint.labels.at(label).visible);
}

// An engineering text typed on the last row of its band (top 150) is an engineering text all the
// same, even when a description at its step has the same record number.
TEST(Deletion, AnEngineeringTextOnTheLastRowOfItsBandIsDeletedAsOne) {
    EditWell w;
    typeText(w, 3, 300, "Dolomite");
    typeText(w, 3, 150, "Trip gas");
    const int label = labelOf(w, TextFile::Eng, 1);
    ASSERT_GE(label, 0);
    // This confirms the label really sits at 150, the row the comment above describes.
    ASSERT_EQ(w.paint.labels.at(label).topPixels(), 150);
    w.edit.labelPress(label, kButtonLeft, 1, 1);
    w.edit.dropOnLabel(label);
    auto out = w.edit.deleteSelection();
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(w.eng(1).InUse, 0);
    EXPECT_EQ(w.fileRecord(3).EngTextRecNo[0], 0);
    // The description at the same step keeps its link and its record stays in use.
    EXPECT_EQ(w.fileRecord(3).LithoTextRecNo, 1);
    EXPECT_EQ(w.litho(1).InUse, -1);
    // The undo name carries the depth of step 3: 1000 + 3 one-metre steps gives 1003.0.
    EXPECT_EQ(w.edit.history().undoName(), "Delete text at 1003.0");
}

// Only the text file fails, as on a full disk: the text keeps its record, its link and its label.
TEST(Deletion, ATextWhoseRecordCannotBeFreedStaysAndTheUserIsToldWhy) {
    for (TextFile file : {TextFile::Eng, TextFile::Litho}) {
        EditWell w;
        typeText(w, 3, file == TextFile::Eng ? 40 : 300, "Connection gas");
        const int label = labelOf(w, file, 1);
        ASSERT_GE(label, 0);
        w.edit.labelPress(label, kButtonLeft, 1, 1);
        w.edit.dropOnLabel(label);
        // Commit before the snapshot, so the baseline includes the window's records.
        w.view.commit();
        const auto before = w.snapshot();
        const auto path = w.file(file == TextFile::Eng ? ".etxt" : ".ltxt");
        FaultyFileSystem faulty(localFileSystem());
        UseFileSystem use(faulty);
        // Only writes to this one text file fail, and the depth data file can still be written.
        faulty.failWritesTo(path);
        auto out = w.edit.deleteSelection();
        ASSERT_EQ(out.messages.size(), 1u);
        // rfind with position 0 checks that the message starts with kTextNotDeleted.
        EXPECT_EQ(out.messages[0].rfind(kTextNotDeleted, 0), 0u) << out.messages[0];
        EXPECT_NE(out.messages[0].find(path.string()), std::string::npos) << out.messages[0];
        EXPECT_TRUE(w.paint.labels.at(label).visible);
        EXPECT_EQ(w.paint.labels.at(label).record, 1);
        // The commit still succeeds, and the snapshot proves that nothing was changed on disk.
        EXPECT_TRUE(w.view.commit());
        EXPECT_EQ(w.snapshot(), before);
    }
}

// With nothing selected since opening, the delete changes no record and records no command.
TEST(Deletion, NothingIsDeletedAtStartUp) {
    EditWell w;
    w.windowRecord(0) = everything();
    w.edit.deleteSelection();
    w.view.commit();
    EXPECT_EQ(w.fileRecord(0), everything());
    EXPECT_TRUE(w.edit.history().empty());
}

} // namespace
} // namespace zel::editing
