#include <gtest/gtest.h>

#include "editing/tests/EditFixture.h"
#include "platform/FaultyFileSystem.h"

namespace zel::editing {
namespace {

using testing::EditWell;

void typeText(EditWell& w, int step, int y, const std::string& text) {
    w.edit.move(EditWell::xOf(step), y);
    w.edit.press(kButtonLeft, EditWell::xOf(step), y);
    w.edit.release(kButtonLeft, EditWell::xOf(step), y);
    w.edit.doubleClick();
    w.edit.commitText(text);
}

int labelOf(EditWell& w, TextFile file, std::int64_t record) {
    w.repaint();
    for (int i = 0; i < w.paint.labels.size(); ++i) {
        const auto& l = w.paint.labels.at(i);
        if (l.visible && l.file == file && l.record == record)
            return i;
    }
    return -1;
}

// Drags a label by a point 3 pixels right of and 4 below its top-left corner and drops it with
// that point at (x, y).
EditOutcome drag(EditWell& w, int label, int x, int y) {
    w.edit.labelPress(label, kButtonLeft, 3, 4);
    EXPECT_TRUE(w.edit.dragging());
    EXPECT_FALSE(w.paint.labels.at(label).enabled);
    return w.edit.dropOnPicture(x + 3, y + 4);
}

TEST(LabelMoves, AnEngineeringTextMovesToAnotherStepAndRow) {
    EditWell w;
    typeText(w, 2, 40, "Trip gas");
    const int label = labelOf(w, TextFile::Eng, 1);
    ASSERT_GE(label, 0);
    auto out = drag(w, label, 90, 64);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(w.fileRecord(2).EngTextRecNo, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(w.fileRecord(6).EngTextRecNo, (std::array<std::int16_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(w.eng(1).LabelTop, 60.0f * 15);
    EXPECT_EQ(w.eng(1).Text.str(), ".LTrip gas");
    const auto& l = w.paint.labels.at(label);
    EXPECT_TRUE(l.visible && l.enabled);
    EXPECT_EQ(l.leftPixels(), 90);
    EXPECT_EQ(w.edit.history().undoName(), "Move text at 1006.0");
}

TEST(LabelMoves, ADescriptionMovesOnlyToAStepWithoutAnother) {
    EditWell w;
    typeText(w, 2, 300, "Shale");
    typeText(w, 8, 300, "Sand");
    const int label = labelOf(w, TextFile::Litho, 1);
    auto before = w.snapshot();
    drag(w, label, 120, 300); // onto step 8, which has its own
    w.view.commit();
    EXPECT_EQ(w.snapshot(), before);
    drag(w, label, 75, 320); // step 5 is free
    EXPECT_EQ(w.fileRecord(2).LithoTextRecNo, 0);
    EXPECT_EQ(w.fileRecord(5).LithoTextRecNo, 1);
    EXPECT_EQ(w.fileRecord(8).LithoTextRecNo, 2);
    EXPECT_EQ(w.litho(1).LabelTop, 320 * 15);
}

TEST(LabelMoves, AFullStepRefusesAnotherEngineeringText) {
    EditWell w;
    for (int i = 0; i < 4; ++i)
        typeText(w, 6, 15 + 30 * i, "n" + std::to_string(i));
    typeText(w, 2, 40, "moving");
    const int label = labelOf(w, TextFile::Eng, 5);
    auto before = w.snapshot();
    auto out = drag(w, label, 90, 40);
    EXPECT_EQ(out.messages, std::vector<std::string>{"No More text allowed at this depth"});
    w.view.commit();
    EXPECT_EQ(w.snapshot(), before);
    EXPECT_EQ(w.paint.labels.at(label).leftPixels(), 30);
    EXPECT_TRUE(w.paint.labels.at(label).visible);
}

TEST(LabelMoves, ADropOnAnotherLabelIsRefused) {
    EditWell w;
    typeText(w, 2, 40, "one");
    typeText(w, 6, 40, "two");
    const int one = labelOf(w, TextFile::Eng, 1), two = labelOf(w, TextFile::Eng, 2);
    w.edit.labelPress(one, kButtonLeft, 3, 4);
    auto before = w.snapshot();
    auto out = w.edit.dropOnLabel(two);
    EXPECT_EQ(out.messages, std::vector<std::string>{"Cannot drop item on label"});
    EXPECT_TRUE(w.paint.labels.at(one).enabled);
    EXPECT_FALSE(w.edit.dragging());
    EXPECT_EQ(w.snapshot(), before);
    // Dropping a label on itself only ends the drag.
    w.edit.labelPress(one, kButtonLeft, 3, 4);
    EXPECT_TRUE(w.edit.dropOnLabel(one).messages.empty());
}

// Wherever it is dropped and however tall it is, a label keeps its top in its own band and its
// text stays in its own file: the text of the other kind, record 1 of the other file, is untouched.
TEST(LabelMoves, ALabelStaysInItsBand) {
    struct Case {
        int y;      // pixels, at the label's top-left corner
        bool eng;   // which band the label belongs to
        int height; // pixels; 0 as typed (32)
        int expectedTop;
    } cases[] = {
        {-10, true, 0, 0},                            // above the picture: 1 pixel, then its 15-pixel row
        {50, true, 0, 45},                            // up to its row
        {140, true, 0, 105},                          // would reach 150: 150 minus its height, then its row
        {60, true, 200, 0},                           // taller than the band: at its top
        {170, false, 0, 181},   {470, false, 0, 448}, // would reach 480: 480 minus its height
        {100, false, 0, 181},                         // a description dropped into the engineering band
        {200, false, 400, 181},                       // taller than the band: at its top
        {300, false, 299, 181},
    };
    for (const Case& c : cases) {
        EditWell w;
        typeText(w, 10, c.eng ? 300 : 40, "the other kind");
        w.edit.move(EditWell::xOf(2), c.eng ? 40 : 300);
        w.edit.press(kButtonLeft, EditWell::xOf(2), c.eng ? 40 : 300);
        w.edit.release(kButtonLeft, EditWell::xOf(2), c.eng ? 40 : 300);
        w.edit.doubleClick();
        if (c.height > 0)
            w.edit.editor().height = c.height * 15.0;
        w.edit.commitText("x");
        const int label = labelOf(w, c.eng ? TextFile::Eng : TextFile::Litho, 1);
        ASSERT_GE(label, 0);
        ASSERT_EQ(w.paint.labels.at(label).heightPixels(), c.height > 0 ? c.height : 32);
        const auto other =
            c.eng ? std::string(w.litho(1).Text.rawView()) : std::string(w.eng(1).Text.rawView());
        drag(w, label, 90, c.y);
        EXPECT_EQ(w.paint.labels.at(label).topPixels(), c.expectedTop) << c.y;
        const double stored = c.eng ? w.eng(1).LabelTop : w.litho(1).LabelTop;
        EXPECT_EQ(stored, c.expectedTop * 15.0) << c.y;
        EXPECT_EQ(c.eng ? w.eng(1).Text.str() : w.litho(1).Text.str(), c.eng ? ".Lx" : "x") << c.y;
        EXPECT_EQ(c.eng ? std::string(w.litho(1).Text.rawView()) : std::string(w.eng(1).Text.rawView()),
                  other)
            << c.y;
        EXPECT_EQ(c.eng ? w.fileRecord(6).EngTextRecNo[0] : w.fileRecord(6).LithoTextRecNo, 1) << c.y;
    }
}

// Only the text file fails, as on a full disk: the label and the links stay where they were.
TEST(LabelMoves, AMoveThatCannotBeWrittenLeavesTheLabelAndTheLinks) {
    for (bool eng : {true, false}) {
        EditWell w;
        typeText(w, 2, eng ? 40 : 300, "Trip gas");
        const int label = labelOf(w, eng ? TextFile::Eng : TextFile::Litho, 1);
        ASSERT_GE(label, 0);
        const int top = w.paint.labels.at(label).topPixels();
        w.view.commit();
        const auto before = w.snapshot();
        const auto path = w.file(eng ? ".etxt" : ".ltxt");
        FaultyFileSystem faulty(localFileSystem());
        UseFileSystem use(faulty);
        faulty.failWritesTo(path);
        auto out = drag(w, label, 90, eng ? 64 : 320);
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_EQ(out.messages[0].rfind(kTextNotMoved, 0), 0u) << out.messages[0];
        EXPECT_NE(out.messages[0].find(path.string()), std::string::npos) << out.messages[0];
        const auto& l = w.paint.labels.at(label);
        EXPECT_TRUE(l.visible && l.enabled);
        EXPECT_EQ(l.leftPixels(), 30);
        EXPECT_EQ(l.topPixels(), top);
        EXPECT_TRUE(w.view.commit());
        EXPECT_EQ(w.snapshot(), before);
    }
}

TEST(LabelMoves, PressingALabelSelectsItAloneAndARightClickOpensTheEditMenu) {
    EditWell w;
    typeText(w, 2, 40, "one");
    typeText(w, 6, 300, "two");
    const int one = labelOf(w, TextFile::Eng, 1), two = labelOf(w, TextFile::Litho, 1);
    w.edit.labelPress(one, kButtonLeft, 1, 1);
    w.edit.dropOnLabel(one);
    auto out = w.edit.labelPress(two, kButtonRight, 1, 1);
    EXPECT_EQ(out.menu, "MnuEdit");
    EXPECT_FALSE(w.edit.dragging());
    EXPECT_FALSE(w.paint.labels.at(one).border);
    EXPECT_TRUE(w.paint.labels.at(two).border);
    EXPECT_EQ(w.edit.state().column, ColumnId::LithoText);
    EXPECT_EQ(w.edit.currentLabel(), two);
}

} // namespace
} // namespace zel::editing
