/*
 * Drives the transmission dialog end to end with scripted answers and file choices. A site well
 * sends an interval together with a report made on demand. An office copy of the well receives it,
 * with the received texts placed around the office's own and the reports printed through a
 * recording printer. A second case checks the refusals for no open well and for a reversed range.
 */
#include "transfer/ui/ImportExportXMT.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "platform/MemSettings.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/LogView.h"
#include "transfer/archive/ZipArchiver.h"
#include "transfer/ui/DateBoxesFrame.h"
#include "transfer/xmt/XmtFiles.h"
#include "transfer/xmt/tests/XmtWells.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

using namespace zel::testing;

// Records what would be printed: a text file as its title and first line, a spreadsheet as "sheet"
// and its file name, so tests can check order and content without a printer.
struct RecordingPrinter : XmtPrinter {
    std::vector<std::string>* log;
    explicit RecordingPrinter(std::vector<std::string>* l) : log(l) {}
    Status printLines(const std::string& title, const std::vector<std::string>& lines) override {
        log->push_back(title + ": " + (lines.empty() ? std::string() : lines.front()));
        return Status::success();
    }
    Status printSpreadsheet(const std::filesystem::path& workbook) override {
        log->push_back("sheet " + workbook.filename().string());
        return Status::success();
    }
};

struct XmtDialogFixture {
    TempDir tmp;
    ScriptedGateway gateway;
    ScriptedChooser chooser;
    RecordingProgress progress;
    FixedClock clock{DateTime{2026, 3, 5, 8, 0, 0}};
    LogView view{gateway};
    ui::AppContext ctx{view, gateway, chooser, progress, clock, tmp.path() / "program", true, nullptr};
    std::vector<std::string> printed;
    std::unique_ptr<ui::ImportExportXMT> dialog;

    // A stored archive password means neither sending nor receiving has to ask for one.
    XmtDialogFixture() {
        dialog = std::make_unique<ui::ImportExportXMT>(ctx, nullptr);
        auto settings = std::make_unique<MemSettings>();
        settings->setArchivePassword("site and office");
        dialog->setSettings(std::move(settings));
        dialog->setPrinterFactory([this] { return std::make_unique<RecordingPrinter>(&printed); });
    }
    template <class W> W* find(const char* name) {
        W* w = dialog->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST(ImportExportXmtDialog, SendsAnIntervalWithItsReportAndReceivesItIntoTheOfficeWell) {
    XmtDialogFixture site;
    WellSession sender = writeXmtWell(site.tmp.path() / "site" / "W1");
    putLitho(sender, 1, "ss vf gr");
    DepthRecord r;
    r.LithoTextRecNo = 1;
    writeRecord(sender, 2, r);
    ASSERT_TRUE(site.view.openDirectory(site.tmp.path() / "site" / "W1"));
    // The first line of this sample file, "1010 ss", is what the office printout must show.
    ASSERT_TRUE(fileio::writeWhole(sender.file(".SPL1"), Bytes{'1', '0', '1', '0', ' ', 's', 's'}));

    site.dialog->show();
    EXPECT_EQ(site.find<QLabel>("FromUnit")->text(), "m");
    // "Add" for a report not made yet: Yes opens the report dialog, which makes it here.
    site.dialog->setReportMaker([&](const DateBoxes& d, bool pm) {
        EXPECT_EQ(dateText(d), "3-5-2026");
        EXPECT_TRUE(pm);
        std::filesystem::create_directories(site.tmp.path() / "site" / "W1" / "Records");
        fileio::writeWhole(site.tmp.path() / "site" / "W1" / "Records" / "3-5-2026.hub.PM.xls",
                           Bytes{'x', 'l', 's'});
    });
    site.dialog->dateFrame()->setBoxes({"3", "5", "2026"});
    site.find<QRadioButton>("Option4")->click();
    // The single Yes answers the question about the missing report, so the maker runs; the copy
    // then carries the ".xls.xmt" name.
    site.gateway.answers = {Answer::Yes};
    site.find<QPushButton>("AddReport")->click();
    EXPECT_TRUE(std::filesystem::exists(site.ctx.programDir / "send" / "3-5-2026.hub.PM.xls.xmt"));

    site.find<QLineEdit>("FromDepth")->setText("1005");
    site.find<QLineEdit>("ToDepth")->setText("1025");
    const std::filesystem::path archive = site.tmp.path() / "to-office.zip";
    // The chooser's answer becomes the archive path when OK is pressed.
    site.chooser.answers = {archive.string()};
    site.find<QPushButton>("OK")->click();
    EXPECT_EQ(site.gateway.texts().back(), xmt::kFinished);
    EXPECT_FALSE(site.dialog->isVisible());
    ASSERT_TRUE(std::filesystem::exists(archive));

    // The office: its copy of the well already uses description record 1.
    XmtDialogFixture office;
    WellSession receiver = writeXmtWell(office.tmp.path() / "office" / "W1");
    // Description record 1 is already in use at the office, so the received description must go to
    // the first free record, 2, and record 2's link must follow it.
    putLitho(receiver, 1, "office text");
    ASSERT_TRUE(office.view.openDirectory(office.tmp.path() / "office" / "W1"));
    office.dialog->show();
    office.find<QRadioButton>("Option2")->click();
    // After Option2 the depth fields are disabled; the OK that follows receives rather than sends.
    EXPECT_FALSE(office.find<QLineEdit>("FromDepth")->isEnabled());
    std::filesystem::copy_file(archive, office.tmp.path() / "from-site.zip");
    office.chooser.answers = {(office.tmp.path() / "from-site.zip").string()};
    office.gateway.answers = {Answer::Yes}; // print the reports
    office.find<QPushButton>("OK")->click();
    EXPECT_EQ(office.gateway.texts(),
              (std::vector<std::string>{xmt::kPrintQuestion, xmt::kAlignPaper, xmt::kFinished}));
    EXPECT_EQ(readRecord(receiver, 2).LithoTextRecNo, 2);
    EXPECT_EQ(litho(receiver, 2).Text.str(), "ss vf gr");
    EXPECT_EQ(litho(receiver, 1).Text.str(), "office text");
    // The spreadsheet report comes before the expanded sample file, matching the print order of
    // the received files.
    EXPECT_EQ(office.printed,
              (std::vector<std::string>{"sheet 3-5-2026.hub.PM.xls.xmt", "W1.well.SPL1.xmt: 1010 ss"}));
    // The record window was read again after the receive.
    EXPECT_NE(office.view.window().newPosition(), 0);
}

TEST(ImportExportXmtDialog, ABadRangeIsRefusedAndNoWellIsNamed) {
    XmtDialogFixture f;
    ui::showImportExportXMT(f.ctx);
    EXPECT_EQ(f.gateway.texts(), std::vector<std::string>{"Open up or create a well file first"});

    writeXmtWell(f.tmp.path() / "W1");
    ASSERT_TRUE(f.view.openDirectory(f.tmp.path() / "W1"));
    // Earlier messages are cleared, so only the range refusal is compared.
    f.gateway.shown.clear();
    f.find<QLineEdit>("FromDepth")->setText("1050");
    f.find<QLineEdit>("ToDepth")->setText("1040");
    EXPECT_FALSE(f.dialog->Ok());
    EXPECT_EQ(f.gateway.texts(), std::vector<std::string>{xmt::kBadRange});
    // The refused range leaves no records file in the send folder.
    EXPECT_FALSE(std::filesystem::exists(f.ctx.programDir / "send" / "W1.well.xmt"));
}

} // namespace
} // namespace zel
