/*
 * Drives LogEditing's pointer handlers (press, move, release and statusTexts) on an EditWell
 * fixture and checks what reaches the window's records and the data file. Each case builds a fresh
 * well, sets mode, symbol family and codes through the Check* functions, then clicks or drags at
 * an x from EditWell::xOf and a height y. The band that y falls in decides which field is written
 * or which menu name comes back. Results are read from both windowRecord and fileRecord, and
 * history() shows how many undoable commands one gesture made.
 */
#include <functional>
#include <gtest/gtest.h>

#include "editing/Selections.h"
#include "editing/tests/EditFixture.h"

namespace zel::editing {
namespace {

using testing::EditWell;
using testing::kPathY;

// The codes every case starts from.
void chooseCodes(EditState& s) {
    // The expected values in the tables below come from these codes: lithology and porosity 3,
    // mineral 23, oil stain 4, and the stringer and fossil codes 2 and 4, which are stored as 52
    // and 104 (code + 50 and code + 100).
    CheckLitho(s, 3);      // Sandstone
    CheckMineral(s, 23);   // Pyrite
    CheckStringer(s, 2);   // Dolomite
    CheckFossil(s, 4);     // Brach
    CheckOilStain(s, 4);   // Live
    CheckPorosity(s, 3);   // Vuggy
    CheckRounding(s, 2);   // SubAngular
    CheckSorting(s, 3);    // Poor
    CheckFrameWork(s, 2);  // IA
    // A left click in the mark band writes these two codes as "RF" at 165 (top mark) and "M" at
    // 180 (bottom mark).
    CheckLeftDepth(s, 2);  // RFault
    CheckRightDepth(s, 2); // Marker
}

// Each case starts from a blank record and one left click at step 5. The click must set exactly
// what the case's lambda sets, and must leave steps 4 and 6 blank. Lithology still places 50
// pixels from kPathY but not 51. The symbol slot follows the distance: 5 pixels gives slot 0, 10
// or 15 gives slot 1, exactly 30 gives slot 2 and 31 gives none.
TEST(PointerEdits, ALeftClickWritesTheFieldOfTheColumnUnderThePointer) {
    using Set = std::function<void(DepthRecord&)>;
    // One click scenario: the menu state to set, the height to click at, and the expected record.
    struct Case {
        EditMode mode;
        SymbolFamily family;
        int y;
        Set expect; // applied to a blank record
        const char* what;
    } cases[] = {
        {EditMode::Lithology, SymbolFamily::Lithology, kPathY - 30, [](auto& r) { r.LithUpper = 3; },
         "lithology above the path is the shallow side"},
        {EditMode::Lithology, SymbolFamily::Lithology, kPathY + 30, [](auto& r) { r.LithLower = 3; },
         "lithology below the path is the deep side"},
        {EditMode::Lithology, SymbolFamily::Lithology, kPathY, [](auto& r) { r.LithLower = 3; },
         "on the path the pointer's TVD is not shallower"},
        {EditMode::Lithology, SymbolFamily::Lithology, kPathY - 50, [](auto& r) { r.LithUpper = 3; },
         "50 pixels from the path still places"},
        {EditMode::Lithology, SymbolFamily::Lithology, kPathY - 51, [](auto&) {},
         "51 pixels away places nothing"},
        {EditMode::Lithology, SymbolFamily::Accessories, kPathY - 5, [](auto& r) { r.SymbolsUpper[0] = 23; },
         "an accessory 5 pixels above: slot 0 of the shallow side"},
        {EditMode::Lithology, SymbolFamily::Accessories, kPathY + 15, [](auto& r) { r.SymbolsLower[1] = 23; },
         "15 pixels below: slot 1 of the deep side"},
        {EditMode::Lithology, SymbolFamily::StringersTexture, kPathY - 30,
         [](auto& r) { r.SymbolsUpper[2] = 52; }, "a stringer at exactly 30 pixels: slot 2, code + 50"},
        {EditMode::Lithology, SymbolFamily::Fossil, kPathY - 31, [](auto&) {}, "31 pixels: no slot"},
        {EditMode::Lithology, SymbolFamily::Fossil, kPathY + 10, [](auto& r) { r.SymbolsLower[1] = 104; },
         "a fossil 10 pixels below: slot 1, code + 100"},
        {EditMode::OilStain, SymbolFamily::Lithology, kPathY - 40, [](auto& r) { r.OilStain = 4; },
         "oil stain 40 pixels above the path"},
        {EditMode::OilStain, SymbolFamily::Lithology, kPathY - 15, [](auto&) {},
         "oil stain 15 pixels above the path is too close"},
        {EditMode::Porosity, SymbolFamily::Lithology, kPathY - 50, [](auto& r) { r.PorosityType = 3; },
         "porosity type 50 pixels above the path"},
        {EditMode::Porosity, SymbolFamily::Lithology, kPathY - 51, [](auto&) {},
         "porosity type 51 pixels above is too far"},
        {EditMode::Text, SymbolFamily::Lithology, kPathY, [](auto&) {},
         "mode Text: the band takes texts only"},
        {EditMode::Text, SymbolFamily::Lithology, 100, [](auto&) {}, "the engineering band takes texts only"},
        {EditMode::Lithology, SymbolFamily::Lithology, 100, [](auto&) {},
         "0 to 150 outside mode Text is no band: the sorting chosen last is not placed"},
        {EditMode::Text, SymbolFamily::Lithology, 481, [](auto& r) { r.PercentPorosity = 16; },
         "481 is the 24 to 30 % row"},
        {EditMode::Text, SymbolFamily::Lithology, 530, [](auto& r) { r.PercentPorosity = 1; },
         "530 is the 0 to 6 % row"},
        {EditMode::Text, SymbolFamily::Lithology, 540, [](auto& r) { r.GrainSize = 32; }, "540 is silt"},
        {EditMode::Text, SymbolFamily::Lithology, 565, [](auto& r) { r.GrainSize = 8; }, "565 is fine"},
        {EditMode::Text, SymbolFamily::Lithology, 600, [](auto& r) { r.GrainSize = 1; },
         "600 is very coarse"},
        {EditMode::Text, SymbolFamily::Lithology, 620, [](auto& r) { r.Roundness = 2; }, "620 is roundness"},
        {EditMode::Text, SymbolFamily::Lithology, 640, [](auto& r) { r.Sorting = 3; }, "640 is sorting"},
        {EditMode::Text, SymbolFamily::Lithology, 660, [](auto& r) { r.SneiderIndex = 2; }, "660 is Sneider"},
        {EditMode::Text, SymbolFamily::Lithology, 165, [](auto& r) { r.TopMark.set("RF"); },
         "165 is a top mark"},
        {EditMode::Text, SymbolFamily::Lithology, 180, [](auto& r) { r.BottomMark.set("M"); },
         "180 is a bottom mark"},
    };
    // A new EditWell per case, so no edit from an earlier case can show in a later one.
    for (const Case& c : cases) {
        EditWell w;
        EditState& s = w.edit.state();
        chooseCodes(s);
        // CheckMode and CheckMenuItems take menu numbers, so the enums are cast to int.
        CheckMode(s, static_cast<int>(c.mode));
        CheckMenuItems(s, static_cast<int>(c.family));
        const int x = EditWell::xOf(5);
        auto pressed = w.edit.press(kButtonLeft, x, c.y);
        auto released = w.edit.release(kButtonLeft, x, c.y);
        // Even a click that places nothing gives no message; these refusals are silent.
        EXPECT_TRUE(pressed.messages.empty() && released.messages.empty()) << c.what;
        DepthRecord expected;
        c.expect(expected);
        // The window record and the file record must both match, so the release has already
        // written the change back to the file.
        EXPECT_EQ(w.windowRecord(5), expected) << c.what;
        EXPECT_EQ(w.fileRecord(5), expected) << c.what << " (in the file after the write-back)";
        // The neighbouring steps stay blank, which shows that the click touched step 5 only.
        for (int step : {4, 6})
            EXPECT_EQ(w.fileRecord(step), DepthRecord{}) << c.what << ": step " << step;
    }
}

// A right press returns the menu name of the column under the pointer, writes nothing, and still
// selects step 3. In mode Text, 0 and 300 give "MnuEdit", while 500 and 570 give an empty name.
TEST(PointerEdits, ARightClickOpensTheColumnMenuAndChangesNothing) {
    struct Case {
        EditMode mode;
        SymbolFamily family;
        int y;
        const char* menu;
    } cases[] = {
        {EditMode::Lithology, SymbolFamily::Lithology, 300, "MnuSymbolLithos"},
        {EditMode::Lithology, SymbolFamily::Accessories, 300, "MnuMineral"},
        {EditMode::Lithology, SymbolFamily::StringersTexture, 300, "MnuString"},
        {EditMode::Lithology, SymbolFamily::Fossil, 300, "MnuFos"},
        {EditMode::OilStain, SymbolFamily::Lithology, 300, "MnuOil"},
        {EditMode::Porosity, SymbolFamily::Lithology, 300, "MnuPor"},
        {EditMode::Text, SymbolFamily::Lithology, 300, "MnuEdit"},
        {EditMode::Text, SymbolFamily::Lithology, 0, "MnuEdit"},
        {EditMode::Text, SymbolFamily::Lithology, 500, ""},
        {EditMode::Text, SymbolFamily::Lithology, 570, ""},
        {EditMode::Text, SymbolFamily::Lithology, 610, "MnuRound"},
        {EditMode::Text, SymbolFamily::Lithology, 630, "MnuSort"},
        {EditMode::Text, SymbolFamily::Lithology, 650, "MnuFrmWrk"},
        {EditMode::Text, SymbolFamily::Lithology, 170, "MnuDpthRight"},
        {EditMode::Text, SymbolFamily::Lithology, 151, "mnuDpthLeft"},
    };
    for (const Case& c : cases) {
        EditWell w;
        CheckMode(w.edit.state(), static_cast<int>(c.mode));
        CheckMenuItems(w.edit.state(), static_cast<int>(c.family));
        auto out = w.edit.press(kButtonRight, EditWell::xOf(3), c.y);
        w.edit.release(kButtonRight, EditWell::xOf(3), c.y);
        // The menu comes from the press; the release's outcome is not checked.
        EXPECT_EQ(out.menu, c.menu) << c.y;
        EXPECT_EQ(w.fileRecord(3), DepthRecord{}) << c.y;
        // The right press still moves the selection to the pressed step.
        EXPECT_EQ(w.edit.state().selectedStep, 3) << c.y;
    }
}

// A right press at 610 makes Roundness the current column. Later presses at heights outside every
// band leave that column current and return its menu again.
TEST(PointerEdits, APressOutsideEveryBandKeepsTheCurrentColumn) {
    EditWell w;
    CheckMode(w.edit.state(), 1);
    w.edit.press(kButtonRight, EditWell::xOf(2), 610);
    EXPECT_EQ(w.edit.state().column, ColumnId::Roundness);
    // In mode 1, 150 is the end of the band that only mode Text uses, 535 falls between the
    // porosity and grain rows, and 700 lies below the last row.
    for (int y : {150, 535, 700}) {
        auto out = w.edit.press(kButtonRight, EditWell::xOf(2), y);
        EXPECT_EQ(w.edit.state().column, ColumnId::Roundness) << y;
        EXPECT_EQ(out.menu, "MnuRound") << y;
    }
}

// After a fault was placed, a stray left click outside every band places nothing: not another
// fault, and nothing in any other column.
TEST(PointerEdits, ALeftClickOutsideEveryBandPlacesNothing) {
    // Each height lies outside every band in mode 1. Compared with the right-click test above, 0
    // and 661 are added.
    for (int y : {0, 150, 535, 661, 700}) {
        EditWell w;
        CheckMode(w.edit.state(), 1); // the band 0 to 150 takes texts in mode Text only
        CheckLeftDepth(w.edit.state(), kTopMarkNFault);
        // With kTopMarkNFault chosen, this click at 160 places "NF" at step 3, and that must stay
        // the only command in the history.
        w.edit.press(kButtonLeft, EditWell::xOf(3), 160);
        w.edit.release(kButtonLeft, EditWell::xOf(3), 160);
        ASSERT_EQ(w.fileRecord(3).TopMark.str(), "NF");
        const auto before = w.snapshot();
        w.edit.press(kButtonLeft, EditWell::xOf(6), y);
        w.edit.release(kButtonLeft, EditWell::xOf(6), y);
        // The view is committed before comparing, so any change the stray click made to the window
        // would reach the snapshot.
        w.view.commit();
        EXPECT_EQ(w.snapshot(), before) << y;
        // Still one command: the stray click added none.
        EXPECT_EQ(w.edit.history().size(), 1u) << y;
        // The selection stays on step 3, not on the clicked step 6.
        EXPECT_EQ(w.edit.state().selectedStep, 3) << y;
    }
}

// The press at step 2 and moves to steps 4 and 6 stay within reach above the path (20 and 25
// pixels). So steps 3 and 5, where no event landed, are filled as well.
TEST(PointerEdits, PaintingLithologyWritesEveryStepTheDragCrosses) {
    EditWell w;
    CheckMode(w.edit.state(), 1);
    CheckLitho(w.edit.state(), 19);
    w.edit.press(kButtonLeft, EditWell::xOf(2), kPathY - 20);
    w.edit.move(EditWell::xOf(4), kPathY - 20);
    w.edit.move(EditWell::xOf(6), kPathY - 25);
    w.edit.release(kButtonLeft, EditWell::xOf(6), kPathY - 25);
    // Steps 2 through 6 get LithUpper 19, and steps 0, 1 and 7 to 9 stay 0.
    for (int step = 0; step < 10; ++step)
        EXPECT_EQ(w.fileRecord(step).LithUpper, step >= 2 && step <= 6 ? 19 : 0) << step;
    EXPECT_EQ(w.edit.history().size(), 1u); // the whole drag is one command
    // The undo name gives the range of the painted steps, 2 and 6, which are depths 1002.0 and
    // 1006.0 in this fixture.
    EXPECT_EQ(w.edit.history().undoName(), "Dolomite at 1002.0 to 1006.0");
}

// A press 100 pixels above the path is beyond the 50-pixel reach, so the paint starts only where
// the drag first comes within reach. The paint is not joined to the earlier one at step 1, so
// steps 2 to 6 stay blank.
TEST(PointerEdits, APaintThatStartsFarFromThePathBeginsWhereThePointerReachesIt) {
    EditWell w;
    CheckMode(w.edit.state(), 1);
    CheckLitho(w.edit.state(), 3);
    // An earlier paint ended at step 1.
    w.edit.press(kButtonLeft, EditWell::xOf(1), kPathY + 10);
    w.edit.release(kButtonLeft, EditWell::xOf(1), kPathY + 10);
    // This press is far above the path; the drag comes down to it at step 7 and goes on to 9.
    w.edit.press(kButtonLeft, EditWell::xOf(5), kPathY - 100);
    // The pointer jumps from step 5 straight to step 7, 10 pixels below the path, and that step is
    // where the paint begins.
    w.edit.move(EditWell::xOf(7), kPathY + 10);
    w.edit.move(EditWell::xOf(9), kPathY + 10);
    w.edit.release(kButtonLeft, EditWell::xOf(9), kPathY + 10);
    // Only step 1, from the earlier paint, and steps 7 to 9 hold LithLower 3.
    for (int step = 0; step < 12; ++step)
        EXPECT_EQ(w.fileRecord(step).LithLower, step == 1 || (step >= 7 && step <= 9) ? 3 : 0) << step;
}

// The press reads the pressed row's bit at the pressed step. If the bit is off, the drag sets it
// at every step it crosses; if it is on, the drag clears it. Other bits are kept, so 4 | 1 = 5
// becomes 1.
TEST(PointerEdits, ABitDragSetsOrClearsAsThePressedBitBecame) {
    struct Case {
        std::uint8_t before; // percent porosity of steps 2 to 6 before the drag
        std::uint8_t after;
    } cases[] = {
        {0, 4},     // the pressed bit was off: the drag sets it
        {4 | 1, 1}, // it was on: the drag clears it and leaves the other bits
    };
    for (const Case& c : cases) {
        EditWell w;
        // Only the window records are seeded. The file shows c.after only if the release writes
        // every crossed step back.
        for (int step = 2; step <= 6; ++step)
            w.windowRecord(step).PercentPorosity = c.before;
        const int y = 505; // 12 to 18 %: bit value 4
        w.edit.press(kButtonLeft, EditWell::xOf(2), y);
        w.edit.move(EditWell::xOf(4), y);
        w.edit.move(EditWell::xOf(6), y);
        w.edit.release(kButtonLeft, EditWell::xOf(6), y);
        for (int step = 2; step <= 6; ++step)
            EXPECT_EQ(w.fileRecord(step).PercentPorosity, c.after) << step;
        // Step 7, just past the drag, stays 0.
        EXPECT_EQ(w.fileRecord(7).PercentPorosity, 0);
        EXPECT_TRUE(w.edit.state().bitActionSet); // back to set after the release
    }
}

// For these one-value columns the press clears the value at the pressed step, a move only shifts
// the preview, and the release writes the chosen code at the release step. The code moves from
// step 3 to step 7 rather than painting the steps in between.
TEST(PointerEdits, SneiderRoundnessAndSortingClearAtThePressAndWriteAtTheRelease) {
    struct Case {
        int y;
        // A pointer to member lets one loop check three different fields.
        std::uint8_t DepthRecord::*field;
        std::uint8_t code;
    } cases[] = {{650, &DepthRecord::SneiderIndex, 2},
                 {610, &DepthRecord::Roundness, 2},
                 {630, &DepthRecord::Sorting, 3}};
    for (const Case& c : cases) {
        EditWell w;
        chooseCodes(w.edit.state());
        // A non-zero value at the pressed step shows that the press is what clears it.
        w.windowRecord(3).*c.field = 1;
        w.edit.press(kButtonLeft, EditWell::xOf(3), c.y);
        auto moved = w.edit.move(EditWell::xOf(7), c.y);
        EXPECT_EQ(w.edit.state().previewX, EditWell::xOf(7)) << c.y;
        // The move must report a redraw so that the preview at previewX is shown.
        EXPECT_NE(moved.redraw, 0u);
        w.edit.release(kButtonLeft, EditWell::xOf(7), c.y);
        EXPECT_EQ(w.fileRecord(3).*c.field, 0) << c.y;
        EXPECT_EQ(w.fileRecord(7).*c.field, c.code) << c.y;
        EXPECT_EQ(w.edit.state().selectedStep, 7) << c.y;
        // previewX goes back to -1 once the release ends the drag.
        EXPECT_EQ(w.edit.state().previewX, -1);
    }
}

// A press at x = 15 * 40 = 600 lies past the last visible step, so the selected index is clamped
// to the window's lastIndex.
TEST(PointerEdits, TheWindowIndexNeverPassesTheLastOne) {
    EditWell w(30); // scroll 30: index 11 is the leftmost visible step
    CheckMode(w.edit.state(), 4);
    w.edit.press(kButtonLeft, 15 * 40, 650);
    EXPECT_EQ(w.edit.state().selectedStep, w.view.window().lastIndex());
    w.edit.release(kButtonLeft, 15 * 40, 650);
    // The window index is turned into a file step by the fixture's offset. There SneiderIndex
    // reads 1, which is the starting Sneider code from initialEditState.
    EXPECT_EQ(w.fileRecord(30 - 11 + w.view.window().lastIndex()).SneiderIndex, 1);
}

// The third argument to LogEditing looks up a symbol's picture. Here it returns nullptr for every
// family and code, so placing a symbol fails with one message and writes nothing.
TEST(PointerEdits, ASymbolWithoutAPictureIsRefused) {
    EditWell w;
    LogEditing noPictures(w.view, w.paint, [](CatalogFamily, int) -> const Bitmap* { return nullptr; });
    CheckMode(noPictures.state(), 1);
    CheckMenuItems(noPictures.state(), 2);
    // The error message is produced by the press itself.
    auto out = noPictures.press(kButtonLeft, EditWell::xOf(4), kPathY - 5);
    noPictures.release(kButtonLeft, EditWell::xOf(4), kPathY - 5);
    EXPECT_EQ(out.messages, std::vector<std::string>{"error tempbitmaphandle"});
    EXPECT_EQ(w.fileRecord(4), DepthRecord{});
}

// Without the .TVD file, and after a repaint, a lithology click that would place in the other
// tests writes nothing.
TEST(PointerEdits, AWellWithoutTvdTakesNoLithology) {
    EditWell w;
    std::filesystem::remove(w.file(".TVD"));
    w.repaint();
    CheckMode(w.edit.state(), 1);
    CheckLitho(w.edit.state(), 3);
    w.edit.press(kButtonLeft, EditWell::xOf(4), kPathY - 5);
    w.edit.release(kButtonLeft, EditWell::xOf(4), kPathY - 5);
    EXPECT_EQ(w.fileRecord(4), DepthRecord{});
}

// A LogView with no well opened: both press and release return the same single message.
TEST(PointerEdits, WithoutAWellThePressAndReleaseOnlySaySo) {
    zel::testing::ScriptedGateway g;
    LogView view(g);
    render::LogPaintState paint;
    // An empty picture lookup is enough, since no symbol can be placed without a well.
    LogEditing edit(view, paint, {});
    const std::vector<std::string> message{"Open or create a well file first"};
    EXPECT_EQ(edit.press(kButtonLeft, 10, 300).messages, message);
    EXPECT_EQ(edit.release(kButtonLeft, 10, 300).messages, message);
}

// panel1 shows the porosity row, the grain size or the depth under x. panel2 is left empty when it
// does not change. EditWell(5) puts step 5 at x 0 with 15 pixels a step: x 7 gives 1005 + 7/15 ≈
// 1005.47, shown as 1005.5, and x 30 gives 1007.0.
TEST(PointerEdits, StatusTextsFollowThePointer) {
    EditWell w(5);
    EditState& s = w.edit.state();
    CheckOilStain(s, 3);
    CheckRounding(s, 1);
    CheckSorting(s, 2);
    // Frame work code 9 shows as "Sneider Rock type: III", the same status that check gives
    // Choice::Sneider with code 9.
    CheckFrameWork(s, 9);
    CheckMenuItems(s, 2);
    CheckMineral(s, 23);
    struct Case {
        EditMode mode;
        int x, y;
        const char* panel1;
        const char* panel2; // nullptr: unchanged
    } cases[] = {
        {EditMode::Text, 0, 480, "Porosity = 30", nullptr},
        {EditMode::Text, 0, 505, "Porosity = 15", "     "},
        {EditMode::Text, 0, 545, "Grain size = Silt", "     "},
        {EditMode::Text, 0, 585, "Grain size = Course", "     "},
        {EditMode::Text, 0, 595, "Grain size = Very Course", "     "},
        {EditMode::Text, 0, 100, "Depth= 1005.0", "ROP GAS Engineering text"},
        {EditMode::Text, 7, 155, "Depth= 1005.5", "Slide/Rotate Column"},
        {EditMode::Text, 30, 300, "Depth= 1007.0", nullptr},
        {EditMode::OilStain, 0, 300, "Depth= 1005.0", "Palette= Oil Stain:  Spotty"},
        {EditMode::Lithology, 0, 300, "Depth= 1005.0", "Palette= Mineral:  Pyrite"},
        {EditMode::Text, 0, 610, "Depth= 1005.0", "Palette= Roundness:  Ang."},
        {EditMode::Text, 0, 630, "Depth= 1005.0", "Palette= Sorting:  Mod."},
        {EditMode::Text, 0, 650, "Depth= 1005.0", "Palette= Sneider Rock type: III"},
        {EditMode::Text, 0, 170, "Depth= 1005.0", "     "},
    };
    // Only the mode changes between cases; the choices set above stay, so panel2 names them.
    for (const Case& c : cases) {
        CheckMode(s, static_cast<int>(c.mode));
        StatusTexts t = w.edit.statusTexts(c.x, c.y);
        EXPECT_EQ(t.panel1, c.panel1) << c.y;
        // A null expectation means panel2 must be an empty optional, not an empty string.
        if (c.panel2)
            EXPECT_EQ(t.panel2, std::optional<std::string>(c.panel2)) << c.y;
        else
            EXPECT_FALSE(t.panel2.has_value()) << c.y;
    }
}

// Rounds to one decimal, half away from zero on these inputs (-12.25 gives -12.3, 1005.46 gives
// 1005.5), and drops the 0 before the point, so 0.5 gives ".5".
TEST(FormatDepth, OneDecimalWithoutALeadingZero) {
    EXPECT_EQ(formatDepth(2345), "2345.0");
    EXPECT_EQ(formatDepth(1005.46), "1005.5");
    EXPECT_EQ(formatDepth(0.5), ".5");
    EXPECT_EQ(formatDepth(-12.25), "-12.3");
}

} // namespace
} // namespace zel::editing
