/*
 * Drives the Create AM/PM Report dialog through its own widgets, looked up by object name, and
 * checks what a click on CreateReport leaves behind. DialogFixture builds the dialog on an
 * AppContext whose program directory holds blank workbooks. Its spreadsheet factory remembers the
 * last sheet it made, so a test can read the opened path and the written cells afterwards. One
 * test spins the month, day and year boxes, picks PM and Hub, and expects a report named from them
 * under the well's Records folder. The others expect only a message when the boxes are not a date
 * or no well is open.
 */
#include "transfer/ui/CreateAM_PM_Report.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

#include "platform/testing/ScriptedGateway.h"
#include "platform/testing/ScriptedSpreadsheet.h"
#include "session/LogView.h"
#include "transfer/ui/DateBoxesFrame.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// Members are built in declaration order, so the context comes after every object it refers to.
// The dialog, which takes the context, is built last and destroyed first.
struct DialogFixture {
    testing::TempDir tmp;
    testing::ScriptedGateway gateway;
    testing::ScriptedChooser chooser;
    testing::RecordingProgress progress;
    testing::FixedClock clock{DateTime{2027, 4, 1, 8, 0, 0}};
    LogView view{gateway};
    ui::AppContext ctx{view, gateway, chooser, progress, clock, tmp.path() / "program", true, nullptr};
    // The factory rewrites this each time the dialog asks for a sheet. It stays null when Create
    // never gets that far.
    testing::ScriptedSpreadsheet* sheet = nullptr; // the one the dialog's last "Create" used
    ui::CreateAM_PM_Report dialog{ctx, nullptr};

    DialogFixture() {
        std::filesystem::create_directories(ctx.programDir / "Blanks");
        Bytes blank = {'X', 'L', 'S'};
        // The fax and hub kinds each get a three-byte blank under Blanks, so either choice finds
        // one.
        fileio::writeWhole(ctx.programDir / "Blanks" / "report.blank.fax.xls", blank);
        fileio::writeWhole(ctx.programDir / "Blanks" / "report.blank.hub.xls", blank);
        // The dialog owns each sheet the factory makes; the fixture keeps only a raw pointer to
        // the latest one.
        dialog.setSpreadsheetFactory([this] {
            auto s = std::make_unique<testing::ScriptedSpreadsheet>();
            sheet = s.get();
            return s;
        });
    }
    // A child missing by name is recorded as a non-fatal failure tagged with the name, and the
    // null pointer is still returned.
    template <class W> W* find(const char* name) {
        W* w = dialog.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Clicks the tool button named arrow, "Up" or "Down", inside the spinner widget named updown,
    // as many times as given.
    void spin(const char* updown, const char* arrow, int times) {
        auto* b = find<QWidget>(updown)->findChild<QToolButton*>(arrow);
        for (int i = 0; i < times; ++i)
            b->click();
    }
};

TEST(CreateAmPmReportDialog, SpinnersAndChoicesNameTheReportThatCreateMakes) {
    DialogFixture f;
    testing::writeSmallWell(f.tmp.path() / "W1");
    ASSERT_TRUE(f.view.openDirectory(f.tmp.path() / "W1"));
    EXPECT_EQ(f.dialog.windowTitle(), "Create AM/PM Report");
    EXPECT_EQ(f.find<QLineEdit>("Text1")->text(), "MM");

    f.spin("UpDown1", "Down", 1); // MM counts as 0: down wraps to 12
    f.spin("UpDown2", "Up", 1);   // DD: up wraps to 1
    f.spin("UpDown3", "Down", 1); // YYYY: down wraps to the latest year, next year of the clock
    EXPECT_EQ(f.find<QLineEdit>("Text1")->text(), "12");
    EXPECT_EQ(f.find<QLineEdit>("Text2")->text(), "1");
    EXPECT_EQ(f.find<QLineEdit>("Text3")->text(), "2028");
    f.spin("UpDown3", "Up", 1);
    EXPECT_EQ(f.find<QLineEdit>("Text3")->text(), "1990");
    // Typed directly, since spinning up from 1990 to 2027 would take 37 clicks.
    f.find<QLineEdit>("Text3")->setText("2027");

    f.find<QRadioButton>("Option2")->click(); // PM
    f.find<QRadioButton>("Option4")->click(); // Hub
    f.find<QPushButton>("CreateReport")->click();
    // The streamed text is evaluated only when the check fails, so front() is reached only when a
    // message was actually shown.
    EXPECT_TRUE(f.gateway.shown.empty()) << f.gateway.texts().front();
    // The name is the boxes joined by '-', then the hub kind, then PM: 12-1-2027.hub.PM.xls.
    const auto report = f.tmp.path() / "W1" / "Records" / "12-1-2027.hub.PM.xls";
    EXPECT_TRUE(std::filesystem::exists(report));
    ASSERT_NE(f.sheet, nullptr);
    EXPECT_EQ(f.sheet->opened, report);
    // The extra parentheses stop the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((f.sheet->cells[{7, 8}]), "12-1-2027");
    EXPECT_TRUE(f.sheet->shown);
    // Zero means every busy state begun during the create was ended again.
    EXPECT_EQ(f.progress.busyDepth, 0);
}

TEST(CreateAmPmReportDialog, BoxesThatAreNotADateAreRefusedWithAMessage) {
    DialogFixture f;
    testing::writeSmallWell(f.tmp.path() / "W1");
    ASSERT_TRUE(f.view.openDirectory(f.tmp.path() / "W1"));
    // Made before the snapshot, so any difference afterwards can only be files the click created.
    std::filesystem::create_directories(f.tmp.path() / "W1" / "Records");
    auto files = [&f] {
        std::set<std::filesystem::path> found;
        for (const auto& e : std::filesystem::recursive_directory_iterator(f.tmp.path()))
            found.insert(e.path());
        return found;
    };
    const auto before = files();
    // The month box holds slashes and dots. The refusal must come before any file is copied or
    // written.
    f.dialog.dateFrame()->setBoxes({"3/../../x", "5", "2004"});
    f.find<QPushButton>("CreateReport")->click();
    EXPECT_EQ(f.gateway.texts(), std::vector<std::string>{"Not a date (M-D-YYYY): 3/../../x-5-2004"});
    EXPECT_EQ(files(), before);
}

// The boxes are a valid date, so the only reason left to refuse is that no well is open.
TEST(CreateAmPmReportDialog, CreateWithoutAWellSaysSo) {
    DialogFixture f;
    f.dialog.dateFrame()->setBoxes({"3", "5", "2004"});
    f.find<QPushButton>("CreateReport")->click();
    EXPECT_EQ(f.gateway.texts(), std::vector<std::string>{"Please open or create a well file"});
}

} // namespace
} // namespace zel
