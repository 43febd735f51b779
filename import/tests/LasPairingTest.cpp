#include "import/LasPairing.h"

#include <gtest/gtest.h>

#include "import/LasImport.h"

namespace zel {
namespace {

using Rows = std::vector<std::string>;

LasPairing pairing() {
    LasPairing p;
    p.setExtensions({".GAS", ".ROP", "", ".TVD", "  ", "", "", ""});
    p.setCurves({{"DEPT", false, ""}, {"GAMMARAY1", false, ""}, {"ROP", false, ""}, {"LITHO", true, ""}});
    return p;
}

TEST(LasPairing, ListsShowFreeSlotsAndPairings) {
    LasPairing p = pairing();
    EXPECT_EQ(p.list1Rows(), (Rows{"Depth", ".GAS", ".ROP", ".TVD"}));
    EXPECT_EQ(p.list2Rows(), (Rows{"DEPT   ", "GAMMARA", "ROP    ", "LITHO  "}));

    ASSERT_TRUE(p.pair(0, p.slotOfList1Row(0))); // Depth onto DEPT
    ASSERT_TRUE(p.pair(1, p.slotOfList1Row(2))); // after Depth left the list, row 2 is .TVD
    EXPECT_EQ(p.list1Rows(), (Rows{".GAS", ".ROP"}));
    EXPECT_EQ(p.list2Rows(), (Rows{"DEPT   into-> Depth", "GAMMARAinto-> .TVD", "ROP    ", "LITHO  "}));
    EXPECT_EQ(p.slotList(), (std::vector<int>{kDepthSlot, 4, kNoSlot, kNoSlot}));
}

TEST(LasPairing, RepairingFreesTheOldSlotAndTakenSlotsCannotBeShared) {
    LasPairing p = pairing();
    ASSERT_TRUE(p.pair(1, 1));
    EXPECT_FALSE(p.pair(2, 1)); // taken: not in List1, so no second curve gets it
    ASSERT_TRUE(p.pair(1, 2));  // GAMMARAY1 moves from .GAS to .ROP
    EXPECT_FALSE(p.taken(1));
    EXPECT_EQ(p.list1Rows(), (Rows{"Depth", ".GAS", ".TVD"}));
    ASSERT_TRUE(p.unpair(1));
    EXPECT_FALSE(p.unpair(1)); // an unpaired row starts no drag
    EXPECT_EQ(p.list1Rows(), (Rows{"Depth", ".GAS", ".ROP", ".TVD"}));
}

TEST(LasPairing, RefusesBlankSlotsTextCurvesAndRowsOutOfRange) {
    LasPairing p = pairing();
    EXPECT_FALSE(p.pair(1, 3)); // blank extension: takes no part
    EXPECT_FALSE(p.pair(1, 5)); // blanks only
    EXPECT_FALSE(p.pair(3, 1)); // LITHO holds texts
    EXPECT_FALSE(p.pair(4, 1));
    EXPECT_FALSE(p.pair(-1, 1));
    EXPECT_EQ(p.slotOfList1Row(4), -1);
}

TEST(LasPairing, ResetAndReselect) {
    LasPairing p = pairing();
    p.pair(0, 0);
    p.pair(2, 2);
    p.clearPairings(); // after the log types were chosen again: curves stay
    EXPECT_EQ(p.list2Rows().size(), 4u);
    EXPECT_EQ(p.slotList(), std::vector<int>(4, kNoSlot));
    EXPECT_EQ(p.list1Rows().front(), "Depth");
    p.pair(0, 0);
    p.ResetPairings();
    EXPECT_TRUE(p.list2Rows().empty());
    EXPECT_EQ(p.list1Rows(), (Rows{"Depth", ".GAS", ".ROP", ".TVD"}));
}

} // namespace
} // namespace zel
