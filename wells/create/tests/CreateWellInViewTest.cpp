/*
 * Tests createAndOpenWell on a LogView backed by a ScriptedGateway. A new well opens at the top
 * with the extensions from the ask function, and the view's reload callback fires. Replacing the
 * well that is open discards an edit still held in the view's record window. A failed write or a
 * refused range leaves the old well open and shows exactly one message.
 */
#include "wells/create/CreateWellInView.h"

#include <gtest/gtest.h>

#include "platform/testing/ScriptedGateway.h"
#include "session/LogView.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

CurveExtensions gasAndTvd() {
    // Two chosen types, then placeholders named by slot position, .Custom3 to .Custom8.
    return {".GAS", ".TVD", ".Custom3", ".Custom4", ".Custom5", ".Custom6", ".Custom7", ".Custom8"};
}

TEST(CreateWellInView, OpensTheNewWellAtTheTop) {
    testing::TempDir dir, program;
    testing::ScriptedGateway gw;
    LogView view(gw);
    int reloads = 0;
    view.onReloaded = [&] { ++reloads; };
    CreateWellRequest r;
    r.paths = wellPathsFor(dir.path() / "NEW");
    std::filesystem::create_directories(dir.path() / "NEW");
    r.top = 1000;
    r.bottom = 3000;
    r.displayScale = 240;
    // gasAndTvd itself is the ask function, so no dialog is involved.
    ASSERT_TRUE(createAndOpenWell(view, r, gw, gasAndTvd, program.path()));
    EXPECT_EQ(view.session().dataPath, r.paths.data);
    EXPECT_EQ(view.session().curveExtensions, gasAndTvd());
    EXPECT_EQ(view.scrollValue(), 0);
    EXPECT_EQ(view.scrollMaximum(), 2000 - view.visibleSteps());
    EXPECT_GT(reloads, 0);
    // A successful creation shows no message.
    EXPECT_TRUE(gw.shown.empty());
}

TEST(CreateWellInView, ReplacingTheOpenWellLeavesItsDataFileBlank) {
    testing::TempDir dir, program;
    testing::ScriptedGateway gw;
    WellPaths p = testing::writeSmallWell(dir.path() / "W", {1000, 1100, 240, "meter", {".GAS"}});
    LogView view(gw);
    ASSERT_TRUE(view.OpenOldFile(p, LogKind::Well));
    // The edit exists only in the view's window, not yet in the data file.
    view.window().at(0).LithLower = 7; // an edit in the window of the old well

    CreateWellRequest r;
    r.paths = p;
    r.top = 1000;
    r.bottom = 1100;
    ASSERT_TRUE(createAndOpenWell(view, r, gw, gasAndTvd, program.path()));
    view.reload();
    std::vector<DepthRecord> recs;
    ASSERT_TRUE(readDepthRecords(p.data, 1, 1, recs));
    // The first record of the new blank data stays 0, so the old window's edit did not reach the
    // replacement.
    EXPECT_EQ(recs[0].LithLower, 0);
}

TEST(CreateWellInView, AFailureKeepsTheOpenWellAndTellsTheUser) {
    testing::TempDir dir, program;
    testing::ScriptedGateway gw;
    WellPaths p = testing::writeSmallWell(dir.path() / "W", {1000, 1100, 240, "meter", {".GAS"}});
    LogView view(gw);
    ASSERT_TRUE(view.OpenOldFile(p, LogKind::Well));
    CreateWellRequest r;
    r.paths = wellPathsFor(dir.path() / "MISSING" / "X"); // no such directory: the header cannot be written
    r.top = 1000;
    r.bottom = 1100;
    EXPECT_FALSE(createAndOpenWell(view, r, gw, gasAndTvd, program.path()));
    // The view still shows the old well after the failure.
    EXPECT_EQ(view.session().dataPath, p.data);
    EXPECT_EQ(gw.shown.size(), 1u);

    gw.shown.clear();
    // With top 0 the range check refuses first, and its text is the only message shown.
    r.top = 0;
    EXPECT_FALSE(createAndOpenWell(view, r, gw, gasAndTvd, program.path()));
    EXPECT_EQ(gw.texts(), std::vector<std::string>{"Please enter a valid depth range first"});
}

} // namespace
} // namespace zel
