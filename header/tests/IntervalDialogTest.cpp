/*
 * Tests the depth-interval dialog state: ok reads two depths from text and accepts them only when
 * from is below to, and depthBoxText turns a depth back into box text.
 */
#include "header/IntervalDialog.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(EnterDSTState, OkReadsTheLeadingNumbersRoundedToHundredths) {
    struct Case {
        const char *from, *to;
        float fromDepth, toDepth;
        bool pressedOk;
    } cases[] = {
        {"1000.126", "1200", 1000.13f, 1200.0f, true},
        {"1000.124", "1000.125", 1000.12f, 1000.13f, true},
        {"12abc", "13", 12.0f, 13.0f, true},
        {"  950.5 m", "1e3", 950.5f, 1000.0f, true},
        {"1200", "1200", 1200.0f, 1200.0f, false},         // equal depths
        {"1300", "1200", 1300.0f, 1200.0f, false},         // reversed
        {"abc", "", 0.0f, 0.0f, false},                    // no numbers: both 0
        {"1000.001", "1000.004", 1000.0f, 1000.0f, false}, // equal once rounded
    };
    for (const Case& c : cases) {
        EnterDSTState s;
        Status st = s.ok(c.from, c.to);
        EXPECT_EQ(s.PressedOK, c.pressedOk) << c.from << " " << c.to;
        EXPECT_EQ(bool(st), c.pressedOk) << c.from << " " << c.to;
        EXPECT_FLOAT_EQ(s.FromDepth, c.fromDepth) << c.from;
        EXPECT_FLOAT_EQ(s.ToDepth, c.toDepth) << c.to;
        if (!c.pressedOk) {
            // Every refusal, whether equal, reversed or empty, gives the same message.
            EXPECT_EQ(st.message(), "'From' should be less than 'to' ");
        }
    }
}

TEST(EnterDSTState, CancelClearsPressedOk) {
    EnterDSTState s;
    ASSERT_TRUE(s.ok("1", "2"));
    s.cancel();
    EXPECT_FALSE(s.PressedOK);
}

TEST(EnterDSTState, BoxesShowTheShortestDecimal) {
    EXPECT_EQ(depthBoxText(1002.3f), "1002.3");
    EXPECT_EQ(depthBoxText(12345.67f), "12345.67");
    EXPECT_EQ(depthBoxText(0.0f), "0");
}

} // namespace
} // namespace zel
