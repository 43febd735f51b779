/*
 * Checks the menu selections held in EditState: the choices from initialEditState, and how check
 * and the Check* wrappers store a code, set the status text and the check mark, and change the
 * current column. Each case starts from a fresh initialEditState, so no case depends on another.
 */
#include "editing/Selections.h"

#include <gtest/gtest.h>

namespace zel::editing {
namespace {

TEST(Selections, TheStartUpChoices) {
    const EditState s = initialEditState();
    EXPECT_EQ(s.mode, EditMode::Text);
    EXPECT_EQ(s.family, SymbolFamily::Lithology);
    EXPECT_EQ(s.column, ColumnId::Lithology);
    EXPECT_EQ(s.code(Choice::Lithology), 34);
    EXPECT_EQ(s.choice(Choice::Lithology).status, "Lithology:  Delete");
    EXPECT_EQ(s.choice(Choice::Lithology).checked, 34);
    // The Sneider index starts at 1, which no entry carries: no check mark, no status text.
    EXPECT_EQ(s.code(Choice::Sneider), 1);
    EXPECT_EQ(s.choice(Choice::Sneider).checked, 0);
    EXPECT_EQ(s.choice(Choice::Sneider).status, "");
    EXPECT_EQ(s.choice(Choice::TopMark).status, "NFault");
    EXPECT_EQ(s.choice(Choice::BottomMark).status, "Prifted");
}

// check always stores the code, but the status and check mark follow the menu's entries. Codes 9
// and 11 only open submenus, so they set a status but mark nothing (0). Stringer code 10 has no
// entry, so its status keeps its earlier text.
TEST(Selections, ACheckStoresTheCodeItsStatusAndTheCheckMark) {
    struct Case {
        Choice choice;
        int code;
        const char* status; // nullptr: unchanged
        int checked;
    } cases[] = {
        {Choice::Lithology, 3, "Lithology:  Sandst", 3},
        {Choice::Lithology, 37, "Lithology:  Shale Cld", 37},  // a submenu entry
        {Choice::Lithology, 9, "Lithology:  Shale Cld", 0},    // opens a submenu only
        {Choice::Lithology, 11, "Lithology:  Clayst. Cld", 0}, // the same
        {Choice::Accessory, 28, "Mineral:  Siltstone", 28},
        {Choice::Stringer, 12, "Texture: Chalky", 12},
        {Choice::Stringer, 10, nullptr, 0}, // no such entry
        {Choice::Fossil, 6, "Fossils:   Coral", 6},
        {Choice::PorosityType, 2, "Porosity: Interoolitic", 2},
        {Choice::Sneider, 9, "Sneider Rock type: III", 9},
        {Choice::TopMark, 3, "Slide", 3},
    };
    for (const Case& c : cases) {
        EditState s = initialEditState();
        // The status before the check is kept so that the nullptr cases can expect it unchanged.
        const std::string before = s.choice(c.choice).status;
        check(s, c.choice, c.code);
        EXPECT_EQ(s.code(c.choice), c.code);
        EXPECT_EQ(s.choice(c.choice).status, c.status ? c.status : before) << c.code;
        EXPECT_EQ(s.choice(c.choice).checked, c.checked) << c.code;
    }
}

// Each check moves the mark: after 2 and then 7, only 7 is checked and the status follows it.
TEST(Selections, AChoiceLeavesTheCheckMarkOnTheLaterCodeOnly) {
    EditState s = initialEditState();
    CheckPorosity(s, 2);
    CheckPorosity(s, 7);
    EXPECT_EQ(s.choice(Choice::PorosityType).checked, 7);
    EXPECT_EQ(s.choice(Choice::PorosityType).status, "Porosity:  Fracture");
}

// With Sneider as the current column, check with code 1 makes Lithology current for the four
// symbol families and Roundness or Sorting current for those two. The other choices leave it at
// Sneider.
TEST(Selections, SomeFamiliesMakeTheirColumnCurrent) {
    struct Case {
        Choice choice;
        ColumnId column;
    } cases[] = {
        {Choice::Lithology, ColumnId::Lithology}, {Choice::Accessory, ColumnId::Lithology},
        {Choice::Stringer, ColumnId::Lithology},  {Choice::Fossil, ColumnId::Lithology},
        {Choice::Roundness, ColumnId::Roundness}, {Choice::Sorting, ColumnId::Sorting},
        {Choice::OilStain, ColumnId::Sneider},    {Choice::PorosityType, ColumnId::Sneider},
        {Choice::Sneider, ColumnId::Sneider},     {Choice::TopMark, ColumnId::Sneider},
        {Choice::BottomMark, ColumnId::Sneider},
    };
    for (const Case& c : cases) {
        EditState s = initialEditState();
        // Starting from Sneider, a column that must stay Sneider is easy to tell apart from one
        // that was changed.
        s.column = ColumnId::Sneider;
        check(s, c.choice, 1);
        EXPECT_EQ(s.column, c.column) << static_cast<int>(c.choice);
    }
}

// Mode 2 and family 4 map to OilStain and Fossil. Mode 5 and family 0 are out of range and are
// ignored, so the earlier values stay.
TEST(Selections, ModeAndFamilyTakeOnlyTheirNumbers) {
    EditState s = initialEditState();
    CheckMode(s, 2);
    CheckMenuItems(s, 4);
    EXPECT_EQ(s.mode, EditMode::OilStain);
    EXPECT_EQ(s.family, SymbolFamily::Fossil);
    CheckMode(s, 5);
    CheckMenuItems(s, 0);
    EXPECT_EQ(s.mode, EditMode::OilStain);
    EXPECT_EQ(s.family, SymbolFamily::Fossil);
}

} // namespace
} // namespace zel::editing
