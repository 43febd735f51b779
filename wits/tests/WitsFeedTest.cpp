#include "wits/WitsFeed.h"

#include <gtest/gtest.h>

#include "wits/FrameText.h"
#include "wits/tests/LiveFixture.h"

namespace zel {
namespace {

using testing::LiveWell;

std::string frameText(double depth, double gas) {
    std::string s;
    appendWitsFrame(s, {{108, depth}, {140, gas}});
    return s;
}

struct Feed {
    explicit Feed(const LiveWell& well, Combine how = Combine::Mean)
        : writer(well.session, map(how), localFileSystem(), clock), feed(writer, clock) {
        EXPECT_TRUE(writer.open());
    }
    static WitsMap map(Combine how) {
        WitsMap m;
        m.curves = {{140, ".GAS", how}};
        return m;
    }
    ManualClock clock;
    LiveWriter writer;
    WitsFeed feed;
};

TEST(WitsFeed, ALostLinkDropsThePartialFrameAndARepeatedLastFrameIsSkipped) {
    LiveWell well;
    Feed f(well);
    ASSERT_TRUE(f.feed.received(frameText(1010, 10) + frameText(1010.01, 20)));
    const std::string cut = frameText(1010.02, 90);
    ASSERT_TRUE(f.feed.received(cut.substr(0, cut.size() / 2)));
    f.feed.linkDown("lost");
    // The rest of the cut frame arrives on the new connection: it completes nothing.
    ASSERT_TRUE(f.feed.received(cut.substr(cut.size() / 2)));
    f.feed.linkUp("back");
    // The unit resends its last whole frame, then goes on.
    ASSERT_TRUE(f.feed.received(frameText(1010.01, 20) + frameText(1010.02, 30) + frameText(1010.01, 20)));
    // The mean of 10, 20 and 30: the resent frame counted once, the cut one not at all; a frame
    // equal to an earlier one later in the stream is a reading like any other.
    EXPECT_EQ(well.sample(".GAS", 100), 20.0f);
    const FeedStatus s = f.feed.status();
    EXPECT_EQ(s.repeats, 1u);
    EXPECT_EQ(s.reader.frames, 5u);
    EXPECT_EQ(s.reader.framesDropped, 1u);
    EXPECT_EQ(s.readings.written, 4u);
    EXPECT_TRUE(s.linkUp);
    EXPECT_EQ(s.link, "back");
}

TEST(WitsFeed, AFirstFrameThatDiffersIsNoRepeat) {
    LiveWell well;
    Feed f(well, Combine::Max);
    ASSERT_TRUE(f.feed.received(frameText(1010, 10)));
    f.feed.linkDown("lost");
    f.feed.linkUp("back");
    ASSERT_TRUE(f.feed.received(frameText(1010, 11)));
    EXPECT_EQ(well.sample(".GAS", 100), 11.0f);
    EXPECT_EQ(f.feed.status().repeats, 0u);
}

TEST(WitsFeed, GarbledInputChangesNothingInTheWell) {
    LiveWell well;
    ASSERT_TRUE(writeCurveSamples(well.session.file(".GAS"), 0, std::vector<float>(100, 5.0f)));
    const auto before = well.all(".GAS");
    Feed f(well);
    using namespace std::string_literals;
    const std::string junk = "&&\r\n\x01\x02\x03\r\n0140\r\n0108xx\r\n!!\r\n" // no depth, no value
                             "&&\r\n01081003\r\n014077\r\n!!\r\n"             // above data already there
                             "&&\r\n01081200\r\n014077\r\n!!\r\n"             // below the well
                             "&&\r\n01081050\r\n0140\xff\xfe\r\n01401e999\r\n!!\r\n" // values no numbers
                             "\x00\x00&&&&!!\r\n&&\r\n01081050\r\n0140 3\r\n"s;      // cut by the end
    ASSERT_TRUE(f.feed.received(junk));
    EXPECT_EQ(well.all(".GAS"), before);
    const FeedStatus s = f.feed.status();
    EXPECT_EQ(s.reader.garbledLines, 1u);
    EXPECT_EQ(s.readings.notNumber, 4u); // "0140", "0108xx", and the two of the fourth frame
    EXPECT_EQ(s.linesSkipped(), 5u);
    EXPECT_EQ(s.readings.kept, 1u);
    EXPECT_EQ(s.readings.outside, 1u);
    EXPECT_EQ(s.readings.written, 0u);
}

TEST(WitsFeed, FramesPerMinuteCountTheLastSixtySeconds) {
    LiveWell well;
    Feed f(well);
    for (int second = 0; second < 90; ++second) {
        f.clock.set(second * 1000);
        ASSERT_TRUE(f.feed.received(frameText(1000 + second * 0.1, 1) + frameText(1000 + second * 0.1, 2)));
    }
    EXPECT_EQ(f.feed.status().framesPerMinute, 120u);
    f.clock.set(120000);
    EXPECT_EQ(f.feed.status().framesPerMinute, 58u); // seconds 61 to 89
    f.clock.set(200000);
    EXPECT_EQ(f.feed.status().framesPerMinute, 0u);
    EXPECT_DOUBLE_EQ(f.feed.status().lastDepth.value(), 1000 + 89 * 0.1);
}

} // namespace
} // namespace zel
