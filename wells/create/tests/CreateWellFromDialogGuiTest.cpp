/*
 * Drives the well dialog's Create path: a WellDialogState for an existing folder NEW with top
 * 1003, bottom 1998 and scale 600 is applied, and createWellFromDialog runs while a ModalWatch
 * answers the log-type dialog by clicking its buttons. The test then checks that the view opened
 * the decided data path, with the range snapped to 1000 to 2000, the clicked type first, the
 * scroll bar at 0, and the progress busy depth back at 0.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/testing/ModalWatch.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/LogView.h"
#include "wells/create/ui/CreateWellFromDialog.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

TEST(CreateWellFromDialog, AsksForLogTypesAndOpensTheNewWell) {
    testing::TempDir dir, program;
    testing::ScriptedGateway gw;
    testing::ScriptedChooser chooser;
    testing::RecordingProgress progress;
    testing::FixedClock clock{DateTime{}};
    LogView view(gw);
    ui::AppContext ctx{view, gw, chooser, progress, clock, program.path(), true, nullptr};

    std::filesystem::create_directories(dir.path() / "NEW");
    WellDialogState state;
    state.FileOpen = false;
    state.directory = dir.path() / "NEW";
    state.text2 = "1003";
    state.text3 = "1998";
    state.chooseScale(600);
    WellDialogState::Decision d = state.apply(gw);
    // Only a Create decision carries the paths createWellFromDialog uses.
    ASSERT_EQ(d.action, WellDialogState::Action::Create);

    // The log-type dialog is modal: answer it once it is up.
    bool answered = false;
    zel::testing::ModalWatch logTypes([&](QWidget&) {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QTest::mouseClick(modal->findChild<QAbstractButton*>("Check4"), Qt::LeftButton); // Gamma
        // The session's first extension being .GAMMA afterwards shows the choice was taken.
        QTest::mouseClick(modal->findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
        answered = true;
    });
    ASSERT_TRUE(ui::createWellFromDialog(ctx, state, d));
    // Proves the modal dialog was actually shown and answered, not skipped.
    EXPECT_TRUE(answered);
    EXPECT_EQ(view.session().dataPath, d.paths.data);
    EXPECT_EQ(view.session().header.TopDepth, 1000.0f);
    EXPECT_EQ(view.session().header.BottomDepth, 2000.0f);
    EXPECT_EQ(view.session().curveExtensions[0], ".GAMMA");
    EXPECT_EQ(view.scrollValue(), 0);
    // Every busy period the creation opened on the progress sink was closed.
    EXPECT_EQ(progress.busyDepth, 0);
}

} // namespace
} // namespace zel
