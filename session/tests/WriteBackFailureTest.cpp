// A record window that cannot be written back keeps its changes and its place, tells the user
// once, and is written at the next write-back that succeeds.
#include <gtest/gtest.h>

#include "platform/FaultyFileSystem.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/LogView.h"
#include "session/WellRewrite.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// Members are built in declaration order, so the well exists before the view and the faulty file
// system before the constructor body opens the well at scroll 100. reset() then clears what the
// setup did, so each test arms its own failures.
struct OpenWell {
    testing::TempDir dir;
    WellPaths paths = testing::writeSmallWell(dir.path() / "W", {.top = 1000, .bottom = 2000});
    testing::ScriptedGateway gateway;
    LogView view{gateway};
    FaultyFileSystem faulty{localFileSystem()};
    UseFileSystem use{faulty};

    OpenWell() {
        view.resize(800, 700);
        EXPECT_TRUE(view.openDirectory(dir.path() / "W"));
        view.scrollTo(100);
        faulty.reset();
    }
    // Reads one record straight from the data file to see what a write-back stored.
    DepthRecord onDisk(std::int64_t record) {
        std::vector<DepthRecord> got;
        EXPECT_TRUE(readDepthRecords(paths.data, record, 1, got).ok());
        return got.at(0);
    }
    std::size_t writeBackMessages() const {
        std::size_t n = 0;
        for (const auto& t : gateway.texts())
            n += t.rfind(LogView::kWriteBackFailed, 0) == 0;
        return n;
    }
};

// Window index i at scroll value 100 is record 100 - 11 + i + 1.
constexpr std::int64_t kRecordOfIndex20 = 110;

TEST(WriteBackFailure, ScrollKeepsTheWindowAndItsPlaceAndTellsOnce) {
    OpenWell w;
    w.view.window().at(20).LithLower = 7;
    // With a write failure armed, the scroll to 300 cannot store the edit, so the view must stay
    // at 100.
    w.faulty.failWrite(1);
    w.view.scrollTo(300);
    EXPECT_EQ(w.view.scrollValue(), 100);
    EXPECT_EQ(w.view.window().at(20).LithLower, 7);
    EXPECT_EQ(w.onDisk(kRecordOfIndex20).LithLower, 0);
    ASSERT_EQ(w.writeBackMessages(), 1u);
    const std::string told = w.gateway.texts().back();
    EXPECT_NE(told.find("W.well"), std::string::npos) << "names the file: " << told;
    EXPECT_NE(told.find("No space left on device"), std::string::npos) << "gives the reason: " << told;

    // Still failing: no second message.
    w.faulty.reset();
    w.faulty.failWrite(1);
    w.view.scrollTo(400);
    EXPECT_EQ(w.view.scrollValue(), 100);
    EXPECT_EQ(w.writeBackMessages(), 1u);

    // The next write-back that works writes the kept changes where they belong, then moves.
    w.view.scrollTo(300);
    // The successful write stores index 20 as record 110, where the edit was made, before the view
    // moves to 300.
    EXPECT_EQ(w.view.scrollValue(), 300);
    EXPECT_EQ(w.onDisk(kRecordOfIndex20).LithLower, 7);

    // A later failure is told again.
    w.view.window().at(20).LithLower = 9;
    w.faulty.reset();
    w.faulty.failWrite(1);
    w.view.scrollTo(0);
    EXPECT_EQ(w.writeBackMessages(), 2u);
}

// With no edit to keep, the armed failure does not hold the view: it reaches 300 and nothing is
// told.
TEST(WriteBackFailure, AWindowWithoutChangesReadsOnSilently) {
    OpenWell w; // a read-only well shown in the viewer: nothing to lose
    w.faulty.failWrite(1);
    w.view.scrollTo(300);
    EXPECT_EQ(w.view.scrollValue(), 300);
    EXPECT_EQ(w.writeBackMessages(), 0u);
}

TEST(WriteBackFailure, RewritesOpeningAnotherWellAndResizingWaitForTheWrite) {
    OpenWell w;
    testing::writeSmallWell(w.dir.path() / "OTHER");
    w.view.window().at(20).LithLower = 7;

    w.faulty.failWrite(1);
    {
        // The rewrite is destroyed at the end of the block, before the window's place is checked.
        WellRewrite rewrite(w.view);
        // A rewrite does not start while the window's changes cannot be written.
        EXPECT_FALSE(rewrite.started());
    }
    EXPECT_EQ(w.view.window().newPosition(), RecordWindow::positionFor(100)) << "the window keeps its place";

    w.faulty.reset();
    w.faulty.failWrite(1);
    EXPECT_FALSE(w.view.openDirectory(w.dir.path() / "OTHER"));
    EXPECT_EQ(w.view.session().dataPath, w.paths.data);

    w.faulty.reset();
    w.faulty.failWrite(1);
    int visible = w.view.visibleSteps();
    // The failed write-back keeps the old visible steps and the edit, even though the size asked
    // for changed.
    w.view.resize(400, 700);
    EXPECT_EQ(w.view.visibleSteps(), visible);
    EXPECT_EQ(w.view.window().at(20).LithLower, 7);

    // The three failures in a row above gave a single message.
    EXPECT_EQ(w.writeBackMessages(), 1u);
    EXPECT_TRUE(w.view.openDirectory(w.dir.path() / "OTHER")); // the write works again
    EXPECT_EQ(w.onDisk(kRecordOfIndex20).LithLower, 7);
}

TEST(WriteBackFailure, ShutdownAsksBeforeLosingChanges) {
    struct Case {
        bool changes;
        Answer answer;
        bool closes;
    } cases[] = {{false, Answer::No, true}, {true, Answer::No, false}, {true, Answer::Yes, true}};
    for (const auto& c : cases) {
        OpenWell w;
        if (c.changes)
            w.view.window().at(20).LithLower = 7;
        w.gateway.answers.push_back(c.answer);
        w.faulty.failWrite(1);
        EXPECT_EQ(w.view.shutdown(), c.closes);
        EXPECT_EQ(w.gateway.answers.empty(), c.changes) << "asks only when changes would be lost";
    }
}

} // namespace
} // namespace zel
