// Depth-range maintenance from the main window: the "Delete Range" window, cropping, extending and
// saving under another name, each through the record window's rewrite protocol.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/testing/ModalWatch.h"
#include "platform/testing/ScriptedGateway.h"
#include "view/ui/MainScreen.h"
#include "wells/maintain/Crop.h"
#include "wells/maintain/RangeErase.h"
#include "wells/maintain/ui/DepthRangeCommands.h"
#include "wells/maintain/ui/RangeEraseDialog.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::ui {
namespace {

namespace fs = std::filesystem;

// Holds a temporary home and well, a main screen opened on that well, and a ScriptedGateway. The
// gateway feeds the screen's questions from answers and inputs, and records every message in
// shown.
struct Program {
    zel::testing::TempDir tmp;
    fs::path home = tmp.path() / "home", well = tmp.path() / "wells" / "W";
    zel::testing::ScriptedGateway gateway;
    std::unique_ptr<MainScreen> screen;

    explicit Program(zel::testing::SmallWell w) {
        fs::create_directories(home);
        zel::testing::writeSmallWell(well, w);
        // Every record gets oil stain 4, so an erased record shows as 0 on disk.
        std::vector<DepthRecord> records(static_cast<std::size_t>(stepCount(w.top, w.bottom, 1)));
        for (auto& r : records)
            r.OilStain = 4;
        writeDepthRecords(wellPathsFor(well).data, 1, records);
        screen = std::make_unique<MainScreen>(MainScreenOptions{home, true, &gateway});
        EXPECT_TRUE(screen->view().openDirectory(well));
    }
    AppContext& ctx() { return screen->context(); }
    LogView& view() { return screen->view(); }
    // Reads the one record for a depth, locating it from the open session's top and step.
    DepthRecord onDisk(double depth) {
        std::vector<DepthRecord> r;
        EXPECT_TRUE(readDepthRecords(view().session().dataPath,
                                     recordForDepth(depth, view().session().top(), view().session().step), 1,
                                     r)
                        .ok());
        return r.at(0);
    }
};

TEST(RangeEraseWindow, AppliesTheTickedBoxesAfterWritingTheWindowBack) {
    Program p({1490, 1520});
    p.view().scrollTo(0);
    // Index 25 of a well starting at 1490 with step 1 is depth 1515, outside the range that will
    // be erased.
    p.view().window().at(25).PorosityType = 9; // step 1515, a change not yet in the file

    RangeErase* window = nullptr;
    // The callback runs while the modal Delete Range window is open, so each click happens inside
    // it.
    zel::testing::ModalWatch erase([&](QWidget&) {
        window = p.screen->findChild<RangeErase*>("RangeErase");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "Delete Range");
        for (int i = 1; i <= 8; ++i) {
            auto* box = window->findChild<QCheckBox*>(QString("CurveCheck%1").arg(i));
            const char* captions[] = {".GAS", ".ROP", ".GAMMA", ".TVD", "", "", "", ""};
            EXPECT_EQ(box->text(), captions[i - 1]) << i;
            // Only the four curve boxes with captions are enabled; the other four are empty and
            // disabled.
            EXPECT_EQ(box->isEnabled(), i <= 4) << i;
        }
        window->findChild<QLineEdit*>("FromDepth")->setText("1500");
        window->findChild<QLineEdit*>("ToDepth")->setText("1510");
        window->findChild<QCheckBox*>("OilStainCheck")->setChecked(true);
        // Apply erases 1500 to 1510 and keeps the window open.
        window->findChild<QPushButton*>("ApplyButton")->click();
        // Not legal: told, and the window stays for a correction.
        window->findChild<QLineEdit*>("ToDepth")->setText("1400");
        window->findChild<QPushButton*>("OKButton")->click();
        EXPECT_TRUE(window->isVisible());
        window->findChild<QPushButton*>("CancelButton")->click();
    });
    showRangeErase(p.ctx());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());

    for (double d : {1499.0, 1500.0, 1510.0, 1511.0})
        EXPECT_EQ(p.onDisk(d).OilStain, d >= 1500 && d <= 1510 ? 0 : 4) << d;
    // The unsaved change at 1515 was written to the file before the erase, and it survives.
    EXPECT_EQ(p.onDisk(1515).PorosityType, 9);
    // Index 12 is depth 1502, which now shows 0 because the window reread the file after the
    // erase.
    EXPECT_EQ(p.view().window().at(12).OilStain, 0); // the window was read again: step 1502
    // The illegal range is the only message shown.
    EXPECT_EQ(p.gateway.texts(), std::vector<std::string>{kIllegalDepthRange});
}

TEST(CropFromTheWindow, CropsAndReopensTheWellOrStopsWhenTheBackupFailed) {
    Program p({1000, 2000});
    // A backup asked for and not made stops the crop before anything else is asked.
    p.gateway.answers = {Answer::Yes};
    bool backupCalled = false;
    // Yes to the backup question runs the callback. Its false result stops the crop, so the well
    // keeps its top and only one message was shown.
    cropDatabase(p.ctx(), [&] {
        backupCalled = true;
        return false;
    });
    EXPECT_TRUE(backupCalled);
    EXPECT_EQ(p.view().session().header.TopDepth, 1000.0f);
    EXPECT_EQ(p.gateway.shown.size(), 1u);

    p.gateway.shown.clear();
    // No to the backup and Yes to the warning; 1203 and 1896 then snap to 1200 and 1900.
    p.gateway.answers = {Answer::No, Answer::Yes};
    p.gateway.inputs = {std::string("1203"), std::string("1896")};
    cropDatabase(p.ctx(), nullptr);
    EXPECT_EQ(p.gateway.texts(),
              (std::vector<std::string>{kAskBackupFirst, kCropWarning, kAskStartDepth, kAskStopDepth}));
    EXPECT_EQ(p.gateway.shown[1].icon, Icon::Critical);
    EXPECT_EQ(p.view().session().header.TopDepth, 1200.0f);
    EXPECT_EQ(p.view().session().header.BottomDepth, 1900.0f);
    EXPECT_EQ(zel::testing::readHeader(p.view().session().headerPath).TopDepth, 1200.0f);

    p.gateway.shown.clear();
    p.gateway.answers = {Answer::No, Answer::Yes};
    // After the crop the top is 1200, so a top of 1100 lies outside the well and the range is
    // refused.
    p.gateway.inputs = {std::string("1100"), std::string("1500")};
    cropDatabase(p.ctx(), nullptr);
    EXPECT_EQ(p.gateway.texts().back(), kInvalidCropRange);
}

TEST(ExtendFromTheWindow, ExtendsToFiveStepsAndShowsTheWellFromItsTop) {
    Program p({1000, 2000});
    // The view is scrolled down first, so returning to 0 after the extend is visible.
    p.view().scrollTo(300);
    // The typed 2103 is cut to 2100, five steps at step 1.
    p.gateway.inputs = {std::string("2103")};
    extendDepth(p.ctx());
    EXPECT_EQ(p.view().session().header.BottomDepth, 2100.0f);
    EXPECT_EQ(zel::testing::readHeader(p.view().session().headerPath).BottomDepth, 2100.0f);
    // After the extend the view shows the well from its top.
    EXPECT_EQ(p.view().scrollValue(), 0);
    EXPECT_EQ(p.gateway.texts(), std::vector<std::string>{"Enter new ending depth"});
}

TEST(SaveAsFromTheWindow, CopiesIntoTheProgramDirectoryAndKeepsTheOldWellOpen) {
    Program p({1000, 1100});
    p.gateway.inputs = {std::string("copy")};
    saveWellAs(p.ctx());
    // The copy goes into the home directory in capitals, while the session stays on the old well.
    EXPECT_TRUE(fs::exists(p.home / "COPY" / "COPY.hdr"));
    EXPECT_EQ(p.view().session().dataPath, wellPathsFor(p.well).data);

    p.gateway.shown.clear();
    // Unlike the command line, this window refuses a name with a folder separator and explains why
    // in a second message.
    p.gateway.inputs = {std::string("a/b")};
    saveWellAs(p.ctx());
    ASSERT_EQ(p.gateway.shown.size(), 2u);
    EXPECT_NE(p.gateway.shown[1].text.find("cannot contain"), std::string::npos) << p.gateway.shown[1].text;
}

} // namespace
} // namespace zel::ui
