// Following the bit: the view scrolls ahead of the bit near the right edge, stops following when
// the user scrolls the bit off screen, and follows again when the user scrolls back to it.
#include "wits/LiveFollow.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(LiveFollow, ScrollsWhenTheBitNearsTheEdgeOrLeavesTheScreen) {
    struct Case {
        std::int64_t bit, scroll;
        int visible;
        std::int64_t maximum;
        std::optional<std::int64_t> to;
    };
    const Case cases[] = {
        {10, 0, 40, 1000, std::nullopt},        // well inside the screen
        {34, 0, 40, 1000, std::nullopt},        // the last step before the margin of 40 / 8
        {35, 0, 40, 1000, 5},                   // inside the margin: the bit goes to three quarters
        {500, 0, 40, 1000, 470},                // far off to the right
        {3, 100, 40, 1000, 0},                  // behind the screen (a trip out): back, not below 0
        {995, 900, 40, 960, 960},               // near the bottom: no further than the scroll maximum
        {960 + 39, 960, 40, 960, std::nullopt}, // already at the maximum
        {4, 0, 5, 1000, 1},                     // a narrow window keeps a margin of one step
    };
    for (const Case& c : cases) {
        LiveFollow f;
        f.start();
        EXPECT_EQ(f.bitAt(c.bit, c.scroll, c.visible, c.maximum), c.to) << c.bit << " at " << c.scroll;
    }
}

TEST(LiveFollow, AUserScrollAwayFromTheBitStopsFollowingAndScrollingBackResumes) {
    LiveFollow f;
    f.start();
    f.userScrolled(300, 40); // no depth yet: nothing to scroll away from
    EXPECT_TRUE(f.following());
    EXPECT_EQ(f.bitAt(100, 300, 40, 1000), 70);
    f.userScrolled(75, 40); // the bit stays on screen
    EXPECT_TRUE(f.following());
    f.userScrolled(20, 40); // the bit (step 100) is off screen
    EXPECT_FALSE(f.following());
    EXPECT_EQ(f.bitAt(150, 20, 40, 1000), std::nullopt);
    f.userScrolled(120, 40); // the bit is on screen again
    EXPECT_TRUE(f.following());
    EXPECT_EQ(f.bitAt(158, 120, 40, 1000), 128);
    f.userScrolled(0, 40);
    f.start(); // a new feed follows again
    EXPECT_TRUE(f.following());
}

} // namespace
} // namespace zel
