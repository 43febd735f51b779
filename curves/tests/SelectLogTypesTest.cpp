/*
 * Tests the log-type choice of a new well. Each test builds a SelectLogTypesState by toggling
 * boxes on, then accepts it against a ScriptedGateway that records every message shown. Accepted
 * choices fill the eight curve slots, and acceptLogTypes writes them to the data path plus
 * ".LogTypes". Refused choices show one message and return nothing.
 */
#include "curves/SelectLogTypes.h"

#include <gtest/gtest.h>

#include "platform/testing/ScriptedGateway.h"
#include "wellstore/WellPaths.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

using testing::ScriptedGateway;

// Turns each listed box index on, in the given order, so a case can state its boxes in any click
// order.
SelectLogTypesState checkedOf(std::initializer_list<int> indices) {
    SelectLogTypesState s;
    for (int i : indices)
        s.toggle(i, true);
    return s;
}

// Checked boxes fill the slots by box index, not by click order. For example, {4, 1, 0} becomes
// boxes 0, 1 and 4, which are .ROP, .GAS and .TVD. Each remaining slot gets ".Custom" plus its
// 1-based slot number, so three chosen boxes leave .Custom4 to .Custom8.
TEST(SelectLogTypes, CheckedTypesFillSlotsInBoxOrderAndPlaceholdersTheRest) {
    struct Case {
        std::initializer_list<int> checked;
        CurveExtensions expected;
    };
    const Case cases[] = {
        // Clicked out of order: the slots still follow the box order.
        {{4, 1, 0}, {".ROP", ".GAS", ".TVD", ".Custom4", ".Custom5", ".Custom6", ".Custom7", ".Custom8"}},
        {{0, 1, 2, 3, 4, 5, 6, 13}, {".ROP", ".GAS", ".GAS2", ".GAMMA", ".TVD", ".SONIC", ".SP", ".BOF"}},
        {{12}, {".TOF", ".Custom2", ".Custom3", ".Custom4", ".Custom5", ".Custom6", ".Custom7", ".Custom8"}},
    };
    for (const Case& c : cases) {
        ScriptedGateway gw;
        auto ext = checkedOf(c.checked).accept(gw);
        ASSERT_TRUE(ext);
        EXPECT_EQ(*ext, c.expected);
        // A choice that is accepted shows no message at all.
        EXPECT_TRUE(gw.shown.empty());
    }
}

// Nine boxes are one too many, and no boxes are too few. In both cases exactly one message is
// shown and nothing is returned.
TEST(SelectLogTypes, TooManyOrNoneTellsTheUserAndGivesNothing) {
    struct Case {
        std::initializer_list<int> checked;
        const char* message;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, "Please select 8 or less logs to use"},
        {{}, "please select at least 1 log"},
    };
    for (const Case& c : cases) {
        ScriptedGateway gw;
        EXPECT_FALSE(checkedOf(c.checked).accept(gw));
        EXPECT_EQ(gw.texts(), std::vector<std::string>{c.message});
    }
}

// The caption counts the boxes currently checked, so unchecking a box lowers the count again.
TEST(SelectLogTypes, CountCaptionFollowsClicks) {
    SelectLogTypesState s;
    EXPECT_EQ(s.toggle(3, true), "Log Count: 1");
    EXPECT_EQ(s.toggle(5, true), "Log Count: 2");
    EXPECT_EQ(s.toggle(3, false), "Log Count: 1");
}

TEST(SelectLogTypes, AcceptWritesTheLogTypesFile) {
    testing::TempDir dir;
    std::filesystem::path data = dir.path() / "W.well";
    ScriptedGateway gw;
    auto ext = acceptLogTypes(checkedOf({1, 3}), data, gw);
    ASSERT_TRUE(ext);
    CurveExtensions read;
    ASSERT_TRUE(readLogTypes(withSuffix(data, ".LogTypes"), read));
    EXPECT_EQ(read, *ext);

    // A refused choice writes nothing.
    std::filesystem::remove(withSuffix(data, ".LogTypes"));
    EXPECT_FALSE(acceptLogTypes(checkedOf({}), data, gw));
    EXPECT_FALSE(std::filesystem::exists(withSuffix(data, ".LogTypes")));
}

} // namespace
} // namespace zel
